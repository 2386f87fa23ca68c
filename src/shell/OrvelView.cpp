#include "shell/OrvelView.h"

#include "services/documents/XHTML.h"

namespace vindemar {

OrvelView::OrvelView(QQuickItem* parent)
    : SkinnableComponent(parent)
{
}

void OrvelView::setHref(HrefPtr href)
{
    if (href && href == m_href)
        return;
    m_href = std::move(href);
    m_isHrefChanged = true;
    invalidateProperties();
}

void OrvelView::setXhtml(XHTMLPtr xhtml)
{
    m_xhtml = std::move(xhtml);
    m_isXhtmlChanged = true;
    invalidateProperties();
}

void OrvelView::setProductVersion(const QString& version)
{
    if (version == m_productVersion)
        return;
    m_productVersion = version;
    emit productVersionChanged();
}

void OrvelView::setProductCode(const QString& code)
{
    if (code == m_productCode)
        return;
    m_productCode = code;
    emit productCodeChanged();
}

void OrvelView::setMedia(const QString& media)
{
    if (media == m_media)
        return;
    m_media = media;
    emit mediaChanged();
}

void OrvelView::setCopyProvider(const CopyProvider* provider)
{
    m_copyProvider = provider;
}

xml::Node OrvelView::menu() const
{
    return m_xhtml ? m_xhtml->menu() : xml::Node();
}

void OrvelView::markCreationComplete()
{
    m_isCreationComplete = true;
    onViewCreationComplete();
}

QString OrvelView::copy(const QString& key, const CopyReplacements& replace) const
{
    return m_copyProvider ? m_copyProvider->getCopyForId(key, replace) : key;
}

QUrl OrvelView::skinSource() const
{
    return m_media == "print" && !m_printingSkin.isEmpty() ? m_printingSkin
                                                           : SkinnableComponent::skinSource();
}

void OrvelView::commitProperties()
{
    const bool isHrefChanged = std::exchange(m_isHrefChanged, false);
    if (isHrefChanged)
        emit hrefChanged();
    // A document that the cache held arrives while the reference's change is announced.
    if (std::exchange(m_isXhtmlChanged, false)) {
        updateViewFromXHTML(m_xhtml);
        emit xhtmlReady();
    }
}

void OrvelView::onRemovedFromStage()
{
    m_href.reset();
    m_xhtml.reset();
    m_isHrefChanged = false;
    m_isXhtmlChanged = false;
}

} // namespace vindemar
