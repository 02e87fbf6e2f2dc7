/*
 * Gives the message and to-do windows their common behaviour around a numbered record. The
 * NumberedRecord passed in supplies the names and fields, and `number_` does the numbering:
 * started with a new record, checked and then taken at the save. Derived windows build their
 * inputs with the helpers here, calling numberDate() if the focus is to start on the date.
 */
#include "service/records/record_window.h"

#include "core/big5.h"
#include "core/clock.h"
#include "framework/accessories/accessories.h"
#include "master/lookups.h"
#include "service/records/staff.h"

namespace zf {

const QString NumberedRecordWindow::addNow = "ADD";

// `record` is kept by reference and read again when browsing, so it must outlive the window. Only
// an opening with addNow makes the window modal.
NumberedRecordWindow::NumberedRecordWindow(const Opening& opening, const NumberedRecord& record)
    : RecordWindow(opening,
                   {.caption = record.caption,
                    .mode = Mode::Browse,
                    .modal = opening.key == addNow,
                    .maximised = record.maximised},
                   record.view),
      record_(record), number_(*this, {.kind = record.numbering,
                                       .key = record.number.key,
                                       .date = record.date,
                                       .blankNumber = record.blankNumber,
                                       .missingDate = record.missingDate,
                                       .emptyDate = RecordNumber::EmptyDate::MayBePassed,
                                       .reading = RecordNumber::Reading::Always,
                                       .newDate = RecordNumber::NewDate::UnlessTyped,
                                       .saveRefuses = RecordNumber::SaveRefuses::BlankTypedNumberOrMissingDate})
{
    queryWith(record.query, NoChoice::First);
    onBrowse([this] { showRecord(open(record_.browse, {.key = key()}).key); });
}

Input& NumberedRecordWindow::numberField(const QString& caption)
{
    return number_.field(caption, record_.number.pickList);
}

// Remembers the input for newRecord(); `date_` stays null in a window that never calls this.
Input& NumberedRecordWindow::numberDate(const QString& name, const QString& caption)
{
    date_ = &number_.dateField(name, caption);
    return *date_;
}

Piece NumberedRecordWindow::withCalendar(Input& date)
{
    // Copied by value, since the button's handler runs after this function has returned.
    const Field field = date.field();
    const auto choose = [this, field] {
        // Gives the calendar a day to open on. The date filled in stays even when no day is
        // chosen.
        master.current().fill(field, workingDate());
        if (const auto day = askDate(*this, master.current().value(field).toDate()))
            master.set(field, *day);
    };
    return Row{date, button(date.name() + "_calendar", "", choose).icon("calendar").tip("萬年曆").whileEditing()};
}

Piece NumberedRecordWindow::staff(Input& code, const QString& nameControl)
{
    code.lookUp(lookups::representative);
    const Field field = code.field();
    // Worked out from the code in the current record and not stored, so the name beside the code
    // cannot disagree with it.
    Input& name =
        input(nameControl, "", [this, field] { return staffName(master.current().value(field).toText()); }).width(12);
    return Row{code, name};
}

void NumberedRecordWindow::prepareNewRecord()
{
    number_.start();
}

void NumberedRecordWindow::started()
{
    // The base has to finish starting before a new record can be opened on top of it.
    RecordWindow::started();
    if (opening().key == addNow)
        newRecord();
}

void NumberedRecordWindow::newRecord()
{
    // With a scheme that follows the date, the number depends on the date, so the user begins
    // there. The base call comes first, so the focus is set on the new record.
    RecordWindow::newRecord();
    if (number_.numbering().followsDate() && date_)
        date_->focus();
}

bool NumberedRecordWindow::prepareSave()
{
    // The number is taken only after the check has passed, so a refused save uses none up.
    if (!number_.maySave())
        return false;
    number_.take();
    return true;
}

QString timeNow()
{
    // Two digits each on a 24-hour clock, such as 09:05:00 or 21:05:00, so times compared as text
    // fall in time order.
    return clock::now().time().toString("hh:mm:ss");
}

} // namespace zf
