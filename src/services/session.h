#pragma once

#include <QDate>
#include <QString>

#include <map>

namespace zf {

/// Where a function stands in the edition's main menu; its rights are kept under this place.
struct MenuPosition {
    int column = 0;
    int row = 0;

    friend constexpr auto operator<=>(const MenuPosition&, const MenuPosition&) = default;
};

/// The places in a rights string. The print bar reads 2 to 6 in an order of its own.
enum class Right { Use = 1, New, Query, Edit, Delete, Print, Adjust };

/// Ten flags of which only '0' denies.
class Rights {
public:
    Rights() = default;
    explicit Rights(QString flags) : flags_(std::move(flags)) {}

    bool allow(Right right) const { return allow(static_cast<int>(right)); }
    bool allow(int position) const { return flags_.trimmed().mid(position - 1, 1) != "0"; }
    void deny(Right right);
    const QString& flags() const { return flags_; }

private:
    QString flags_ = "1111111111";
};

/// What holds for this run of the program.
struct Session {
    QString user;
    /// As typed at the login, for signing on to a SQL server. Never stored, and kept from programs.
    QString password;
    /// Set at the start, and again whenever a window opens.
    QDate workingDate;
    /// Tells this run's rows in the operation log from others.
    QString runId;
    /// Filled by the login. A position without an entry is allowed.
    std::map<MenuPosition, Rights> rights;
    QString telephoneExtension;
    QString shift;

    /// All rights while the login is off.
    Rights rightsAt(MenuPosition position) const;
    /// By the user's cost mark; true while the login is off.
    bool userMaySeeCosts() const;
    /// That, and the firm shows costs at all.
    bool costsShown() const;
    /// Where a clerk may be kept from changing prices, as in the till's picture editor; true while the login is off.
    bool userMayChangePrices() const;
};

/// That of the open Installation.
Session& session();

inline QDate workingDate()
{
    return session().workingDate;
}

} // namespace zf
