/*
 * Registers the windows that print journals and account ledgers, over current vouchers or those of
 * closed periods. Each window builds its inputs as members, lays them out in its constructor, and
 * on run turns them into a query for journal(), historyMemoSearch() or accountLedger(). The rows
 * that come back go to runReport with a layout name and a set of variables for the heading and
 * totals. The three account ledger windows share ledgerHeading and withContinuations, and two of
 * them also share the AccountChoice inputs. Nothing is kept between runs except what the inputs
 * hold.
 */
#include "core/big5.h"
#include "framework/registry.h"
#include "ledger/books/ledgers.h"
#include "ledger/books/report_parts.h"
#include "ledger/books/undated_vouchers.h"
#include "ledger/windows.h"
#include "services/installation.h"
#include "services/messages.h"
#include "services/reports/stop_key.h"
#include "services/settings/settings.h"

namespace zf::ledger {
namespace {

QString dateKindCaption(JournalDate by)
{
    return by == JournalDate::Entry ? "登錄日期" : "傳票日期";
}

class JournalWindow : public ReportWindow {
public:
    explicit JournalWindow(const Opening& opening) : ReportWindow(opening, "日記帳列印")
    {
        // The tip says that blank means all: journal() adds a memo condition only when the trimmed
        // text is not empty.
        memo_.tip("空白表全部");
        startingWithDatedDays(period_, acc::accdate);
        setBody(Form{{by_}, {period_}, {memo_}});
    }

private:
    // By voucher date with a first day set, journal() drops a current voucher whole if its header
    // or any line has no date, so the user is told of such vouchers here. The history windows have
    // no such call because that exclusion applies to current books only.
    void started() override { tellUndatedVouchers(); }

    void run(const Output& output) override
    {
        // The cast relies on the options standing in the order of the enum's values: 1 is Voucher,
        // 2 is Entry. Reordering the captions would swap the two queries.
        const auto by = JournalDate{by_.integer()};
        const QString memo = memo_.text().trimmed();
        const QDate from = period_.from.date();
        const QDate to = period_.to.date();
        const Records rows = journal({.by = by, .from = from, .to = to, .memo = memo});
        if (rows.empty()) {
            msgbox("S無資料");
            return;
        }
        // The totals cover every row returned. With a memo given, journal() returns all the
        // period's lines of each matching voucher, so lines that don't mention the memo count too.
        runReport({.layout = onLedgerPaper("rpacc"),
                   .rows = rows,
                   .variables = ledgerVariables({{"cPtype", dateKindCaption(by)},
                                                 {"dBeginno", from},
                                                 {"dEndno", to},
                                                 {"cMemo", memo},
                                                 {"nTotpricea", rows.sum(acitem::pricea)},
                                                 {"nTotpriceb", rows.sum(acitem::priceb)},
                                                 {"nTotpage", -1}})},
                  output);
    }

    // Default member initializers bind these references before the constructor body runs, so the
    // body can already use them.
    Input& by_ = options("opkey", "查詢型態", {"依傳票日期", "依登錄日期"});
    Range& period_ = dateRange("查詢期間: 從", acc::accdate);
    Input& memo_ = input("getkey1", "摘        要", acitem::memo.type);
};

class HistoryJournalWindow : public ReportWindow {
public:
    explicit HistoryJournalWindow(const Opening& opening)
        : ReportWindow(opening, {.caption = "歷史日記帳列印", .modal = false})
    {
        setBody(Form{{by_}, {period_}});
    }

private:
    void run(const Output& output) override
    {
        const auto by = JournalDate{by_.integer()};
        const QDate from = period_.from.date();
        const QDate to = period_.to.date();
        // The entry date sort takes effect only when the entry date is also the chosen kind; by
        // voucher date, journal() sorts by the line's voucher date whatever this flag says.
        runReport(
            {.layout = "rpacch",
             .rows = journal({.books = Books::History, .by = by, .from = from, .to = to, .sortsByEntryDate = true}),
             .variables = ledgerVariables(
                 {{"cPtype", dateKindCaption(by)}, {"dBeginno", from}, {"dEndno", to}, {"nTotpage", -1}})},
            output);
    }

