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

    /// There is nothing to forget.
    void reset() {}

    void onDelegateFault(const QString& operation, const amf::Fault& fault) override;

protected:
    bool handleResult(const QString& operation, const amf::Value& result) override;

private:
    QString& sessionID() const;
    void onSessionStarted(const amf::Value& result);
    void reportWritingError(bool isFatal) const;
};

} // namespace vindemar
