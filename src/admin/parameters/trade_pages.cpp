/*
 * Describes the settings for sales, purchasing, numbering, user fields, labels and sizes as data
 * for the parameter window. Helpers at the top build the lists of choices that several rows share,
 * tidy typed text, and decide from the draft which rows are shown. Each page function then lays
 * out its groups, and tradeParameters joins the pages with the hook that fixes some settings and
 * the check that can refuse to save.
 */
#include "admin/parameters/common_rows.h"
#include "admin/parameters/draft.h"
#include "admin/parameters/page_buttons.h"
#include "core/big5.h"
#include "schema/tables.h"

namespace zf::editor {
namespace {

bool convertsUnits(const Draft& draft)
{
    // refusal tests the same digit when saving, so the two have to change together.
    return draft[param::slipLayout] == "6";
}

// Stricter than convertsUnits, which it includes: the box for the unit shows only while the row
// above it is shown and switched on.
bool countsSixteenths(const Draft& draft)
{
    return convertsUnits(draft) && draft[param::sixteenths] == "1";
}

// Used for the spare lines in row [19]. Only the exact text 00 is replaced; an empty box or a
// single 0 passes through unchanged.
QString twentyForNone(const QString& lines)
{
    return lines == "00" ? "20" : lines;
}

/// Half a code would be a colour that does not exist.
QString wholeColourCodes(const QString& list)
{
    // The length is measured in Big5, not in characters, so a Chinese colour name takes more room
    // than a code in plain letters.
    const QString fitting = big5::left(list, param::defaultColours.width);
    // A list that fits is returned as it is. A cut one goes back to its last comma, which is kept:
    // with room for five, A1,B2,C3 is first cut to A1,B2 and then to A1, with its comma. B2 is
    // lost although it was whole, because the cut alone does not show that. A cut list without a
    // comma comes out empty.
    return fitting == list ? list : fitting.left(fitting.lastIndexOf(u',') + 1);
}

Control withShortYear(const Switch& scheme)
{
    // The extra choice goes to the end, so that the digits stored for the others keep their
    // meaning. Only sales slips and sales returns offer it; the purchase rows use the plain list.
    return options(scheme, datedSchemes(scheme).captions << "年月日(年3碼)");
}

// Quotations pass a second caption of their own, while sales and returns share the default one.
// The stored digits are the same either way.
Control salesPrice(const Switch& rule, const QString& latest = "依最近銷貨售價")
{
    return options(rule, {"依貨品檔標準售價", latest, "依盤商價", "依貨品檔折數計"});
}

Control purchasePrice(const Switch& rule)
{
    return options(rule, {"依貨品檔平均成本", "依最近進貨價格"});
}

// Shared by sales returns, purchases and purchase returns. Sales slips have a longer list of their
// own on the same page, in which the digits stand for different layouts.
Control paper(const Switch& layout)
{
    return options(layout, {"標準", "A5(橫式)", "300型"});
}

Group sizeTable()
{
    // There are no headings, so all the boxes of a row share one cell. The two rows therefore read
    // as pairs from top to bottom, as the footnote tells the user.
    Group group{.title = "尺寸代碼對照表", .footnote = "(上對下的方式對照)　(尺寸對照代碼長度為3個字元)"};
    Row codes{"尺寸代碼"};
    Row printed{"列印尺寸"};
    // Both boxes of a pair get the same number, since it goes up only after the second one. The
    // first pair is 1 in both rows. Counting up earlier would put the codes out of step with their
    // printed sizes.
    for (int number = 1; const SizePair& pair : param::sizePairs) {
        codes.controls.push_back(box(pair.code, number));
        printed.controls.push_back(box(pair.printed, number++));
    }
    // The rows are copied into the group, so this has to wait until the loop has filled them.
    group.rows = {codes, printed};
    return group;
}

// clang-format off
Page generalPage()
{
    using namespace param;
    // The left half of the page. Row [12] puts five boxes and their numbers into one cell, where
    // the bare strings are notes and only the boxes have settings behind them.
    const Group left{.rows = {
        dateStyleRow(),
        windowColourRow(" 背   景 "),
        temporaryFolderRow(),
        {"[04]數量小數", {spinner(param::quantityDecimals, 0, 4), "位(0..3)"}},
        {"[05]單價小數", {spinner(param::priceDecimals, 0, 4), "位(0..4)"}},
        {"[06]總價小數", {spinner(param::amountDecimals, 0, 4), "位(0..4)"}},
        {"折數小數", {spinner(param::discountDecimals, 0, 4), "位(0..4)"}},
        {"預設折數100%", {yesNo(keepZeroDiscount)}},
        {"[07]進貨單/銷貨單/進退單/銷退單/請購單/報價單", {options(formStyle, {"劃線", "不劃線", "套表"})}},
        {"[08]報表格線", {options(unruledReports, {"劃線", "不劃線"})}},
        {"[09]對帳單已收資料", {options(statementsShowSettled, {"不顯示", "顯示"})}},
        {"[10]郵寄標籤是否列印公司抬頭", {yesNo(mailingLabelsWithoutCompany)}},
        {"[11]貨品檔有無盤商價", {options(dealerPrices, {"無", "有"})}},
        {"[12]盤商價名稱", {"(1)", box(dealerPriceCaption1), "(2)", box(dealerPriceCaption2), "(3)",
            box(dealerPriceCaption3), "(4)", box(dealerPriceCaption4), "(5)", box(dealerPriceCaption5), "(2個字元)"}},
        {"[13]採購/進貨/進退", {options(foreignCurrencies, {"無幣別", "有幣別"}), "台幣別", box(param::homeCurrency)}},
        {"[14]稅別預設值", {options(defaultTaxKind, {"外加", "內含", "免稅"})}},
        {"[15]密碼檢查", {loginSwitch()}},
        {"[16]使用者密碼方式", {loginMethod()}},
        {"[17]統計分析是否含稅金", {noYes(statisticsIncludeTax)}},
    }};
    // Two rows here depend on others: the conversion switch needs the right slip layout, and the
    // box for its unit needs that switch as well. Both follow the draft, so they change before
    // anything is saved. Rows [19] and [20] share the two-digit mask, but only [19] turns 00 into
    // 20.
    const Group right{.rows = {
        {"[18]二聯式產生傳票時是否反算稅金", {noYes(postIncludedTax)}},
        {"[18]是否有16進位轉換", {noYes(sixteenths)}, convertsUnits},
        {"十六進制單位", {box(sixteenthsUnit)}, countsSixteenths},
        {"[19]貨品整批代入預留筆數", {box(batchSpareLines).masked("99").tidied(twentyForNone)}},
        {"[20]客戶報價列印空白筆數", {box(quotationFillerLines).masked("99")}},
        {"[21]異動記錄(銷)", {options(operationLog, {"不使用", "啟動記錄"})}},
        {"[22]期初庫存廠商代號預設", {box(openingStockSupplier)}},
        {"[23]期初帳款預設貨號", {box(openingBalanceGoods)}},
        {"[24]報表小計是否show台幣金額", {yesNo(subtotalsWithoutHomeAmount)}},
        {"[25]帳款月份採", {options(longAccountMonth, {"2位年", "4位年"})}},
        {"[26]帳款月份年度", {options(republicAccountMonth, {"依日期型態", "採民國年"})}},
        {"[27]稅金是否可輸入", {noYes(typedTax)}},
        backupDriveRow("[28]備份磁碟"),
        backupFolderRow(),
        {"[29]外加稅率", {box(customTaxRate).masked("99.9"), "％"}},
        {"外加稅率自訂啟動符號", {box(useCustomTaxRate), "(!)"}},
        {"[30]稅金計算依", {options(taxPerLine, {"單據", "明細"})}},
        {"[31]圖片縮放方式採", {options(stretchPictures, {"等比例", "不等比例"})}},
        {"[32]操作鍵盤採", {options(screenKeyboard, {"Osk", "Taptip", "自訂"})}},
    }};
    // One band with two groups, which puts the two halves side by side.
    return {"一般設定", {{left, right}}};
}

Page operationPage()
{
    using namespace param;
    // costRule is written with its namespace both times in row [02]: the outer one builds the
    // control, and the inner one is the setting it edits.
    const Group prices{"單據單價/成本參數設定", {
        {"[01]銷貨處理單位成本", {options(showCosts, {"無", "有"})}},
        {"[02]單位成本規則", {editor::costRule(param::costRule)}},
        {"[03]銷貨單價小於單位成本是否提示", {yesNo(skipBelowCostWarning)}},
        {"[04]銷貨單價預設", {salesPrice(salesPriceRule)}},
        {"[05]報價單價預設", {salesPrice(quotationPriceRule, "依最近報價單價")}},
        {"[06]銷退單價預設", {salesPrice(salesReturnPriceRule)}},
        {"[08]進貨單價預設", {purchasePrice(purchasePriceRule)}},
        {"[09]進退單價預設", {purchasePrice(purchaseReturnPriceRule)}},
        {"[10]自動計算移動加權平均修改/刪除是否還原", {noYes(restoreAverageCost)}},
    }};
    const Group layouts{"報表操作參數設定", {
        {"[01]銷貨單列印格式", {options(slipLayout, {"標準", "單尾三行", "單尾八行", "300型", "A5(橫式)"})}},
        {"[02]銷貨單/銷退單格式為尺寸式,貨組碼起始位置", {box(groupCodeFrom), "終止位置", box(groupCodeTo),
            ",尺寸碼起始位置", box(sizeCodeFrom), "終止位置", box(sizeCodeTo), "(碼數最大可輸2位數)"}},
        {"[03]銷退單列印格式", {paper(salesReturnLayout)}},
        {"[04]進貨單列印格式", {paper(purchaseLayout)}},
        {"[05]進退單列印格式", {paper(purchaseReturnLayout)}},
    }};
    // In row [18] each number is a note that opens a pair: the name of a factor and its decimals.
    // The first two factors allow up to four decimals, the other three up to three.
    const Group general{"一般操作參數設定", {
        {"[01]銷退單對帳月份採", {options(salesReturnMonthByClosingDay, {"當月", "依結帳日"})}},
        {"[02]單據明細輸入時,貨品比對的方式", {options(barcodeInGoodsCell, {"標準", "依貨品條碼編號"})}},
        {"[03]銷貨時庫存小於安全庫存是否提示", {yesNo(skipSafetyStockWarning)}},
        {"[04]報價、銷貨、請購、進貨貨品資料是否線上新增", {noYes(addGoodsOnline)}},
        {"[07]報價、銷貨、銷退客戶資料是否線上新增", {noYes(addCustomersOnline)}},
        {"[08]庫存不足是否出貨", {yesNo(checkStockOnSale)}},
        {"[17]銷/進貨數量輔助輸入視窗", {options(multiplyQuantities, {"三單位式", "相乘式"})}},
        {"[18]相乘式名稱", {
            "(1)", box(factorName1), spinner(factorDecimals1, 0, 4),
            "(2)", box(factorName2), spinner(factorDecimals2, 0, 4),
            "(3)", box(factorName3), spinner(factorDecimals3, 0, 3),
            "(4)", box(factorName4), spinner(factorDecimals4, 0, 3),
            "(5)", box(factorName5), spinner(factorDecimals5, 0, 3)}},
    }};
    // Each group is a band of its own here, so the three stand below each other and not side by
    // side.
    return {"操作設定", {{prices}, {layouts}, {general}}};
}

Page numberingPage()
{
    using namespace param;
    // Each row joins a numbering scheme, the setting for the head of the number and the column of
    // its counter. A typed counter is written when its field is left, not on OK, which is why the
    // window settles the field before it quits.
    return {"單號設定", {
        {numberingGroup("銷貨管理", {
            numberingRow("[01]報價單號", serialOrTyped(quotationNumbering), quotationHead, stseqno::quoseqno),
            numberingRow("[02]銷貨單號", withShortYear(slipNumbering), slipHead, stseqno::outseqno),
            numberingRow("[03]銷退單號", withShortYear(salesReturnNumbering), salesReturnHead, stseqno::outbseqno),
            numberingRow("[04]收款單號", serialOrTyped(receiptNumbering), receiptHead, stseqno::ocashseqno)})},
        {numberingGroup("進貨管理", {
            numberingRow("[01]請購單號", serialOrTyped(requisitionNumbering), requisitionHead, stseqno::ppseqno),
            numberingRow("[02]進貨單號", datedSchemes(purchaseNumbering), purchaseHead, stseqno::inpseqno),
            numberingRow("[03]進退單號", datedSchemes(purchaseReturnNumbering), purchaseReturnHead, stseqno::inpbseqno),
            numberingRow("[04]付款單號", serialOrTyped(paymentNumbering), paymentHead, stseqno::icashseqno)})},
    }};
}

Page userFieldsPage()
{
    // The first band is a single label without controls and serves as a heading. The three groups
    // of user fields share the second band, and the pictures come below them.
    return {"自定欄位", {
        {Group{.rows = {{"自訂基本資料"}}}},
        {userFieldsGroup("貨   品   自   定", param::goodsUserFields, "(英文8位)"),
         userFieldsGroup("客   戶   自   定", param::customerUserFields, "(英文8位)"),
         userFieldsGroup("廠   商   自   定", param::supplierUserFields, "(英文8位)")},
        {customPicturesGroup("自訂系統圖面")},
    }};
}

Page labelsPage()
{
    using namespace param;
    // The ten services take up the digits 0 to 9, so an eleventh would not fit the single
    // character that the stored flag is read as. The order matters beyond this page: the module
    // settings test for 6, 8 and 9, the services that can print wide labels.
    const Group service{.rows = {
        {"[01]條碼列印採", {options(labelsCarryBarcode, {"貨品代號", "條碼編號"})}},
        {"[02]服務程式採", {options(labelService, {"條碼字型", "LabelView", "Sato(cx400)", "Argox(os-214)",
            "Godex(ez1000)", "CSV", "TSC(TTP)", "Brother QL500", "Wincode(C342)", "Sbarcode T4ES"})}},
        {"", {"(服務程式因原廠提版本(型號)不同,產生不同列印結果,非本公司軟體問題,須洽原廠)"}},
        {"[02]條碼列印程序檔", {options(labelsByProgram, {"系統預設", "外部修改"})}},
    }};
    // Two headings make two cells, so each length box shares the second with the note on its
    // limits.
    const Group lengths{"[03]條碼內容輸出長度設定", {
        {"條碼編號", {box(labelBarcodeLength), "最長可設25個字元,至少5個字元"}},
        {"貨品名稱", {box(labelNameLength), "最長可設40個字元,至少10個字元"}},
        {"單　　價", {box(labelPriceLength), "最長可設14個字元(包含小數位數,小數位數參考單價小數)"}},
    }, {"欄位", "長度"}};
    const Group printer{.rows = {{"[04]條碼列印機安裝名稱", {box(labelPrinter), "(適用:Godex/Tsc)"}}}};
    return {"條碼列印", {{service}, {lengths}, {printer}}};
}

Page sizesPage()
{
    using namespace param;
    // The default colours can be typed or picked. Both ways go through wholeColourCodes, and the
    // picker button works only where the coloradd window is registered.
    const Group matrix{"操作參數設定", {
        {"[01]尺寸輸入視窗尺寸個數", {box(sizeColumns).masked("99"), "(最多20)"}},
        {"[02]預設顏色明細", {box(defaultColours).tidied(wholeColourCodes),
            button("pickColours", "...", pickDefaultColours).needing("coloradd"), "(請用逗點分隔,例:紅,黃,藍,綠)"}},
        {"[03]尺寸色盤自動新增貨品", {yesNo(matrixAddsNoGoods)}},
        {"[04]尺寸色盤自動預設顏色", {options(matrixColourSource, {"否", "依參數", "依貨組"})}},
        {"[05]尺寸色盤選入後自動刪除原資料", {yesNo(matrixKeepsLines)}},
        {"[06]顏色-尺寸分隔符號", {box(codeSeparator)}},
        {"[07]尺寸代碼對照依", {options(sizeNamesFromTable, {"參數", "尺寸檔"})}},
        {"[08]單據顯示欄位", {check(showGroupColumn, "貨組代號"), check(showColourColumn, "顏色"),
            check(showSizeColumn, "尺寸")}},
    }};
    // The second row has an empty label because it carries on the list of the first: six slips
    // above and four below, each with a switch of its own.
    const Group prints{"報表啟動設定", {
        {"[01]啟動單據", {check(printSlipByColour, "銷貨單"), check(printSalesReturnByColour, "銷退單"),
            check(printStockCountByColour, "盤點單"), check(printStatementByColour, "對帳單(明細)"),
            check(printPurchaseByColour, "進貨單"), check(printPurchaseReturnByColour, "進退單")}},
        {"", {check(printPlacementByColour, "寄售單"), check(printConsignmentReturnByColour, "寄售退回單"),
            check(printConsignmentSaleByColour, "寄售銷貨單"), check(printWarehouseStockByColour, "分倉庫存表")}},
    }};
    return {"尺寸設定", {{matrix}, {sizeTable()}, {prints}}};
}
// clang-format on

void force(Settings& settings)
{
    // These settings take fixed values whatever they held before. Note that the second one is a
    // blank and not a zero.
    resetReportOptions(settings);
    settings.set(param::reservedZero, '0');
    settings.set(param::reservedBlank, ' ');
}

QString refusal(const Settings& settings)
{
    // The unit matters only while both the layout and the conversion switch call for it, so a
    // blank one is no obstacle otherwise. An empty answer lets the save go ahead.
    const bool needsUnit = settings.flag(param::slipLayout) == '6' && settings.on(param::sixteenths);
    return needsUnit && isBlank(settings.text(param::sixteenthsUnit)) ? "S 為十六進位制，單位不可為空白" : "";
}

} // namespace

const Description& tradeParameters()
{
    // Built once and kept, because open windows refer to its rows and controls. The order of the
    // pages also gives the numbers that the window can be opened at, from 1 for the general page
    // to 6 for the sizes.
    static const Description description{
        .pages = {generalPage(), operationPage(), numberingPage(), userFieldsPage(), labelsPage(), sizesPage()},
        .force = force,
        .refusal = refusal,
        .logged = "s參數設定",
        .savedMessage = "S系統參數更新完成,請關閉本系統,重新進入",
    };
    return description;
}

} // namespace zf::editor
