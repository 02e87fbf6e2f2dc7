/*
 * Builds the windows that ask for the dates and grouping of the trial balance, the income
 * statement and the two balance sheet forms, and prints them. started() checks for stock values
 * and may close the window; after that, leaving a date field looks the values up. run() turns the
 * fields into a query, has the statement computed, stops with a message if an income statement or
 * balance sheet comes back empty, and hands rows and variables to runReport(). The two period
 * statements share a base class, while both balance sheets share one class and differ by a
 * SheetForm.
 */
#include "framework/registry.h"
#include "ledger/books/report_parts.h"
#include "ledger/books/statements.h"
#include "ledger/books/undated_vouchers.h"
#include "ledger/windows.h"
#include "services/installation.h"
#include "services/messages.h"
#include "services/settings/settings.h"

namespace zf::ledger {
namespace {

bool periodicInventory()
{
    return settings().on(param::periodicInventory);
}

constexpr auto missingForTrial = "未建立存貨總值,無法進行試算";

/// The checks and stock values that the trial balance and the income statement share.
class PeriodStatementWindow : public ReportWindow {
protected:
    /// `needsStockValues`: with the stock on, a ledger without any stock value closes the window at once.
    PeriodStatementWindow(const Opening& opening, const QString& caption, const QString& groupingCaption,
                          const QString& periodCaption, bool withStock, bool needsStockValues)
        : ReportWindow(opening, caption), withStock_(withStock), needsStockValues_(needsStockValues),
          grouping_(groupingOptions(*this, groupingCaption)), period_(dateRange(periodCaption, acc::accdate)),
          stock_(*this, grouping_)
    {
        // The range first opens on the days found in acc. Once the focus enters the first date,
        // the handler below replaces both dates by those found in acitem, dropping what was typed.
        startingWithDatedDays(period_, acc::accdate);
        spanningLines(period_, acitem::accdate);
        // Leaving the last date looks the values up afresh, even for unchanged days. Leaving by
        // the first date triggers nothing here, so stock() covers that case.
        period_.to.onLeft([this] {
            if (withStock_)
                stock_.lookUpPeriod(period_.from.date(), period_.to.date(), missingForTrial);
        });
        setBody(Form{{grouping_}, {period_}, {Row{stock_.opening, stock_.closing, Stretch{}}}});
    }

    void started() override
    {
        // The income statement passes needsStockValues_ as false, so it stays open and a missed
        // value counts as 0.
        if (withStock_ && needsStockValues_ && !hasStockValues()) {
            msgbox("S檔內無存貨總值資料");
            return finish();
        }
        tellUndatedVouchers();
    }

    /// Of the period that the run prints, which it may not have looked up yet.
    std::optional<StockValues> stock()
    {
        // nullopt tells the statement to leave the accounts as posted, which differs from values
        // of 0: those would still replace or adjust them.
        if (!withStock_)
            return std::nullopt;
        stock_.lookUpPeriodOnce(period_.from.date(), period_.to.date(), missingForTrial);
        return stock_.values();
    }

