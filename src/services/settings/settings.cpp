/*
 * Loads the parameter strings and single settings into a map, answers reads from it and writes
 * changes back. Each set() or write() goes through record(), which queues the change and, unless
 * it is secret, applies it to the map at once. store() replays the queue on a fresh reading of the
 * JSON file under a lock, so two workstations that changed different places of one string both
 * keep their work. Secrets wait in the queue as plain text and are sealed in store().
 */
#include "services/settings/settings.h"

#include "core/big5.h"
#include "core/error.h"
#include "core/files.h"
#include "core/mask.h"
#include "data/file_lock.h"
#include "services/product.h"
#include "services/settings/secrets.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <ranges>

namespace zf {
namespace {

constexpr int stringLength = 500;
constexpr int usedLength = 400;
constexpr int lockWaitMs = 10'000;

bool isLettered(char string)
{
    // Digits come before letters in ASCII, so this separates '0' to '9' from 'a' to 'j'.
    return string >= 'a';
}

QString unsetString(char string)
{
    // A lettered string starts as 500 zeros, a numbered one as 400 zeros and 100 blanks.
    return big5::padRight(QString(isLettered(string) ? stringLength : usedLength, u'0'), stringLength);
}

QString broughtToLength(char string, const QString& stored)
{
    // A blank string '1' is kept blank and only padded; the others are treated as never set.
    if (isBlank(stored) && string != '1')
        return unsetString(string);
    return isLettered(string) ? stored : big5::padRight(stored, stringLength);
}

QString textOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), std::ssize(text));
}

QString secretName(const Parameter& parameter)
{
    // A secret has an entry of its own, such as "_xsysmark2:17" for position 17 of string '2'.
    // Moving such a parameter would lose sight of the password stored under the old name.
    return QString("%1:%2").arg(Settings::stringName(parameter.string)).arg(parameter.position);
}

constexpr int colour(int red, int green, int blue)
{
    // Red is the lowest byte: colour(255, 255, 190) is 255 + 65280 + 12451840 = 12517375.
    return red | green << 8 | blue << 16;
}

} // namespace

QString Settings::stringName(char string)
{
    return string == '1' ? QString("_xsysmark") : QString("_xsysmark") + QChar(string).toLower();
}

Settings::Entries Settings::readEntries(const QString& path)
{
    if (!QFile::exists(path))
        throw Error("找不到設定檔 " + QDir::toNativeSeparators(path));
    const QJsonDocument document = QJsonDocument::fromJson(readFile(path));
    if (!document.isObject())
        throw Error("設定檔已損壞 " + QDir::toNativeSeparators(path));

    // These two defaults stand only when the file has no such entry; a stored empty text overrides
    // them.
    Entries entries{{textOf(setting::backupDrive.name), "C"}, {textOf(setting::backupFolder.name), "DE_ZODE"}};
    const QJsonObject stored = document.object();
    // A JSON value that is neither a number nor a string arrives as empty text.
    for (auto entry = stored.begin(); entry != stored.end(); ++entry)
        entries[entry.key()] = entry->isDouble() ? Value(entry->toInteger()) : Value(entry->toString());
    for (const char string : strings) {
        Value& text = entries[stringName(string)];
        text = broughtToLength(string, text.toText());
    }

    const std::pair<Global, Value> fallbacks[] = {{setting::windowColour, colour(236, 233, 216)},
                                                  {setting::searchPath, "rpt;prg;udf;jpg;frm;lib"},
                                                  {setting::temporaryFolder, "tmp\\"},
                                                  {setting::backEnd, "DBF"}};
    for (const auto& [global, fallback] : fallbacks) {
        // Unlike the backup defaults, these also replace an entry that is there but empty once
        // converted to the fallback's kind.
        if (Value& value = entries[textOf(global.name)]; value.convertedTo(fallback.kind()).isEmpty())
            value = fallback;
    }
    return entries;
}

Settings Settings::read(const QString& folder)
{
    Settings settings(folder);
    settings.entries_ = readEntries(QDir(folder).filePath(fileName));
    return settings;
}

