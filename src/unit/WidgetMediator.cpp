/*
 * Links one widget to the application's notices in both directions. Handlers set up in the
 * constructor act only if the notice concerns this widget: uploads by the element's tempid, text
 * formats, links and renames by the widget being selected. On registration the widget is given its
 * settings, and its signals are turned into notices, opened documents and scores. The widget is
 * held weakly, so the handlers test it before use.
 */
#include "unit/WidgetMediator.h"

#include "platform/core/Browser.h"
#include "services/config/ConfigProxy.h"
#include "services/copy/CopyProxy.h"
#include "services/notifications/JXNotifications.h"
#include "services/notifications/VindemarNotifications.h"
#include "services/records/OrvelError.h"
#include "shell/commands/PopUpCommands.h"

namespace vindemar {

using namespace VindemarNotifications;

WidgetMediator::WidgetMediator(QString name, AbstractWidget* widget)
    : Mediator(std::move(name))
    , m_widget(widget)
{
    listen(MEDIA_UPLOAD_START, [this](const NoBody&, const QString& type) {
        if (isForThisUpload(type))
            m_widget->setUploading(true);
    });
    listen(MEDIA_UPLOAD_PROGRESS, [this](const UploadProgress& progress, const QString& type) {
        if (isForThisUpload(type))
            m_widget->setProgress(progress.bytesLoaded, progress.bytesTotal);
    });
    listen(MEDIA_UPLOADED, [this](const NoBody&, const QString& type) {
        if (isForThisUpload(type))
            m_widget->setUploading(false);
    });
    listen(TEXT_FORMAT, [this](const textflow::Format& format) {
        if (m_widget && m_widget->isSelected() && m_widget->widgetText)
            m_widget->widgetText->applyTextLayoutFormat(format);
    });
    listen(WEB_URL_ADD, [this](const CaptionedLink& link) {
        if (!m_widget || !m_widget->isSelected())
            return;
        // Text and chrome are tested apart, so the button is enabled even where there is no text
        // to take the link.
        if (m_widget->widgetText)
            m_widget->widgetText->addLink(link.urlString, link.caption);
        if (m_widget->widgetChrome) {
            if (auto button = m_widget->widgetChrome->menuButton())
                button->setEnabled(true);
        }
    });
    listen(WEB_URL_CANCEL, [this] {
        if (!m_widget || !m_widget->isSelected() || !m_widget->widgetChrome)
            return;
        if (auto button = m_widget->widgetChrome->menuButton())
            button->setEnabled(true);
    });
    listen(WIDGET_RENAME, [this] {
        if (!m_widget || !m_widget->isSelected() || !m_widget->widgetChrome)
            return;
        if (auto label = m_widget->widgetChrome->captionLabel())
            label->setVisible(false);
        if (auto input = m_widget->widgetChrome->captionInput()) {
            input->setVisible(true);
            input->focus();
        }
    });
}

void WidgetMediator::onRegister()
{
    if (!m_widget)
        return;
    ConfigProxy& config = proxy<ConfigProxy>();
    m_widget->setMediaFolder(contentFolder());
    // Joined as it stands, so the gateway has to bring its own closing slash.
    m_widget->setThumbnailScript(config.getConfig().remoteGateway + "services/thumbnail.php");
    m_widget->setPlaceholder(proxy<CopyProxy>().getCopyForId("widgetPlaceholderText"));

    follow(m_widget.data(), &AbstractWidget::openMedia, [this](const QString& source) { openMedia(source); });
    follow(m_widget.data(), &AbstractWidget::openContent,
           [this](const QString& contentUID) { openContent(contentUID); });
    // Each signal counts as a full 60 seconds, however long the clip was played.
    follow(m_widget.data(), &AbstractWidget::playAudio, [this] { writeScore(PlayedMediaSeconds); });
    follow(m_widget.data(), &AbstractWidget::playVideo, [this] { writeScore(PlayedMediaSeconds); });
    follow(m_widget.data(), &AbstractWidget::linkNotOpened,
           [this] { tellNotOpened(facade(), "pageNotOpenedWarning"); });
    follow(m_widget.data(), &AbstractWidget::textSelected,
           [this](const textflow::Format& format) { sendNotification(TEXT_SELECTED, format); });
    follow(m_widget.data(), &AbstractWidget::captionSelected,
           [this](const QString& caption, const QString& address) {
               // Both are strings, caption first: a swap would compile without complaint.
               sendNotification(CAPTION_SELECTED, CaptionedLink{caption, address});
           });
}

// Ends with a slash in both cases, so openMedia can put a file name straight behind it: the
// content path "unit1" gives "unit1/media/", an empty one gives "media/".
QString WidgetMediator::contentFolder() const
{
    const QString content = proxy<ConfigProxy>().getContentPath();
    return content.isEmpty() ? QStringLiteral("media/") : content + "/media/";
}

// A web address is opened as it stands; anything else is taken as a file of the media folder, so
// "notes.pdf" becomes "unit1/media/notes.pdf" under the content path "unit1".
void WidgetMediator::openMedia(const QString& source)
{
    // A document that no browser showed was not read, so it counts for nothing.
    if (Browser::current().open(AbstractWidget::isWebAddress(source) ? source : contentFolder() + source))
        writeScore(OpenedDocumentSeconds);
    else
        tellNotOpened(facade(), "documentNotOpenedWarning");
}

void WidgetMediator::openContent(const QString& contentUID)
{
    // On the tablet the request to open is replaced by a notice that carries the warning text.
    // Neither way writes a score.
    if (!proxy<ConfigProxy>().isPlatformTablet()) {
        sendNotification(CONTENT_OPEN, contentUID);
        return;
    }
    sendNotification(
        CONTENT_BLOCKED_ON_TABLET,
        std::make_shared<OrvelError>(0, proxy<CopyProxy>().getCopyForId("contentBlockedWarning"), false));
}

void WidgetMediator::writeScore(double seconds)
{
    if (!m_widget)
        return;
    // One mark serves all scores of this widget, so both fields are set anew before each notice.
    m_mark->duration = qint32(seconds);
    m_mark->UID = m_widget->quilloryUID();
    sendNotification(JXNotifications::SCORE_WRITE, m_mark);
}

bool WidgetMediator::isForThisUpload(const QString& type) const
{
    return m_widget && m_widget->xml() && type == m_widget->xml().attribute("tempid");
}

} // namespace vindemar
