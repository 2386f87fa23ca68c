#pragma once

#include "platform/textflow/RichEditableText.h"
#include "platform/ui/Controls.h"
#include "shell/OrvelMediator.h"
#include "shell/OrvelView.h"

#include <QtQml/qqmlregistration.h>

namespace vindemar {

/// Credit and thank-you texts from the copy. Each text is looked up once, when the skin adds its part.
class CreditsView : public vindemar::OrvelView {
    Q_OBJECT
    QML_ELEMENT

public:
    Part<textflow::RichEditableText> creditsRichText{this, "creditsRichText", Optional};
    Part<textflow::RichEditableText> creditCaptionLabel{this, "creditCaptionLabel", Optional};
    Part<Label> thankYouLabel{this, "thankYouLabel", Optional};
    Part<Label> thankYouLabel2{this, "thankYouLabel2", Optional};
    Part<Label> weWouldLabel{this, "weWouldLabel", Optional};
    Part<Label> creditLabel{this, "creditLabel", Optional};
    Part<Button> moreButton{this, "moreButton", Optional};
    Part<Button> loginButton{this, "loginButton", Optional};

    explicit CreditsView(QQuickItem* parent = nullptr);

    const CopyProvider* getCopyProvider() const { return copyProvider(); }

signals:
    /// The learner wants the login screen again.
    void loginRequested();

private:
    QString copy(const QString& id) const;
    void showRichText(textflow::RichEditableText& part, const QString& id, const textflow::Format& format);
};

/// Takes the learner from the credits back to the login screen.
class CreditsMediator : public OrvelMediator {
public:
    using OrvelMediator::OrvelMediator;

protected:
    void onRegister() override;
};

} // namespace vindemar
