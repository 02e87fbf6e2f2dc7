/*
 * Keeps the number field of a record window in line with its Numbering. start() prepares a new
 * record, the check of the date field calls preview(), and a save asks maySave() before take()
 * sets the final number; what is shown until then is a preview. With Reading::Always each call of
 * numbering() reads the parameters anew.
 */
#include "framework/record_number.h"

#include "core/big5.h"
#include "services/session.h"

namespace zf {

// numbering_ is built from rules_, not from the parameter already moved from, so rules_ must stay
// declared before it.
RecordNumber::RecordNumber(RecordWindow& window, Rules rules)
    : window_(window), rules_(std::move(rules)), numbering_(rules_.kind)
{
}

const Numbering& RecordNumber::numbering() const
{
    if (rules_.reading == Reading::Always)
        readAgain();
    return numbering_;
}

Input& RecordNumber::field(const QString& caption, const char* pickList)
{
    return window_.input("fgetkey1", caption, {window_.master, rules_.key})
        .primaryKey({rules_.key, pickList})
        .enabledWhen([this] { return window_.mode() != Mode::New || numbering().isTyped(); });
}

Input& RecordNumber::dateField(const QString& name, const QString& caption)
{
    return window_.input(name, caption, {window_.master, rules_.date})
        .onEntered([this] { window_.master.current().fill(rules_.date, workingDate()); })
        .onCheck([this] { return window_.mode() != Mode::New || !numbering().followsDate() || preview(); });
}

bool RecordNumber::preview()
{
    const QDate date = window_.master[rules_.date];
    if (!date.isValid()) {
        const bool passed = msgbox(rules_.missingDate) == Answer::Cancel;
        // Only Cancel, and only where an empty date may be passed, goes on; the invalid date then
        // reaches the numbering.
        if (!passed || rules_.emptyDate == EmptyDate::Refused)
            return false;
    }
    window_.master.set(rules_.key, numbering().preview(date));
    return true;
}

void RecordNumber::start()
{
    if (rules_.reading == Reading::AtEachNew)
        readAgain();
    const Numbering& now = numbering();
    const bool dated = rules_.newDate == NewDate::UnlessTyped ? !now.isTyped() : now.followsDate();
    if (dated)
        window_.master.set(rules_.date, workingDate());
    if (!now.followsDate())
        window_.master.set(rules_.key, now.preview({}));
}

bool RecordNumber::maySave()
{
    if (rules_.reading == Reading::AtEachNew)
        readAgain();
    const bool blank = isBlank(window_.key());
    // This rule holds in every mode and returns here; the checks further down concern new records
    // alone.
    if (rules_.saveRefuses == SaveRefuses::BlankNumber) {
        if (blank)
            msgbox(rules_.blankNumber);
        return !blank;
    }
    if (window_.mode() != Mode::New)
        return true;
    if (numbering().isTyped() && blank)
        return msgbox(rules_.blankNumber), false;
    if (numbering().lacksDate(window_.master[rules_.date]))
        return msgbox(rules_.missingDate), false;
    return true;
}

void RecordNumber::take()
{
    // An edited record keeps the number it has.
    if (window_.mode() == Mode::New)
        window_.master.set(rules_.key, numbering().numberToSave(window_.key(), window_.master[rules_.date]));
}

} // namespace zf
