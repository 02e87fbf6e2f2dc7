/*
 * Holds a parameter window's values between opening and save. The constructor loads the shown form
 * of each value, and set() records edits, writing table fields to the database straight away. A
 * save applies the other edits to a copy of the settings, lets the description force or refuse
 * values, stores the copy and only then makes it current. Conversion runs through shownFor() on
 * the way in and storedFor() on the way out.
 */
#include "admin/parameters/draft.h"

#include "core/big5.h"
#include "data/database.h"
#include "platform/paths.h"
#include "schema/databases.h"
#include "schema/tables.h"

namespace zf::editor {
namespace {

using Kind = Control::Kind;

/// The text at the control's place, without trailing blanks.
QString heldBy(const Settings& settings, const Control& control)
{
    // Only parameters and globals are expected: a table field or an empty place would make
    // std::get throw, so callers sort those out first.
    if (const auto* global = std::get_if<Global>(&control.place))
        return trimmedRight(settings.text(*global));
    return settings.text(std::get<Parameter>(control.place));
}

// A check box is ticked by exactly "1", and a spinner at zero shows its least value. A box is cut
// to its width in Big5 bytes, where a parameter's own width goes before the control's.
QString shownFor(const Control& control, const QString& held)
{
    const QString digit = QString::number(Decimal::leading(held).toInteger());
    switch (control.kind) {
    case Kind::Check: return held == "1" ? "1" : "0";
    case Kind::Spinner: return digit == "0" ? QString::number(control.least) : digit;
    case Kind::Box: {
        const auto* parameter = std::get_if<Parameter>(&control.place);
        const QString text = big5::left(held, parameter ? parameter->width : control.width);
        return control.tidy ? control.tidy(text.trimmed()) : text;
    }
    default: return digit;
    }
}

QString storedFor(const Control& control, const QString& shown)
{
    // Padded to the parameter's full width, so a spinner has to stand for a parameter.
    if (control.kind == Kind::Spinner)
        return big5::padLeft(shown, std::get<Parameter>(control.place).width);
    // A mask leaves blanks between its marks: "5 .5".
    const QString text = control.mask.isEmpty() ? shown.trimmed() : QString(shown).remove(u' ');
    return control.tidy ? control.tidy(text) : text;
}

/// What a save makes of a value that nobody has touched.
QString normalised(const Settings& settings, const Control& control)
{
    return storedFor(control, shownFor(control, heldBy(settings, control)));
}

// False when loading and saving alone would alter the value: a blank picture folder comes back as
// `jpg\`, which differs from what is held.
bool isNormal(const Settings& settings, const Control& control)
{
    return normalised(settings, control) == heldBy(settings, control);
}

void write(Settings& settings, const Control& control, const QString& text)
{
    if (const auto* global = std::get_if<Global>(&control.place))
        settings.set(*global, control.kind == Kind::Colour ? Value(text.toInt()) : Value(text));
    else
        settings.set(std::get<Parameter>(control.place), text);
}

const Table& tableOf(const TextField& field)
{
    return *findTable(field.tableText());
}

/// Adds an empty one to a table that has none.
Record firstRowOf(const Table& table)
{
    if (!db().exists(table))
        db().insert(table, Record(table));
    return db().first(table, {}, &table == &company::table ? Sql(company::titleno) : Sql());
}

void writeAtOnce(const TextField& field, const QString& text)
{
    const Table& table = tableOf(field);
    // The row is read afresh inside the transaction and only this field is changed in it, so the
    // row's other fields keep their present values.
    db().transaction([&] {
        const Record row = firstRowOf(table);
        db().update(table, row, Record(row).set(field, text));
    });
}

} // namespace

Draft::Draft(const Description& description) : description_(description)
{
    for (const Control* control : description.controls()) {
        // Notes and buttons get no entry, so asking for their value throws std::out_of_range.
        if (std::holds_alternative<std::monostate>(control->place))
            continue;
        const auto* field = std::get_if<TextField>(&control->place);
        // Reading a table field may already add a row to an empty table.
        const QString value =
            field ? firstRowOf(tableOf(*field))[*field] : shownFor(*control, heldBy(settings(), *control));
        entries_[control->name] = {control, value, value};
    }
}

void Draft::set(const Control& control, const QString& value)
{
    Entry& entry = entries_.at(control.name);
    // An untouched counter is left alone: other workstations go on counting while the window is open.
    if (const auto* field = std::get_if<TextField>(&control.place); field && trimmedRight(value) != entry.now)
        writeAtOnce(*field, value);
    entry.now = trimmedRight(value);
}

const Control& Draft::control(std::string_view name) const
{
    return *entries_.at(QString::fromUtf8(name.data(), std::ssize(name))).control;
}

// Edited values are written from the draft. Untouched ones are left alone unless the file or the
// target holds a form that is not normal; then the file's value is written in its normal form.
// `force` comes last and so overrides both.
void Draft::applyTo(Settings& target, const Settings& onFile) const
{
    for (const auto& [control, opened, now] : entries_ | std::views::values) {
        // Already written by set().
        if (std::holds_alternative<TextField>(control->place))
            continue;
        if (now != opened)
            write(target, *control, storedFor(*control, now));
        else if (control->kind != Kind::Colour && !(isNormal(onFile, *control) && isNormal(target, *control)))
            write(target, *control, normalised(onFile, *control));
    }
    if (description_.force)
        description_.force(target);
}

QString Draft::save() const
{
    Settings changed = settings();
    // The file is read again here, so untouched values are judged by what it holds now, not by
    // what it held when the window opened.
    applyTo(changed, Settings::read(workingFolder()));
    if (QString refusal = description_.refusal ? description_.refusal(changed) : QString(); !refusal.isEmpty())
        return refusal;
    // Storing comes before the assignment: if it throws, the settings in memory are still the old
    // ones.
    changed.store();
    settings() = std::move(changed);
    return {};
}

} // namespace zf::editor
