/*
 * Describes the settings of the add-on modules, one page to a module in most cases, as data that
 * the parameter window turns into widgets. Small builders make the rows that recur, and pages()
 * puts the finished pages in an order that callers rely on. moduleParameters joins them with a
 * hook that clears settings made pointless by others, and with a check that can refuse to save.
 */
#include "admin/parameters/common_rows.h"
#include "admin/parameters/page_buttons.h"
#include "schema/tables.h"

namespace zf::editor {
namespace {

using namespace param;

// The usual first row of a page, stored as 0 for not used and 1 for started. Switching a module
// off hides none of the rows written here, since none of them has a test.
Row moduleSwitch(const QString& label, const Switch& module)
{
    return {label, {options(module, {"不使用", "啟動"})}};
}

/// A page of plain rows, and perhaps some groups below them.
Page page(const QString& title, std::vector<Row> rows, const std::vector<Group>& more = {})
{
    // The rows form the first band, and each further group gets a band of its own, so everything
    // stands in one column. A page that wants groups side by side has to build its bands itself,
    // as cashierPage does.
    Page made{title, {{Group{.rows = std::move(rows)}}}};
    for (const Group& group : more)
        made.bands.push_back({group});
    return made;
}

// Used for three rules that offer the same nine choices, stored as the digits 0 to 8 in this
// order. A new choice belongs at the end, or values already stored would change their meaning.
Control consignmentPrice(const Switch& rule)
{
    return options(rule, {"客戶折數", "標準售價", "最近售價(自動算折數)", "盤商價", "客戶折數+盤商價", "盤商折數",
                          "貨品折數", "貨品折數+盤商價", "客戶庫存檔折數"});
}

// Makes one row for each entry of receiptPrinters. Four headings give four cells: the label, the
// printer name and the copies take one each, and the layout name shares the last with its button.
Group receiptPrintersGroup()
{
    Group group{.title = "收據標籤機設定", .headings = {"", "收據機名稱", "列印份數", "報表檔名"}};
    for (const auto& [name, copies, layout] : receiptPrinters) {
        // Taken before the row is added, so the first row sees an empty group and becomes 1. The
        // number also keeps the button names apart: designReceipt1, designReceipt2 and so on.
        const QString number = QString::number(group.rows.size() + 1);
        // The layout is captured by copy, because the button is pressed long after this loop has
        // ended. The window that the action is given is not needed here.
        const auto design = [layout](Window&, Draft& draft) { designReceiptLayout(draft, layout); };
        group.rows.push_back({u'#' + number,
                              {box(name), box(copies), box(layout).orElse("rpoutfmtg"),
                               button("designReceipt" + number, "調整", design)}});
    }
    return group;
}

// clang-format off
Page callerPage()
{
    // Strings after a box are notes for the user and enforce nothing. What can be typed follows
    // from the width of the parameter itself, so the two have to be kept in step. The spinner, on
    // the other hand, does hold its value between 1 and 4.
    return page("來電精靈", {
        {"[01]來電精靈", {options(callerModule, {"不使用", "啟動(留言版)", "啟動(顯示版)", "啟動(撥號版)"})}},
        {"[02]伺服器位置", {box(dialHostFolder), "(伺服器位置設定如:Z:\\ZFCTI\\DATA\\,最長40碼)"}},
        {"[03]分機號碼設定方式", {options(extensionByUser, {"依參數", "依帳號"})}},
        {"[04]參數分機號碼", {box(extension), "(最長5碼)"}},
        {"[05]顯示版外線電話支數", {spinner(callerLines, 1, 4), "(1-4支)"}},
        {"[06]自動接聽電話", {noYes(answerCallsAtOnce)}},
        {"[07]顯示版來電視窗保留", {box(callPopupSeconds), "秒(最長2碼)"}},
    }, {numberingGroup("單號設定", {
        numberingRow("[01]留言單號", datedSchemes(messageRecordNumbering), messageRecordHead, crseqno::sveventno)})});
}

Page textMessagePage()
{
    // The balance button acts only while the stored provider is 0, the first choice in row [02].
    // For the other two showMessageBalance returns without a word.
    return page("簡訊精靈", {
        moduleSwitch("[01]簡訊精靈", textMessageModule),
        {"[02]簡訊ISP", {options(gatewayProvider, {"ISP1", "ISP2", "ISP3"})}},
        {"簡訊主機", {box(setting::gatewayAddress, 120), "(主機名稱:連接埠,或完整網址)"}},
        {"[03]簡訊帳號", {box(gatewayAccount), "最長輸入20碼英數字"}},
        {"簡訊密碼", {box(gatewayPassword), "最長輸入20碼英數字"}},
        {"", {button("queryBalance", "簡訊餘額查詢", showMessageBalance)}},
    });
}

Page countImportPage()
{
    // The first heading is empty because it stands over the row labels. The other three match the
    // controls of each row in order: start, length and tick. A control added to a row needs a
    // heading too, or it ends up in the last cell beside the tick.
    return page("盤點匯入", {moduleSwitch("[01]盤點匯入精靈", countImportModule)}, {{"[02]匯入檔案格式設定", {
        {"*貨品代號", {box(collectorGoodsStart), box(collectorGoodsLength), check(collectorHasGoods)}},
        {"*數　　量", {box(collectorQuantityStart), box(collectorQuantityLength), check(collectorHasQuantity)}},
        {"*庫        別", {box(collectorWarehouseStart), box(collectorWarehouseLength), check(collectorHasWarehouse)}},
    }, {"", "起始位置", "擷取字元個數", "選擇"}}});
}

Page consignmentPage()
{
    // Each numbering row joins three things: the numbering scheme, the setting for the head of the
    // number, and the column that holds the counter.
    const Group numbers = numberingGroup("單號設定", {
        numberingRow("[03]寄櫃單號", datedSchemes(placementNumbering), placementHead, csseqno::cabseqno),
        numberingRow("[04]寄櫃退回", datedSchemes(consignmentReturnNumbering), consignmentReturnHead, csseqno::upobseqno),
        numberingRow("[05]寄售銷貨", datedSchemes(consignmentSaleNumbering), consignmentSaleHead, csseqno::upoiseqno),
    });
    const Group prices{"[06]單價預設:", {
        {"寄售上櫃", {consignmentPrice(placementPriceRule)}},
        {"寄售退貨", {consignmentPrice(consignmentReturnPriceRule)}},
        {"寄售銷貨", {consignmentPrice(consignmentSalePriceRule)}},
    }};
    // Without headings a row has only two cells, so in [07] both boxes share the second one, and
    // the note between them serves as the caption of the return warehouse.
    const Group stock{.rows = {
        {"[07]配貨單公司庫別", {box(distributionWarehouse).taking(8), "退回庫別",
            box(distributionReturnWarehouse).taking(8)}},
        {"[08]寄售上櫃單明細顯示寄銷單及寄銷序", {noYes(placementShowsSaleLines)}},
        {"[09]寄售退貨庫存不足是否存檔", {yesNo(checkStockOnConsignmentReturn)}},
        {"[10]寄售銷貨庫存不足是否存檔", {yesNo(checkStockOnConsignmentSale)}},
    }, .footnote = "群組輸入流水碼碼數"};
    // The groups come out below the plain rows in the order given here, which keeps the numbers in
    // the labels running from [01] to [10].
    return page("寄售精靈", {
        moduleSwitch("[01]啟動寄售精靈", consignmentModule),
        {"[02]成本預設", {editor::costRule(consignmentCostRule)}},
    }, {numbers, prices, stock});
}

Page cashierPage()
{
    // The left half of the page. The six outputs of [08] are laid out three to a line by
    // optionsAcross, because there are more than five of them but not more than six.
    const Group left{.rows = {
        moduleSwitch("[01]前檯精靈", cashierModule),
        {"[02]發票機", {options(invoicePrinterOnParallelPort, {"COM", "LPT"})}},
        {"[03]發票機型別", {options(invoicePrinterModel, {"RPU-420", "WP-520/560", "TP-7688"})}},
        {"[04]發票機COM PORT", {spinner(invoicePrinterPort, 0, 4)}},
        {"[05]錢櫃COM PORT", {spinner(drawerPort, 0, 4)}},
        {"[06]庫別代號", {box(cashierWarehouse), "(庫別建立)"}},
        {"[07]折扣代碼", {box(discountGoods), "(貨品建立)"}},
        {"[08] 發票列印機", {options(checkoutOutput,
            {"無", "一般(點陣)", "特殊(發票列印機)", "銷貨單", "錢櫃", "錢櫃+銷貨單"})}},
        {"[09]前台銷貨價格預設", {options(cashierPriceRule, {"標準售價", "盤商價", "貨品折數", "客戶折數"})}},
        {"[10]前檯暫停交易之客戶提示方式", {options(suspendedCustomerRule, {"提示", "不提示", "不可交易"})}},
        {"[11]發票購買序號", {box(invoiceRangeInUse)}},
        {"[12]前檯預設客戶代號", {box(cashierCustomer)}},
        {"二聯式發票列印公司抬頭", {noYes(companyOnTwoPartInvoice)}},
        {"[13]結帳時是否列印收據", {options(receiptAtCheckout, {"否", "是", "是(錢櫃)"})}},
        {"[14]點選商品時,相同商品是否累計", {noYes(accumulatePickedGoods)}},
    }};
    // The buttons in this group work differently. The one for the line colour writes to the
    // settings as soon as a new colour is chosen, while the one for the till printer only fills
    // the box, so that its choice waits in the draft for saving.
    const Group right{.rows = {
        {"[15]發票列印二聯總計金額稅金分離(點陣式)", {noYes(taxApartOnTwoPartInvoice)}},
        {"[16]前台全單折扣產生方式", {options(slipDiscountMethod,
            {"新增折扣項目依比率計算", "新增折扣項目依輸入金額", "明細單價依比率計算", "自行選擇"})}},
        {"[17]二聯式發票品項結尾字碼啟動符號", {box(useInvoiceEndCodes), "(!表啟動此參數)"}},
        {"[18]二聯式發票品項為應稅時結尾字碼", {box(taxableEndCode)}},
        {"[19]二聯式發票品項為免稅時結尾字碼", {box(exemptEndCode)}},
        {"[20]二聯式發票品項為零稅時結尾字碼", {box(zeroRateEndCode)}},
        {"[21]前台不列發票預設稅別", {options(zeroTaxWithoutInvoice, {"依參數", "零稅"})}},
        {"[22]前台銷售時低於安全庫存時是否提示", {noYes(cashierSafetyStockWarning)}},
        {"[23]前台顯示庫存欄位", {noYes(cashierShowsStock)}},
        {"[24]明細顏色", {options(markedLines, {"第一次下單", "追加", "不變色"}),
            colour(setting::markedLineColour, "明　細"), button("chooseLineColour", "變更顏色", chooseLineColour)}},
        {"[25]發票序號超始字元", {box(invoiceRangeHead), "目前編號", box(seqno::recpseqno)}},
        {"[26]錢櫃連接埠", {options(drawerBehindReceiptPrinter, {"COM", "LPT"})}},
        {"[27]錢櫃連接收據機編號", {spinner(drawerReceiptPrinter, 0, 4), "(1~4)"}},
        {"[28]結帳發票預設", {options(noInvoiceByDefault, {"列印", "不列印"})}},
        {"[29]歷史紀錄是否顯示貨品代號", {noYes(cashierHistoryShowsCode)}},
        {"[30]前檯查詢歷史交易紀錄僅顯示今天交易紀錄", {noYes(cashierHistoryTodayOnly)}},
        {"[31]結帳印表機", {box(setting::tillPrinter, 120), button("chooseTillPrinter", "選擇", chooseTillPrinter),
            "(空白:預設;.pdf:存成檔案)"}},
    }};
    // These boxes are tied to columns of the company table instead of parameters; box takes
    // either.
    const Group firm{"公司資料設定", {
        {"公司代號", {box(company::titleno)}},
        {"公司名稱", {box(company::titlename)}},
        {"公司地址", {box(company::addresss)}},
        {"公司電話", {box(company::tel1)}},
        {"統一編號", {box(company::idno)}},
    }};
    // Two bands of two groups each: the long lists side by side, and below them the receipt
    // printers beside the company details.
    return {"前檯精靈", {{left, right}, {receiptPrintersGroup(), firm}}};
}

/// The menus name these pages by their numbers.
std::vector<Page> pages()
{
    // The position in this list is the page number, counted from 1, that the window can be opened
    // with: callerPage is 2 and cashierPage is 15. Add new pages at the end, since one put in
    // between would shift the number of every page after it.
    return {
        page("結轉精靈", {
            moduleSwitch("[01]資料結轉精靈", closingModule),
            {"[02]資料結轉精靈", {options(hideClosingWizard, {"顯示", "不顯示"})}}}),
        callerPage(),
        textMessagePage(),
        page("郵件精靈", {
            moduleSwitch("[01]郵件精靈", mailModule),
            {"[02]發送郵件出現郵件視窗", {noYes(showMailWindow)}}}),
        page("待辦精靈", {moduleSwitch("[01]待辦精靈", toDoModule)}, {numberingGroup("單號設定", {
            numberingRow("[01]待辦單號", datedSchemes(toDoNumbering), toDoHead, crseqno::wkmsgno)})}),
        page("單位換算", {moduleSwitch("[01]單位換算精靈", unitConversionModule)}),
        page("自訂欄位", {moduleSwitch("[01]自訂欄位精靈", slipUserFieldsModule)},
            {userFieldsGroup("[02]", slipUserFields, "註:欄位名稱8個字元,欄位值20個字元")}),
        page("日庫存表", {moduleSwitch("[01]日庫存表精靈", dailyStockModule)}),
        page("匯入精靈", {moduleSwitch("[01]貨品匯入精靈", goodsImportModule)}),
        page("歷史精靈", {moduleSwitch("[01]歷史傳票精靈", voucherHistoryModule)}),
        page("盤點精靈", {moduleSwitch("[01]盤點精靈", stockCountModule)}, {numberingGroup("單號設定", {
            numberingRow("[02]盤點單號", serialOrTyped(stockCountNumbering), stockCountHead, seqno::chkstockno)})}),
        countImportPage(),
        page("客戶匯入", {moduleSwitch("[01]客戶匯入精靈", customerImportModule)}),
        consignmentPage(),
        cashierPage(),
        page("雙層條碼", {
            moduleSwitch("[01]雙層條碼精靈", twoLayerLabelModule),
            {"[02]C342/SBARCODE/TSC格式", {options(wideLabels, {"標準[32mmX25mm]", "中一刀[35mmX25mm]"})}}}),
    };
}
// clang-format on

void force(Settings& settings)
{
    settings.set(invoiceRangeNumbering, '0');
    // Wide labels belong to the two-layer label module, so they are switched off along with it.
    // Otherwise the choice would stay stored behind a module that is not in use, and refusal would
    // go on testing it.
    if (!settings.on(twoLayerLabelModule) && settings.on(wideLabels))
        settings.set(wideLabels, false);
}

QString refusal(const Settings& settings)
{
    // The digits are positions in the list of label services on the trade settings' label page,
    // counted from 0: 6 is TSC, 8 is Wincode C342 and 9 is Sbarcode, the three that the format row
    // names. Reordering that list means changing this string. With service 4 and wide labels on,
    // the text below is returned; an empty text means there is no objection.
    const bool printsWide = QByteArray("689").contains(settings.flag(labelService));
    return settings.on(wideLabels) && !printsWide ? "S 選擇中一刀格式，須選對服務程式，請檢查" : "";
}

} // namespace

const Description& moduleParameters()
{
    // No `logged` text is given, so the window leaves saving these settings out of the operation
    // log.
    static const Description description{
        .pages = pages(),
        .force = force,
        .refusal = refusal,
        .savedMessage = "S進階參數更新完成,請關閉本系統,重新進入",
    };
    return description;
}

} // namespace zf::editor
