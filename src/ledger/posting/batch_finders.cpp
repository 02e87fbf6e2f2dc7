/*
 * Builds the windows that pick, query, browse and print posting batches, all from one BatchFinders
 * description per member. registerFinders() registers them, and they reach each other through the
 * names in the description: the query's number field uses the pick list, and its choose() opens
 * the result list. The lists share batchColumns() and the SELECT builders, so the columns have to
 * fit the query behind them. For printing, batchVouchers() splits a batch's lines into vouchers
 * and printBatchVoucher() turns one of them into a report.
 */
#include "ledger/posting/batch_finders.h"
#include "core/big5.h"
#include "core/mask.h"
#include "framework/finders/finders.h"
#include "framework/finders/listing.h"
#include "framework/report_window.h"
#include "ledger/posting/windows.h"
#include "ledger/vouchers/voucher.h"
#include "master/lookups.h"
#include "master/shapes/criteria.h"
#include "schema/views.h"
#include "services/look_up.h"
#include "services/reports/stop_key.h"
#include "services/session.h"
#include "services/settings/settings.h"

namespace zf::ledger::posting {
namespace {

namespace head = outpacc;

/// The batch's own columns, with the party's name after its code where it is shown.
ListColumns batchColumns(const BatchFinders& finders, bool named, const QString& fromCaption, const QString& toCaption,
                         bool storedName)
{
    const Member& member = finders.member;
    ListColumns columns{{"轉帳單號", head::tranno},
                        {"轉帳日期", head::datadate},
                        {finders.member.parties->codeCaption(), member.party}};
    // A stored name is read straight from the row, so the list's query must have joined it in, as
    // withPartyNames() does. Otherwise a named list looks the party up by its code for each row.
    // When both flags are set, as for the browse, the stored name wins and no lookup is made.
    if (storedName)
        columns.push_back({finders.member.parties->nameCaption(), member.parties->party.name});
    else if (named)
        columns.push_back({finders.member.parties->nameCaption(), [&member](const Record& row) {
                               // The lambda keeps a reference to the Member, not a copy, so the
                               // Member has to live as long as the registered columns.
                               return lookUp(member.parties->party.code, row[member.party])[member.parties->party.name];
                           }});
    columns.push_back({fromCaption, head::bdate});
    columns.push_back({toCaption, head::edate});
    // Only members that set a month column get this heading; the dereference depends on the test.
    if (member.month)
        columns.push_back({"帳款月份", *member.month});
    return columns;
}

/// Every batch with its party's name; a batch without a party on file is listed without one.
Sql withPartyNames(const BatchFinders& finders)
{
    const Member& member = finders.member;
    const Table& header = *member.header;
    // The join adds just the party's name to the header's own columns, so the rows can still be
    // read by the header's fields. A party code stored twice would list its batches twice, since
    // the join gives a row for each match.
    return Sql("SELECT") + header + ".*," + member.parties->party.name + "FROM" + header + "LEFT JOIN" +
           finders.member.parties->party.table + "ON" + (member.parties->party.code == header[member.party]);
}

/// The batches as the result list shows them.
Sql listedBatches(const BatchFinders& finders)
{
    const Table& header = *finders.member.header;
    // This choice has to agree with the storedName that registerFinders() passes for the result
    // list. Both follow resultNames; if they parted, the name column would read a field that the
    // plain SELECT does not deliver.
    return finders.resultNames ? withPartyNames(finders) : Sql("SELECT") + header + ".* FROM" + header;
}

/// A batch by its number, or chosen among those of a span of transfer dates and a party. A number names the batch
/// and closes the dates and the party; quitting cancels, and a list closed without a choice gives a blank number.
class BatchQuery : public Window {
public:
    BatchQuery(const Opening& opening, const BatchFinders& finders)
        : Window(opening, {.caption = finders.queryCaption}), finders_(finders),
          number_(input("getkey1", "轉帳單號", head::tranno.type)
                      .lookUp({(*finders.member.header)[head::tranno], finders.pickList})),
          party_(input("getkey2", finders.member.parties->codeCaption(), finders.member.party.type)),
          name_(input("getkey3", finders.member.parties->nameCaption(), finders.member.parties->party.name.type)
                    .readOnly())
    {
        const Member& member = finders.member;
        party_.lookUp(member.parties->lookup);
        party_.onChanged([this] { showPartyName(); });
        party_.onLeft([this] { showPartyName(); });
        // Both ends start at the working date, so a query confirmed untouched asks for the batches
        // transferred on that day.
        dates_.startingWith(workingDate(), workingDate());
        dates_.enabledWhen([this] { return !numbered_; });
        party_.enabledWhen([this] { return !numbered_; });
        // A number not on file is said and then handed on all the same: the posting window shows its first batch.
        number_.onUnknownCode([] {
            sayCodeIsUnknown();
            return true;
        });
        // The flag drops while the number is being edited and is set anew on leaving it. Blanking
        // the number therefore opens the dates and the party again.
        number_.onEntered([this] { numbered_ = false; });
        number_.onLeft([this] { takeNumber(); });
        const Piece buttons = finders.captionedButtons ? okAndQuit([this] { choose(); }, "查詢", "取消")
                                                       : okAndQuit([this] { choose(); });
        setBody(Column{Group{Form{{number_}, {dates_}, {party_, name_}}}, buttons});
    }

private:
    void showPartyName()
    {
        const Member& member = finders_.member;
        if (const Record party = lookUp(member.parties->party.code, party_.text()); party.isStored())
            name_.setValue(party[member.parties->party.name]);
    }