    // Settled when the window opens, so a change of setting meanwhile does not switch the stock
    // handling halfway.
    const bool withStock_;
    const bool needsStockValues_;
    // Members are initialised in this order, and stock_ takes grouping_, so grouping_ must stay
    // ahead of it.
    Input& grouping_;
    Range& period_;
    StockFields stock_;
};

// Adjusts for stock only when periodic inventory is on and the flag is '1'; otherwise no stock
// value is required or looked up.
class TrialBalanceWindow : public PeriodStatementWindow {
public:
    explicit TrialBalanceWindow(const Opening& opening)
        : PeriodStatementWindow(opening, "試算表", "科目型態", "試算期間  從",
                                periodicInventory() && settings().flag(param::trialBalanceWithoutStock) == '1', true)
    {
    }

private:
    void run(const Output& output) override
    {
        const Grouping grouping = groupingOf(grouping_);
        // Designated initialisers are evaluated in order: stock() may run the lookup that sets the
        // earliest value, so it must come before earliest().
        const TrialBalance trial = trialBalance({.from = period_.from.date(),
                                                 .to = period_.to.date(),
                                                 .grouping = grouping,
                                                 .stock = stock(),
                                                 .earliest = stock_.earliest(),
                                                 .accounts = StockAccounts::fromSettings()});
        // Read after stock() has run, so the printed values are those used in the rows; without
        // stock they keep their defaults.
        const StockValues values = stock_.values();
        ReportVariables variables{{"lcKtype", groupingCaption(grouping)}, {"xBeginno", period_.from.date()},
                                  {"xEndno", period_.to.date()},          {"nBegvalue", values.opening},
                                  {"nEndvalue", values.closing},          {"nTotpage", -1}};
        // The names pair with TrialBalance::totals by position: debit and credit before the
        // period, of the period, and closing. Reordering one side alone would print totals under
        // the wrong columns.
        for (size_t column = 0;
             const char* name : {"nTotpricea", "nTotpriceb", "nTotalpa1", "nTotalpb1", "nTotalpa", "nTotalpb"})
            variables.insert({name, trial.totals[column++]});
        runReport({.layout = onLedgerPaper("rptrial"), .rows = trial.rows, .variables = ledgerVariables(variables)},
                  output);
    }
};

/// Fixed unless the firm names its own.
QString defaultOrOwnAccount(const Parameter& digits, const QString& usual)
{
    // With the usual number 5110 the result is 5110-000; when own accounts are allowed, the
    // trimmed setting takes the place of 5110 before the same suffix.
    return (settings().on(param::editableAccountDefaults) ? settings().text(digits).trimmed() : usual) + "-000";
}

class IncomeStatementWindow : public PeriodStatementWindow {
public:
    explicit IncomeStatementWindow(const Opening& opening)
        : PeriodStatementWindow(opening, "損益表查詢", "總計型態", "查詢期間: 從", periodicInventory(), false)
    {
    }

private:
    void run(const Output& output) override
    {
        const Grouping grouping = groupingOf(grouping_);
        const std::optional<Records> lines =
            incomeStatement({.from = period_.from.date(),
                             .to = period_.to.date(),
                             .grouping = grouping,
                             .countsNines = settings().on(param::incomeStatementWithCarryForward),
                             .stock = stock(),
                             .openingStockAccount = defaultOrOwnAccount(param::openingStockAccount, "5110"),
                             .closingStockAccount = defaultOrOwnAccount(param::closingStockAccount, "5210")});
        if (!lines) {
            msgbox("W無實際資料計算損益表");
            return;
        }
        const StockValues values = stock_.values();
        runReport({.layout = onLedgerPaper("rpincome"),
                   .rows = *lines,
                   .variables = ledgerVariables({{"lcKtype", groupingCaption(grouping)},
                                                 {"ldBdate", period_.from.date()},
                                                 {"ldEdate", period_.to.date()},
                                                 {"nBegvalue", values.opening},
                                                 {"nEndvalue", values.closing},
                                                 {"nTotpage", -1}})},
                  output);
    }
};

/// One balance sheet window for both forms, which differ in their print lines.
struct SheetForm {
    QString caption;
    QString layout;
    Records (*lines)(const BalanceSheet&);
};

class BalanceSheetWindow : public ReportWindow {
public:
    BalanceSheetWindow(const Opening& opening, const SheetForm& form)
        : ReportWindow(opening, {.caption = form.caption, .maximisable = false}), form_(form)
    {
        opened_.setValue(firstDatedDay(acitem::accdate));
        // Each entry into the field puts back the last dated day, replacing a date typed earlier.
        until_.onEntered([this] { until_.setValue(lastDatedDay(acitem::accdate)); });
        until_.onLeft([this] {
            if (periodicInventory() && until_.date().isValid())
                stock_.lookUpUntil(until_.date(), "未建立存貨總值");
        });
        setBody(Form{{grouping_}, {Row{until_, opened_, Stretch{}}}, {Row{stock_.opening, stock_.closing, Stretch{}}}});
    }

private:
    void started() override
    {
        if (periodicInventory() && !hasStockValues()) {
            msgbox("S檔內無存貨總值資料");
            return finish();
        }
        tellUndatedVouchers();
    }

    void run(const Output& output) override
    {
        const QDate until = until_.date();
        if (!until.isValid()) {
            msgbox("S請輸入查詢結止日期");
            return;
        }
        const Grouping grouping = groupingOf(grouping_);
        // Only the closing value enters the balance sheet, as the balance of the stock account;
        // the opening value is just passed on as a report variable.
        const std::optional<BalanceSheet> sheet =
            balanceSheet({.to = until,
                          .grouping = grouping,
                          .stockValue = periodicInventory() ? std::optional(stock_.values().closing) : std::nullopt,
                          .stockAccount = defaultOrOwnAccount(param::stockAccount, "1201"),
                          .profitAccount = defaultOrOwnAccount(param::currentProfitAccount, "3219")});
        if (!sheet) {
            msgbox("W無實際資料計算資產負債表");
            return;
        }
        // Style '0' counts years from republicEraOffset and pads them to three digits, so year 99
        // becomes 099; other styles give the four-digit Western year. Month and day get two
        // digits, as in 03.
        const int year = settings().flag(param::dateStyle) == '0' ? until.year() - republicEraOffset : until.year();
        const int yearWidth = settings().flag(param::dateStyle) == '0' ? 3 : 4;
        runReport({.layout = onLedgerPaper(form_.layout),
                   .rows = form_.lines(*sheet),
                   .variables = ledgerVariables({{"lcKtype", groupingCaption(grouping)},
                                                 {"cYear", QString::number(year).rightJustified(yearWidth, u'0')},
                                                 {"cMonthsec", QString::number(until.month()).rightJustified(2, u'0')},
                                                 {"cDay", QString::number(until.day()).rightJustified(2, u'0')},
                                                 {"nKtprice1", sheet->assets},
                                                 {"nBegvalue", stock_.values().opening},
                                                 {"nEndvalue", stock_.values().closing},
                                                 {"nTotpage", -1}})},
                  output);
    }

    // A copy, so the window does not depend on the descriptor it was registered with.
    SheetForm form_;
    Input& grouping_ = groupingOptions(*this, "總計型態");
    Input& until_ = input("getkey1", "查詢日期  至", type::date);
    Input& opened_ = input("getkey2", "開帳日期", type::date).readOnly();
    StockFields stock_{*this, grouping_};
};

const SheetForm reportSheet{"資產負債表查詢 [報告式]", "rpasseta", reportForm};
const SheetForm accountSheet{"資產負債表查詢 [帳戶式]", "rpassetb", accountForm};

} // namespace

void registerStatements()
{
    registerWindow<TrialBalanceWindow>("ptrial");
    registerWindow<IncomeStatementWindow>("pincome");
    // std::cref passes the two constants by reference; they live at namespace scope and so outlast
    // the registration.
    registerDescribed<BalanceSheetWindow>("passeta", std::cref(reportSheet));
    registerDescribed<BalanceSheetWindow>("passetb", std::cref(accountSheet));
}

} // namespace zf::ledger
