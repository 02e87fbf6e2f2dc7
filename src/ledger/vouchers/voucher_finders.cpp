/*
 * Registers the windows that find vouchers in `acc`, `cashacc` and `hacc`: for each table a pick
 * list, a result list, a full browse and a query. The query returns a typed number as it stands,
 * or opens the result list of its table on the vouchers of a span of dates and returns the number
 * picked there. It knows that list only by name, so the name in its `VoucherSearch` must be the
 * one the list is registered under. The column helpers look up the fields of `acc` in whichever
 * table they are given, which lets one set of columns serve all three.
 */
#include "framework/finders/finders.h"
#include "framework/finders/listing.h"
#include "ledger/lookups.h"
#include "ledger/vouchers/voucher.h"
#include "ledger/windows.h"
#include "master/shapes/criteria.h"
#include "schema/views.h"

namespace zf {
namespace {

/// Which vouchers a query looks among, and the list that shows those of a span of dates.
struct VoucherSearch {
    QString caption;
    const Table* table;
    Lookup number;
    QString list;
    /// The span starts empty, taking in every earlier voucher.
    bool fromTheStart = false;
};

/// `accsfmt`: a voucher by its number, or chosen among those of a span of dates. Quitting cancels; a list closed
/// without a choice gives a blank number.
class VoucherQuery : public Window {
public:
    VoucherQuery(const Opening& opening, const VoucherSearch& search)
        : Window(opening, {.caption = search.caption}), search_(search),
          number_(input("getkey1", "傳票編號", acc::accno.type).lookUp(search.number))
    {
        // Two of the three queries begin and end on the working date, so they list that day's
        // vouchers until the user widens the span. The one for `hacc` leaves the start empty.
        dates_.startingWith(search.fromTheStart ? QDate() : workingDate(), workingDate());
        // The dates are closed while a number stands in the field, since `choose` would then
        // ignore them. Entering the number field opens them again and leaving it decides anew, so
        // a number that is typed and then erased leaves the dates usable.
        dates_.enabledWhen([this] { return !datesClosed_; });
        number_.onEntered([this] { datesClosed_ = false; });
        number_.onLeft([this] { datesClosed_ = !number_.text().trimmed().isEmpty(); });
        setBody(Column{Group{Form{{number_}, {dates_}}}, okAndQuit([this] { choose(); })});
    }

private:
    void choose()
    {
        // A typed number wins over the dates and is returned without a search of the table. It is
        // filled with blanks to ten characters: "A123" leaves as those four and six blanks. A
        // longer text is not cut.
        if (const QString number = number_.text(); !number.trimmed().isEmpty())
            return finish(Outcome::chosen(number.leftJustified(10)));
        const Table& table = *search_.table;
        const Listing found("SELECT * FROM" + Sql(table) + where(dates_.covers(table[acc::accdate])),
                            Sql(table[acc::accno]) + "," + rowIdOf(table));
        const Outcome picked = open(search_.list, {.argument = found});
        // A cancelled list ends the query without an outcome of its own. `lookhacc` is registered
        // to cancel when it is closed, so it comes this way; a list that closes uncancelled but
        // without a choice reaches the blank number below.
        if (picked.isCancelled())
            return finish();
        finish(picked ? Outcome::chosen(picked.key.left(10)) : Outcome::blank());
    }

