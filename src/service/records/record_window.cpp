#include "service/records/record_window.h"

#include "core/big5.h"
#include "core/clock.h"
#include "framework/accessories/accessories.h"
#include "master/lookups.h"
#include "service/records/staff.h"

namespace zf {

const QString NumberedRecordWindow::addNow = "ADD";

NumberedRecordWindow::NumberedRecordWindow(const Opening& opening, const NumberedRecord& record)
    : RecordWindow(opening, {.caption = record.caption, .mode = Mode::Browse, .modal = opening.key == addNow},
                   record.view),
      record_(record)
{
    queryWith(record.query, NoChoice::First);
    onBrowse([this] { showRecord(open(record_.browse, {.key = key()}).key); });
}

Input& NumberedRecordWindow::numberField(const QString& caption)
{
    return input("fgetkey1", caption, {master, record_.number.key}).primaryKey(record_.number).enabledWhen([this] {
        return mode() != Mode::New || numberingNow().isTyped();
    });
}

Input& NumberedRecordWindow::numberDate(const QString& name, const QString& caption)
{
    date_ = &input(name, caption, {master, record_.date})
                 .onEntered([this] { master.current().fill(record_.date, workingDate()); })
                 .onCheck([this] { return previewNumber(); });
    return *date_;
}

Piece NumberedRecordWindow::withCalendar(Input& date)
{
    const Field field = date.field();
    const auto choose = [this, field] {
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
    Input& name =
        input(nameControl, "", [this, field] { return staffName(master.current().value(field).toText()); }).width(12);
    return Row{code, name};
}

bool NumberedRecordWindow::previewNumber()
{
    const Numbering numbering = numberingNow();
    if (mode() != Mode::New || !numbering.followsDate())
        return true;
    const QDate date = master[record_.date];
    if (!date.isValid() && msgbox(record_.emptyDate) != Answer::Cancel)
        return false;
    master.set(record_.number.key, date.isValid() ? numbering.next(date, Draw::Peek) : QString());
    return true;
}

void NumberedRecordWindow::prepareNewRecord()
{
    // A typed number comes first; the date then takes the working date when it is entered.
    const Numbering numbering = numberingNow();
    if (numbering.isTyped())
        return;
    master.set(record_.date, workingDate());
    if (!numbering.followsDate())
        master.set(record_.number.key, numbering.next({}, Draw::Peek));
}

void NumberedRecordWindow::started()
{
    RecordWindow::started();
    if (opening().key == addNow)
        newRecord();
}

void NumberedRecordWindow::newRecord()
{
    RecordWindow::newRecord();
    if (numberingNow().followsDate() && date_)
        date_->focus();
}

bool NumberedRecordWindow::prepareSave()
{
    if (mode() != Mode::New)
        return true;
    const Numbering numbering = numberingNow();
    if (numbering.isTyped()) {
        // A typed number that another workstation has saved meanwhile is refused by the store.
        if (isBlank(key()))
            return msgbox(record_.blankNumber), false;
        return true;
    }
    const QDate date = master[record_.date];
    if (numbering.followsDate() && !date.isValid())
        return msgbox(record_.emptyDate), false;
    master.set(record_.number.key, numbering.next(date, Draw::Take));
    return true;
}

QString timeNow()
{
    return clock::now().time().toString("hh:mm:ss");
}

} // namespace zf
