#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Skinnable.h"

#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// A button of the publish menu: a label, and beside it a second text that says more.
class PublishButton : public vindemar::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    Part<Element> iconDisplay{this, "iconDisplay", Optional};
    Part<Label> labelDisplay{this, "labelDisplay", Optional};

    explicit PublishButton(QQuickItem* parent = nullptr);

    QString label() const { return m_label; }
    void setLabel(const QString& label);
    QString text() const { return m_text; }
    void setText(const QString& text);

    /// What the skin calls when the button is tapped.
    Q_INVOKABLE void click() { emit clicked(); }

signals:
    void clicked();
    void labelChanged();
    void textChanged();

protected:
    QUrl skinSource() const override;

private:
    QString m_label;
    QString m_text;
};

} // namespace vindemar
