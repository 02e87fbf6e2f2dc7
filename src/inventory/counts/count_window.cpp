/*
 * Provides the window in which a stock count is typed, filled from stock, from a batch of goods or
 * from a collector file, and then saved or deleted. The three ways of filling take the book
 * quantity without this count's own stored movement, so a saved count can be filled again without
 * counting its difference twice. The master cursor holds the header, the lines cursor the rows,
 * and imaxno in the header the highest line number given. Saving completes the rows first and then
 * writes header, rows and stock through the functions of stock_count.
 */
#include "core/big5.h"
#include "framework/accessories/accessories.h"
#include "framework/record_window.h"
#include "inventory/counts/count_import.h"
#include "inventory/counts/stock_count.h"
#include "inventory/windows.h"
#include "master/lookups.h"
#include "master/quick_add.h"
#include "services/operation_log.h"
#include "trade/dialogs/batch_picker.h"
#include "trade/window/line_tools.h"

namespace zf {
namespace {

bool hasGoods(const Record& line)
{
    return !isBlank(line[sgitem::goodno]);
}

class StockCountWindow : public RecordWindow {
public:
    explicit StockCountWindow(const Opening& opening)
        : RecordWindow(opening, {.caption = "貨品盤點管理系統", .mode = Mode::Browse, .modal = false}, views::sgoods_v)
    {
        replacesLines = true;
        queryWith("chkstsfmt", NoChoice::FirstUnlessCancelled);
        browseWith("lookchsbrs", NoChoice::Stay);
        onPrint([this] { open("pchkstock", {.key = key(), .argument = master[sgoods::stno]}); });
        addColumns();
        lineGrid.addTool("scmdbtn5", "import", "整批代入資料做代入", [this] { addBatch(); }).key(LineTools::batchKey);
        setFocusKey(Qt::Key_F5, "form1.getkey1");

        Button& load = button("scmdbtn2", "代庫別", [this] { loadWarehouse(); }).tip("按左鍵由庫別抓取資料").key('G');
        Button& import =
            button("Readbarcode", "", [this] { importCollectorFile(); }).icon("barcode").tip("盤點資料匯入");
        addHelpBar("CH21");
        setBody(Column{header(load.whileEditing(), import.whileEditing()), Stretch{lineGrid}});
    }

private:
    Piece header(Button& load, Button& import)
    {
        // A new count's number can be typed only when the firm does not number counts serially;
        // otherwise it is drawn on saving.
        Input& number = input("fgetkey1", "盤點單號", {master, sgoods::tradeno})
                            .primaryKey({sgoods::tradeno, "seekchkst"})
                            .enabledWhen([this] { return mode() != Mode::New || !serialNumbers(); });
        Input& date = input("getkey1", "盤點日期", {master, sgoods::datadate}).onEntered([this] {
            master.current().fill(sgoods::datadate, workingDate());
        });
        const auto pickDay = [this] {
            if (const auto day = askDate(*this, master[sgoods::datadate]))
                master.set(sgoods::datadate, *day);
        };
        Button& calendar = button("scmdbtn1", "", pickDay).icon("calendar").tip("萬年曆").whileEditing();
        Input& warehouse = input("getkey2", "代入庫別", {master, sgoods::stno}).lookUp(lookups::warehouse);
        // Both parameters have to be on; one alone leaves the clerk open.
        const bool clerkLocked =
            settings().on(param::lockStockCountClerk1) && settings().on(param::lockStockCountClerk2);
        Input& clerk = input("getkey3", "盤點人員", {master, sgoods::salesno}).lookUp(lookups::representative);
        clerk.enabledWhen([clerkLocked] { return !clerkLocked; });
        Input& remark = memo("getkey4", "備　　註", {master, sgoods::remark}, 2).phrases();

        Input& warehouseName =
            input("getkey5", "", [this] { return lookUp(stock::stno, master[sgoods::stno])[stock::stname]; }).width(14);
        Input& clerkName = input("getkey6", "", [this] {
                               return lookUp(sales::salesno, master[sgoods::salesno])[sales::salesname];
                           }).width(14);
        import.visible(settings().on(param::countImportModule));
        return Group{Form{{number, Row{date, calendar}, Row{load, import, Stretch{}}},
                          {Row{warehouse, warehouseName}, Row{clerk, clerkName}},
                          {Span{remark, 3}}}};
    }

