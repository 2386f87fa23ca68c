/*
 * Puts an alert on a window's pop-up layer and turns the first button tap into one answer and the
 * alert's removal. The constructor prepares the four buttons alike; the choices decide which of
 * them show, and the labels are kept in a table so that they also hold for a button added later.
 */
#include "platform/ui/Alert.h"

#include "platform/ui/PopUpLayer.h"

namespace vindemar {

Alert::Alert(QString message, QString title, Choices choices, std::function<void(Choice)> answer)
    : m_message(std::move(message))
    , m_title(std::move(title))
    , m_choices(choices)
    , m_labels{{Ok, "OK"}, {Cancel, "Cancel"}, {Yes, "Yes"}, {No, "No"}}
    , m_answer(std::move(answer))
{
    setObjectName("alert");
    setSkin(QUrl("qrc:/Vindemar/Ui/AlertSkin.qml"));
    setUp(okButton, Ok);
    setUp(cancelButton, Cancel);
    setUp(yesButton, Yes);
    setUp(noButton, No);
}

Alert* Alert::show(const QQuickItem* anyItem, const QString& message, const QString& title, Choices choices,
                   std::function<void(Choice)> answer)
{
    PopUpLayer* layer = PopUpLayer::of(anyItem);
    // Without a layer no alert is made and the answer is never called.
    if (!layer)
        return nullptr;
    auto* alert = new Alert(message, title, choices, std::move(answer));
    layer->addPopUp(alert, true);
    layer->centrePopUp(alert);
    return alert;
}

void Alert::setLabel(Choice choice, const QString& label)
{
    m_labels[choice] = label;
    for (auto* part : {&okButton, &cancelButton, &yesButton, &noButton}) {
        if (*part)
            (*part)->setLabel(m_labels.value(part == &okButton       ? Ok
                                             : part == &cancelButton ? Cancel
                                             : part == &yesButton    ? Yes
                                                                     : No));
    }
}

void Alert::setUp(Part<Button>& part, Choice choice)
{
    part.whenAdded([this, choice](Button& button) {
        // With Yes and No the flags are 0x4 + 0x8 = 0xC, so Ok and Cancel are hidden.
        button.setVisible(m_choices.testFlag(choice));
        button.setLabel(m_labels.value(choice));
        button.setAccessibleName(m_labels.value(choice));
        button.onClicked(this, [this, choice] { choose(choice); });
    });
}

void Alert::choose(Choice choice)
{
    // A second tap, even one that comes while the answer runs, must not answer again.
    if (m_isAnswered)
        return;
    m_isAnswered = true;
    // The answer may delete the alert; this pointer is null then, and no member may be touched.
    QPointer<Alert> self(this);
    if (m_answer)
        m_answer(choice);
    if (!self)
        return;
    if (auto* layer = qobject_cast<PopUpLayer*>(parentItem()))
        layer->removePopUp(this);
    else
        deleteLater();
}

} // namespace vindemar
