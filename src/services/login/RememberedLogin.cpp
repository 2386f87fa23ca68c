/*
 * Keeps one learner's details in memory and, as a small JSON text, in the `EncryptedStore`. `load`
 * fills the memory copy at start-up, racing the store against a timer, while `remember` and
 * `forget` change both copies together.
 */
#include "services/login/RememberedLogin.h"

#include "platform/core/Clock.h"
#include "platform/core/EncryptedStore.h"
#include "platform/core/Logger.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace vindemar {

namespace {

constexpr auto Key = "login/user";

// Shared by `encode` and `decode`. The names are the stored format: after a rename, details saved
// earlier would read back empty.
constexpr std::pair<const char*, QString UserDetails::*> StoredDetails[] = {
    {"name", &UserDetails::name},
    {"studentID", &UserDetails::studentID},
    {"email", &UserDetails::email},
    {"password", &UserDetails::password},
};

QByteArray encode(const UserDetails& user)
{
    QJsonObject object;
    for (const auto& [name, detail] : StoredDetails)
        object.insert(name, user.*detail);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<UserDetails> decode(const QByteArray& secret)
{
    // Empty or malformed text parses to an empty object, so it counts as nobody remembered.
    const QJsonObject object = QJsonDocument::fromJson(secret).object();
    if (object.isEmpty())
        return std::nullopt;

    UserDetails user;
    for (const auto& [name, detail] : StoredDetails)
        user.*detail = object.value(name).toString();
    return user;
}

} // namespace

void RememberedLogin::load(QObject* receiver, std::function<void()> done)
{
    // Whichever comes first, the answer or the end of patience, takes the other's receiver away.
    m_pendingLoad = std::make_unique<QObject>();
    const auto finish = [this, receiver = QPointer(receiver),
                         done = std::move(done)](const QByteArray& secret) {
        // Drops the loser of the race: an answer after the two seconds no longer changes `m_user`.
        m_pendingLoad.reset();
        m_user = decode(secret);
        // The receiver may be gone by now; the outcome is kept even then, but `done` is not
        // called.
        if (receiver)
            done();
    };

    EncryptedStore::current().read(Key, m_pendingLoad.get(), finish);
    Clock::current().callAfter(Patience, m_pendingLoad.get(), [finish] {
        Logger(typeid(RememberedLogin)).warn("The keyring did not answer in time");
        finish({});
    });
}

void RememberedLogin::remember(const User& user)
{
    const QByteArray secret = encode(user.details());
    // The round trip leaves in memory just what a restart would read back.
    m_user = decode(secret);
    EncryptedStore::current().write(Key, secret);
}

void RememberedLogin::forget()
{
    m_user.reset();
    EncryptedStore::current().remove(Key);
}

} // namespace vindemar
