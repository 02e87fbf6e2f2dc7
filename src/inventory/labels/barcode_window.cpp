/*
 * Lets the user choose goods, by code range or by the lines of one slip, and prints barcode labels
 * for them. The choice becomes rows of the label work table, goes through an editor where the
 * counts can be corrected, and is then handed to the firm's label service. When the firm prints by
 * its own program, that program runs instead and gets the window's inputs as variables along with
 * the label printer's functions. The window also opens the report layout or that program for
 * editing, each in the mode that uses it.
 */
#include "core/big5.h"
#include "framework/report_window.h"
#include "inventory/labels/count_editors.h"
#include "inventory/labels/label_output.h"
#include "inventory/windows.h"
#include "master/choices.h"
#include "master/lookups.h"
#include "report/designer/designer.h"
#include "schema/views.h"
#include "services/program_editing.h"
#include "services/reports/report_programs.h"

#include <QFile>

namespace zf {
namespace {

class BarcodeWindow : public Window {
public:
    // The inputs already exist here, because their member initializers run after the base window
    // is built and before this body. An opening key is taken as a sales slip number, so a window
    // opened with one starts on that slip's lines.
    explicit BarcodeWindow(const Opening& opening) : Window(opening, {.caption = "貨品條碼列印"})
    {
        count_.setValue(1);
        salesSlip_.setValue(opening.key);
        Button& print = button("scmdbtn1", "條碼列印", [this] { printRun(); }).icon("print").key('W');
        Button& layout = button("scmdbtn2", "報表格式", [this] { editLayout(); }).icon("adjust").key('A');
        Button& program = button("scmdbtn3", "程序調整", [this] { editProgram(); }).icon("settings").key('P');
        Button& quit = button("scmdbtn4", "結束離開", [this] { finish(); }).icon("quit").key('H').cancels();
        print.enabledWhen([this] { return rights().allow(Right::Print); });
        for (Button* adjusting : {&layout, &program})
            adjusting->enabledWhen([this] { return rights().allow(Right::Adjust); });
        setBody(Column{Group{Form{{codes_},
                                  {Row{kind_, Hint{"(空白表全部)"}, Stretch{}}},
                                  {Row{count_, Stretch{}}},
                                  {Row{salesSlip_, Hint{"(空白表全部)"}, Stretch{}}},
                                  {Row{purchase_, Stretch{}}}}},
                       Row{Stretch{}, print, layout, program, quit}});
    }

private:
    // A slip number overrides the goods range, and a purchase number overrides a sales number when
    // both are typed. The goods category is not applied here; printRun filters by it afterwards.
    Records source() const
    {
        const QString purchase = purchase_.text().trimmed();
        const QString slip = salesSlip_.text().trimmed();
        const Sql goodsColumns = "goods.goodno, goods.goodname, goods.gbarcode, goods.kindno, goods.listprice";
        if (!purchase.isEmpty() || !slip.isEmpty()) {
            // The opitem fields name the columns of either table, so purchase lines must keep the
            // same column names as sales lines. It also lets printRun recognise both kinds of slip
            // by the one field tradeqty.
            const Table& lines = !purchase.isEmpty() ? ipitem::table : opitem::table;
            return db().query(
                "SELECT" + goodsColumns + "," + lines[opitem::tradeqty] + "FROM" + lines +
                "JOIN goods ON goods.goodno =" + lines[opitem::goodno] +
                where(lines[opitem::tradeno] == (!purchase.isEmpty() ? purchase : slip) && goods::bmark == 0) +
                "ORDER BY" + Sql(lines[opitem::line_no]) + "," + rowIdOf(lines));
        }
        // The typed count is bound as a constant column: with 3 typed, each goods row starts at 3
        // labels. No tradeqty is selected here, which is how printRun knows to leave that count
        // alone.
        return db().query("SELECT" + goodsColumns + ", goods.spec, goods.desc2," +
                          Sql("? AS [nw:integer]", count_.integer()) + "FROM goods" +
                          where(codes_.covers(goods::goodno) && goods::bmark == 0) + "ORDER BY" +
                          rowIdOf(goods::table));
    }

