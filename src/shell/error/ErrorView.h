#pragma once

#include "platform/ui/Controls.h"
#include "services/records/OrvelError.h"
#include "shell/OrvelView.h"

#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// The content of the error pop-up: what went wrong, and a button that closes the pop-up.
class ErrorView : public vindemar::OrvelView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++; a skin only wears it")
    /// What the learner reads of the error; empty without one.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)

public:
    explicit ErrorView(QQuickItem* parent = nullptr);

    const OrvelErrorPtr& error() const { return m_error; }
    void setError(OrvelErrorPtr error);
    QString errorText() const { return m_error ? m_error->errorContext() : QString(); }

signals:
    void errorChanged();

private:
    /// The skin shows the error's text itself; the part is here for skins that want it filled.
    Part<Label> message{this, "message", Optional};
    Part<Label> problemLabel{this, "problemLabel", Optional};
    Part<Element> contentGroup{this, "contentGroup", Optional};
    Part<Button> closeButton{this, "closeButton", Optional};

    OrvelErrorPtr m_error;
};

} // namespace vindemar
