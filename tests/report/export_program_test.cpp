/*
 * Exports report rows through the program file ex_pdayoc.prg and checks the document that reaches
 * the desktop, as CSV or as a sheet. Without that file the export offers raw rows or a generated
 * program; with it the script runs, with the rows as cursor and the given values as variables. The
 * fixture's desktop gathers the exported files, and tests take the newest from its end. Name
 * checks, cell borders and stored printer settings are tested beside it.
 */
#include "core/big5.h"
#include "report/layout/layout_file.h"
#include "report_test.h"
#include "services/reports/list/spreadsheet_list.h"
#include "services/reports/report_programs.h"
#include "services/reports/stored_printer_settings.h"
#include "support/stand_ins.h"

namespace zf::test {
namespace {

class ExportProgramTest : public ReportTest {
protected:
    bool exportRows(const Records& rows = sales()) const
    {
        return runReport({"rpnone", rows, {{"cShop", "總店"}}},
                         {.mode = OutputMode::Export, .exportProgram = "ex_pdayoc"});
    }

    // Puts three column definitions before the given script, so a test can override one before it
    // calls eprint. The result is empty if the export brought no document; takeLast also removes
    // it, so a later call cannot mistake it for its own.
    QStringList sheetOf(const QByteArray& program)
    {
        writeFile(path("prg/ex_pdayoc.prg"), R"js(
            nfieldn = 3; nmidcol = 2; cfunction = cShop; ncontentline = 1; nlinetype = 3;
            cFldtype1 = "C,0,0012,21,10,01,客戶,ctmno";
            cFldtype2 = "C,0,0000,21,10,01,單號,tradeno";
            cFldtype3 = "S,0,0012,21,10,01,金額,round(tradeqty * saleprice, 1)";
            )js" + program);
        exportRows();
        QStringList rows = desktop.documents.isEmpty() ? QStringList() : sheetRows(desktop.documents.takeLast());
        return rows.replaceInStrings("| ", "");
    }

