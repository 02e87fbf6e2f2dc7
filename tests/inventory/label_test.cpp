#include "core/big5.h"
#include "count_test.h"
#include "platform/label_devices.h"
#include "platform/paths.h"
#include "purchasing/purchase_documents.h"
#include "sales/slips/sales_slip.h"
#include "services/menus/positions.h"
#include "services/settings/settings.h"
#include "services/temporary.h"
#include "support/files.h"
#include "support/printed_reports.h"
#include "support/stand_ins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace zf::test {
namespace {

/// Keeps every call that a label printer or designer would have been given.
struct RecordingLabelDevices : StandIn<LabelDevices> {
    // Refers to the recorder instead of holding calls itself: the caller owns the driver and may
    // drop it after printing, while the calls must stay readable.
    struct Driver : LabelDriver {
        Driver(RecordingLabelDevices& devices, QString name) : devices(devices), name(std::move(name)) {}
        void call(const QString& function, const QVariantList& arguments) override
        {
            // One call becomes one text, the driver's name and function followed by the arguments,
            // as in "tsclib.dll:printlabel|1|2".
            QStringList texts{name + ":" + function};
            for (const QVariant& argument : arguments)
                texts << argument.toString();
            devices.calls << texts.join(u'|');
        }
        RecordingLabelDevices& devices;
        QString name;
    };

    std::unique_ptr<LabelDriver> library(const QString& file) override
    {
        // Once a test sets broken, fetching the driver fails, before a single call is recorded.
        failIfBroken();
        return std::make_unique<Driver>(*this, file);
    }
    std::unique_ptr<LabelDriver> automation(const QString& programId) override
    {
        failIfBroken();
        return std::make_unique<Driver>(*this, programId);
    }

    QStringList calls;
};

class Labels : public CountTest {
protected:
    Labels()
    {
        // The mark keeps B out of the labels of plabelg2, both from a slip and from a range;
        // plabelg still lists it.
        db().update(goods::table, {{goods::bmark, 1}}, goods::goodno == "B");
        sample::addRows(goods::table,
                        {goods::goodno, goods::goodname, goods::gbarcode, goods::listprice, goods::spec, goods::kindno},
                        {{"C", "手套, \"加厚\"", "4710003", 45, "大號\n冬季", "K1"}});
        settings().set(param::labelPrinter, "TTP-244");
    }

    /// Confirms the counts as they are offered.
    void printRange(const QString& from = "A", const QString& to = "C")
    {
        open("plabelg2");
        fill("pchoice_w1.xbeginno", from);
        fill("pchoice_w1.xendno", to);
        fill("列印數量", "2");
        // Opens the count editor and leaves it open. The caller still has to press okbtn to print
        // or quitbtn to give up.
        click("scmdbtn1");
    }

