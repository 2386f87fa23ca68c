#pragma once

#include "tools/service/Interceptor.h"

#include <QHash>
#include <QSet>

#include <condition_variable>
#include <mutex>

namespace vindemar::test {

/// Notes what the stand-in receives, and makes it misbehave.
class ServiceScript : public standin::Interceptor {
public:
    /// The path and query of each HTTP request so far.
    QStringList requests() const;
    /// The name of each call so far.
    QStringList operations() const;
    /// The latest call of an operation. Throws when there has been none.
    amf::Call lastCall(const QString& operation) const;
    amf::List argumentsOf(const QString& operation) const { return lastCall(operation).arguments; }

    /// Each of these takes the operation's place until it is restored.
    void answer(const QString& operation, const amf::Value& result);
    void fail(const QString& operation, const QString& code, const QString& message = "It failed.");
    void garble(const QString& operation, const QByteArray& bytes = "<html>Bad gateway</html>");
    /// Its calls lose their connection before the answer.
    void hangUp(const QString& operation);
    void restore(const QString& operation);
    /// Requests for the path lose their connection before the answer, until `answerPath`.
    void hangUpPath(const QString& path);
    void answerPath(const QString& path);

    /// Calls of the operation wait for `release`, so they are answered late or never.
    void hold(const QString& operation);
    void release();

    /// Adds a setting to the configuration files, or replaces it.
    void configure(const QString& name, const QString& value);

private:
    void onRequest(const QString& target) override;
    bool hangsUp(const QString& path) override;
    void onConfiguration(const xml::Node& root) override;
    std::optional<Reply> onCall(const amf::Call& call) override;
    void replace(const QString& operation, Reply reply);

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    QStringList m_requests;
    QList<amf::Call> m_calls;
    QHash<QString, Reply> m_replies;
    QSet<QString> m_held;
    QSet<QString> m_hungUpPaths;
    QMap<QString, QString> m_configuration;
};

} // namespace vindemar::test
