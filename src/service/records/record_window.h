#pragma once

#include "framework/record_number.h"
#include "schema/service_tables.h"

namespace zf {

/// What the message record and the to-do item windows do differently around their numbering.
struct NumberedRecord {
    QString caption;
    View view;
    const Numbering::Kind& numbering;
    /// The key and its pick list.
    Lookup number;
    /// The date that the date schemes number by.
    DateField date;
    /// Asked when that date is left empty on a new record.
    QString missingDate;
    QString blankNumber;
    QString query;
    QString browse;
    bool maximised = false;
};

/// A record of the customer-service log, numbered as its kind says: previewed while it is new, taken at the save.
class NumberedRecordWindow : public RecordWindow {
public:
    /// The key that opens it modal, on a new record.
    static const QString addNow;

protected:
    NumberedRecordWindow(const Opening& opening, const NumberedRecord& record);

    /// `fgetkey1`, open only for a typed number.
    Input& numberField(const QString& caption);
    /// The date the number follows; the preview is shown when it is left.
    Input& numberDate(const QString& name, const QString& caption);
    /// An empty date takes the working date before the calendar opens on it.
    Piece withCalendar(Input& date);
    /// A staff code, and the staff member's name beside it.
    Piece staff(Input& code, const QString& nameControl);

    void started() override;
    void prepareNewRecord() override;
    void newRecord() override;
    bool prepareSave() override;

private:
    const NumberedRecord& record_;
    RecordNumber number_;
    Input* date_ = nullptr;
};

/// hh:mm:ss of the computer's clock.
QString timeNow();

} // namespace zf
