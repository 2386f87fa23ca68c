#pragma once

#include "platform/messaging/Proxy.h"
#include "services/host/SCORM.h"
#include "services/records/User.h"

namespace vindemar {

/// Keeps a session with the learning-management system that launched the player, beside the player's own.
///
/// Before `initialise` nothing is read or written.
class SCORMProxy : public Proxy {
public:
    static constexpr auto NAME = "SCORMProxy";

    /// Reads launch data, a bookmark or a starting point, such as "course=12,unit=34". Nothing for an empty
    /// text.
    static std::optional<DirectStart> parseSCORMdata(const QString& text, QChar separator = u'=');

    SCORMProxy();

    /// Opens the session and reads who the learner is. A failure is reported to the learner.
    bool initialise();
    void terminate();

    /// Between `initialise` and `terminate`.
    bool isConnected() const { return m_scorm && m_scorm->isConnected(); }
    /// Null before `initialise`.
    SCORM* scorm() { return m_scorm.get(); }
    /// The learner's name and id in the learning-management system while its session is open; nobody after.
    UserDetails learner() const;
    /// The bookmark, or else the launch data.
    std::optional<DirectStart> getBookmark();

    /// Records a completed objective and bookmarks it. A negative score means that there was nothing to
    /// score. The suspend data keeps the latest scores that fit the version's limit. Always true, since
    /// the learning-management system's refusals are only diagnostics and traced errors.
    bool writeScore(const QString& uid, qint32 score);

    /// Reports the attempt complete, with the average score and the time spent.
    void completeSCO();
    void unfinishedSCO();

private:
    /// Sets a value through the bridge; a refusal of the page is traced as an error.
    void store(const QString& logicalName, const QString& value, quint32 index = 0);

    std::unique_ptr<SCORM> m_scorm;
};

} // namespace vindemar
