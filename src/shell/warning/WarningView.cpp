/*
 * Words the data-loss warning for its type, and turns a tap on either button into a signal
 * followed by a close request.
 */
#include "shell/warning/WarningView.h"

#include "platform/ui/TitleWindow.h"

namespace vindemar {

WarningView::WarningView(QQuickItem* parent)
    : OrvelView(parent)
{
    setObjectName("warningView");
    warningMessage.whenAdded([this](Label& label) { label.setText(message()); });
    yesButton.whenAdded([this](Button& button) {
        button.setLabel(copy("yesButton"));
        button.setAccessibleName(copy("yesButton"));
        button.onClicked(this, [this] { answer(true); });
    });
    noButton.whenAdded([this](Button& button) {
        button.setLabel(copy("noButton"));
        button.setAccessibleName(copy("noButton"));
        button.onClicked(this, [this] { answer(false); });
    });
}

QString WarningView::message() const
{
    // The two copy texts are joined as they are, with no space added between them.
    if (m_type == LOSE_ANSWERS)
        return copy("loseAnswerWarning1") + copy("loseAnswerWarning2");
    if (m_type == FEEDBACK_NOT_SEEN)
        return copy("feedbackWarning");
    if (m_type == CHANGES_NOT_SAVED) {
        const auto* action = std::get_if<PostponedAction>(&m_body);
        // An action's own message wins over the general text; an empty one counts as none.
        return action && !action->message.isEmpty() ? action->message : copy("loseChangesWarning");
    }
    return {};
}

void WarningView::answer(bool isYes)
{
    // The signal's receivers may destroy the view while they carry out the answer, so it is
    // checked again before the window is looked up.
    QPointer self(this);
    if (isYes)
        emit yes();
    else
        emit no();
    if (self)
        TitleWindow::requestCloseFrom(this);
}

} // namespace vindemar
