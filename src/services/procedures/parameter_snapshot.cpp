/*
 * Keeps the ten numbered parameter strings cell by cell and describes in text what differs between
 * two such copies. One constructor fills in a plain starting state and the other reads the
 * settings; changesTo() then compares string by string. Passwords appear as stars that carry a
 * hash, so their content is not written out.
 */
#include "services/procedures/parameter_snapshot.h"

#include "core/big5.h"
#include "services/messages.h"

#include <QCryptographicHash>

namespace zf {
namespace {

constexpr std::string_view numberedStrings = "1234567890";
constexpr int usualLength = 500;

QString tagOf(char string)
{
    const QChar shown(string == '1' ? ' ' : string);
    // Strings 1 to 3 keep the Chinese word in both languages.
    const bool translated = string == '0' || string >= '4';
    return QString("<%1%2>").arg(bilingual("參", translated ? "Parameter" : "參"), shown);
}

/// A password is kept outside its place in the string. Nothing when the parameter is none.
std::optional<QString> passwordBehind(const Parameter& parameter, const Settings& settings)
{
    // The login password is the exception: what is kept for it is a hash, under a setting of its
    // own, so it is looked for by name before the kind is tested.
    if (parameter.name == param::loginPassword.name)
        return settings.text(setting::singlePasswordHash);
    if (parameter.kind == Parameter::Kind::Secret)
        return settings.text(parameter);
    return std::nullopt;
}

} // namespace

ParameterSnapshot::ParameterSnapshot()
{
    // Both constructors make an entry for each of the ten strings, which the at() calls in
    // changesTo() rely on.
    for (const char string : numberedStrings)
        strings_[string] = Cells(usualLength, {"0"});
}

ParameterSnapshot::ParameterSnapshot(const Settings& settings)
{
    for (const char string : numberedStrings) {
        Cells& cells = strings_[string];
        for (const char32_t code : settings.read(string, 1, INT_MAX / 2).toUcs4()) {
            const QString character = QString::fromUcs4(&code, 1);
            // A character fills as many cells as its Big5 width, each holding the whole character,
            // so that cell numbers match parameter positions. One of width 2 at position 3 fills
            // positions 3 and 4.
            cells.insert(cells.end(), big5::width(character), {character});
        }
    }
    for (const Parameter& parameter : allParameters()) {
        const auto password = passwordBehind(parameter, settings);
        if (!password || !strings_.contains(parameter.string))
            continue;
        const QString place = settings.read(parameter.string, parameter.position, parameter.width);
        // The hash covers the place in the string together with the password, so a change in
        // either gives another hash, while the character to show stays a star.
        const Cell hidden{"*", QCryptographicHash::hash((place + *password).toUtf8(), QCryptographicHash::Sha256)};
        // Positions count from 1 and cells from 0: position 5 with width 3 fills cells 4 to 6.
        std::fill_n(strings_[parameter.string].begin() + parameter.position - 1, parameter.width, hidden);
    }
}

QString ParameterSnapshot::differences(const Cells& before, const Cells& after)
{
    QString text;
    if (before.size() != after.size())
        text = bilingual("原長:%1新長:%2,", "Original length:%1New length:%2,").arg(before.size()).arg(after.size());
    for (size_t index = 0; index < std::max(before.size(), after.size()); ++index) {
        // Past the end of the shorter string a cell reads as "^", so each added or dropped place
        // is listed too.
        const auto at = [index](const Cells& cells) { return index < cells.size() ? cells[index] : Cell{"^"}; };
        // A change from 0 to 1 at position 12 is written as "  12:0/1,", with the position padded
        // to four places.
        if (at(before) != at(after))
            text += QString("%1:%2/%3,").arg(index + 1, 4).arg(at(before).character, at(after).character);
    }
    return text;
}

QString ParameterSnapshot::changesTo(const ParameterSnapshot& now) const
{
    QString text;
    for (const char string : numberedStrings) {
        // Strings without a difference leave out their tag as well, so two equal snapshots give an
        // empty text.
        if (const QString part = differences(strings_.at(string), now.strings_.at(string)); !part.isEmpty())
            text += tagOf(string) + part;
    }
    return text;
}

} // namespace zf
