/*
 * Writes a ledger of random but balanced vouchers straight into the voucher tables.
 * addLedgerYears() first makes sure that the account kinds and accounts exist and sets two opening
 * balances, then walks the days month by month and lets one Vouchers object write each day's
 * entries. That object carries the random engine and the running voucher number from day to day,
 * so the days must be passed in ascending order. The same arguments draw the same figures.
 */
#include "core/mask.h"
#include "data/database.h"
#include "sample/firm.h"
#include "schema/ledger_tables.h"
#include "services/installation.h"

#include <random>

namespace zf::sample {
namespace {

// A row of the chart; kind refers to a number in the list of kinds below, and side goes into
// short_ as it stands.
struct Account {
    const char* itemno;
    const char* name;
    const char* kind;
    const char* side;
};

// Every account number that Vouchers writes is taken from this chart, so a number changed here
// must be changed in addDay() and sale() too.
const Account chart[]{
    {"1101-000", "現金", "11", ""},      {"1102-000", "銀行存款", "11", ""},  {"1102-001", "台銀活存", "11", ""},
    {"1102-002", "郵局活存", "11", ""},  {"1131-000", "應收票據", "11", ""},  {"1141-000", "應收帳款", "11", ""},
    {"1201-000", "存貨", "12", ""},      {"1401-000", "生財器具", "14", ""},  {"2101-000", "應付票據", "21", "-"},
    {"2141-000", "應付帳款", "21", "-"}, {"2194-000", "銷項稅額", "21", "-"}, {"3101-000", "股本", "31", "-"},
    {"3218-000", "累積盈虧", "32", "-"}, {"3219-000", "本期損益", "32", "-"}, {"4101-000", "銷貨收入", "41", "-"},
    {"4171-000", "銷貨退回", "41", "-"}, {"5101-000", "銷貨成本", "51", ""},  {"5121-000", "進貨", "51", ""},
    {"6101-000", "薪資支出", "56", ""},  {"6102-000", "租金支出", "56", ""},  {"6103-000", "文具用品", "56", ""},
    {"6104-000", "運費", "56", ""},      {"6105-000", "郵電費", "56", ""},    {"6106-000", "水電瓦斯費", "56", ""},
    {"6107-000", "交際費", "56", ""},    {"6108-000", "雜項支出", "56", ""},  {"7101-000", "利息收入", "71", "-"},
    {"7301-000", "利息費用", "73", ""},
};

const std::pair<const char*, const char*> kinds[]{
    {"11", "流動資產"}, {"12", "存貨"},       {"14", "固定資產"},   {"21", "流動負債"},
    {"31", "資本"},     {"32", "保留盈餘"},   {"41", "營業收入"},   {"51", "營業成本"},
    {"56", "營業費用"}, {"71", "營業外收入"}, {"73", "營業外支出"}, {"81", "所得稅"},
};

class Vouchers {
public:
    Vouchers(quint32 seed, int perDay) : dice_(seed), perDay_(perDay) {}

