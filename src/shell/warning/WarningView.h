#pragma once

#include "platform/ui/Controls.h"
#include "shell/OrvelView.h"

#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// The content of the data-loss warning: what would be lost, and a yes and a no.
///
/// A tap says yes or no first, so that the answer is carried out while the warning is still open, and
/// then asks the window around the view to close.
class WarningView : public vindemar::OrvelView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++; a skin only wears it")

public:
    static constexpr auto LOSE_ANSWERS = "lose_answers";
    static constexpr auto FEEDBACK_NOT_SEEN = "feedback_not_seen";
    static constexpr auto CHANGES_NOT_SAVED = "changes_not_saved";

    explicit WarningView(QQuickItem* parent = nullptr);

    /// Set both before the view is shown.
    const QString& type() const { return m_type; }
    void setType(const QString& type) { m_type = type; }
    const Postponed& body() const { return m_body; }
    void setBody(Postponed body) { m_body = std::move(body); }

    /// What the warning says for its type; empty for a type it does not know.
    QString message() const;

signals:
    void yes();
    void no();

private:
    void answer(bool isYes);

    Part<Label> warningMessage{this, "warningMessage", Optional};
    Part<Button> yesButton{this, "yesButton", Optional};
    Part<Button> noButton{this, "noButton", Optional};
    Part<Element> contentGroup{this, "contentGroup", Optional};

    QString m_type;
    Postponed m_body;
};

} // namespace vindemar
