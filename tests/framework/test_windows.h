/*
 * Supplies an order window with a grid of lines, a customer window without lines and a customer
 * pick list for the framework tests. The fixture registers them under the names that tests open,
 * and stores three customers. Hooks on the order window's traced fields append to one shared list,
 * which is emptied on each read, so an assertion sees what happened since the last one.
 */
#pragma once

#include "framework/finders/finders.h"
#include "framework/record_window.h"
#include "support/clerk.h"

namespace zf::test {

inline constexpr Lookup customerCode{ctm::ctmno, "testpick"};

/// A record with lines and one control of each kind. Its hooks write into `trace`.
class OrderWindow : public RecordWindow {
public:
    // Static because a test opens the window by name and holds no instance; without the fixture's
    // clear, entries of an earlier test would leak in.
    static inline QStringList trace;

    explicit OrderWindow(const Opening& opening)
        : RecordWindow(opening, {.caption = "訂單", .modal = false}, views::quot_v)
    {
        Input& customer = input("fgetkey2", "客戶", {master, quot::ctmno}).lookUp(customerCode);
        Grid& table = grid("xbrowse1", lines);
        table.lineNumberColumn("項次", qitem::line_no);
        traced(table.column("貨品", qitem::goodno)).onCheck([this] { return lines[qitem::goodno] != "BAD"; });
        table.column("品名", CellSource::lookedUp(goods::goodno, goods::goodname));
        table.column("隱藏", qitem::unit).visible(false);
        table.column("數量", qitem::tradeqty).mask("9999.9").onRightClick([this] { lines.set(qitem::tradeqty, 12); });
        table.column("倍數", [](const Record& line) { return line[qitem::tradeqty] * 2; });

        mayKeepLinesOnDelete = true;
        queryWith("testpick", NoChoice::Stay);
        onPrint([this] { open("testreport"); });
        addHelpBar();
        setBody(Column{
            Form{{input("fgetkey1", "單號", {master, quot::quotno}).primaryKey({quot::quotno, "testpick"}),
                  input("getkey1", "日期", {master, quot::datadate})},
                 {traced(customer),
                  input("getkey2", "名稱", [this] { return lookUp(ctm::ctmno, master[quot::ctmno])[ctm::ctmname]; })},
                 {traced(input("getkey3", "港口", {master, quot::loadport})),
                  options("opkey1", "稅別", {"外加", "內含", "免稅"}, {master, quot::taxmark})},
                 {input("getkey4", "匯率", {master, quot::exrate}).mask("99999.99"),
                  combo("combo1", "幣別", {master, quot::curtype}, Choices::ofTable(currency::curtype))}},
            table});
    }

    // Bound after the base constructor and before the constructor body, so the body can already
    // hand it to the grid.
    Cursor& lines = addLines(views::qitem_v);

private:
    bool prepareSave() override
    {
        // Lines without a goods code go first, so the order's key is stamped on the remaining ones
        // alone.
        lines.removeIf([](const Record& line) { return line[qitem::goodno].isEmpty(); });
        lines.setAll(qitem::quotno, key());
        return true;
    }

    static Input& traced(Input& input)
    {
        // The hooks keep a reference to the control and read its text when they run, so the
        // control must outlive them.
        const auto note = [&input](const char* what) {
            return [&input, what] { trace << what + input.field().nameText() + u'=' + input.text(); };
        };
        return input.onEntered(note("enter ")).onChecked(note("check ")).onLeft(note("left "));
    }
};

/// A record without lines.
class CardWindow : public RecordWindow {
public:
    explicit CardWindow(const Opening& opening) : RecordWindow(opening, {.caption = "客戶"}, views::ctm_uv)
    {
        movedByDocuments = {ctm::usecredit};
        setBody(Form{{input("fgetkey1", "代號", {master, ctm::ctmno}).primaryKey(customerCode)},
                     {input("getkey1", "名稱", {master, ctm::ctmname})}});
    }
};

class FrameworkTest : public WindowTest {
protected:
    FrameworkTest()
    {
        registerWindow<OrderWindow>("testorder");
        registerWindow<CardWindow>("testcard");
        registerWindow(PickList{
            .name = "testpick", .view = views::ctm_sv, .columns = {{"代號", ctm::ctmno}, {"名稱", ctm::ctmname}}});
        OrderWindow::trace.clear();
        for (const auto& [code, name] : {std::pair{"C1", "永豐行"}, {"C2", "大同"}, {"C3", "一心"}})
            db().insert(ctm::table, {{ctm::ctmno, code}, {ctm::ctmname, name}});
    }

    static QStringList trace() { return std::exchange(OrderWindow::trace, {}); }

    static void addOrder(const QString& number, const QStringList& goods = {})
    {
        db().insert(quot::table, {{quot::quotno, number}});
        for (int line = 0; const QString& code : goods)
            db().insert(qitem::table, {{qitem::quotno, number}, {qitem::line_no, ++line}, {qitem::goodno, code}});
    }

    void saveAndStop()
    {
        // Queued before the key press, because the question comes up while the press is handled.
        willAnswer(Answer::No);
        press(Qt::Key_F3);
        EXPECT_THAT(messages(), ElementsAre("存檔完畢!是否繼續"));
    }
};

} // namespace zf::test
