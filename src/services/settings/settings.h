#pragma once

#include "core/value.h"
#include "services/settings/parameters.h"

#include <functional>
#include <map>
#include <vector>

namespace zf {

/// The settings file `sysinit.ovl` as this workstation knows it. It is read once; what other workstations store later
/// arrives with the next start, and is never undone by a store from here.
class Settings {
public:
    static constexpr auto fileName = "sysinit.ovl";
    static constexpr auto keyFileName = "sysinit.key";
    /// The suffixes of the twenty parameter strings.
    static constexpr std::string_view strings = "1234567890abcdefghij";

    /// Throws an Error that names the file when it is missing, unreadable or damaged.
    static Settings read(const QString& folder);
    /// Those of a new installation; nothing is written yet.
    static Settings first(const QString& folder);

    char flag(const Switch& parameter) const;
    /// The switch as a number; 0 when it is no digit.
    int digit(const Switch& parameter) const;
    bool on(const YesNo& parameter) const;
    // A yes/no switch has one reading, its declared one.
    char flag(const YesNo&) const = delete;
    int digit(const YesNo&) const = delete;
    /// Without trailing blanks.
    QString text(const Parameter& parameter) const;
    Decimal number(const Parameter& parameter) const;
    /// Any place, blanks and all. The part beyond the string's end is missing.
    QString read(char string, int position, int width) const;

    QString text(const Global& global) const;
    int integer(const Global& global) const;

    // These change the memory only, until the next store().
    void set(const Switch& parameter, char flag);
    void set(const YesNo& parameter, bool on);
    void set(const Parameter& parameter, const QString& text);
    void write(char string, int position, int width, const QString& text);
    void set(const Global& global, const Value& value);

    /// Why passwords that are stored cannot be read, and what to do; nothing when each of them can. Until then they
    /// read as empty, so that they can be typed anew.
    std::optional<QString> secretsFault() const;
    /// For a use that needs the passwords: throws that as an Error.
    void checkSecrets() const;

    /// Under a lock, applies what was set here to the file as it now is, and replaces it whole. Throws Error.
    void store();
    /// Sets and stores. When either throws, the settings stay as they were, in the file and here.
    void update(const std::function<void(Settings&)>& change);

    /// "_xsysmark", "_xsysmark2" …
    static QString stringName(char string);

private:
    using Entries = std::map<QString, Value>;
    /// The whole entry when `position` is 0.
    struct Change {
        QString entry;
        Value value;
        int position = 0;
        int width = 0;
        bool secret = false;
    };

    explicit Settings(QString folder) : folder_(std::move(folder)) {}
    static Entries readEntries(const QString& path);
    static void apply(const Change& change, Entries& entries);
    void record(Change change);
    Value entry(const QString& name) const;
    QString secret(const QString& name) const;

    QString folder_;
    Entries entries_;
    std::vector<Change> changes_;
    bool isNew_ = false;
};

/// Those of the open Installation.
Settings& settings();

// What the parameters say about showing values.

DateStyle dateStyle();
QString formatDate(QDate date);
/// The year as document numbers count it: in the Republic's era under the year-first date style.
int documentYear(QDate date);

int quantityDecimals();
int priceDecimals();
int amountDecimals();
int discountDecimals();
QString quantityMask();
QString priceMask();
QString amountMask();
QString discountMask();

/// "NTD" unless the firm has named another.
QString homeCurrency();

} // namespace zf
