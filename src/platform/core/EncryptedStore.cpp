/*
 * Keeps secrets in the system's keyring through asynchronous jobs. Reading, writing and removing
 * each start a job from `createJob`, which has already tied the job's end to the failure report.
 */
#include "platform/core/EncryptedStore.h"

#include "platform/core/Guard.h"
#include "platform/core/Logger.h"

#include <QCoreApplication>

#include <qt6keychain/keychain.h>

namespace vindemar {

namespace {

class KeyringStore : public EncryptedStore {
public:
    void read(const QString& key, QObject* receiver, std::function<void(const QByteArray&)> onRead) override
    {
        auto* job = createJob<QKeychain::ReadPasswordJob>(key);
        // The signal comes after a failure too, so the receiver gets its answer either way.
        connectGuarded(job, &QKeychain::Job::finished, receiver,
                       [job, onRead = std::move(onRead)] { onRead(job->binaryData()); });
        job->start();
    }

    void write(const QString& key, const QByteArray& secret) override
    {
        auto* job = createJob<QKeychain::WritePasswordJob>(key);
        job->setBinaryData(secret);
        job->start();
    }

    void remove(const QString& key) override { createJob<QKeychain::DeletePasswordJob>(key)->start(); }

private:
    template <typename Job>
    Job* createJob(const QString& key)
    {
        auto* job = new Job(QCoreApplication::applicationName(), QCoreApplication::instance());
        job->setKey(key);
        // Without a keyring the job fails, where the fallback would store the secret as plain
        // text.
        job->setInsecureFallback(false);
        QObject::connect(job, &QKeychain::Job::finished, job, [this, job] { warnOfFailure(*job); });
        return job;
    }

    void warnOfFailure(const QKeychain::Job& job)
    {
        // A missing entry is an ordinary answer to a read or a removal, not a sign that the
        // keyring is absent.
        if (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound)
            return;
        // The exchange sets the flag and returns its old value, so only the first failure logs.
        if (!std::exchange(m_hasWarned, true))
            Logger(typeid(*this))
                .warn("No keyring is available, so nothing is remembered: {0}", job.errorString());
    }

    bool m_hasWarned = false;
};

} // namespace

EncryptedStore& EncryptedStore::system()
{
    static KeyringStore store;
    return store;
}

} // namespace vindemar