    void writeProgram(const QString& name, const QByteArray& text) const
    {
        QFile file(path("prg/" + name + ".prg"));
        // A gtest ASSERT returns from the function it stands in, so it ends only this helper, not
        // the test, and needs the helper to be void.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QString labelFile(const QString& name) const
    {
        QFile file(QDir(temporaryFolder()).filePath(name));
        // EXPECT, because ASSERT cannot be used in a function that returns a value. Without the
        // Text flag the \r\n line ends stay visible to the comparison.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return big5::decode(file.readAll());
    }

    RecordingLabelDevices devices;
    RecordingDesktop desktop;
    PrintedReports printed;
};

TEST_F(Labels, ASlipOrARangeGivesTheLabelsThatTheCountEditorConfirms)
{
    // The slip sells 3 of A and 1 of the marked B, so the editor offers only A, with the quantity
    // sold as its label count.
    const QString slip = salesSlips().save(documentOf(salesSlips(), "C1", {{"A", 3, 100}, {"B", 1, 250}}));
    Document bought = documentOf(purchases(), "V1", {{"C", Decimal::leading(u"2.5"), 30}});
    const QString purchase = purchases().save(bought);

    open("plabelg2", {.key = slip});
    EXPECT_EQ(text("銷貨單號"), slip);
    click("scmdbtn1");
    EXPECT_THAT(rows({"列印數量", "貨品代號", "條碼編號"}), ElementsAre("3|A|4710001"));
    click("okbtn");
    // The label count is read from the printed rows through a field made up on the spot, named nw.
    EXPECT_THAT(textsOf(printed.last().rows, {goods::goodno, IntegerField{"nw", type::integer(4)}}),
                ElementsAre("A|3"));

    fill("進貨單號", purchase);
    click("scmdbtn1");
    // The typed 5 has to win over the count offered for the 2.5 that were bought.
    fillCell(0, "列印數量", "5");
    click("okbtn");
    EXPECT_THAT(textsOf(printed.last().rows, {goods::goodno, IntegerField{"nw", type::integer(4)}}),
                ElementsAre("C|5"));
    EXPECT_EQ(printed.last().layout, "lplabelg2");
    EXPECT_THAT(printed.last().document.unsetNames, IsEmpty());
    click("scmdbtn4");

    // The installation's whole-sale discount article is no goods to label.
    printRange("A", "DISC");
    EXPECT_THAT(rows({"列印數量", "貨品代號", "條碼編號"}), ElementsAre("2|A|4710001", "2|C|4710003"));
    click("quitbtn");
    // Quitting the editor prints nothing, so the two reports confirmed earlier are still the only
    // ones.
    EXPECT_EQ(printed.size(), 2);
}

TEST_F(Labels, EachServiceMakesItsFileCallsOrCommandLine)
{
    settings().set(param::labelsCarryBarcode, true);
    // Without decimals the prices come out as 100 and 45 in the files and printer texts below.
    settings().set(param::priceDecimals, '0');
    // Leaves the label window open, so that messages and files can be checked before scmdbtn4
    // closes it.
    const auto service = [this](char kind) {
        settings().set(param::labelService, kind);
        printRange();
        click("okbtn");
    };

    service('5');
    EXPECT_THAT(messages(), ElementsAre(QString("轉檔完成,檔名:") +
                                        QDir::toNativeSeparators(QDir(temporaryFolder()).filePath("barcode.CSV"))));
    // This service quotes its texts, so the comma in C's name stays and its quotes are doubled.
    // The count 2 is written with four digits, as 0002.
    EXPECT_EQ(labelFile("barcode.CSV"), "gbarcode,goodname,listprice,pnw\r\n\"4710001\",\"棉襪\",100,\"0002\"\r\n"
                                        "\"4710003\",\"手套, \"\"加厚\"\"\",45,\"0002\"\r\n");
    click("scmdbtn4");

    const QString winLabel = "C:\\Program Files (x86)\\WINCODE Technology\\WinLabel\\WinLabel.exe";
    service('8');
    const QStringList told = messages();
    // Two messages, since the label file is written before the label program is found to be
    // absent.
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[1], "找不到標籤程式 " + winLabel + ",請先安裝");
    click("scmdbtn4");
    QDir().mkpath(QFileInfo(resolvePath(winLabel)).path());
    QFile(resolvePath(winLabel)).open(QIODevice::WriteOnly);
    service('8');
    EXPECT_THAT(messages(), testing::SizeIs(1));
    ASSERT_EQ(desktop.programs.size(), 1);
    EXPECT_EQ(desktop.programs[0], (QStringList{resolvePath(winLabel), "-s", "-F", "rpt\\gbarcode.wlf"}));
    // Here texts stand without quotes, so the comma and quotes of C's name must not reach the
    // file, where they would upset the columns. The line break in 大號 and 冬季 becomes a space for
    // the same reason.
    EXPECT_EQ(labelFile("barcode.CSV"), "gbarcode,goodname,listprice,spec,desc2,pnw\r\n4710001,棉襪,100,,,0002\r\n"
                                        "4710003,手套  加厚,45,大號 冬季,,0002\r\n");
    click("scmdbtn4");

    service('2');
    // Fixed columns instead of separators: the price is aligned to the right and the four-digit
    // count follows at once, so 100 and 0002 read as 1000002, and 45 and 0002 as 450002.
    EXPECT_EQ(labelFile("barcode.txt"), "4710001             棉襪                       1000002\r\n"
                                        "4710003             手套, \"加厚\"                450002\r\n");
    ASSERT_EQ(desktop.programs.size(), 2);
    EXPECT_EQ(desktop.programs[1].mid(0, 2), (QStringList{"HTCLE", "GLABEL.INI"}));
    click("scmdbtn4");

    devices.calls.clear();
    service('6');
    // Covers the opening of the port and the label for A. The closing 2 of printlabel is the label
    // count, so the copies are left to the printer instead of being sent as repeated calls.
    EXPECT_THAT(devices.calls.mid(0, 8),
                ElementsAre("tsclib.dll:openport|TTP-244", "tsclib.dll:setup|32|25|2|10|0|0|0",
                            "tsclib.dll:clearbuffer", "tsclib.dll:barcode|24|126|39|80|1|0|2|4|4710001",
                            "tsclib.dll:windowsfont|26|96|50|0|0|0|細明體|棉襪",
                            "tsclib.dll:windowsfont|24|60|50|0|0|0|細明體|A",
                            "tsclib.dll:windowsfont|218|26|50|0|0|0|細明體|售價100", "tsclib.dll:printlabel|1|2"));
    EXPECT_EQ(devices.calls.back(), "tsclib.dll:closeport");
    click("scmdbtn4");

