/*
 * Fills the credits screen's parts with copy texts as the skin adds them, and leads the login
 * button back to the login screen. The button's click becomes the view's loginRequested signal,
 * which the mediator turns into a notification, so the view itself sends none.
 */
#include "shell/credits/CreditsView.h"

#include "platform/textflow/Flow.h"
#include "services/notifications/CommonNotifications.h"

namespace vindemar {

CreditsView::CreditsView(QQuickItem* parent)
    : OrvelView(parent)
{
    creditsRichText.whenAdded([this](textflow::RichEditableText& text) {
        showRichText(
            text, "creditsRichText",
            {{"color", "#4E4E4E"}, {"fontSize", "14"}, {"lineHeight", "22"}, {"paragraphSpaceAfter", "12"}});
    });
    creditCaptionLabel.whenAdded(
        [this](textflow::RichEditableText& text) { showRichText(text, "creditCaptionLabel", {}); });
    thankYouLabel.whenAdded([this](Label& label) { label.setText(copy("thankYouLabel")); });
    thankYouLabel2.whenAdded([this](Label& label) { label.setText(copy("thankYouLabel")); });
    weWouldLabel.whenAdded([this](Label& label) { label.setText(copy("weWouldLabel")); });
    creditLabel.whenAdded([this](Label& label) { label.setText(copy("creditLabel")); });
    moreButton.whenAdded([this](Button& button) { button.setLabel(copy("moreButton")); });
    loginButton.whenAdded([this](Button& button) {
        button.setLabel(copy("loginButton"));
        button.onClicked(this, [this] { emit loginRequested(); });
    });
}

QString CreditsView::copy(const QString& id) const
{
    // Without a copy provider the id itself appears on the screen in place of the text.
    return copyProvider() ? copyProvider()->getCopyForId(id) : id;
}

void CreditsView::showRichText(textflow::RichEditableText& part, const QString& id,
                               const textflow::Format& format)
{
    textflow::Flow flow = textflow::Flow::read(copy(id), log());
    // The format is laid over the whole text, from 0 to its length. An empty one, as for the
    // caption, leaves the flow as it was read.
    if (!format.isEmpty())
        flow.applyFormat(0, flow.length(), format);
    part.setEditable(false);
    // The flow is moved into the part, so formatting has to be finished before this.
    part.setFlow(std::move(flow));
}

void CreditsMediator::onRegister()
{
    OrvelMediator::onRegister();
    if (auto* credits = viewAs<CreditsView>())
        follow(credits, &CreditsView::loginRequested,
               [this] { sendNotification(CommonNotifications::LOGIN_AGAIN); });
}

} // namespace vindemar