    void addDay(QDate day)
    {
        for (int count = 0; count < perDay_; ++count) {
            // Whole amounts from 100 to 20,099. The amount is drawn before the kind of voucher;
            // swapping or adding a draw changes every later figure for the same seed.
            const Decimal amount = Decimal(100 + below(20'000));
            // Out of ten draws, on average four are cash sales, two purchases, one a payment to a
            // supplier, one a deposit at the bank and two expenses.
            switch (below(10)) {
            case 0:
            case 1:
            case 2:
            case 3: sale(day, amount); break;
            case 4:
            case 5: add(day, {{"5121-000", amount, {}, "進貨"}, {"2141-000", {}, amount, "進貨"}}); break;
            case 6: add(day, {{"2141-000", amount, {}, "付貨款"}, {"1102-001", {}, amount, "付貨款"}}); break;
            case 7: add(day, {{"1102-001", amount, {}, "存入"}, {"1101-000", {}, amount, "存入"}}); break;
            default: {
                static const char* const expenses[]{"6103-000", "6104-000", "6105-000", "6107-000", "6108-000"};
                const char* expense = expenses[below(5)];
                // The third line carries only a remark, with no account and no amounts, so it
                // takes a line number but leaves the totals alone.
                add(day, {{expense, amount, {}, "費用"}, {"1101-000", {}, amount, "付現"}, {"", {}, {}, "單據另附"}});
            }
            }
        }
    }

private:
    struct Line {
        const char* itemno;
        Decimal debit;
        Decimal credit;
        const char* memo;
    };

    // The C++ standard fixes the numbers of mt19937 but not those of its distributions, so a plain
    // remainder keeps the figures equal on every platform.
    int below(int count) { return static_cast<int>(dice_() % static_cast<quint32>(count)); }

    void sale(QDate day, Decimal amount)
    {
        // The tax comes on top of the amount: 1,000 gives a tax of 50, a cash debit of 1,050 and
        // credits of 1,000 and 50. The debit uses the rounded tax, so both sides agree.
        const Decimal tax = (amount * Decimal(5) / Decimal(100)).rounded();
        add(day,
            {{"1101-000", amount + tax, {}, "現銷"}, {"4101-000", {}, amount, "現銷"}, {"2194-000", {}, tax, "稅額"}});
    }

    void add(QDate day, const std::vector<Line>& lines)
    {
        // The period is the year of the Republic of China calendar and the month: May 2024 gives
        // 11305, and its first voucher is A113050001.
        const QString period = zeroPadded(day.year() - 1911, 3) + zeroPadded(day.month(), 2);
        // Numbers start again at 1 whenever the month changes. Going back to an earlier month
        // would therefore repeat numbers already used.
        if (period != period_) {
            period_ = period;
            serial_ = 0;
        }
        const QString number = "A" + period + zeroPadded(++serial_, 4);
        Decimal debit;
        Decimal credit;
        for (int index = 0; const Line& line : lines) {
            db().insert(acitem::table, {{acitem::accno, number},
                                        {acitem::accdate, day},
                                        {acitem::indate, day},
                                        {acitem::line_no, ++index},
                                        {acitem::itemno, QString(line.itemno)},
                                        {acitem::pricea, line.debit},
                                        {acitem::priceb, line.credit},
                                        {acitem::memo, QString(line.memo)}});
            debit += line.debit;
            credit += line.credit;
        }
        // The header comes after the lines because it takes their totals. Its memo is that of the
        // first line, so lines must not be empty.
        db().insert(acc::table, {{acc::accno, number},
                                 {acc::accdate, day},
                                 {acc::indate, day},
                                 {acc::memo, QString(lines.front().memo)},
                                 {acc::tpricea, debit},
                                 {acc::tpriceb, credit}});
    }

    std::mt19937 dice_;
    int perDay_;
    QString period_;
    int serial_ = 0;
};

} // namespace

void addLedgerYears(QDate first, QDate last, quint32 seed, int vouchersPerDay)
{
    db().transaction([&] {
        for (const auto& [number, name] : kinds) {
            // Kinds and accounts that are already there are kept as they are, so this can run on a
            // firm that has some of them.
            if (!db().exists(kind::kindno, QString(number)))
                db().insert(kind::table, {{kind::kindno, QString(number)}, {kind::kindname, QString(name)}});
        }
        for (const Account& account : chart) {
            if (!db().exists(items::itemno, QString(account.itemno)))
                db().insert(items::table, {{items::itemno, QString(account.itemno)},
                                           {items::itemname, QString(account.name)},
                                           {items::kindno, QString(account.kind)},
                                           {items::short_, QString(account.side)}});
        }
        // Equal opening amounts on cash and share capital keep the ledger in balance from the
        // start.
        db().update(items::table, {{items::remaina, Decimal(500'000)}}, items::itemno == "1101-000");
        db().update(items::table, {{items::remainb, Decimal(500'000)}}, items::itemno == "3101-000");
    });
    Vouchers vouchers(seed, vouchersPerDay);
    for (QDate month(first.year(), first.month(), 1); month <= last; month = month.addMonths(1)) {
        db().transaction([&] {
            // Only the first month can start late: from 15 March the days run from the 15th, while
            // April starts on the 1st. The month test ends the inner loop, so each month is a
            // transaction of its own.
            for (QDate day = std::max(month, first); day <= last && day.month() == month.month(); day = day.addDays(1))
                vouchers.addDay(day);
        });
    }
}

} // namespace zf::sample