Settings Settings::first(const QString& folder)
{
    Settings settings(folder);
    for (const char string : strings)
        settings.entries_[stringName(string)] = unsetString(string);
    // The strings must be filled before this loop, which writes each first value over its own
    // place. write() is used even for secrets, so no key is needed here.
    for (const Parameter& parameter : allParameters())
        settings.write(parameter.string, parameter.position, parameter.width, textOf(parameter.first));
    settings.set(setting::companyName, "我的公司");
    settings.set(setting::temporaryFolder, "tmp\\");
    settings.set(setting::programCode, "ZFERP");
    settings.set(setting::markedLineColour, colour(255, 255, 190));
    settings.set(setting::upgradedVersion, product::version);
    // The queue can go, because store() writes the whole map while the installation is new and its
    // file does not exist yet.
    settings.changes_.clear();
    settings.isNew_ = true;
    return settings;
}

Value Settings::entry(const QString& name) const
{
    const auto found = entries_.find(name);
    return found == entries_.end() ? Value() : found->second;
}

QString Settings::secret(const QString& name) const
{
    // The newest queued value wins and is still plain text; the map keeps the older sealed one
    // until store().
    for (const Change& change : changes_ | std::views::reverse) {
        if (change.entry == name)
            return change.value.toText();
    }
    return SecretBox(QDir(folder_).filePath(keyFileName)).open(entry(name).toText()).value_or(QString());
}

std::optional<QString> Settings::secretsFault() const
{
    QStringList names;
    for (const Parameter& parameter : allParameters()) {
        if (parameter.kind == Parameter::Kind::Secret)
            names << secretName(parameter);
    }
    for (const Global& global : allGlobals()) {
        if (global.secret)
            names << textOf(global.name);
    }
    const SecretBox box(QDir(folder_).filePath(keyFileName));
    // Empty entries are passed over, since open() fails on them too although no password is lost.
    // Queued changes are not looked at, so a retyped password ends the fault only once it is
    // stored.
    const bool unreadable = std::ranges::any_of(names, [&](const QString& name) {
        const QString sealed = entry(name).toText();
        return !sealed.isEmpty() && !box.open(sealed);
    });
    if (!unreadable)
        return std::nullopt;
    const QString shown = QDir::toNativeSeparators(QDir(folder_).filePath(keyFileName));
    // When the key file itself is in order, the remaining explanation is that another key sealed
    // the passwords.
    return box.keyFault().value_or("金鑰檔 " + shown + " 不是加密密碼時所用的") +
           ",已存的密碼無法讀出:請放回原有的金鑰檔,或重新輸入密碼";
}

void Settings::checkSecrets() const
{
    if (const auto fault = secretsFault())
        throw Error(*fault);
}

QString Settings::read(char string, int position, int width) const
{
    return big5::mid(entry(stringName(string)).toText(), position, width);
}

char Settings::flag(const Switch& parameter) const
{
    const QString character = read(parameter.string, parameter.position, 1);
    // A place beyond the end of a shorter string reads as a blank, so callers always get one
    // character.
    return character.isEmpty() ? ' ' : character[0].toLatin1();
}

int Settings::digit(const Switch& parameter) const
{
    // digitValue() is -1 for anything but a digit, hence the lower bound.
    return std::max(QChar(flag(parameter)).digitValue(), 0);
}

bool Settings::on(const YesNo& parameter) const
{
    // The cast is needed because flag() is deleted for YesNo.
    return parameter.isOn(flag(static_cast<const Switch&>(parameter)));
}

QString Settings::text(const Parameter& parameter) const
{
    if (parameter.kind == Parameter::Kind::Secret)
        return secret(secretName(parameter));
    return trimmedRight(read(parameter.string, parameter.position, parameter.width));
}

Decimal Settings::number(const Parameter& parameter) const
{
    return Decimal::leading(text(parameter));
}

QString Settings::text(const Global& global) const
{
    return global.secret ? secret(textOf(global.name)) : entry(textOf(global.name)).toText();
}

int Settings::integer(const Global& global) const
{
    return entry(textOf(global.name)).to<int>();
}

void Settings::set(const Switch& parameter, char flag)
{
    write(parameter.string, parameter.position, 1, QChar(flag));
}

// The declared reading chooses the character: a switch that is off only at '0' gets '1' for on and
// '0' for off.
void Settings::set(const YesNo& parameter, bool on)
{
    set(static_cast<const Switch&>(parameter), parameter.written(on));
}