    /// The batch named fills in its party and its date; a number not on file empties them.
    void takeNumber()
    {
        const QString number = number_.text();
        numbered_ = !isBlank(number);
        // A blank number returns before anything is filled in, so a party and dates already
        // entered survive a pass through the empty number field.
        if (!numbered_)
            return;
        const Member& member = finders_.member;
        // Only the first ten characters are compared, the same width to which choose() pads the
        // number it hands back.
        const Record batch = db().first(*member.header, (*member.header)[head::tranno] == number.left(10));
        party_.setValue(batch.isStored() ? batch[member.party] : QString());
        // The name is looked up from the party field's text, so the party has to be set first. For
        // a number not on file that text is empty by now.
        name_.setValue(lookUp(member.parties->party.code, party_.text())[member.parties->party.name]);
        const QDate date = batch.isStored() ? batch[head::datadate] : QDate();
        // A batch has a single transfer date, so the range shrinks to that day: a batch of 5 March
        // shows 5 March at both ends. A null date empties both.
        dates_.from.setValue(date);
        dates_.to.setValue(date);
    }

    void choose()
    {
        // A number decides alone, and neither the dates nor the party are looked at. It is handed
        // back at a fixed width of ten: "12345" gets five characters of padding.
        if (const QString number = number_.text(); !isBlank(number))
            return finish(Outcome::chosen(big5::padRight(number, 10)));
        const Member& member = finders_.member;
        const Table& header = *member.header;
        Sql condition = dates_.covers(header[head::datadate]);
        // A blank party adds no condition, so the list then holds the batches of all parties
        // within the dates.
        if (const QString party = party_.text(); !isBlank(party))
            condition = condition && header[member.party] == party;
        // The result list has no selection of its own and shows the one built here. Its
        // registration names the transfer number as the result, so picked.key is a batch number
        // just like the one typed above. Batches of the same day follow their row id, which gives
        // ties a fixed order.
        const Outcome picked =
            open(finders_.resultList, {.argument = Listing(listedBatches(finders_) + where(condition),
                                                           Sql(header[head::datadate]) + "," + rowIdOf(header))});
        finish(picked ? Outcome::chosen(picked.key) : Outcome::blank());
    }

    // Held by reference: the description has to outlive the window. Those in this file are
    // function statics.
    const BatchFinders& finders_;
    Input& number_;
    // Members are initialised in the order of their declaration, so this range is created after
    // number_ and before party_, although the constructor's list does not mention it. Moving the
    // declaration changes that order.
    Range& dates_ = add<Range>("pchoice_x1", "查詢轉帳日期範圍 從:", type::date, "至:");
    Input& party_;
    Input& name_;
    // True once the number field was left with something in it. The enabling conditions of the
    // dates and the party read it, so it has to be kept in step with the number.
    bool numbered_ = false;
};

constexpr int linesPerPage = 10;

/// The vouchers of the batch as it holds them, each a report of its own in ascending number; the layout is the
/// ledger's, and every one is filled to whole pages of ten.
class BatchVoucherPrint : public ReportWindow {
public:
    BatchVoucherPrint(const Opening& opening, const BatchFinders& finders)
        : ReportWindow(opening, finders.printCaption), finders_(finders)
    {
        // The field only shows the batch number; run() takes it from the opening's key again.
        number_.setValue(opening.key);
        bar["prgsetbtn"].withdraw();
        setBody(Form{{Row{number_, Stretch{}}}});
    }

private:
    void run(const Output& output) override
    {
        StopKey stop;
        // The stop key is tested before each voucher, so a press does not cut into a report
        // already handed to the printing. A false from printBatchVoucher() ends the remaining
        // vouchers as well. A batch without lines gives no vouchers, and nothing is printed.
        for (const Records& voucher : batchVouchers(finders_.member, opening().key)) {
            if (stop.pressed() || !printBatchVoucher(voucher, output))
                return;
        }
    }