    // The firm's program does its own selection, so it gets the raw range, category, count and
    // slip numbers, not rows. The names are the interface to that program; renaming one here
    // breaks programs that read it. Switches become 1 or 2, and the service flag counts from 1, so
    // '3' is passed as 4.
    ReportVariables programVariables() const
    {
        const auto number = [](const Parameter& parameter) { return settings().number(parameter); };
        return {{"cBgoodno", codes_.from.text()},
                {"cEgoodno", codes_.to.text()},
                {"cKindno", kind_.text()},
                {"nPcount", count_.integer()},
                {"nBartype", settings().on(param::labelsCarryBarcode) ? 2 : 1},
                {"nSertype", settings().flag(param::labelService) - '0' + 1},
                {"nBarcodelen", number(param::labelBarcodeLength)},
                {"nGnamelen", number(param::labelNameLength)},
                {"nListplen", number(param::labelPriceLength)},
                {"nRpt2type", settings().on(param::wideLabels) ? 2 : 1},
                {"cOtradeno", salesSlip_.text()},
                {"cItradeno", purchase_.text()},
                {"cBarcode_Printer_name", settings().text(param::labelPrinter).trimmed()},
                {"lPrint_run_mode", false},
                {"cQtydec", quantityDecimals()},
                {"cPridec", priceDecimals()},
                {"cAmodec", amountDecimals()}};
    }

    // Takes one of two separate paths: the firm's program, which bypasses the selection and the
    // count editor, or the built-in run of source, correctCounts and printLabels.
    void printRun()
    {
        if (settings().on(param::labelsByProgram)) {
            const QString program = programPath("plabelset");
            if (!QFile::exists(program)) {
                msgbox("W程序檔:prg\\plabelset 未建立!");
                return;
            }
            runProgramOver(program, {.variables = programVariables()}, labelPrinterFunctions());
            return;
        }

        Records chosen = source();
        if (chosen.empty()) {
            msgbox("W無此資料");
            return;
        }
        const QString kind = kind_.text().trimmed();
        // Done on the rows, so that the category narrows a slip's lines as well as a range of
        // goods.
        if (!kind.isEmpty())
            chosen.removeIf([&kind](const Record& row) { return row[goods::kindno].trimmed() != kind; });
        // The rows are copied into the label table's shape, since the two queries return different
        // columns and the label service reads fixed ones.
        Records labels(labelShape());
        constexpr IntegerField labelCount{"nw", type::integer(4)};
        for (const Record& row : chosen) {
            Record& label = labels.append().assign(row);
            // A slip line of 12 units asks for 12 labels; a fractional quantity is rounded to a
            // whole count first.
            if (row.has(opitem::tradeqty)) // One label for each unit of a slip's line.
                label.set(labelCount, row[opitem::tradeqty].rounded().toInteger());
        }

        // An empty result means that the user quit, and nothing is printed.
        const auto corrected = correctCounts(*this, "plabbrog2", labels);
        if (!corrected)
            return;
        labels = *corrected;
        // A row added in the editor and left without a goods code has nothing to print.
        labels.removeIf([](const Record& row) { return isBlank(row.value("goodno").toText()); });
        if (!settings().on(param::labelsCarryBarcode)) {
            // The barcode field is taken by position because its width depends on a setting. It
            // must stay third in labelShape, or the goods code would overwrite another column.
            const Field barcode = labels.shape().fields().at(2);
            for (Record& row : labels)
                row.set(barcode, row.value("goodno"));
        }
        printLabels(labels);
    }

    void editLayout()
    {
        // Flag '0' is the service that prints through the report layout lplabelg2; the others draw
        // labels by their own means, so editing the layout would not affect them.
        if (settings().flag(param::labelService) != '0') {
            msgbox("W服務程式採條碼字型者,才能使用!,請調整參數!");
            return;
        }
        msgbox("W採條碼字型者,因字型不同須自行依字型檔使用方法或由原廠調整但須酌收費用!");
        designLayout("lplabelg2");
    }

    void editProgram()
    {
        // The program is run by printRun under the same setting, so it can be edited only while
        // that setting is on.
        if (!settings().on(param::labelsByProgram)) {
            msgbox("W系統程序須調整為可修改模式,方能修改.請調整參數設定!");
            return;
        }
        if (!QFile::exists(programPath("plabelset"))) {
            msgbox("S檔案不存在,執行預設程式!");
            return;
        }
        editAndCompile("prg\\plabelset.prg");
    }

    Range& codes_ = add<Range>("pchoice_w1", "貨品代號 從", lookups::goods).startingWithAllOf(goods::goodno);
    Input& kind_ = combo("combo1", "貨品類別", goods::kindno.type, choices::goodsKinds());
    Input& count_ = input("getkey1", "列印數量", type::integer(4)).width(6);
    Input& salesSlip_ = input("getkey2", "銷貨單號", outp::tradeno.type).lookUp({outp::tradeno, "seekoutp"});
    Input& purchase_ = input("getkey3", "進貨單號", inp::tradeno.type).lookUp({inp::tradeno, "seekinp"});
};

} // namespace

void inventory::registerLabelWindows()
{
    registerWindow<BarcodeWindow>("plabelg2");
}

} // namespace zf