    void addColumns()
    {
        Input& code = lineGrid.column("貨品代號", sgitem::goodno).lookUp(lookups::goods).anyCode().width(15);
        // A blank code passes because lines without goods are dropped on saving.
        code.onCheck([&code] { return code.isEmpty() || isGoodsCode(code); });
        code.onRightClick([this, &code] {
            if (const Outcome found = open("getgoods"); found && !isBlank(found.key))
                code.setValue(found.key);
        });
        lineGrid
            .column("貨品名稱",
                    [](const Record& line) { return lookUp(goods::goodno, line[sgitem::goodno])[goods::goodname]; })
            .width(20);
        lineGrid.column("庫     別", sgitem::stno).lookUp(lookups::warehouse).width(8).onLeft([this] {
            Record& line = lines.current();
            line.set(sgitem::baseqty, bookQuantity(line[sgitem::stno], line[sgitem::goodno], storedNumber()));
            // A counted quantity of 0 is taken as not yet entered and gets the book quantity: book
            // 8 and counted 0 become 8 and 8, difference 0, while counted 3 stays and gives -5.
            if (line[sgitem::factqty].isZero())
                line.set(sgitem::factqty, line[sgitem::baseqty]);
            takeDifference();
        });
        lineGrid.column("目前庫存", sgitem::baseqty).mask(quantityMask()).onLeft([this] { takeDifference(); });
        lineGrid.column("實際盤點", sgitem::factqty).mask(quantityMask()).onLeft([this] {
            takeDifference();
            // A cost already present stays; only 0 is replaced.
            if (lines[sgitem::cost].isZero())
                lines.set(sgitem::cost, countedCost(lines[sgitem::goodno]));
        });
        lineGrid.column("盤盈(+)/虧(-)", sgitem::tradeqty).mask(quantityMask()).readOnly();
        lineGrid.column("成本", sgitem::cost).mask(priceMask());
        lineGrid.column("序", sgitem::pkno).width(4);
        lineGrid.onMoved([this] { numberCurrentLine(); });
    }

    /// The framework refuses no code; the firm decides whether a barcode is tried first and whether goods are added.
    static bool isGoodsCode(Input& code)
    {
        // Without the barcode setting, an unknown code may still pass through offerNewGoods. With
        // it, a barcode is tried first and replaced by its goods code, since the line stores
        // goodno; a code that is neither is refused.
        if (!settings().on(param::barcodeInStockCount))
            return db().exists(goods::goodno, code.value()) || offerNewGoods(code, param::addGoodsInStockCount);
        if (const Record found = db().first(goods::table, goods::gbarcode == code.text()); found.isStored()) {
            code.setValue(found[goods::goodno]);
            return true;
        }
        if (db().exists(goods::goodno, code.value()))
            return true;
        msgbox("S 資料不存,在請重新輸入");
        return false;
    }

    bool serialNumbers() const { return settings().flag(param::stockCountNumbering) == '0'; }
    /// The number under which this count's lines are stored; none while it is new.
    QString storedNumber() const
    {
        // Taken from the original, so that an edit in the header does not change which stored
        // movement is left out of the book quantity.
        return master.current().isStored() ? master.original()[sgoods::tradeno] : QString();
    }

    void takeDifference()
    {
        // The difference needs a current line to go to. Book 8 and counted 6 give -2.
        if (isEditing() && !lines.empty())
            lines.set(sgitem::tradeqty, lines[sgitem::factqty] - lines[sgitem::baseqty]);
    }

    void numberCurrentLine()
    {
        // Number 0 marks a line that has none yet.
        if (!isEditing() || lines.empty() || lines[sgitem::pkno] != 0)
            return;
        const int next = master[sgoods::imaxno] + 1;
        lines.set(sgitem::pkno, next);
        master.set(sgoods::imaxno, next);
    }

