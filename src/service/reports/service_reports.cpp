/*
 * Prints message records and to-do items, by period or, for a message, singly. The two period
 * functions select and order the rows and know nothing of windows; each report window passes its
 * inputs to them, or selects by its key, and hands the rows to runReport(). When nothing is found,
 * a message box takes the place of the report.
 */
#include "service/reports/service_reports.h"

#include "core/big5.h"
#include "data/database.h"
#include "framework/report_window.h"
#include "master/lookups.h"
#include "schema/service_tables.h"
#include "service/records/staff.h"
#include "service/windows.h"
#include "services/settings/settings.h"

#include <algorithm>

namespace zf {

// Both days of the period go into the condition, and each further argument narrows it only when it
// is given.
Records periodMessages(QDate from, QDate to, const QString& name, const QString& staff, Closed closed)
{
    Sql condition = between(svevent::tradedate, from, to);
    // Column and typed text are both trimmed, so padding on either side does not prevent a match,
    // but part of a name finds nothing.
    if (!name.trimmed().isEmpty())
        condition = condition && "trim(" + Sql(svevent::ctmname) + Sql(") = ?", name.trimmed());
    if (!staff.trimmed().isEmpty())
        condition = condition && "trim(" + Sql(svevent::salesno) + Sql(") = ?", staff.trimmed());
    // Closed asks for a mark of 1 and Open for 0; All leaves the mark out of the condition.
    if (closed != Closed::All)
        condition = condition && (svevent::clsmark == (closed == Closed::Closed ? 1 : 0));
    // The row id settles the order of messages with the same date.
    return db().select(svevent::table, condition, listOf({svevent::tradedate, rowIdOf(svevent::table)}));
}

Records periodToDos(QDate from, QDate to, const QString& handler, const QString& subject)
{
    Sql condition = between(wkmsg::tradedate, from, to);
    // The handler must match exactly, whereas the subject need only contain the text.
    if (!isBlank(handler))
        condition = condition && (wkmsg::salesno == handler.trimmed());
    if (!subject.trimmed().isEmpty())
        condition = condition && contains(wkmsg::wksub, subject.trimmed());
    // Ordered by number here because the sort below is stable and keeps that order within a day.
    // If numbers 1, 2 and 3 carry dates whose written forms sort as B, A and B, the result is 2,
    // 1, 3.
    Records rows = db().select(wkmsg::table, condition, listOf({wkmsg::tradeno, rowIdOf(wkmsg::table)}));
    // As the firm writes dates: calendar order only when the year comes first.
    std::ranges::stable_sort(rows, {}, [](const Record& row) { return formatDate(row[wkmsg::tradedate]); });
    return rows;
}

namespace {

class PeriodMessages : public ReportWindow {
public:
    explicit PeriodMessages(const Opening& opening)
        : ReportWindow(opening, {.caption = "期間留言明細表", .modal = false})
    {
        // Leaving the customer code writes that customer's name into the name field. The code is
        // only an aid to entry: run() selects by the name, which may also be typed or changed by
        // hand.
        customer_.lookUp(lookups::customer).anyCode().onLeft([this] {
            name_.setValue(lookUp(ctm::ctmno, customer_.text())[ctm::ctmname]);
        });
        staff_.lookUp(lookups::representative).anyCode();
        setBody(Form{{period_},
                     {Row{customer_, Hint{"(空白表全部)"}}},
                     {name_},
                     {Row{staff_, staffName_, Hint{"(空白表全部)"}}},
                     {closed_}});
    }

private:
    void run(const Output& output) override
    {
        // The cast relies on the options standing in the order of the enum, whose values run from
        // 1 to 3: closed, open, all. Reordering one without the other would select the wrong
        // records.
        const Records rows = periodMessages(period_.from.date(), period_.to.date(), name_.text(), staff_.text(),
                                            static_cast<Closed>(closed_.integer()));
        if (rows.empty())
            return void(msgbox("S此期間內沒有資料"));
        // The period goes along as variables, because the rows hold only their own dates.
        runReport({.layout = "rpdaymsg",
                   .rows = rows,
                   .variables = {{"dBegin", period_.from.date()}, {"dEnd", period_.to.date()}}},
                  output);
    }

    Range& period_ = dateRange("查詢期間 從", svevent::tradedate);
    Input& customer_ = input("fgetkey1", "客戶代號", ctm::ctmno.type);
    Input& name_ = input("getkey1", "客戶名稱", svevent::ctmname.type);
    Input& staff_ = input("fgetkey2", "轉交人員", sales::salesno.type);
    Input& staffName_ = input("salesname", "", [this] { return staffName(staff_.text()); });
    Input& closed_ = options("opt1", "資料型態", {"結案", "未結", "全部"});
};

/// One record, from the message record window.
class MessagePrint : public ReportWindow {
public:
    explicit MessagePrint(const Opening& opening) : ReportWindow(opening, "留言記錄列印")
    {
        // No adjust window is the record print's own.
        bar["prgsetbtn"].withdraw();
        setBody(Form{{number_}});
    }

private:
    void run(const Output& output) override
    {
        // Selects by the key the window was opened with; the number field merely shows it and is
        // read-only.
        const Records rows = db().select(svevent::table, svevent::tradeno == opening().key);
        if (rows.empty())
            return void(msgbox("S此期間內沒有資料"));
        // The first row also serves as master record. It exists, since the empty case has returned
        // above.
        runReport({.layout = "rpsvevent", .rows = rows, .master = rows[0]}, output);
    }

    Input& number_ = input("fgetkey1", "留言單號", [this] { return opening().key; }).readOnly();
};

class PeriodToDos : public ReportWindow {
public:
    explicit PeriodToDos(const Opening& opening)
        : ReportWindow(opening, {.caption = "期間待辦明細列印", .modal = false})
    {
        // Starts with the working date at both ends, so an unchanged period covers that single
        // day.
        period_.startingWith(workingDate(), workingDate());
        handler_.lookUp(lookups::representative);
        setBody(Form{{period_}, {Row{handler_, Hint{"/"}, handlerName_}}, {subject_}});
    }

private:
    void run(const Output& output) override
    {
        const Records rows = periodToDos(period_.from.date(), period_.to.date(), handler_.text(), subject_.text());
        if (rows.empty())
            return void(msgbox("S無資料"));
        runReport({.layout = "rpdwkmsg",
                   .rows = rows,
                   .variables = {{"dBegin", period_.from.date()}, {"dEnd", period_.to.date()}}},
                  output);
    }

    Range& period_ = valueRange("待辦期間 從", type::date);
    Input& handler_ = input("fgetkey1", "處理人員", sales::salesno.type);
    // Follows the code typed beside it; staffName() gives an empty text for a blank or unknown
    // code.
    Input& handlerName_ = input("salesname", "", [this] { return staffName(handler_.text()); });
    Input& subject_ = input("getkey1", "待辦主旨", type::text(40));
};

} // namespace

void service::registerReports()
{
    registerWindow<PeriodMessages>("pdaymsg");
    // This window prints only the record its key names, so a sample opening needs a real number
    // and takes that of the first message record.
    registerWindow<MessagePrint>(
        "psvevent", {.sample = [] { return Opening{.key = db().first(svevent::table)[svevent::tradeno]}; }});
    registerWindow<PeriodToDos>("pdwkmsg");
}

} // namespace zf