void Settings::set(const Parameter& parameter, const QString& text)
{
    // A secret has no fixed place that would limit it, so it is cut to the parameter's width here.
    if (parameter.kind == Parameter::Kind::Secret)
        record({.entry = secretName(parameter), .value = big5::left(text, parameter.width), .secret = true});
    else
        write(parameter.string, parameter.position, parameter.width, text);
}

void Settings::write(char string, int position, int width, const QString& text)
{
    record({stringName(string), text, position, width});
}

void Settings::set(const Global& global, const Value& value)
{
    record({.entry = textOf(global.name), .value = value, .secret = global.secret});
}

void Settings::record(Change change)
{
    // Keeping plain secrets out of the map matters because entry() values are taken to be sealed:
    // secret() would try to open them.
    if (!change.secret)
        apply(change, entries_);
    changes_.push_back(std::move(change));
}

void Settings::apply(const Change& change, Entries& entries)
{
    Value& entry = entries[change.entry];
    // Positions count from 1, which leaves 0 free to mean the whole entry.
    entry = change.position == 0
                ? change.value
                : big5::overwritten(entry.toText(), change.position, change.width, change.value.toText());
}

void Settings::store()
{
    const QDir folder(folder_);
    const QString path = folder.filePath(fileName);
    // The lock must come before the reading below and last until the file is written, or a change
    // stored in between by another workstation would be lost.
    FileLock lock(folder.filePath("sysinit.lock"));
    if (!lock.tryExclusive(lockWaitMs))
        throw Error("設定檔正被其他工作站鎖定 " + QDir::toNativeSeparators(path));

    // If another workstation has created the file meanwhile, its contents are the base and the
    // first values held here are not written.
    Entries stored = isNew_ && !QFile::exists(path) ? entries_ : readEntries(path);
    Entries sealed;
    // Each change is copied, so the queue keeps its plain secrets and store() can be tried again
    // after a failure. An empty secret is stored unsealed, which clears a password without needing
    // a key.
    for (Change change : changes_) {
        if (change.secret && !change.value.isEmpty())
            change.value = SecretBox(folder.filePath(keyFileName)).seal(change.value.toText());
        if (change.secret)
            apply(change, sealed);
        apply(change, stored);
    }

    QJsonObject object;
    for (const auto& [name, value] : stored)
        object[name] = value.isNumber() ? QJsonValue(value.toInteger()) : QJsonValue(value.toText());
    writeFile(path, QJsonDocument(object).toJson());

    // Only after the file is written does the map take the sealed texts. It must have them before
    // the queue is cleared, because secret() then falls back on the map.
    for (const auto& [name, value] : sealed)
        entries_[name] = value;
    changes_.clear();
    isNew_ = false;
}

void Settings::update(const std::function<void(Settings&)>& change)
{
    // Working on a copy means that an exception from either call leaves this object untouched,
    // queue included.
    Settings changed = *this;
    change(changed);
    changed.store();
    *this = std::move(changed);
}

DateStyle dateStyle()
{
    switch (settings().flag(param::dateStyle)) {
    case '1': return DateStyle::MonthFirst;
    case '2': return DateStyle::YearFirst;
    case '3': return DateStyle::DayFirst;
    default: return DateStyle::YearFirstDotted;
    }
}

QString formatDate(QDate date)
{
    return formatDate(date, dateStyle());
}

int documentYear(QDate date)
{
    // Only '0' subtracts the offset; styles '1' to '3' keep the calendar year.
    return date.year() - (settings().flag(param::dateStyle) == '0' ? republicEraOffset : 0);
}

int quantityDecimals()
{
    // A blank or a letter in the switch means no decimals, as digit() then gives 0.
    return settings().digit(param::quantityDecimals);
}

int priceDecimals()
{
    return settings().digit(param::priceDecimals);
}

int amountDecimals()
{
    return settings().digit(param::amountDecimals);
}

int discountDecimals()
{
    return settings().digit(param::discountDecimals);
}

QString quantityMask()
{
    return digitMask(13, quantityDecimals());
}

QString priceMask()
{
    return digitMask(14, priceDecimals());
}

QString amountMask()
{
    return digitMask(14, amountDecimals());
}

QString discountMask()
{
    return digitMask(14, discountDecimals());
}

QString homeCurrency()
{
    const QString named = settings().text(param::homeCurrency);
    return named.isEmpty() ? "NTD" : named;
}

} // namespace zf