    // Clears the record first, so the positions taken with mid() count from the first call of this
    // service.
    const auto callsOf = [&](char kind) {
        devices.calls.clear();
        service(kind);
        click("scmdbtn4");
        return devices.calls;
    };
    EXPECT_THAT(callsOf('3').mid(0, 7),
                ElementsAre("WINPPLA.dll:A_CreatePrn|1|bacode.prn", "WINPPLA.dll:A_Set_Darkness|10",
                            "WINPPLA.dll:A_Prn_Text_TrueType_W|60|62|25|11|Arial|1|10|0|0|0|AB1|售價100|1",
                            "WINPPLA.dll:A_Prn_Text_TrueType|8|9|25|Arial|1|10|0|0|0|AB2|A|1",
                            "WINPPLA.dll:A_Prn_Text_TrueType|8|1|20|Arial|1|10|0|0|0|AB3|棉襪|1",
                            "WINPPLA.dll:A_Prn_Barcode|10|22|1|65|2|6|30|78|0|4710001",
                            "WINPPLA.dll:A_Print_Out|1|1|2|1"));
    const QStringList godex = callsOf('4');
    EXPECT_THAT(godex.mid(0, 2), ElementsAre("ezweb.dll:openport|TTP-244", "ezweb.dll:beginjob|30|5|2|0|3|0"));
    // The calls between the two slices are not compared. The label count comes first here, as ^P2,
    // ahead of the barcode and texts.
    EXPECT_THAT(godex.mid(15, 7),
                ElementsAre("ezweb.dll:sendcommand|^P2", "ezweb.dll:sendcommand|BA,24,126,2,4,58,0,1,4710001",
                            "ezweb.dll:ecTextOut|26|94|28|細明體|棉襪", "ezweb.dll:ecTextOut|24|60|28|細明體|A",
                            "ezweb.dll:ecTextOut|218|26|28|細明體|售價100", "ezweb.dll:sendcommand|E",
                            "ezweb.dll:endjob"));
    // This service fills named fields of a stored label, so there are no positions to compare,
    // only names, values and the count.
    EXPECT_THAT(callsOf('1').mid(0, 5),
                ElementsAre("Lblvw.Document:Open|" + QDir::toNativeSeparators(resolvePath("rpt\\glabel.lbl")) + "|true",
                            "Lblvw.Document:Labels.Item(gbarcode).Value|4710001",
                            "Lblvw.Document:Labels.Item(goodname).Value|棉襪",
                            "Lblvw.Document:Labels.Item(listprice).Value|100", "Lblvw.Document:PrintLabel|2"));
    const QStringList brother = callsOf('7');
    // Starts at 1 because the opening call is not compared. The last two calls are checked
    // separately: the print job has to be ended before the document is closed.
    EXPECT_THAT(brother.mid(1, 6),
                ElementsAre("bpac.Document:StartPrint||1", "bpac.Document:GetObject(gbarcode).Text|4710001",
                            "bpac.Document:GetObject(gbarcodec).Text|4710001",
                            "bpac.Document:GetObject(goodname).Text|棉襪",
                            "bpac.Document:GetObject(listprice).Text|100", "bpac.Document:PrintOut|2|16"));
    EXPECT_THAT(brother.mid(brother.size() - 2), ElementsAre("bpac.Document:EndPrint", "bpac.Document:Close"));

    settings().set(param::wideLabels, true);
    // The same service with another layout: the goods code is printed above and below the barcode.
    // Skipping three calls passes over openport, setup and clearbuffer.
    EXPECT_THAT(callsOf('6').mid(3, 5), ElementsAre("tsclib.dll:windowsfont|10|5|25|0|0|0|Arial|A   ",
                                                    "tsclib.dll:windowsfont|10|30|25|0|0|0|Arial|棉襪",
                                                    "tsclib.dll:windowsfont|150|30|25|0|0|0|Arial|售價100",
                                                    "tsclib.dll:barcode|10|65|128|75|0|0|2|2|4710001",
                                                    "tsclib.dll:windowsfont|10|150|25|0|0|0|Arial|A   "));