    void renumberAll()
    {
        lines.renumber(sgitem::pkno);
        // Twelve lines leave 12 here, so the next typed line becomes 13.
        master.set(sgoods::imaxno, lines.size());
        lines.moveTo(0);
    }

    /// Lines already typed are replaced only when the user agrees.
    bool mayReplaceLines(const QString& question) { return std::ranges::none_of(lines, hasGoods) || confirm(question); }

    void loadWarehouse()
    {
        if (!mayReplaceLines("Y此盤點單已有資料,是否刪除重新抓入"))
            return;
        // Fetched before the old lines are cleared, so a warehouse without stock leaves the count
        // as it was.
        Records stock = countLinesOfStock(master[sgoods::stno], storedNumber());
        if (stock.empty()) {
            msgbox("W無此資料");
            return;
        }
        focusPath().abandon();
        lines.clear();
        lines.append(stock);
        renumberAll();
    }

    void addBatch()
    {
        const auto picked = pickBatch(*this, "ogoodadd", {});
        if (!picked)
            return;
        focusPath().abandon();
        // Blank lines go first, so the picked goods follow directly on the typed ones.
        lines.removeIf(std::not_fn(hasGoods));
        const QString warehouse = master[sgoods::stno];
        for (const Record& row : *picked) {
            const QString code = row[goods::goodno];
            addCountLine(lines, code, warehouse, bookQuantity(warehouse, code, storedNumber()))
                .set(sgitem::cost, row[goods::cost]);
        }
        // numberCurrentLine works on the cursor's line, so the cursor has to visit each row. Lines
        // that already have a number keep it.
        for (int row = 0; row < lines.size(); ++row) {
            lines.moveTo(row);
            numberCurrentLine();
        }
        lines.moveTo(0);
    }

    void importCollectorFile()
    {
        focusPath().abandon();
        // Renumbering gives a number to merged lines, which arrive with 0; when nothing was
        // imported the old numbers stay.
        if (importCounts(*this, {&lines, storedNumber()}))
            renumberAll();
    }

    void prepareNewRecord() override
    {
        // Only a preview: saving draws the number for good, and it may differ if another count was
        // saved meanwhile.
        if (serialNumbers())
            master.set(sgoods::tradeno, nextCountNumber(Draw::Peek));
    }

    void saveRecord() override
    {
        focusPath().abandon(); // The line that it is in may be about to go.
        const bool wasNew = mode() == Mode::New;
        if (wasNew && serialNumbers())
            master.set(sgoods::tradeno, nextCountNumber(Draw::Take));
        // Possible when the firm types its own numbers.
        if (isBlank(key())) {
            msgbox("S 盤點單號不可為空白");
            return;
        }
        // Has to follow the numbering, because it copies the header's number into the lines.
        completeCount(master.current(), lines);

        // The original tells writeCount which stored row was read and lets it refuse a header that
        // was changed elsewhere meanwhile.
        const Saved saved = store([this] { writeCount(master.original(), master.current(), lines); }, countWritten());
        logOperation({caption(), key(), buttonName(Command::Save), saved == Saved::Yes ? "COMMIT" : "REVERT", "DBF"});
        concludeSave(saved, wasNew);
    }

    void deleteRecord() override
    {
        if (master.empty())
            return RecordWindow::deleteRecord();
        if (!confirm("Y確定刪除本筆資料"))
            return;
        const QString number = key();
        const bool erased = tryTransaction([&] { eraseCount(number); }, countWritten());
        moveOnAfterDelete(erased);
        if (!erased) {
            msgbox("S存檔不成功,請重存!");
            tellFailureReason();
        }
    }

    void recordShown() override { lines.moveTo(0); }

    // Has to stay above lineGrid: members are built in the order of declaration, and the grid
    // takes lines.
    Cursor& lines = addLines(views::sgitem_v);
    Grid& lineGrid = grid("xbrowse1", lines).rows(10);
};

} // namespace

void inventory::registerCountWindow()
{
    registerWindow<StockCountWindow>("chkstock");
}

} // namespace zf
