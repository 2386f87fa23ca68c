/*
 * Shows the open unit: the board holds its widget collection, the header its caption. The board
 * swaps collections across two frames. In the header, a new unit or a finished rename sets a flag
 * and invalidates the properties, and the next commit copies the caption into the parts that
 * exist. A rename runs from startEditing to endEditing, which writes the caption into the unit's
 * element.
 */
#include "unit/UnitView.h"

#include "platform/ui/NextFrame.h"
#include "util/StringUtils.h"

namespace vindemar {

UnitView::UnitView(QQuickItem* parent)
    : OrvelView(parent)
{
}

void UnitView::setWidgetCollection(ElementList* collection)
{
    if (collection == m_widgetCollection)
        return;
    m_widgetCollection = nullptr;
    emit widgetCollectionChanged();
    QPointer<ElementList> next = collection;
    // A QPointer turns null when its object is destroyed, so a request for no collection has to be
    // noted now; a frame later the two cases would look alike.
    const bool isNull = !collection;
    callNextFrame(this, [this, next, isNull] {
        // A collection that has gone by now stands for nothing.
        if (!isNull && !next)
            return;
        m_widgetCollection = next;
        emit widgetCollectionChanged();
    });
}

UnitHeaderView::UnitHeaderView(QQuickItem* parent)
    : OrvelView(parent)
{
    editButton.whenAdded([this](Button& button) {
        button.setLabel(copy("editButton"));
        button.onClicked(this, [this] { startEditing(); });
    });
    doneButton.whenAdded([this](Button& button) {
        button.setLabel(copy("doneButton"));
        button.onClicked(this, [this] { endEditing(); });
    });
    // A part may be added after the unit was set and its commit has run, so each caption part
    // fills itself on arrival.
    unitCaptionLabel.whenAdded([this](Label& label) { label.setText(m_unit.attribute("caption")); });
    unitCaptionTextInput.whenAdded([this](TextInput& input) {
        input.setText(m_unit.attribute("caption"));
        input.onAccepted(this, [this] { endEditing(); });
    });
}

void UnitHeaderView::setUnit(const xml::Node& unit)
{
    // Anything but an element is stored as an empty node, which endEditing will not write to.
    m_unit = unit.isElement() ? unit : xml::Node();
    m_isUnitChanged = true;
    invalidateProperties();
}

void UnitHeaderView::commitProperties()
{
    OrvelView::commitProperties();
    // Commits also run for other reasons; without the flag they would put the stored caption over
    // the words being typed.
    if (!m_isUnitChanged)
        return;
    m_isUnitChanged = false;
    showCaption();
}

void UnitHeaderView::showCaption()
{
    const QString caption = m_unit.attribute("caption");
    if (unitCaptionLabel)
        unitCaptionLabel->setText(caption);
    if (unitCaptionTextInput)
        unitCaptionTextInput->setText(caption);
}

QString UnitHeaderView::getCurrentSkinState() const
{
    return m_isEditing ? QStringLiteral("editing") : OrvelView::getCurrentSkinState();
}

void UnitHeaderView::startEditing()
{
    m_isEditing = true;
    invalidateSkinState();
    // The editing state may bring the input with it, so filling, focusing and selecting wait a
    // frame for the skin.
    callNextFrame(this, [this] {
        if (!unitCaptionTextInput)
            return;
        unitCaptionTextInput->setText(m_unit.attribute("caption"));
        unitCaptionTextInput->focus();
        if (QObject* input = unitCaptionTextInput->object())
            QMetaObject::invokeMethod(input, "selectAll");
    });
}

void UnitHeaderView::endEditing()
{
    // The done button and the input's accept both end here; after the first has cleared the
    // editing state, a second call stores nothing.
    if (!m_isEditing || !unitCaptionTextInput)
        return;
    if (m_unit)
        m_unit.setAttribute("caption", StringUtils::trim(unitCaptionTextInput->text()));
    m_isEditing = false;
    if (QQuickItem* input = unitCaptionTextInput->item())
        input->setFocus(false);
    invalidateSkinState();
    // Nothing here watches the element, so the header asks for its own refresh, a frame after the
    // skin state was invalidated.
    callNextFrame(this, [this] {
        m_isUnitChanged = true;
        invalidateProperties();
    });
}

} // namespace vindemar