    Input& by_ = options("opkey", "查詢型態", {"依傳票日期", "依登錄日期"});
    Range& period_ = dateRange("查詢期間  從", hacc::accdate);
};

class MemoSearchWindow : public ReportWindow {
public:
    explicit MemoSearchWindow(const Opening& opening)
        : ReportWindow(opening, {.caption = "歷史傳票摘要查詢", .modal = false})
    {
        setBody(Form{{memo_}});
    }

private:
    void run(const Output& output) override
    {
        const QString memo = memo_.text().trimmed();
        // The search has no date limit, and a blank memo lists every line of the closed periods.
        runReport({.layout = "rpdmemo",
                   .rows = historyMemoSearch(memo),
                   .variables = ledgerVariables({{"lcMemo", memo}, {"nTotpage", -1}})},
                  output);
    }

    Input& memo_ = input("getkey1", "查詢摘要", hacitem::memo.type);
};

/// The grouping with an account field for each, only that of the chosen grouping shown.
struct AccountChoice {
    explicit AccountChoice(Window& window)
        : grouping(groupingOptions(window, "科目型態")),
          detail(window.input("getkey1", "科目代號", items::itemno.type).lookUp(lookups::account)),
          summary(window.input("getkey2", "科目代號", items::itemno.type).lookUp(lookups::summaryAccount))
    {
        // Both conditions capture this object's address, so an AccountChoice must stay where it
        // was built for as long as the window may evaluate them. The windows ensure this by
        // holding it as a member.
        detail.visibleWhen([this] { return groupingOf(grouping) == Grouping::Detail; });
        summary.visibleWhen([this] { return groupingOf(grouping) == Grouping::Summary; });
    }

    Grouping chosen() const { return groupingOf(grouping); }
    /// Padded to its eight characters.
    QString account() const
    {
        // Only the field of the chosen grouping is read, so text left in the hidden one has no
        // effect. "1101" becomes "1101" and four spaces; under the summary grouping
        // accountLedger() then uses just the first four characters.
        return big5::padRight((chosen() == Grouping::Summary ? summary : detail).text().trimmed(), 8);
    }
    Piece piece() const { return Column{grouping, Row{detail, summary}}; }

    Input& grouping;
    Input& detail;
    Input& summary;
};

ReportVariables ledgerHeading(const LedgerQuery& query, const Ledger& ledger)
{
    // A null side must become an empty string by hand, since a QString made from a null QChar
    // holds one NUL character and is not empty.
    return ledgerVariables({{"lcItemno", query.account},
                            {"lcItemname", ledger.name},
                            {"lcShort", ledger.side.isNull() ? QString() : QString(ledger.side)},
                            {"lnKtype", groupingCaption(query.grouping)},
                            {"xBeginno", query.from},
                            {"xEndno", query.to}});
}

bool withContinuations()
{
    return settings().flag(param::voucherLineDropRule) == '1';
}

class AccountLedgerWindow : public ReportWindow {
public:
    /// Another window may open it with an account as the key.
    explicit AccountLedgerWindow(const Opening& opening) : ReportWindow(opening, "分類明細帳查詢")
    {
        // The key goes into the detail field only, so it counts only while the detail grouping is
        // chosen.
        choice_.detail.setValue(opening.key);
        startingWithDatedDays(period_, acc::accdate);
        spanningLines(period_, acitem::accdate);
        setBody(Form{{choice_.piece()}, {period_}});
    }

private:
    void started() override { tellUndatedVouchers(); }

