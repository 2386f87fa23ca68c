#pragma once

#include "platform/ui/Skinnable.h"
#include "shell/OrvelFacade.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace vindemar {

class OrvelFacade;

/// The root of everything the learner sees. Its current state picks the whole screen, and is its skin
/// state.
class OrvelApplication : public vindemar::SkinnableComponent {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString currentState READ currentState WRITE setCurrentState NOTIFY currentStateChanged)
    Q_PROPERTY(QString versionNumber READ versionNumber NOTIFY versionNumberChanged)

public:
    explicit OrvelApplication(QQuickItem* parent = nullptr);

    const QString& currentState() const { return m_currentState; }
    /// Throws for a state that the application does not have.
    void setCurrentState(const QString& state);
    const QStringList& states() const { return m_states; }

    const QString& versionNumber() const { return m_versionNumber; }

    /// True while the Control key is held down; the exercise engine sets it back.
    bool isCtrlDown = false;

signals:
    void currentStateChanged();
    void versionNumberChanged();

protected:
    void addState(const QString& state);
    void setVersionNumber(const QString& version);
    /// Null until the subclass has made it.
    OrvelFacade* facade() const { return m_facade; }
    void setFacade(OrvelFacade* facade) { m_facade = facade; }

    QString getCurrentSkinState() const override { return m_currentState; }
    /// The application came to the foreground.
    virtual void onActivate();
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void onAddedToStage() override;

private:
    QStringList m_states;
    QString m_currentState;
    QString m_versionNumber = QStringLiteral("(unknown)");
    QPointer<OrvelFacade> m_facade;
};

} // namespace vindemar
