#pragma once

#include "platform/core/Timer.h"
#include "platform/xml/ElementList.h"
#include "services/ServiceProxy.h"
#include "services/config/DirectStart.h"
#include "services/course/XMLChangeWatcher.h"
#include "services/documents/Href.h"

namespace vindemar {

class Facade;
class XHTML;

/// The course that is open: its units, the unit on show and that unit's widgets, as lists that screens
/// show. While a course is open it keeps the learner's course session alive on the service.
///
/// It keeps no document of its own: it points into the menu that `OrvelProxy` holds. It also carries the
/// course builder's calls (create, save, delete, welcome e-mail), which the player itself never makes.
class CourseProxy : public ServiceProxy {
    Q_OBJECT

public:
    static constexpr auto NAME = "CourseProxy";
    static constexpr std::chrono::milliseconds SessionUpdatePeriod{60'000};

    CourseProxy();
    ~CourseProxy() override;

    /// Nothing to forget: the lists last until the next course and unit start.
    void reset() {}

    /// Where a direct start puts the learner: the first course screen after it starts there.
    void setDirectStart(std::optional<DirectStart> start) { m_directStart = std::move(start); }
    std::optional<DirectStart> takeDirectStart() { return std::exchange(m_directStart, std::nullopt); }

    /// The menu that `OrvelProxy` holds, or null.
    const std::shared_ptr<XHTML>& currentCourse() const;
    /// The course element's `id`.
    QString courseID() const;

    /// The units of the course, in order; null before the first course start.
    ElementList* unitCollection() const { return m_unitCollection.get(); }
    const xml::Node& currentUnit() const { return m_currentUnit; }
    /// Every write gives a new widget list, and announces it, also for the same unit.
    void setCurrentUnit(const xml::Node& unit);
    /// The children of the current unit; null when no unit is current.
    ElementList* widgetCollection() const { return m_widgetCollection.get(); }

    /// Lists the units of the menu afresh, and finds the current unit in it by its `id`.
    void updateCurrentCourse();
    /// Starts the keep-alive; no effect while it runs.
    void courseStart();
    /// Stops the keep-alive, so that the next start waits a full period again.
    void courseEnd();
    bool isKeepingAlive() const { return m_sessionTimer.isRunning(); }

    void widgetAdd(const xml::Node& widget);
    void widgetDelete(const xml::Node& widget);

    CallToken courseCreate(const amf::Value& course);
    std::optional<CallToken> courseSave();
    CallToken courseDelete(const xml::Node& course);
    CallToken sendWelcomeEmail(const xml::Node& course, double groupID);

    void setXmlWatcherEnabled(bool enabled) { m_watcher.enabled = enabled; }
    /// The document loader's hooks: the menu is watched from its load on, and marked dirty when it changes.
    void beforeXHTMLLoad(Facade& facade, const HrefPtr& href);
    void afterXHTMLLoad(Facade& facade, const HrefPtr& href);

    void onDelegateFault(const QString& operation, const amf::Fault& fault) override;

signals:
    void unitCollectionChanged();
    void widgetCollectionChanged();

protected:
    bool handleResult(const QString& operation, const amf::Value& result) override;

private:
    xml::Node course() const;
    /// The menu's markup with its XHTML namespace declared again; null without a menu.
    QString courseText() const;
    void onSessionTick();
    void onXmlChange(const XMLChangeWatcherEvent& event);

    xml::Node m_currentUnit;
    std::unique_ptr<ElementList> m_unitCollection;
    std::unique_ptr<ElementList> m_widgetCollection;
    XMLChangeWatcher m_watcher;
    Timer m_sessionTimer;
    std::optional<DirectStart> m_directStart;
};

} // namespace vindemar
