#pragma once

#include "shell/OrvelMediator.h"
#include "shell/OrvelView.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vindemar {

/// The views that an exercise's model can ask to be shown in, by qualified name.
struct HostedViews {
    using Make = std::function<QObject*()>;

    /// A later row of the same name replaces the earlier one.
    static void add(const QString& qualifiedName, Make make);
    /// The view registered under the name; a name without its package is found by its last part. Null
    /// when none answers.
    static QObject* make(const QString& name);
};

/// The screen that hosts one exercise: given the content reference of an exercise document, it has the
/// document loaded and the exercise started, and fills itself with the view that the exercise's model
/// names. In print mode it shows the same views in their printing skins and starts nothing.
class DynamicView : public vindemar::OrvelView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++; a skin only wears it")

public:
    static constexpr auto DEFAULT_VIEW = "vindemar.exercise.XHTMLExerciseView";

    explicit DynamicView(QQuickItem* parent = nullptr);
    ~DynamicView() override;

    /// Empty when the document is not an exercise; else the model's view, or the exercise view.
    QString viewName() const;
    /// The view it holds now, or null.
    OrvelView* hostedView() const { return m_hosted; }

signals:
    void hostedViewChanged();

protected:
    void updateViewFromXHTML(const XHTMLPtr& xhtml) override;

private:
    void clearContent();
    void host();
    void fit();

    Part<QQuickItem> contentGroup{this, "contentGroup", Required};
    QPointer<OrvelView> m_hosted;
};

/// Starts the exercise once its document has arrived, and stops it when the host leaves the display.
class DynamicMediator : public OrvelMediator {
public:
    DynamicMediator(QString name, DynamicView* view);

protected:
    void onRegister() override;
    void onRemove() override;
    void onXHTMLReady(const XHTMLPtr& xhtml) override;

private:
    bool m_isPrint = false;
};

} // namespace vindemar
