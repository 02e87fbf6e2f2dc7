/*
 * Hashes login passwords one way, and seals account passwords so that they can be read back with
 * libsodium. seal() makes the key file on first use and returns one Base64 text of nonce and
 * cipher, which open() takes apart again. Both need the same key file, so replacing it makes
 * earlier sealed texts unreadable.
 */
#include "services/settings/secrets.h"

#include "core/error.h"
#include "core/files.h"

#include <QDir>

#include <sodium.h>

namespace zf {
namespace {

void startSodium()
{
    // Repeated calls are harmless: sodium_init() returns 1 when it has already run, and only a
    // negative result is a failure.
    if (sodium_init() < 0)
        throw Error("無法啟動加密程式庫");
}

unsigned char* bytesOf(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

QByteArray randomBytes(qsizetype count)
{
    QByteArray bytes(count, 0);
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

} // namespace

QString hashPassword(const QString& password)
{
    startSodium();
    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    // The resulting text carries its own salt and cost limits, so passwordMatches() needs nothing
    // else, and raising the limits later leaves old hashes valid.
    if (crypto_pwhash_str(hash, bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw Error("記憶體不足,無法儲存密碼");
    return hash;
}

bool passwordMatches(const QString& password, const QString& hash)
{
    startSodium();
    const QByteArray bytes = password.toUtf8();
    return crypto_pwhash_str_verify(hash.toLatin1().constData(), bytes.constData(), bytes.size()) == 0;
}

QString SecretBox::seal(const QString& secret) const
{
    startSodium();
    if (!QFile::exists(keyPath_)) {
        writeFile(keyPath_, randomBytes(crypto_secretbox_KEYBYTES));
        // The group, because the other workstations need it too.
        QFile::setPermissions(keyPath_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    }
    // An existing key of the wrong size is refused, not replaced, since a new key could not open
    // what was sealed before.
    if (const auto fault = keyFault())
        throw Error(*fault + ",無法儲存密碼:請放回原有的金鑰檔,或刪除它後重新輸入所有密碼");
    QByteArray key = readFile(keyPath_);

    QByteArray plain = secret.toUtf8();
    QByteArray nonce = randomBytes(crypto_secretbox_NONCEBYTES);
    QByteArray cipher(plain.size() + crypto_secretbox_MACBYTES, 0);
    crypto_secretbox_easy(bytesOf(cipher), bytesOf(plain), plain.size(), bytesOf(nonce), bytesOf(key));
    // The nonce is not secret but is needed for opening, so it goes in front. A secret of 5 bytes
    // becomes 24 + 16 + 5 = 45 bytes, or 60 characters.
    return (nonce + cipher).toBase64();
}

std::optional<QString> SecretBox::open(const QString& sealed) const
{
    startSodium();
    QByteArray key = QFile::exists(keyPath_) ? readFile(keyPath_) : QByteArray();
    QByteArray nonce = QByteArray::fromBase64(sealed.toLatin1());
    QByteArray cipher = nonce.mid(crypto_secretbox_NONCEBYTES);
    // This must come before the subtraction below, which would go negative for a text that is
    // empty or cut short.
    if (key.size() != crypto_secretbox_KEYBYTES || cipher.size() < qsizetype{crypto_secretbox_MACBYTES})
        return std::nullopt;

    QByteArray plain(cipher.size() - crypto_secretbox_MACBYTES, 0);
    // The authentication tag is checked here, so a wrong key or altered text gives nothing instead
    // of garbage.
    if (crypto_secretbox_open_easy(bytesOf(plain), bytesOf(cipher), cipher.size(), bytesOf(nonce), bytesOf(key)) != 0)
        return std::nullopt;
    return QString::fromUtf8(plain);
}

std::optional<QString> SecretBox::keyFault() const
{
    const QString shown = QDir::toNativeSeparators(keyPath_);
    if (!QFile::exists(keyPath_))
        return "找不到金鑰檔 " + shown;
    if (QFile(keyPath_).size() != crypto_secretbox_KEYBYTES)
        return "金鑰檔 " + shown + " 已損壞";
    return std::nullopt;
}

} // namespace zf
