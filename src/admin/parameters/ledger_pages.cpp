/*
 * Describes the accounting settings as plain data: pages hold bands of groups, groups hold rows,
 * and rows hold controls tied to stored settings. ledgerParameters gathers the pages with a hook
 * that fixes some settings and the texts to log and to show after saving. The parameter window
 * then turns this data into widgets and reads and writes the values through a draft.
 */
#include "admin/parameters/common_rows.h"
#include "services/menus/edition.h"

namespace zf::editor {
namespace {

using namespace param;

/// The other editions have these settings in the sales and stock window.
bool isAccountingOnly(const Draft&)
{
    // The draft is not looked at, because the edition alone decides. It is a parameter only
    // because the window calls each row's test with the draft.
    return edition() == Edition::Accounting;
}

// Shared by rows [11] and [24], which offer the same two answers for different switches. The order
// counts: the window stores the first caption as 0 and the second as 1.
Control accountDefaults(const Switch& rule)
{
    return options(rule, {"指定科目預設值", "可修改預設值"});
}

Row accountRow(const QString& label, const Parameter& account)
{
    Row row{label};
    // One box for each character of the account, so a width of 4 gives boxes 1 to 4 on positions 0
    // to 3. With movesOn the focus goes to the next box once one is filled, so the account can be
    // typed in one go.
    for (int digit = 0; digit < account.width; ++digit)
        row.controls.emplace_back(box(account.slice(digit, 1), digit + 1)).movesOn = true;
    // A bare string becomes a note: it is shown after the boxes but has no setting behind it.
    row.controls.emplace_back("－000");
    return row;
}

// clang-format off
Page generalPage()
{
    const Group left{.rows = {
        dateStyleRow(),
        windowColourRow(" 背 景  "),
        temporaryFolderRow(),
        {"[04]金額小數位數", {spinner(ledgerDecimals, 0, 4), "位(0..4)"}},
        {"[05]盤點種類", {options(periodicInventory, {"永續盤存", "定期盤存"})}},
        {"[06]傳票號碼", {options(voucherNumbering,
            {"年月+流水號", "自行輸入", "年月日+流水號", "年月日+流水號(年2碼)"})}},
        {"[07]傳票列印", {options(voucherLayout, {"不套表(10行)", "套表(10行)LT", "A5(橫)", "A4"})}},
        {"[08]試算表增加商品存貨科目", {yesNo(trialBalanceWithoutStock)}},
        {"[09]試算表出現結轉前", {yesNo(trialBalanceAfterClosing)}},
        {"[10]損益表出現結轉後", {yesNo(incomeStatementWithCarryForward)}},
        {"[11]科目預設值", {accountDefaults(editableAccountDefaults)}},
        {"[13]傳票列印", {options(unruledVouchers, {"劃橫線", "無橫線"})}},
        {"[14]分類帳", {options(ledgerSkipsEmptyAccounts, {"印空帳", "不印空帳"})}},
        {"[15]財務報表", {options(unruledStatements, {"劃直線", "不劃直線"})}},
        {"[16]日記帳及分類帳金額為零列印空帳", {yesNo(journalSkipsZeroAccounts)}},
    }};
    // The numbers in brackets are only label text and need not follow the order of the rows: [08]
    // and [09] come last here. The two password rows are shown only where isAccountingOnly holds.
    const Group right{.rows = {
        {"[17]傳票建立主要摘要", {options(voucherMainSummary, {"不顯示", "顯示+預設", "顯示+不預設"})}},
        {"[18]處理傳票方式", {options(voucherLineDropRule, {"科目代號=空白 或 借貸金額=0 時，刪除",
            "科目代號=空白 且 借貸金額=0 時，不刪除", "科目代號<>空白 且 借貸金額=0 時，不刪除"})}},
        {"[19]輸入傳票資料時，借貸金額是否自動計算", {options(balanceVoucherLines, {"自行輸入", "自動計算"})}},
        {"[20]傳票管理系統複製資料時，游標位置", {options(stayOnCopiedVoucherLine, {"移至新項次上", "停留在原項次上"})}},
        {"[21]傳票摘要複製符號", {box(summaryCopySymbol)}},
        {"[22]密碼檢查", {loginSwitch()}, isAccountingOnly},
        {"[23]使用者密碼方式", {loginMethod()}, isAccountingOnly},
        {"[24]科目預設值", {accountDefaults(useOwnCashAccount)}},
        {"[25]現金帳起始記號", {box(cashLineMark), "(空白或為0時不處理)"}},
        {"[26]現金傳票是否檢核現金科目金額", {yesNo(skipCashLineCheck)}},
        backupDriveRow("[27]備份磁碟"),
        backupFolderRow(),
        {"[08]傳票編號年月流水號啟始字母異動符號(!)", {box(useOwnVoucherHead)}},
        {"[09]傳票編號年月流水號啟始字母", {box(voucherHead)}},
    }};
    return {"會計系統設定(一)", {{left, right}}};
}

Page accountsPage()
{
    // Two headings give two cells to a row, so all the boxes of one account share the cell under
    // the second heading.
    return {"會計系統設定(二)", {{Group{.rows = {
        accountRow("[01]商品存貨", stockAccount),
        accountRow("[02]本期損益", currentProfitAccount),
        accountRow("[03]上期損益", priorProfitAccount),
        accountRow("[04]出        貨", shipmentAccount),
        accountRow("[05]銷貨成本", costOfSalesAccount),
        accountRow("[06]期初存貨", openingStockAccount),
        accountRow("[07]進       貨", purchasesAccount),
        accountRow("[08]期末存貨", closingStockAccount),
        accountRow("[09]現        金", cashAccount),
    }, .headings = {"科目名稱", "科目代號"}}}}};
}

Page postingPage()
{
    return {"自動分錄系統設定", {{Group{.rows = {
        {"[01]傳票日期", {options(postOnDocumentDate, {"依輸入日", "依單別日"})}},
        {"[02]匯率轉換", {options(postConvertsCurrency, {"不轉", "轉換"})}},
        {"[03]進項稅額來源", {options(inputTaxFromGoods, {"進貨單", "依據貨號"})}},
        {"進項稅額貨號", {box(inputTaxGoods), "(10個字元)"}},
        {"[04]銷項稅額來源", {options(outputTaxFromGoods, {"銷貨單", "依據貨號"})}},
        {"銷項稅額貨號", {box(outputTaxGoods), "(10個字元)"}},
    }}}}};
}
// clang-format on

void force(Settings& settings)
{
    // These settings get fixed values whatever they held before. The last two have no row of their
    // own in the tables above.
    resetReportOptions(settings);
    settings.set(ledgerReservedZero, '0');
    settings.set(ledgerPaper, '0');
}

} // namespace

const Description& ledgerParameters()
{
    // Built on the first call and kept for good, since the window's bindings refer to the rows and
    // controls inside it.
    static const Description description{
        .pages = {generalPage(), accountsPage(), postingPage(), {"自訂欄位設定", {{customPicturesGroup({})}}}},
        .force = force,
        .logged = "g參數設定",
        .savedMessage = "S系統參數更新完成",
    };
    return description;
}

} // namespace zf::editor