    const QString parser = "c:\\SBParser1.8\\SBParser.exe";
    QDir().mkpath(QFileInfo(resolvePath(parser)).path());
    QFile(resolvePath(parser)).open(QIODevice::WriteOnly);
    service('9');
    EXPECT_THAT(messages(), testing::SizeIs(1));
    // This file begins with the goods code, a column that the other exports lack, and again keeps
    // C's comma, quotes and line break out of the unquoted fields.
    EXPECT_EQ(labelFile("barcode.CSV"), "goodno,gbarcode,goodname,listprice,spec,pnw\r\nA,4710001,棉襪,100,,0002\r\n"
                                        "C,4710003,手套  加厚,45,大號 冬季,0002\r\n");
    EXPECT_EQ(
        desktop.programs.back(),
        (QStringList{resolvePath(parser), "kt:1",
                     QDir::toNativeSeparators(QDir(temporaryFolder()).filePath("barcode.CSV")), "RPT\\sbarcodeh.txt"}));
    click("scmdbtn4");

    // A device that cannot be reached has to end in a message, with the label window still there
    // to be closed.
    devices.broken = true;
    service('6');
    EXPECT_THAT(messages(), ElementsAre("broken by the test"));
    click("scmdbtn4");

    settings().set(param::labelPrinter, "");
    service('4');
    // An empty printer name is reported to the clerk as a missing setting.
    EXPECT_THAT(messages(), ElementsAre("參數設定之條碼機名稱位設定!"));
}

TEST_F(Labels, ABarcodeCannotEndOrAddAPrinterCommand)
{
    settings().set(param::labelsCarryBarcode, true);
    settings().set(param::labelService, '4');
    // A line end inside the barcode would close the BA command and leave ^P999 to be read as a
    // command for 999 labels. With the line end dropped, the rest stays part of the barcode's data
    // in a single call.
    db().update(goods::table, {{goods::gbarcode, "47100\r\n^P999"}}, goods::goodno == "A");
    printRange("A", "A");
    click("okbtn");
    EXPECT_THAT(devices.calls, testing::Contains("ezweb.dll:sendcommand|BA,24,126,2,4,58,0,1,47100^P999"));
}

TEST_F(Labels, ThePrintAndAdjustButtonsAskForTheirRights)
{
    settings().set(param::loginRequired, true);
    // The sixth flag governs scmdbtn1 and the seventh the other two: 1111101 lacks the sixth and
    // gives 011, while 1111110 lacks the seventh and gives 100.
    for (const auto& [flags, buttons] : {std::pair{"1111101", "011"}, {"1111110", "100"}}) {
        session().rights[position::goodsBarcodes] = Rights(flags);
        open("plabelg2", {.position = position::goodsBarcodes});
        QString enabled;
        for (const char* button : {"scmdbtn1", "scmdbtn2", "scmdbtn3"})
            enabled += isEnabled(button) ? u'1' : u'0';
        EXPECT_EQ(enabled, buttons) << flags;
        click("scmdbtn4");
    }
}

TEST_F(Labels, TheFirmsOwnLabelProgramsRunWithTheirVariables)
{
    settings().set(param::labelsByProgram, true);
    settings().set(param::labelService, '6');
    open("plabelg2");
    click("scmdbtn1");
    EXPECT_THAT(messages(), ElementsAre("程序檔:prg\\plabelset 未建立!"));
    // The program is looked up at each press, so writing it while the window is open is enough for
    // the next one.
    writeProgram("plabelset", "msgbox('S' + nSertype + ' ' + cBarcode_Printer_name + ' ' + nPcount);"
                              "openport(cBarcode_Printer_name); printlabel('1', '' + nPcount); closeport();");
    click("scmdbtn1");
    // The S at the start of the text does not show in the message. nSertype is 7 although the
    // service setting is '6', so a program cannot compare the two directly.
    EXPECT_THAT(messages(), ElementsAre("7 TTP-244 1"));
    // The printer's library is the program's to call.
    EXPECT_THAT(devices.calls,
                ElementsAre("tsclib.dll:openport|TTP-244", "tsclib.dll:printlabel|1|1", "tsclib.dll:closeport"));
    click("scmdbtn4");

    // The firm's name reaches the program as xTitle.
    settings().set(setting::companyName, "青禾織坊");
    open("plabelc");
    click("opkey3/標籤機(Brother-QL-570)");
    click("prvbtn");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("程序檔:prg\\plabelcset 未建立!"));
    writeProgram("plabelcset", "msgbox('S' + xTitle + ' ' + lnPrint);");
    click("prvbtn");
    click("okbtn");
    EXPECT_THAT(messages(), ElementsAre("青禾織坊 2"));
}

