#pragma once

#include "services/records/User.h"

#include <QObject>

#include <chrono>
#include <optional>

namespace vindemar {

/// The store "login": the learner to log in again after a restart, kept in the `EncryptedStore` and nowhere
/// else.
class RememberedLogin {
public:
    /// How long start-up waits for a keyring that is locked or hangs.
    static constexpr std::chrono::seconds Patience{2};

    /// Reads the store, and calls `done` once `user` holds the outcome or patience has run out.
    void load(QObject* receiver, std::function<void()> done);

    const std::optional<UserDetails>& user() const { return m_user; }
    /// Keeps the name, student id, e-mail address and password.
    void remember(const User& user);
    void forget();

private:
    std::optional<UserDetails> m_user;
    std::unique_ptr<QObject> m_pendingLoad;
};

} // namespace vindemar
