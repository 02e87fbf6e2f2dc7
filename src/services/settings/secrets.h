#pragma once

#include <QString>

#include <optional>

namespace zf {

/// A salted, slow hash of at most 127 characters: all that is ever stored of a login password.
QString hashPassword(const QString& password);
bool passwordMatches(const QString& password, const QString& hash);

/// Encrypts account passwords under the installation's own key, which lies in a file of its own.
class SecretBox {
public:
    explicit SecretBox(QString keyPath) : keyPath_(std::move(keyPath)) {}

    /// Makes the key when there is none; call it only while holding the settings lock.
    QString seal(const QString& secret) const;
    /// Nothing when the key is missing or another.
    std::optional<QString> open(const QString& sealed) const;
    /// Why nothing can be opened: the key is missing or damaged. Nothing when it can be used.
    std::optional<QString> keyFault() const;

private:
    QString keyPath_;
};

} // namespace zf
