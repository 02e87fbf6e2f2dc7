/*
 * Shows the open records of one board in a grid, narrowed by staff, texts and age, and gives the
 * base for the windows that work on a single row. A BoardKind supplies what differs between
 * boards, and query() rereads the list before filterBoard() drops the rows that do not match.
 * Ticking a row passes a copy of its record to the processing window, and the list is read again
 * afterwards. ProcessingWindow keeps that record twice, as edited and as read, so that save() can
 * write just the difference.
 */
#include "service/boards/board.h"

#include "core/big5.h"
#include "framework/accessories/accessories.h"
#include "schema/master_tables.h"
#include "service/records/staff.h"
#include "services/menus/edition.h"

namespace zf {
namespace {

class BoardWindow : public Window {
public:
    BoardWindow(const Opening& opening, const BoardKind& kind)
        : Window(opening, {.caption = kind.caption}), kind_(kind), rows_(kind.list)
    {
        // Ticking the closed mark opens the record; the list itself is never written back.
        list_.checkColumn("結案", kind.closed).onChanged([this] { process(); });
        for (const ListColumn& column : kind.columns) {
            Input& cell = list_.column(column.caption, column.source).readOnly();
            // A width of 0 or less leaves the column as the grid made it.
            if (column.width > 0)
                cell.width(column.width);
        }
        list_.withoutAppending().withoutButtons().rows(16).rowColour(kind.colour);
        Button& adjust = button("scmdbtn2", "程式調整", [this] { openAdjustWindow(); });
        if (!mayAdjust())
            adjust.withdraw();
        Pieces buttons{Stretch{}, button("scmdbtn1", "查詢資料", [this] { query(); })};
        if (!kind.dialling.isEmpty())
            buttons.push_back(button("scmdbtn3", "撥電話", [this] { open(kind_.dialling); }).icon("phone"));
        buttons.push_back(adjust);
        buttons.push_back(button("quitbtn", "結束作業", [this] { finish(); }).cancels());
        setBody(Column{Group{Form{{today_, staff_, text1_, text2_, days_}}}, Stretch{list_}, Row(buttons)});
        query();
    }

private:
    bool mayAdjust() const
    {
        // The edition decides which of the two menu positions is asked for the right. The hiding
        // parameter wins over it, so a user with the right still gets no button while it is on.
        const MenuPosition at = edition() == Edition::Sales ? kind_.salesPosition : kind_.combinedPosition;
        return !settings().on(param::hideAdjustButton) && session().rightsAt(at).allow(Right::Adjust);
    }

    void query()
    {
        // The filter removes rows from the cursor itself, so they must be read afresh first;
        // otherwise a wider filter could not bring back what a narrower one dropped.
        rows_.requery();
        filterBoard(rows_, kind_,
                    {.staff = staff_.text(), .texts = {text1_.text(), text2_.text()}, .days = days_.integer()});
        rows_.moveTo(0);
    }

    void process()
    {
        // An empty list or a row without a number has no record to open.
        if (rows_.empty() || isBlank(rows_[kind_.number]))
            return;
        open(kind_.processing, {.key = "EDI", .argument = Record(rows_.original())});
        setMode(Mode::Edit);
        query();
    }

    Input& textFilter(int index)
    {
        // Index 0 gives `getkey1` and 1 gives `getkey2`; the days field follows as `getkey3`. at()
        // throws for an index beyond the two.
        const BoardKind::TextFilter& filter = kind_.texts.at(index);
        return input(QString("getkey%1").arg(index + 1), filter.caption, type::text(40)).width(16);
    }

