#pragma once

#include <QString>

namespace vindemar {

/// Enciphers the query of an exercise start page, in the format that those pages read.
///
/// That is DES in ECB mode with PKCS#5 padding, which hides a query from a glance and no more. Use it
/// for nothing else.
class Crypt {
public:
    static constexpr auto DES_ECB = "simple-des-ecb";

    /// The setting "key" of the section "startPages"; null when the installation has none.
    static QString startPageKey();

    /// Only the key's first eight bytes count.
    explicit Crypt(QString type = DES_ECB, QString key = startPageKey());

    /// In Base64. Throws when the key is missing or too short, or the cipher is unknown.
    QString encrypt(const QString& text = {}) const;
    QString encryptURL(const QString& text = {}) const { return safeChars(encrypt(text)); }

    /// What the start pages do: the reverse of `encryptURL`. Throws when the text was not enciphered
    /// under this key.
    QString decryptURL(const QString& text) const;

    /// Swaps the three characters of Base64 that are not safe in an address.
    static QString safeChars(QString text);

private:
    QByteArray checkedKey() const;

    QString m_type;
    QString m_key;
};

} // namespace vindemar
