#include "tools/service/Secrets.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <nettle/memops.h>
#include <nettle/pbkdf2.h>

#include <array>

namespace vindemar::standin {

namespace {

constexpr unsigned Rounds = 100'000;

const uint8_t* bytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const uint8_t*>(bytes.constData());
}

QByteArray derive(const QString& password, const QString& salt, unsigned rounds)
{
    const QByteArray key = password.toUtf8();
    const QByteArray saltBytes = salt.toUtf8();
    QByteArray hash(32, 0);
    pbkdf2_hmac_sha256(key.size(), bytesOf(key), rounds, saltBytes.size(), bytesOf(saltBytes), hash.size(),
                       reinterpret_cast<uint8_t*>(hash.data()));
    return hash;
}

} // namespace

QString hashPassword(const QString& password)
{
    const QString salt = newToken();
    return QStringList{QString::number(Rounds), salt, derive(password, salt, Rounds).toHex()}.join(u':');
}

bool matchesPassword(const QString& hash, const QString& password)
{
    const QStringList fields = hash.split(u':');
    if (fields.size() != 3 || fields[0].toUInt() == 0)
        return false;
    const QByteArray expected = QByteArray::fromHex(fields[2].toLatin1());
    const QByteArray actual = derive(password, fields[1], fields[0].toUInt());
    return expected.size() == actual.size() && memeql_sec(bytesOf(expected), bytesOf(actual), actual.size());
}

QString newToken()
{
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof(words)).toHex();
}

QString hashToken(const QString& token)
{
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace vindemar::standin