    // Must stay the first member: the cursor and the filter inputs below are initialised from it.
    // It is a reference, so the kind has to outlive the window.
    const BoardKind& kind_;
    Cursor rows_;
    Input& today_ = input("ptoday", "今天日期", [] { return workingDate(); });
    Input& staff_ =
        combo("combo1", kind_.staffCaption, {sales::salesno.type}, Choices::ofTable(sales::salesno, sales::salesname));
    Input& text1_ = textFilter(0);
    Input& text2_ = textFilter(1);
    Input& days_ = input("getkey3", "查詢天數", {type::integer(), 0});
    Grid& list_ = grid("xbrowse1", rows_);
};

} // namespace

CellSource staffNameOf(const TextField& code)
{
    // The field is captured by copy, because the returned source is called after this function has
    // ended.
    return [code](const Record& row) { return staffName(row[code]); };
}

CellSource memoStart(const TextField& memo, int bytes)
{
    return [memo, bytes](const Record& row) { return big5::left(row[memo], bytes); };
}

QColor urgencyColour(int urgency)
{
    static const std::map<int, QColor> colours{{4, {255, 148, 40}},  {5, {255, 184, 113}}, {6, {104, 255, 180}},
                                               {7, {255, 255, 151}}, {8, {255, 155, 205}}, {9, {255, 0, 0}}};
    const auto found = colours.find(urgency);
    return found == colours.end() ? QColor(255, 255, 255) : found->second;
}

void filterBoard(Records& rows, const BoardKind& kind, const BoardFilter& filter)
{
    const QString staff = filter.staff.trimmed();
    const QDate today = workingDate();
    // True removes the row, so a row stays only when it passes each filter that is filled in.
    rows.removeIf([&](const Record& row) {
        if (!staff.isEmpty() && row[sales::salesno].trimmed() != staff)
            return true;
        for (std::size_t i = 0; i < kind.texts.size(); ++i) {
            const QString part = filter.texts.at(i).trimmed();
            if (!part.isEmpty() && !row[kind.texts.at(i).field].contains(part, Qt::CaseSensitive))
                return true;
        }
        // With 3 days and a working date of the 10th, only rows dated the 7th stay. 0 turns the
        // filter off, and a later date gives a negative age that matches no positive number.
        return filter.days > 0 && row[kind.date].daysTo(today) != filter.days;
    });
}

void registerBoard(const QString& name, const BoardKind& kind)
{
    registerDescribed<BoardWindow>(name, kind);
}

// read_ copies row_, so row_ must be declared before it. The table is held by reference and must
// outlive the window.
ProcessingWindow::ProcessingWindow(const Opening& opening, const QString& caption, const Table& table,
                                   const TextField& number)
    : Window(opening, {.caption = caption}), row_(opening.argumentAs<Record>()), read_(row_), table_(table),
      number_(number)
{
}

Piece ProcessingWindow::saveAndCancel()
{
    return Row{Stretch{}, button("okbtn", "存檔", [this] { save(); }),
               button("quitbtn", "取消", [this] { finish(); }).cancels()};
}

Piece ProcessingWindow::withCalendar(Input& date)
{
    const Field field = date.field();
    const auto choose = [this, field] {
        // Whatever was filled in here stays in the row when the calendar is closed without a
        // choice.
        row_.fill(field, workingDate());
        if (const auto day = askDate(*this, row_.value(field).toDate()))
            row_.set(field, *day);
    };
    return Row{date, button(date.name() + "_calendar", "", choose).icon("calendar").tip("萬年曆")};
}

Input& ProcessingWindow::staffName(const QString& name, const TextField& code)
{
    // The qualifier is needed, since the member of the same name hides the function in the
    // namespace.
    return input(name, "", [this, code] { return zf::staffName(row_[code]); }).width(12);
}

void ProcessingWindow::save()
{
    // Only what was changed here goes back, so that another workstation's change to the other fields stays.
    Database::Assignments changed;
    for (const Field& field : table_.fields) {
        // The number identifies the record and is never written. A field the row does not carry is
        // passed over.
        if (field.name != number_.name && row_.has(field) && row_.value(field) != read_.value(field))
            changed.emplace_back(field, row_.value(field));
    }
    const Sql ofRecord = number_ == row_[number_];
    int written = 0;
    db().transactionOn({&table_}, [&] {
        // With nothing changed there is nothing to update, so the record is counted instead;
        // either way 0 means that it no longer exists.
        written = changed.empty() ? db().count(table_, ofRecord) : db().update(table_, changed, ofRecord);
    });
    // Returns before finish(), so the window stays open with what was typed.
    if (written == 0)
        return void(msgbox("S存檔不成功!此筆資料已被刪除"));
    msgbox("S 處理完成");
    finish();
}

} // namespace zf