    RecordingDesktop desktop;
};

TEST_F(ExportProgramTest, RawRowsThenAGeneratedProgramThenTheEditedOne)
{
    Records rows({opitem::rem, opitem::tradeqty, opitem::tradedate});
    rows.append().set(opitem::rem, "許\"功\",蓋").set(opitem::tradeqty, 1.5_d).set(opitem::tradedate, today());
    const QString csv = "rem,tradeqty,tradedate\r\n\"許\"\"功\"\",蓋\",1.500,2024/05/24\r\n";
    const QString offer = "匯出格式檔未製作,檔名:ex_pdayoc.prg  !以原始資料匯出EXCEL";

    willAnswer(Answer::Yes);
    exportRows(rows);
    EXPECT_THAT(messages(), ElementsAre(offer));
    EXPECT_EQ(big5::decode(readFile(desktop.documents.takeLast())), csv);

    // No to the raw rows leads to the second question, and Yes there writes the program but
    // exports nothing yet; the next export runs it and gives the same CSV.
    willAnswer({Answer::No, Answer::Yes});
    exportRows(rows);
    EXPECT_THAT(messages(), ElementsAre(offer, "自動產生匯出格式檔:ex_pdayoc.prg",
                                        "自生匯出格式檔:prg\\ex_pdayoc.* 已完成,修改格式請至調整功能修改"));
    EXPECT_THAT(desktop.documents, IsEmpty());
    exportRows(rows);
    EXPECT_EQ(big5::decode(readFile(desktop.documents.takeLast())), csv);

    const QString program = path("prg/ex_pdayoc.prg");
    // readFile is evaluated before writeFile starts, so the loop goes in front of the generated
    // program. It sets rem in the rows themselves, and the export that follows shows the new
    // value.
    writeFile(program, "for (cursor.go(1); !cursor.eof(); cursor.skip()) cursor.rem = cShop;\n" + readFile(program));
    exportRows(rows);
    EXPECT_THAT(big5::decode(readFile(desktop.documents.takeLast())), HasText("\"總店\",1.500"));

    writeFile(program, "\n\nnoSuchThing();");
    EXPECT_FALSE(exportRows(rows));
    EXPECT_THAT(messages(), ElementsAre(HasText("ex_pdayoc.prg 第 3 行")));
}

TEST_F(ExportProgramTest, RawRowsWriteTextsThatLookLikeFormulasAsText)
{
    // An apostrophe goes in front when the first character is =, +, - or @. The last two cases
    // bound the rule: after a space or later in the text, = changes nothing.
    const struct {
        QString text;
        QString cell;
    } cases[] = {
        {"=cmd|'/C calc'!A0", "\"'=cmd|'/C calc'!A0\""},
        {"+886-2", "\"'+886-2\""},
        {"-A1", "\"'-A1\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"=\"x\"", "\"'=\"\"x\"\"\""},
        {" =A1", "\" =A1\""},
        {"A=1", "\"A=1\""},
    };
    Records rows({opitem::rem, opitem::tradeqty});
    QString csv = "rem,tradeqty\r\n";
    for (const auto& [text, cell] : cases) {
        rows.append().set(opitem::rem, text).set(opitem::tradeqty, -1.5_d);
        // A number stays a number, its sign and all.
        csv += cell + ",-1.500\r\n";
    }

    willAnswer(Answer::Yes);
    exportRows(rows);
    messages();
    EXPECT_EQ(big5::decode(readFile(desktop.documents.takeLast())), csv);
}

TEST_F(ExportProgramTest, LayoutAndProgramNamesStayInTheirFolders)
{
    for (const QString name : {"../rpt/list", "..\\prg\\ex_x", "sub/x", "C:x", "/tmp/x"}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_THAT(errorOf([&] { report::layoutPath(name); }), HasText("不可含有路徑"));
        EXPECT_THAT(errorOf([&] { programPath(name); }), HasText("不可含有路徑"));
    }
    // Blanks round a name are cut off, and a layout name is put in lower case.
    EXPECT_EQ(report::layoutPath(" LIST "), path("rpt/list.json"));
    EXPECT_EQ(programPath("ex_x "), path("prg/ex_x.prg"));

    // The program is there, but not by the name that reached the export.
    writeFile(path("prg/ex_x.prg"), "cursor.copytocsv();");
    EXPECT_FALSE(runReport({"rpnone", sales(), {}}, {.mode = OutputMode::Export, .exportProgram = "../prg/ex_x"}));
    EXPECT_THAT(messages(), ElementsAre("檔名「../prg/ex_x.prg」不可含有路徑"));
    EXPECT_FALSE(runReport({"../rpt/list", sales(), {}}, {.mode = OutputMode::Preview}));
    EXPECT_THAT(messages(), ElementsAre("檔名「../rpt/list.json」不可含有路徑"));
    EXPECT_THAT(desktop.documents, IsEmpty());
}

TEST_F(ExportProgramTest, ListWithGroupsSubtotalsAndTotal)
{
    settings().set(setting::companyName, "大同行");
    settings().set(setting::companyAddress, "台北");
    settings().set(setting::companyTelephone, "123");
    // The rows of A are 50 × 1.15 = 57.5, 2000 and 10, together 2067.5, shown as 2068; with B's
    // 300 the total is 2367.5, shown as 2368. A customer is printed on the first of its rows.
    EXPECT_THAT(sheetOf(R"(nheadline = 1; chead1 = "!說明"; cSubmark = "1"; cSubtotprg = cEndprg = "*"; eprint();)"),
                ElementsAre("大同行", "台北     TEL:123     FAX:", "列印日期:2024.05.24/頁次:0", "總店", "說明",
                            "客戶|單號|金額", "A|S1|=57.5", "S1|=2000", "S2|=10", "小計:共   3 筆|=2068", "B|S3|=300",
                            "小計:共   1 筆|=300", "總計:共   4 筆|=2368"));
}

TEST_F(ExportProgramTest, HooksAreFunctionsOrFilesAndSeeTheState)
{
    writeFile(path("prg/closing.prg"),
              R"(listdata(3, "#21,10,@" + aFcap[3] + ncounter + "#@#21,10,$" + atotsum[3] + "#", 2))");
    // top is a function of the program, closing a file, and BEFORE finds the function before
    // despite its case. At G2 the hook replaces the row's text and stops the list, but the row
    // still counts: 2 rows, 57.5 + 2000 = 2057.5, shown as 2058.
    EXPECT_THAT(sheetOf(R"(
        function top() { omyexcel.setCell(nrow++, 1, "自訂"); }
        function before() { if (cursor.goodno == "G2") { csavedata = "#21,10,goodno##"; cexitmark = "1"; } }
        cTitleprg = "top"; cPlistprg = "BEFORE"; cEndprg = "closing"; eprint();)"),
                ElementsAre("自訂", "總店", "客戶|單號|金額", "A|S1|=57.5", "G2", "金額2|=2058"));

    // cEndstatus stops at the row it is true for, which is left out of count and sum. The list
    // goes straight to the total, with no subtotal for A.
    EXPECT_EQ(sheetOf(R"(cSubmark = "1"; cSubtotprg = cEndprg = "*"; cEndstatus = "tradeno = 'S2'"; eprint();)").mid(4),
              (QStringList{"A|S1|=57.5", "S1|=2000", "總計:共   2 筆|=2058"}));

    // The eighth part, the expression, is missing: the definition is reported and no sheet comes
    // out.
    EXPECT_THAT(sheetOf(R"(cFldtype2 = "C,0,0012,21,10,01,單號"; eprint();)"), IsEmpty());
    EXPECT_EQ(notices().last(), "W欄位設定格式錯誤!C,0,0012,21,10,01,單號");
}

TEST_F(ExportProgramTest, BorderTypes)
{
    // Left, top, right and bottom of the first of two cells; 'w' when it wraps.
    const std::map<int, QString> cases{{0, ""}, {1, "lr"}, {2, "ltb"}, {3, "ltrb"}, {4, "tb"},
                                       {5, ""}, {7, "t"},  {8, "b"},   {-1, "lrw"}, {-99, "w"}};
    // A negative type adds wrapping: -1 gives the sides of 1 plus w, and -99 wraps without
    // borders.
    for (const auto& [type, expected] : cases) {
        SpreadsheetList list({}, {});
        list.writeRow("#21,10,NULL#@#", type, 2);
        const report::Workbook::Style style = list.book.at(1, 1).style;
        const auto letter = [](report::Workbook::Line line, const char* name) {
            return QString(line == report::Workbook::Line::Thin ? name : "");
        };
        EXPECT_EQ(letter(style.left, "l") + letter(style.top, "t") + letter(style.right, "r") +
                      letter(style.bottom, "b") + (style.wrap ? "w" : ""),
                  expected)
            << type;
    }
}

TEST_F(ExportProgramTest, StoredPrinterSettingsAreUpdatedAndReset)
{
    reportOf(R"({"printer": {"paperLength": 1, "copies": 5}, "detail": "x"})", {});
    settings().set(param::writePaperSizeToLayouts, true);
    storePrinterSettings(report::layoutPath("rptest"));
    const report::PrinterSettings stored = report::loadLayout("rptest").printer;
    EXPECT_EQ(stored.copies, 1);
    EXPECT_GT(stored.paper.height(), 270);
    EXPECT_EQ(stored.paper.width(), 0);

    // A layout that cannot be read is reported by name and does not stop the others: rptest still
    // loses its whole printer part, while list.json stays the same byte for byte.
    writeFile(path("rpt/lpbroken.json"), "{");
    const QByteArray untouched = readFile(path("rpt/list.json"));
    open("allrptset");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre(HasText("lpbroken.json")));
    EXPECT_EQ(report::readLayoutJson(report::layoutPath("rptest")), (QJsonObject{{"detail", "x"}}));
    EXPECT_EQ(readFile(path("rpt/list.json")), untouched);
}

} // namespace
} // namespace zf::test