    void run(const Output& output) override
    {
        const LedgerQuery query{.account = choice_.account(),
                                .grouping = choice_.chosen(),
                                .from = period_.from.date(),
                                .to = period_.to.date(),
                                .withContinuations = withContinuations()};
        const Ledger ledger = accountLedger(query);
        ReportVariables variables = ledgerHeading(query, ledger);
        // Debit and credit are sums of the period's lines; the opening balance is in neither.
        variables.insert({{"nTotpricea", ledger.debit}, {"nTotpriceb", ledger.credit}, {"nTotpage", -1}});
        runReport({.layout = onLedgerPaper("rpditem"), .rows = ledger.rows, .variables = variables}, output);
    }

    AccountChoice choice_{*this};
    Range& period_ = dateRange("查詢期間  從", acc::accdate);
};

class HistoryLedgerWindow : public ReportWindow {
public:
    explicit HistoryLedgerWindow(const Opening& opening)
        : ReportWindow(opening, {.caption = "歷史分類明細帳查詢", .modal = false})
    {
        // The year field is read-only and follows the first day. It is filled once at the start
        // and again whenever that input is left, because run() takes the snapshot year from it.
        period_.from.onLeft([this] { showYear(); });
        showYear();
        setBody(Form{{choice_.piece()}, {period_}, {Row{year_, Stretch{}}}});
    }

private:
    void showYear() { year_.setValue(period_.from.date().isValid() ? yearName(period_.from.date()) : QString()); }

    void run(const Output& output) override
    {
        const QDate from = period_.from.date();
        const QDate to = period_.to.date();
        // The opening comes from one year's snapshot plus that year's earlier lines. From 1 March
        // 2005 it is the 2005 snapshot plus the lines of 1 January to 28 February, so a period
        // running into 2006 is refused. An invalid QDate has year 0, so one blank end is refused
        // too.
        if (from.year() != to.year()) {
            msgbox("S 歷史分類帳不可跨年");
            return;
        }
        // account() pads to eight characters, so an empty field arrives as spaces and a test for
        // an empty string would miss it.
        if (isBlank(choice_.account())) {
            msgbox("S科目代號不可空白,請輸入!!");
            return;
        }
        const LedgerQuery query{.books = Books::History,
                                .account = choice_.account(),
                                .grouping = choice_.chosen(),
                                .from = from,
                                .to = to,
                                .withContinuations = withContinuations(),
                                .snapshotYear = year_.text()};
        const Ledger ledger = accountLedger(query);
        ReportVariables variables = ledgerHeading(query, ledger);
        variables.insert({{"lcYearno", year_.text()},
                          {"xSbegin", QDate(from.year(), 1, 1)},
                          {"nTotpricea", ledger.debit},
                          {"nTotpriceb", ledger.credit},
                          {"nTotpage", -1}});
        runReport({.layout = "rpditemH", .rows = ledger.rows, .variables = variables}, output);
    }

    AccountChoice choice_{*this};
    Range& period_ = dateRange("查詢期間  從", hacitem::accdate);
    Input& year_ = input("getkey5", "年度", hitems::itemyear.type).readOnly();
};

class ContinuousLedgerWindow : public ReportWindow {
public:
    explicit ContinuousLedgerWindow(const Opening& opening)
        : ReportWindow(opening, {.caption = "連續分類明細帳查詢", .modal = false})
    {
        // Both ranges start blank, which selects the whole chart until the user narrows it.
        for (Range* range : {&details_, &summaries_}) {
            range->from.setValue(QString());
            range->to.setValue(QString());
        }
        // The inner lambda copies the grouping, because the conditions are evaluated after the
        // loop below has ended.
        const auto shows = [this](Grouping grouping) { return [this, grouping] { return chosen() == grouping; }; };
        for (auto [range, grouping] : {std::pair{&details_, Grouping::Detail}, {&summaries_, Grouping::Summary}}) {
            range->visibleWhen(shows(grouping));
            range->enabledWhen(shows(grouping));
        }
        startingWithDatedDays(period_, acitem::accdate);
        setBody(Form{{grouping_}, {details_}, {summaries_}, {period_}, {Row{monthly_, Hint{"[F4可中斷]"}}}});
    }

private:
    void started() override { tellUndatedVouchers(); }