TEST_F(Labels, GoodsLabelsRepeatEachRowByItsCount)
{
    open("plabelg");
    fill("pchoice_w1.xendno", "B");
    click("prvbtn");
    EXPECT_THAT(rows({"貨品代號", "張數"}), ElementsAre("A|1", "B|1"));
    fillCell(0, "張數", "3");
    // A count of 0 leaves the row out of the print altogether.
    fillCell(1, "張數", "0");
    // Down from the last row opens a third one, so goods outside the chosen range can be added by
    // hand; C then prints once.
    press(Qt::Key_Down);
    fillCell(2, "貨品代號", "C");
    press(Qt::Key_Return);
    click("okbtn");
    // One printed row for each label: 3 of A, none of B and 1 of C. The plabelg2 window instead
    // prints one row per goods with the count beside it.
    EXPECT_THAT(
        textsOf(printed.last().rows, {goods::goodno, goods::goodname, goods::gbarcode, goods::listprice}),
        ElementsAre("A|棉襪|4710001|100", "A|棉襪|4710001|100", "A|棉襪|4710001|100", "C|手套, \"加厚\"|4710003|45"));
    EXPECT_EQ(printed.last().layout, "lplabelg");
    EXPECT_THAT(printed.last().document.unsetNames, IsEmpty());
}

TEST_F(Labels, MailingLabelsGoOnEachPaperWithTheChosenAddress)
{
    // Area codes compare as text: 1000 lies between 100 and 200, and 099 does not. As a number,
    // 1000 would be out of range.
    db().update(ctm::table, {{ctm::areano, "1000"}, {ctm::addressc, "台北市中山路9號"}}, ctm::ctmno == "C1");
    db().update(ctm::table, {{ctm::areano, "099"}}, ctm::ctmno == "C2");
    // The search for 中山路 looks at addressc, while the label carries the chosen delivery address.
    // That is why C3 is found and yet printed with 桃園市.
    sample::addRows(ctm::table, {ctm::ctmno, ctm::ctmname, ctm::addressc, ctm::addresss, ctm::areano},
                    {{"C3", "三和", "台北市中山路", "桃園市", "150"}});
    open("plabelc");
    fill("getkey1", "中山路");
    fill("getkey2", "100");
    fill("getkey3", "200");
    click("opkey1/送貨一");
    int paper = 0;
    for (const char* layout : {"lplabelt", "lplabelc", "lplabelm", "lplabelm1", "rppost"}) {
        // The increment moves on to the paper for the next layout, so paper is already 1 during
        // the first pass.
        click(QString("opkey3/") + std::array{"連續標籤紙", "A4 標籤紙", "自定標籤", "制式標籤", "大宗郵件"}[paper++]);
        click("prvbtn");
        if (paper == 1) {
            EXPECT_THAT(rows({"客戶代號", "列印次數", "地址"}), ElementsAre("C1|1|台北市中山路1號", "C3|1|桃園市"));
            fillCell(0, "列印次數", "2");
        }
        click("okbtn");
        EXPECT_EQ(printed.last().layout, layout);
        EXPECT_THAT(printed.last().document.unsetNames, IsEmpty()) << layout;
    }
    // The 2 typed for C1 on the first paper is not carried over; the last one prints each customer
    // once.
    EXPECT_THAT(textsOf(printed.last().rows, {ctm::ctmno, ctm::addressc}),
                ElementsAre("C1|台北市中山路1號", "C3|桃園市"));

    // With no sales stored the choice is refused, and the range that belongs to it must stay
    // disabled.
    click("交易客戶");
    EXPECT_THAT(messages(), ElementsAre("無銷貨資料,無法選取此功能"));
    EXPECT_FALSE(isEnabled("pchoice_x1.xbeginno"));
}

TEST_F(Labels, ABarcodeOnThePageIsReadBackByAnotherReader)
{
    settings().set(param::labelsCarryBarcode, true);
    printRange();
    click("okbtn");
    // PNG loses no detail, so the reader sees the bars exactly as they were drawn.
    const QString picture = path("labels.png");
    ASSERT_TRUE(printed.last().image().save(picture));

    QProcess reader;
    reader.start("zbarimg", {"--quiet", "--raw", picture});
    // The test needs zbarimg installed. If it cannot start, waitForFinished returns false and the
    // test stops here instead of comparing empty output.
    ASSERT_TRUE(reader.waitForFinished());
    // With --raw the reader writes bare codes, one to a line.
    const QStringList read = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_THAT(read, testing::Contains("4710001"));
    EXPECT_THAT(read, testing::Contains("4710003"));
}

} // namespace
} // namespace zf::test
