/*
 * Looks colours up by code, and after a save numbers the new ones and rebuilds the picker's table
 * from the stored colours.
 */
#include "master/groups/colours.h"

#include "data/database.h"
#include "schema/master_tables.h"
#include "services/look_up.h"

namespace zf {
namespace {

void numberNewColours()
{
    // Continues after the highest number in use: with 41 stored, the first colour still at 0 gets
    // 42.
    qint64 serial = db().largest(scolor::pkno).toInteger();
    for (const Record& colour : db().select(scolor::table, scolor::pkno == 0))
        db().update(scolor::table, colour, Record(colour).set(scolor::pkno, ++serial));
}

void layPickerOut()
{
    Records rows{Shape(capcr10::table)};
    int slot = 0;
    for (const Record& colour : db().select(scolor::table, {}, scolor::colorno)) {
        // Slot 0 opens a row. With ten slots, the eleventh colour starts the second row.
        Record& row = slot == 0 ? rows.append() : rows.back();
        row.set(capcr10::capno1.plus(slot), colour[scolor::colorno]);
        row.set(capcr10::capname1.plus(slot), colour[scolor::cspec]);
        slot = (slot + 1) % coloursPerPickerRow;
    }
    rows.renumber(capcr10::pkno);

    // The old layout goes first, as the new rows replace it whole.
    db().remove(capcr10::table, Sql());
    for (const Record& row : rows)
        db().insert(capcr10::table, row);
}

} // namespace

QString colourName(const QString& code)
{
    return lookUp(scolor::colorno, code)[scolor::cspec];
}

void finishSavingColours()
{
    db().transaction([] {
        numberNewColours();
        layPickerOut();
    });
}

} // namespace zf
