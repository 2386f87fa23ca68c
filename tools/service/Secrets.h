#pragma once

// Passwords and login tokens, neither of which is ever stored as it is.

#include <QString>

namespace vindemar::standin {

/// PBKDF2 with a salt of its own, as "rounds:salt:hash".
QString hashPassword(const QString& password);
bool matchesPassword(const QString& hash, const QString& password);

QString newToken();
/// A token is too long to guess, so it needs no salt.
QString hashToken(const QString& token);

} // namespace vindemar::standin