    const BatchFinders& finders_;
    Input& number_ = input("getkey1", "轉帳單號", head::tranno.type).readOnly();
};

QString layoutOfBatchVouchers()
{
    // The setting is compared as a character, not as a number. Any value other than '1' or '2'
    // falls to the default layout.
    switch (settings().flag(param::voucherLayout)) {
    case '1': return "rpaccform";
    case '2': return "rpaccfmta5";
    default: return "rpaccfmt";
    }
}

} // namespace

std::vector<Records> batchVouchers(const Member& member, const QString& tranno)
{
    const Table& lines = *member.lines;
    // The account's name comes from a subselect limited to one row, the lowest row id. A join
    // would repeat a voucher line whose account number is on file twice, and with it the amounts
    // in the totals; an account not on file leaves the name null and keeps the line. The sorting
    // by voucher number comes first because the grouping below relies on it.
    const Records stored = db().query(
        "SELECT" + Sql(lines) + ".*, (SELECT itemname FROM items WHERE items.itemno =" + Sql(lines[outpacc2::itemno]) +
        "ORDER BY items.rowid LIMIT 1) AS [itemname:text] FROM" + Sql(lines) +
        where(lines[outpacc2::tranno] == tranno) + "ORDER BY" +
        listOf({Sql(lines[outpacc2::accno]), Sql(lines[outpacc2::line_no]), rowIdOf(lines)}));
    std::vector<Records> vouchers;
    for (const Record& line : stored) {
        // A new voucher starts where the number differs from that of the group being filled: lines
        // numbered 1, 1, 2 give a group of two and a group of one. This only works on sorted
        // lines, as a number that came back later would open a second group. The test for empty
        // has to stand first, since back() needs an element. Each group takes the shape of the
        // query's result, so the account name goes along with the line.
        if (vouchers.empty() || vouchers.back()[0][outpacc2::accno] != line[outpacc2::accno])
            vouchers.emplace_back(stored.shape());
        vouchers.back().append(line);
    }
    return vouchers;
}

bool printBatchVoucher(const Records& voucher, const Output& output)
{
    // Needs at least one line. The groups of batchVouchers() fulfil this, as each is created only
    // when a line is about to go into it.
    const Record& first = voucher[0];
    const int count = voucher.size();
    Records rows = voucher;
    // Seven lines get the marker as the eighth and two empty rows after it. With nineteen the
    // marker itself completes the page and the loop adds nothing. Ten or twenty lines already fill
    // their pages and get no marker, which would otherwise start a page of its own.
    if (count % linesPerPage != 0) {
        rows.append().set(outpacc2::memo, "***   以   下   空   白   ***");
        while (rows.size() % linesPerPage != 0)
            rows.append();
    }
    // The sums and the count come from the voucher as passed in, not from the filled rows, so the
    // marker and the empty rows are not counted. The page count rounds up: 23 lines give (23 + 9)
    // / 10 = 3 pages, and 30 lines give 39 / 10 = 3 as well.
    const ReportVariables variables{{"cAccno", first[outpacc2::accno]},
                                    {"dAccdate", first[outpacc2::accdate]},
                                    {"dIndate", workingDate()},
                                    {"cMemo", first[outpacc2::memo]},
                                    {"nTpricea", voucher.sum(outpacc2::pricea)},
                                    {"nTpriceb", voucher.sum(outpacc2::priceb)},
                                    {"nTotrecno", count},
                                    {"nTotalpage", (count + linesPerPage - 1) / linesPerPage},
                                    {"nTotpage", -1},
                                    {"cPridec", QString::number(ledgerDecimals())},
                                    {"cPripic", digitMask(14, ledgerDecimals())},
                                    // A batch's voucher counts no vouchers of paper: the layouts' box stays empty.
                                    {"nPno", QString()}};
    return runReport({.layout = layoutOfBatchVouchers(), .rows = rows, .variables = variables}, output);
}

void registerFinders(const BatchFinders& finders)
{
    const Member& member = finders.member;
    // The pick list reads its own view instead of the joined SELECT, so its name column is set to
    // look the party up.
    registerWindow(PickList{.name = finders.pickList,
                            .caption = finders.pickCaption,
                            .view = finders.seekView,
                            .columns = batchColumns(finders, true, "起始日", "終止日", false)});
    registerWindow(ResultList{.name = finders.resultList,
                              .caption = finders.resultCaption,
                              .columns = batchColumns(finders, false, "起始日", "終止日", finders.resultNames),
                              .result = head::tranno},
                   {.sample = [&finders] {
                       // The window expects its rows as an argument from the opener, so the sample
                       // brings a listing too: all batches, without the query's conditions, in row
                       // id order.
                       return Opening{.argument = Listing(listedBatches(finders), rowIdOf(*finders.member.header))};
                   }});
    registerDescribed<BatchQuery>(finders.query, finders);
    // The browse selects for itself and always joins the party's name in, whatever resultNames
    // says. Its sort by name needs that column in the selection.
    registerWindow(
        Browse{.name = finders.browse,
               .caption = finders.browseCaption,
               .selection = withPartyNames(finders),
               .columns = batchColumns(finders, true, finders.rangeHeadings.first, finders.rangeHeadings.second, true),
               .sorts = {{"轉帳單號", head::tranno},
                         {"轉帳日期", head::datadate, true},
                         {finders.member.parties->codeCaption(), member.party},
                         {finders.member.parties->nameCaption(), member.parties->party.name}},
               .result = head::tranno,
               .searchCaption = "速        查"});
    registerDescribed<BatchVoucherPrint>(finders.print, finders,
                                         {.scriptName = finders.printScript, .sample = [&member] {
                                              return Opening{.key = db().first(*member.header)[head::tranno]};
                                          }});
}

const BatchFinders& salesFinders()
{
    // Built once on the first call and kept until the program ends. The registered windows and the
    // sample functions hold references to it, so a description returned by value would leave them
    // dangling. This is the one member whose result list shows the party's name.
    static const BatchFinders finders{.member = salesMember(),
                                      .pickList = "seekopac",
                                      .pickCaption = "銷貨轉帳資料查詢視窗",
                                      .seekView = views::outpacc_sv,
                                      .resultList = "lookopac",
                                      .resultCaption = "銷貨資料轉帳瀏覽視窗",
                                      .resultNames = true,
                                      .query = "opacsfmt",
                                      .queryCaption = "銷貨資料轉帳查詢處理",
                                      .captionedButtons = true,
                                      .browse = "lookopacbrs",
                                      .browseCaption = "銷貨資料轉帳資料瀏覽",
                                      .rangeHeadings = {"銷貨日期從", "銷貨日期止"},
                                      .print = "poutpacc",
                                      .printCaption = "銷貨資料轉帳傳票列印",
                                      .printScript = "paccfmt"};
    return finders;
}

const BatchFinders& salesReturnFinders()
{
    // With resultNames off, the result list uses the plain SELECT over the header and has no name
    // column; the pick list and the browse still show the name.
    static const BatchFinders finders{.member = salesReturnMember(),
                                      .pickList = "seekobac",
                                      .pickCaption = "銷貨退回轉帳資料查詢視窗",
                                      .seekView = views::outbacc_sv,
                                      .resultList = "lookobac",
                                      .resultCaption = "銷貨退回資料轉帳瀏覽視窗",
                                      .resultNames = false,
                                      .query = "obacsfmt",
                                      .queryCaption = "銷退資料轉帳查詢處理",
                                      .captionedButtons = true,
                                      .browse = "lookobacbrs",
                                      .browseCaption = "銷退資料轉帳資料瀏覽",
                                      .rangeHeadings = {"銷退日期從", "銷退日期止"},
                                      .print = "poutbacc",
                                      .printCaption = "銷退資料轉帳傳票列印",
                                      .printScript = "poutbacc"};
    return finders;
}

const BatchFinders& receiptFinders()
{
    // Without captioned buttons the query window takes the default captions of okAndQuit().
    static const BatchFinders finders{.member = receiptMember(),
                                      .pickList = "seekcashi",
                                      .pickCaption = "應收沖帳轉帳資料查詢視窗",
                                      .seekView = views::cashiacc_sv,
                                      .resultList = "lookcashi",
                                      .resultCaption = "應收沖帳資料轉帳瀏覽視窗",
                                      .resultNames = false,
                                      .query = "ciacsfmt",
                                      .queryCaption = "應收沖帳資料轉帳查詢處理",
                                      .captionedButtons = false,
                                      .browse = "lookciacbrs",
                                      .browseCaption = "應收沖帳資料轉帳資料瀏覽",
                                      .rangeHeadings = {"收款日期從", "收款日期止"},
                                      .print = "pcashiacc",
                                      .printCaption = "應收沖帳轉帳傳票列印",
                                      .printScript = "paccfmt"};
    return finders;
}

const BatchFinders& purchaseFinders()
{
    // The range headings reach only the browse. The pick list and the result list use the fixed
    // headings in registerFinders(), which for this member read the same.
    static const BatchFinders finders{.member = purchaseMember(),
                                      .pickList = "seekipac",
                                      .pickCaption = "進貨轉帳資料查詢視窗",
                                      .seekView = views::inpacc_sv,
                                      .resultList = "lookipac",
                                      .resultCaption = "進貨資料轉帳瀏覽視窗",
                                      .resultNames = false,
                                      .query = "ipacsfmt",
                                      .queryCaption = "進貨資料轉帳查詢處理",
                                      .captionedButtons = true,
                                      .browse = "lookipacbrs",
                                      .browseCaption = "進貨資料轉帳資料瀏覽",
                                      .rangeHeadings = {"起始日", "終止日"},
                                      .print = "pinpacc",
                                      .printCaption = "進貨轉帳列印視窗",
                                      .printScript = "pcashoacc"};
    return finders;
}

const BatchFinders& purchaseReturnFinders()
{
    // The print script is shared with the sales and the receipt batches, so a change to that
    // script concerns all three.
    static const BatchFinders finders{.member = purchaseReturnMember(),
                                      .pickList = "seekibac",
                                      .pickCaption = "進退轉帳資料查詢視窗",
                                      .seekView = views::inpbacc_sv,
                                      .resultList = "lookibac",
                                      .resultCaption = "進貨退出資料轉帳瀏覽視窗",
                                      .resultNames = false,
                                      .query = "ibacsfmt",
                                      .queryCaption = "進貨退出資料轉帳查詢處理",
                                      .captionedButtons = false,
                                      .browse = "lookibacbrs",
                                      .browseCaption = "進退資料轉帳資料瀏覽",
                                      .rangeHeadings = {"起始日", "終止日"},
                                      .print = "pinpbacc",
                                      .printCaption = "進貨退出資料轉帳傳票列印",
                                      .printScript = "paccfmt"};
    return finders;
}

const BatchFinders& paymentFinders()
{
    // The print window and its script have the same name here, and purchaseFinders() refers to the
    // same script under a different window name.
    static const BatchFinders finders{.member = paymentMember(),
                                      .pickList = "seekcasho",
                                      .pickCaption = "應付沖帳轉帳資料查詢視窗",
                                      .seekView = views::cashoacc_sv,
                                      .resultList = "lookcasho",
                                      .resultCaption = "應付沖帳資料轉帳瀏覽視窗",
                                      .resultNames = false,
                                      .query = "coacsfmt",
                                      .queryCaption = "應付沖帳資料轉帳查詢處理",
                                      .captionedButtons = false,
                                      .browse = "lookcoacbrs",
                                      .browseCaption = "應付沖帳資料轉帳資料瀏覽",
                                      .rangeHeadings = {"起始日", "終止日"},
                                      .print = "pcashoacc",
                                      .printCaption = "應付轉帳列印視窗",
                                      .printScript = "pcashoacc"};
    return finders;
}

void registerBatchFinders()
{
    // A description has to be listed here for its windows to exist; a lookup or an open() by its
    // names depends on that. The list holds pointers because an initializer list cannot hold
    // references, and taking the addresses avoids copying the descriptions.
    for (const BatchFinders* finders : {&salesFinders(), &salesReturnFinders(), &receiptFinders(), &purchaseFinders(),
                                        &purchaseReturnFinders(), &paymentFinders()})
        registerFinders(*finders);
}

} // namespace zf::ledger::posting
