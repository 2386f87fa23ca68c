/*
 * Fills the error pop-up's parts from the copy, and asks the surrounding window to close on a
 * click.
 */
#include "shell/error/ErrorView.h"

#include "platform/ui/TitleWindow.h"

namespace vindemar {

ErrorView::ErrorView(QQuickItem* parent)
    : OrvelView(parent)
{
    setObjectName("errorView");
    problemLabel.whenAdded([this](Label& label) { label.setText(copy("problemLabel")); });
    closeButton.whenAdded([this](Button& button) {
        button.setLabel(copy("closeButton"));
        button.setAccessibleName(copy("closeButton"));
        button.onClicked(this, [this] { TitleWindow::requestCloseFrom(this); });
    });
}

void ErrorView::setError(OrvelErrorPtr error)
{
    // The pointers are compared, so another record with the same text still emits the signal.
    if (error == m_error)
        return;
    m_error = std::move(error);
    emit errorChanged();
}

} // namespace vindemar