    VoucherSearch search_;
    Input& number_;
    Range& dates_ = add<Range>("pchoice_x1", "查詢傳票日期範圍 從:", type::date, "至:");
    // Follows the number field only when it is entered or left, not with each key typed.
    bool datesClosed_ = false;
};

// Reads a voucher's total from its debit side, which is enough where both sides balance. Cash
// vouchers need not balance, so they get a column of their own below.
ListColumn debitTotal(const Table& table)
{
    return {"傳票總金額", table[acc::tpricea], ledger::ledgerMask};
}

/// What every list of vouchers shows.
ListColumns voucherColumns(const Table& table, const QString& memoCaption, const ListColumn& total,
                           const QString& numberCaption = "傳票編號")
{
    return {
        {numberCaption, table[acc::accno]}, {"傳票日期", table[acc::accdate]}, {memoCaption, table[acc::memo]}, total};
}

/// Every voucher of the table, in the order chosen.
Browse voucherBrowse(const QString& name, const QString& caption, const Table& table, const ListColumns& more)
{
    ListColumns columns{{"傳票編號", table[acc::accno]},
                        {"傳票日期", table[acc::accdate]},
                        {"登入日期", table[acc::indate]},
                        {"主要摘要", table[acc::memo]},
                        {"憑證張數", table[acc::pno]}};
    // The columns of the caller come after the common five, which puts the totals at the right.
    columns.insert(columns.end(), more.begin(), more.end());
    return Browse{.name = name,
                  .caption = caption,
                  .selection = "SELECT * FROM" + Sql(table),
                  .columns = columns,
                  .sorts = {{"傳票編號", table[acc::accno]},
                            {"傳票日期", table[acc::accdate], true},
                            {"登入日期", table[acc::indate], true},
                            {"主要摘要", table[acc::memo]}},
                  .result = table[acc::accno],
                  .searchCaption = "速        查"};
}

} // namespace

void ledger::registerVoucherFinders()
{
    // The two captions differ only in the blanks between the characters, wider for the pick lists
    // than for the result lists.
    const QString pickedMemo = "主       要       摘       要";
    const QString listedMemo = "主     要     摘     要";
    const ListColumn total = debitTotal(acc::table);
    registerWindow(PickList{.name = "seekacc",
                            .caption = "傳票選擇視窗",
                            .view = views::acc_sv,
                            .columns = voucherColumns(acc::table, pickedMemo, total)});
    registerWindow(ResultList{.name = "lookacc",
                              .caption = "會計傳票瀏覽",
                              .columns = voucherColumns(acc::table, listedMemo, total),
                              .result = acc::accno},
                   sampleListing(acc::table));
    // `lookacc` is the result list registered just above; `choose` opens it with the listing it
    // has built from the dates.
    registerDescribed<VoucherQuery>("accsfmt",
                                    VoucherSearch{"會計傳票查詢處理", &acc::table, lookups::voucher, "lookacc"});
    registerWindow(voucherBrowse("lookaccbrs", "轉帳傳票資料瀏覽", acc::table,
                                 {{"借方總計", acc::tpricea, ledgerMask}, {"貸方總計", acc::tpriceb, ledgerMask}}));

    // A cash voucher's total is that of its larger side, as its mirror's.
    const ListColumn cashTotal{"傳票總金額",
                               [](const Record& row) { return std::max(row[cashacc::tpricea], row[cashacc::tpriceb]); },
                               ledgerMask};
    // The cash total is worked out for each row: a voucher with 300 paid out and 500 taken in
    // shows 500, in this list and in `lookcashacc`.
    registerWindow(PickList{.name = "seekcashacc",
                            .caption = "現金收入,支出傳票選擇視窗",
                            .view = views::cashacc_sv,
                            .columns = voucherColumns(cashacc::table, pickedMemo, cashTotal)});
    registerWindow(ResultList{.name = "lookcashacc",
                              .caption = "現金收入.支出傳票瀏覽",
                              .columns = voucherColumns(cashacc::table, listedMemo, cashTotal),
                              .result = cashacc::accno},
                   sampleListing(cashacc::table));
    // Here the two sides stand apart instead of the larger one: `tpricea` is what was paid out and
    // `tpriceb` what was taken in.
    registerWindow(voucherBrowse("lookcaccbrs", "現金傳票資料瀏覽", cashacc::table,
                                 {{"公司代號", cashacc::titleno},
                                  {"支出金額", cashacc::tpricea, ledgerMask},
                                  {"收入金額", cashacc::tpriceb, ledgerMask}}));
    registerDescribed<VoucherQuery>(
        "cashaccsfmt", VoucherSearch{"會計傳票查詢處理", &cashacc::table, lookups::cashVoucher, "lookcashacc"});

    registerWindow(PickList{.name = "seekhacc",
                            .caption = "歷史傳票選擇視窗",
                            .view = views::hacc_sv,
                            .columns = voucherColumns(hacc::table, pickedMemo, debitTotal(hacc::table))});
    // Closing the list without a choice leaves the viewer where it was.
    registerWindow(ResultList{.name = "lookhacc",
                              .caption = "會計傳票瀏覽",
                              .columns = voucherColumns(hacc::table, "主   要   摘   要   ", debitTotal(hacc::table),
                                                        " 傳票編號 "),
                              .result = hacc::accno,
                              .onQuit = Outcome::Kind::Cancelled},
                   sampleListing(hacc::table));
    registerDescribed<VoucherQuery>(
        "haccsfmt", VoucherSearch{"歷史傳票查詢處理", &hacc::table, lookups::pastVoucher, "lookhacc", true});
    registerWindow(voucherBrowse("lookhaccbrs", "歷史傳票資料瀏覽", hacc::table,
                                 {{"借方總計", hacc::tpricea, ledgerMask}, {"貸方總計", hacc::tpriceb, ledgerMask}}));
}

} // namespace zf