    Grouping chosen() const { return groupingOf(grouping_); }

    /// Blank ends leave that side open.
    std::vector<QString> accounts() const
    {
        const Range& range = chosen() == Grouping::Summary ? summaries_ : details_;
        const QString first = range.from.text().trimmed();
        const QString last = range.to.text().trimmed();
        std::vector<QString> listed;
        const Chart chart = Chart::read();
        for (const auto& [itemno, account] : chart.accounts()) {
            if (chosen() == Grouping::Summary) {
                // One account stands for each group: "1101-000" has "000" from its sixth character
                // and is taken, "1101-001" is not. The ends are compared by the first four
                // characters, as accountLedger() gathers a summary group by those alone.
                if (itemno.mid(5, 3) == "000" && (first.isEmpty() || itemno.left(4) >= first.left(4)) &&
                    (last.isEmpty() || itemno.left(4) <= last.left(4)))
                    listed.push_back(itemno);
            } else if ((first.isEmpty() || itemno >= first) && (last.isEmpty() || itemno <= last)) {
                listed.push_back(itemno);
            }
        }
        return listed;
    }

    void run(const Output& output) override
    {
        // The list is fixed before the loop, so the progress count keeps the same total
        // throughout.
        const std::vector<QString> listed = accounts();
        const bool skipsEmpty = settings().on(param::ledgerSkipsEmptyAccounts);
        // The query knows nothing of monthly subtotals; the rows are the same either way and only
        // the layout differs.
        const QString layout = monthly_.isChecked() ? QString("rpditem3") : onLedgerPaper("rpditem");
        StopKey stop;
        for (size_t place = 0; place < listed.size(); ++place) {
            msgbox(QString("C目前正在整理第%1筆／共%2筆").arg(place + 1, 5).arg(listed.size(), 5));
            if (stop.pressed())
                break;
            const LedgerQuery query{.account = listed[place],
                                    .grouping = chosen(),
                                    .from = period_.from.date(),
                                    .to = period_.to.date(),
                                    .withContinuations = withContinuations()};
            const Ledger ledger = accountLedger(query);
            // The opening row alone doesn't count as a line, so with the setting on, an account
            // with a balance brought forward but no lines in the period is skipped as well.
            if (!skipsEmpty || ledger.hasLines()) {
                ReportVariables variables = ledgerHeading(query, ledger);
                variables.insert({"nTotpage", 0});
                // A faulty layout would fail the same way for every account.
                if (!runReport({.layout = layout, .rows = ledger.rows, .variables = variables}, output))
                    break;
            }
            // A key pressed while the ledger was being read or reported stops the run here, before
            // the next account's notice. The current account's report is still made.
            if (stop.pressed())
                break;
        }
        // Stopping and failing both leave the loop by break, so the progress notice is cleared in
        // those cases too.
        clearNotice();
    }

    Input& grouping_ = groupingOptions(*this, "科目型態");
    Range& details_ = codeRange("科目代號 從", lookups::account);
    Range& summaries_ = codeRange("科目代號 從", lookups::summaryAccount);
    Range& period_ = dateRange("查詢期間 從", acitem::accdate);
    Input& monthly_ = checkBox("check1", "月份小計");
};

} // namespace

void registerBooks()
{
    registerWindow<JournalWindow>("pacc");
    // The sample carries a key because this window copies it into its detail account field.
    registerWindow<AccountLedgerWindow>("pditem", {.sample = [] { return Opening{.key = "1101-000"}; }});
    registerWindow<ContinuousLedgerWindow>("pditem1");
    registerWindow<HistoryJournalWindow>("pacch");
    registerWindow<HistoryLedgerWindow>("pditemh");
    registerWindow<MemoSearchWindow>("pdmemo");
}

} // namespace zf::ledger
