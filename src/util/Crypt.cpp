/*
 * Enciphers text with DES and Base64 and reverses it. Both directions first pass through
 * `checkedKey`, which throws before any cipher work is done. Encrypting pads, enciphers, then
 * encodes; decrypting undoes these steps in the opposite order and checks the padding last.
 */
#include "util/Crypt.h"

#include "platform/core/DeploymentSettings.h"
#include "platform/core/Error.h"

#include <nettle/des.h>

namespace vindemar {

QString Crypt::startPageKey()
{
    return DeploymentSettings::current().value("startPages", "key");
}

Crypt::Crypt(QString type, QString key)
    : m_type(std::move(type))
    , m_key(std::move(key))
{
}

QByteArray Crypt::checkedKey() const
{
    if (m_type != DES_ECB)
        throw Error(QString("Unknown cipher %1").arg(m_type));
    QByteArray key = m_key.toUtf8();
    // The length is counted in UTF-8 bytes, not characters, because DES reads exactly eight bytes
    // from this buffer.
    if (key.size() < DES_KEY_SIZE) {
        throw Error("The start-page key is missing or shorter than 8 bytes: "
                    "set \"key\" in the section [startPages] of the settings file");
    }
    return key;
}

QString Crypt::encrypt(const QString& text) const
{
    const QByteArray key = checkedKey();

    QByteArray bytes = text.toUtf8();
    // Padding is never empty: 5 bytes gain three bytes of value 3, and 8 bytes gain a whole block
    // of eights. Decryption relies on this to know how much to cut.
    const qsizetype padding = DES_BLOCK_SIZE - bytes.size() % DES_BLOCK_SIZE;
    bytes.append(padding, static_cast<char>(padding));

    // A key that DES counts as weak is used all the same, as the pages do.
    des_ctx cipher{};
    des_set_key(&cipher, reinterpret_cast<const uint8_t*>(key.constData()));
    auto* blocks = reinterpret_cast<uint8_t*>(bytes.data());
    des_encrypt(&cipher, static_cast<size_t>(bytes.size()), blocks, blocks);
    return QString::fromLatin1(bytes.toBase64());
}

QString Crypt::decryptURL(const QString& text) const
{
    const QByteArray key = checkedKey();
    // Undoes `safeChars`, since the decoder takes the standard alphabet and stops at anything
    // else.
    const QString base64 = QString(text).replace(u'-', u'+').replace(u'_', u'/').replace(u'~', u'=');
    auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    QByteArray bytes = decoded.decoded;
    // The cipher works on whole blocks only, so a partial block must be turned away here.
    if (!decoded || bytes.isEmpty() || bytes.size() % DES_BLOCK_SIZE != 0)
        throw Error("The text is not enciphered");

    des_ctx cipher{};
    des_set_key(&cipher, reinterpret_cast<const uint8_t*>(key.constData()));
    auto* blocks = reinterpret_cast<uint8_t*>(bytes.data());
    des_decrypt(&cipher, static_cast<size_t>(bytes.size()), blocks, blocks);

    const auto padding = static_cast<unsigned char>(bytes.back());
    // The range test comes first, so the comparison is only made with a run of 1 to 8 bytes.
    if (padding == 0 || padding > DES_BLOCK_SIZE || !bytes.endsWith(QByteArray(padding, char(padding))))
        throw Error("The text was enciphered under another key");
    bytes.chop(padding);
    return QString::fromUtf8(bytes);
}

QString Crypt::safeChars(QString text)
{
    return text.replace(u'+', u'-').replace(u'/', u'_').replace(u'=', u'~');
}

} // namespace vindemar
