#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Skinnable.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vindemar {

/// A small modal question or notice: a title, a message and a row of buttons. It closes itself when one
/// is tapped, and is not one of the titled windows that closing all pop-ups takes away.
class Alert : public vindemar::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++; a skin only wears it")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)

public:
    enum Choice { Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8 };
    Q_DECLARE_FLAGS(Choices, Choice)

    /// Opens an alert over the window of `anyItem`; the answer is called with the button tapped. Null
    /// when the item is in no window.
    static Alert* show(const QQuickItem* anyItem, const QString& message, const QString& title = {},
                       Choices choices = Ok, std::function<void(Choice)> answer = {});

    const QString& title() const { return m_title; }
    const QString& message() const { return m_message; }
    /// The label of a button; the plain English word unless set.
    void setLabel(Choice choice, const QString& label);

private:
    Alert(QString message, QString title, Choices choices, std::function<void(Choice)> answer);
    void setUp(Part<Button>& part, Choice choice);
    void choose(Choice choice);

    Part<Button> okButton{this, "okButton", Optional};
    Part<Button> cancelButton{this, "cancelButton", Optional};
    Part<Button> yesButton{this, "yesButton", Optional};
    Part<Button> noButton{this, "noButton", Optional};

    QString m_message;
    QString m_title;
    Choices m_choices;
    QHash<int, QString> m_labels;
    std::function<void(Choice)> m_answer;
    bool m_isAnswered = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Alert::Choices)

} // namespace vindemar
