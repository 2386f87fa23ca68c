#pragma once

#include "services/ServiceProxy.h"
#include "services/records/Account.h"
#include "services/records/Score.h"

namespace vindemar {

/// Keeps the learner's session on the service, and writes their scores. The session's id is in the `Config`.
class ProgressProxy : public ServiceProxy {
public:
    static constexpr auto NAME = "ProgressProxy";

    ProgressProxy();

    void startSession(const UserPtr& user, const AccountPtr& account);
    /// Keeps the session alive.
    void updateSession();
    void stopSession();
    /// Ends in `SCORE_WRITTEN` or an error for the learner. A score that was not written is not tried again.
    void writeScore(const ExerciseMarkPtr& mark);

    /// At a logout: the answers still to come belong to the learner who has gone, and are dropped.
    void reset() { ++m_login; }

    void onDelegateFault(const QString& operation, const amf::Fault& fault) override;

protected:
    bool handleResult(const QString& operation, const amf::Value& result) override;

private:
    /// Like `call`, for the learner who is logged in now.
    void callForThisLogin(const QString& operation, amf::List args);
    QString& sessionID() const;
    void onSessionStarted(const amf::Value& result);
    void reportWritingError(bool isFatal) const;

    quint64 m_login = 0;
    bool m_isKeepingAlive = false;
};

} // namespace vindemar
