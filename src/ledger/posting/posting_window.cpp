/*
 * Runs six kinds of posting batch through one window class, each kind described by a
 * PostingWindowKind. Documents are loaded and ticked in the first grid, voucher lines are built
 * into the second, and a save checks the build, numbers the batch and stores it. The posting
 * functions do this work on a Batch that the window puts together for each call from the header
 * record, both cursors and the build's record. The order load, tick, build, save matters, because
 * a save refuses a batch whose build is no longer current.
 */
#include "core/big5.h"
#include "core/mask.h"
#include "framework/controls/button.h"
#include "framework/record_window.h"
#include "ledger/lookups.h"
#include "ledger/posting/batch_finders.h"
#include "ledger/posting/posting.h"
#include "ledger/posting/windows.h"
#include "ledger/vouchers/voucher.h"
#include "master/lookups.h"
#include "master/shapes/row_fields.h"
#include "schema/views.h"
#include "services/look_up.h"
#include "services/messages.h"
#include "services/settings/settings.h"

namespace zf::ledger::posting {
namespace {

namespace head = outpacc;
namespace row = outpacc1;
namespace line = outpacc2;

/// The documents' amounts and the totals, in the firm's amount decimals and without commas; the voucher lines keep
/// the ledger's mask.
QString amountMask()
{
    // The decimals are read from the settings when this is called. The window asks while it is
    // being constructed, so an open window keeps the masks it started with.
    return digitMask(14, settings().digit(param::amountDecimals));
}

/// What a column of the document page shows.
enum class Cell { Number, Plain, PartyName, Amount, Tax, Tick };

// `field` counts only for Plain, Amount and Tax. Number and PartyName take their fields from the
// member, and Tick is bound to tranmark, so those three are listed without one.
struct DocumentColumn {
    QString caption;
    Cell cell;
    Field field = {};
};

/// How one member looks in the one posting window.
struct PostingWindowKind {
    // Held by reference, so the finders must live as long as the description does.
    const BatchFinders& finders;
    View header;
    View documents;
    View lines;
    Lookup document;
    QString pageCaption;
    QString loadCaption;
    QString dateCaption;
    // Shown in this order. The list must hold a Number column: addDocumentColumns sets
    // numberColumn_ from it, and loadDocuments dereferences that pointer.
    std::vector<DocumentColumn> documentColumns;
    // The choices offered for trantype. The first two read the same in all six kinds; the third
    // names the customer or the supplier, and for receipts and payments the account month as well.
    QStringList groupings;
    QString helpTopic;
    bool maximisable = true;
    /// The load and build buttons stay disabled from the first save on, even when it is refused.
    bool saveLocksActions = false;
    /// The voucher page's totals in the firm's amount mask rather than the ledger's.
    bool amountMaskedTotals = false;
    /// The voucher lines can be inserted, deleted and copied; an inserted line belongs where it stands.
    bool lineButtons = false;
};

/// A posting batch: documents loaded and ticked, voucher lines built from a template, then saved as vouchers.
class PostingWindow : public RecordWindow {
public:
    // `kind` is kept by reference and read again by later clicks and saves, so it must outlive the
    // window; the descriptions below are statics for that reason.
    PostingWindow(const Opening& opening, const PostingWindowKind& kind)
        : RecordWindow(opening,
                       {.caption = kind.finders.member.caption, .mode = Mode::Browse, .maximisable = kind.maximisable},
                       kind.header),
          kind_(kind), documents_(addLines(kind.documents)), lines_(addLines(kind.lines)),
          documentGrid_(grid("xbrowse1", documents_).rows(10)), lineGrid_(grid("xbrowse2", lines_).rows(10))
    {
        // A saved batch is never edited.
        toolbar[buttonName(Command::Edit)].withdraw();
        toolbar[buttonName(Command::Adjust)].withdraw();
        queryWith(kind.finders.query, NoChoice::FirstUnlessCancelled);
        browseWith(kind.finders.browse, NoChoice::Stay);
        printWith(kind.finders.print);
        const Member& member = kind.finders.member;
        Input& number = input("fgetkey1", "轉帳單號", {master, head::tranno}).readOnly();
        Input& date = input("getkey1", "轉帳日期", {master, head::datadate});
        // Kept for mend, which sends the clerk back to this field when a refusal concerns the
        // transfer date.
        transferDate_ = &date;
        Input& party =
            input("getkey2", member.parties->codeCaption(), {master, member.party}).lookUp(member.parties->lookup);
        // The name is no field of the header: it is looked up through the party code of the
        // current record, so there is nothing to type or store here.
        Input& partyName =
            input("getkey3", member.parties->nameCaption(), [this] {
                return lookUp(kind_.finders.member.parties->party.code,
                              master.current()[kind_.finders.member.party])[kind_.finders.member.parties->party.name];
            }).readOnly();
        Input& from = input("getkey4", kind.dateCaption, {master, head::bdate});
        Input& to = input("getkey5", "至", {master, head::edate});
        std::vector<Pieces> criteria{
            {number, withCalendarButton(date)}, {party, partyName}, {withCalendarButton(from), withCalendarButton(to)}};
        // Only a member that has a month field gets this fourth row; the first three rows are
        // common to all.
        if (member.month)
            criteria.push_back({input("getmonth", "帳款月份", {master, *member.month})});
        Button& load = button("cmdload", kind.loadCaption, [this] { loadDocuments(); }).whileEditing();
        load.enabledWhen([this] { return actionsOpen(); });

        addDocumentColumns();
        // The handler must write `posting::tickAll`, because this local button hides the function
        // of the same name.
        Button& tickAll = button("cmdall", "",
                                 [this] {
                                     posting::tickAll(kind_.finders.member, batch());
                                     documents_.moveTo(0);
                                 })
                              .icon("ok")
                              .tip("整批選擇")
                              .whileEditing();
        // Looser than the rule for load and build: documents can still be ticked in a new batch
        // after a save has locked those two.
        tickAll.enabledWhen([this] { return mode() == Mode::New; });
        const QString amounts = amountMask();
        Pieces tickedTotals{tickAll, Stretch{}};
        // getkey1 to getkey5 are taken above, so numbering goes on from 6. With three ticked
        // totals these become getkey6 to getkey8, the template getkey9, the grouping getkey10, and
        // debit and credit getkey11 and getkey12. Another total shifts all the names after it.
        int named = 6;
        for (const auto& [amount, total] : member.tickedTotals) {
            // Only the first total carries the caption; the others stand beside it without one.
            const QString caption = named == 6 ? "合計:" : "";
            tickedTotals.emplace_back(
                input(QString("getkey%1").arg(named++), caption, {master, total}).mask(amounts).readOnly());
        }

        addLineColumns();
        Input& modelno = input(QString("getkey%1").arg(named++), "分錄代號", {master, head::modelno})
                             .lookUp({model::modelno, "seekmodel"});
        Input& grouping =
            options(QString("getkey%1").arg(named++), "傳票產生", kind.groupings, {master, head::trantype});
        Button& build = button("cmdbuild", "產生傳票", [this] { buildLines(); }).whileEditing();
        build.enabledWhen([this] { return actionsOpen(); });
        const QString totals = kind.amountMaskedTotals ? amounts : ledgerMask();
        Input& debit =
            input(QString("getkey%1").arg(named++), "合計:", {master, head::tpricea}).mask(totals).readOnly();
        Input& credit = input(QString("getkey%1").arg(named++), "", {master, head::tpriceb}).mask(totals).readOnly();

        // The order of the two pages matters: mend turns to page 1 and expects the voucher lines
        // there.
        pages_.add(kind.pageCaption, Column{Stretch{documentGrid_}, Row(tickedTotals)});
        pages_.add("傳票明細",
                   Column{Row{modelno, grouping, build, Stretch{}}, Stretch{lineGrid_}, Row{Stretch{}, debit, credit}});
        addHelpBar(kind.helpTopic);
        setBody(Column{Group{Form(criteria)}, Row{load, Stretch{}}, Stretch{pages_}});
    }

protected:
    // Clears what the previous batch left in the window. Without the reset of built_, the record
    // of an earlier build would be compared with the new batch, and a lock set by an earlier save
    // would keep load and build shut.
    void prepareNewRecord() override
    {
        startBatch(kind_.finders.member, master.current());
        built_ = {};
        actionsLocked_ = false;
    }

    // Goes through three gates: the build must be current, numbering must succeed, and only then
    // is anything stored. The first two return early with a message, leaving the batch on screen
    // to be corrected and saved again.
    void saveRecord() override
    {
        focusPath().abandon();
        // The user is told to build again, so the buttons that do it open even after a refused save.
        if (!buildIsCurrent(kind_.finders.member, batch())) {
            actionsLocked_ = false;
            msgbox(staleBuild);
            return;
        }
        // Set before numbering, so that a refusal further down finds the lock already in place.
        // For kinds without saveLocksActions this assignment opens the buttons instead.
        actionsLocked_ = kind_.saveLocksActions;
        const Member& member = kind_.finders.member;
        // Declared outside the try because storeBatch needs it afterwards. Each handler returns,
        // so it holds a value by the time it is dereferenced.
        std::optional<NumberedBatch> numbered;
        try {
            numbered = numberBatch(member, batch());
        } catch (const Undated& undated) {
            // Dating the lines again may take a new build, and a document mended since, a new load.
            actionsLocked_ = false;
            // An Undated is mended like any other Refused, so its handler has to stand before the
            // general one; behind it, the lock would not be lifted.
            return mend(undated);
        } catch (const Refused& refused) {
            return mend(refused);
        } catch (const Error& error) {
            // Such an error names no place to mend, so it is only told and the focus is not moved.
            msgbox(error.message());
            return;
        }
        // The fixed `true` says that the record was new, where the template window passes wasNew:
        // with editing withdrawn, a save here comes from a new batch.
        concludeSave(store([&] { storeBatch(member, batch(), *numbered); }, writtenBy(member)), true);
    }

    void recordShown() override
    {
        documents_.moveTo(0);
        lines_.moveTo(0);
    }

private:
    // Put together anew for each call, so callers need not keep a Batch in step with the window's
    // record, cursors and build.
    Batch batch() { return {master.current(), documents_, lines_, built_}; }
    // Shared by the load and build buttons. A saved batch being browsed fails the first test, a
    // locked new one the second.
    bool actionsOpen() const { return mode() == Mode::New && !actionsLocked_; }

    // Turns the kind's column list into grid columns. The cell type decides the mask, whether the
    // column can be typed in, and which handlers hang on it.
    void addDocumentColumns()
    {
        const Member& member = kind_.finders.member;
        const QString amounts = amountMask();
        for (const DocumentColumn& column : kind_.documentColumns) {
            switch (column.cell) {
            case Cell::Number: {
                Input& number = documentGrid_.column(column.caption, member.number).lookUp(kind_.document);
                // Kept so that loadDocuments can put the focus into this column.
                numberColumn_ = &number;
                number.enabledWhen([this] { return mode() == Mode::New; });
                // `number` is itself a reference, so the handler reaches the grid's own Input and
                // not a local that ends with this function.
                number.onLeft([this, &number] {
                    // A saved batch must not change, and an empty list still shows a blank row
                    // that has no document behind it.
                    if (mode() != Mode::New || documents_.empty())
                        return;
                    // An empty text means that the number was accepted. The totals are added up
                    // again in either case, since the row's amounts may have changed.
                    if (const QString refused =
                            typeDocument(kind_.finders.member, batch(), documents_.position(), number.text());
                        !refused.isEmpty())
                        msgbox(refused);
                    totalTicked(kind_.finders.member, batch());
                });
                break;
            }
            case Cell::Plain: documentGrid_.column(column.caption, column.field).readOnly(); break;
            case Cell::PartyName:
                documentGrid_
                    .column(column.caption,
                            [&member](const Record& document) {
                                return lookUp(member.parties->party.code,
                                              document[member.party])[member.parties->party.name];
                            })
                    .width(12);
                break;
            case Cell::Amount: documentGrid_.column(column.caption, column.field).mask(amounts).readOnly(); break;
            // Ten digits without decimals, whatever the firm's amount decimals are.
            case Cell::Tax: documentGrid_.column(column.caption, column.field).mask("9999999999").readOnly(); break;
            case Cell::Tick:
                // All six kinds tick the same field definition, so each documents view has to
                // offer tranmark. Every change of a tick adds up the totals again.
                documentGrid_.checkColumn(column.caption, row::tranmark).onChecked([this] {
                    totalTicked(kind_.finders.member, batch());
                });
                break;
            }
        }
        // Rows come from loading and not from typing below the last one, so the grid neither
        // appends nor shows its buttons.
        documentGrid_.withoutAppending().withBlankRowWhenEmpty().withoutButtons();
    }

    // Lays out the voucher lines and, for a kind with lineButtons, the handlers that keep an
    // inserted line in its voucher and the totals in step.
    void addLineColumns()
    {
        lineGrid_.column("傳票編號", line::accno).readOnly();
        // Left editable, unlike the voucher number, and kept because mend leads the clerk here
        // when a line's date is refused.
        lineDate_ = &lineGrid_.column("傳票日期", line::accdate);
        lineGrid_.column("項次", line::line_no);
        lineGrid_.column("科目代號", line::itemno).mask("9999-XXX").lookUp(lookups::account).width(9);
        lineGrid_
            .column("科目名稱",
                    [](const Record& voucherLine) {
                        return lookUp(items::itemno, voucherLine[line::itemno])[items::itemname];
                    })
            .width(12);
        memoColumn_ = &lineGrid_.column("摘     要", line::memo).width(24);
        // Debit and credit differ only in caption and field. Leaving either cell adds up both
        // totals again.
        for (const auto& [caption, side] : {std::pair{"借方金額", line::pricea}, {"貸方金額", line::priceb}})
            lineGrid_.column(caption, side).mask(ledgerMask()).onLeft([this] { totalLines(batch()); });
        lineGrid_.withoutAppending().withBlankRowWhenEmpty();
        // Returns early: without buttons no line can be inserted or deleted, so the two handlers
        // below are not needed.
        if (!kind_.lineButtons) {
            lineGrid_.withoutButtons();
            return;
        }
        // An inserted line belongs to the voucher of the line it follows, or a save would make it one of its own.
        lineGrid_.onNewRow([this](Record& added) {
            const int at = lines_.position();
            if (at <= 0)
                return;
            const Record& before = lines_[at - 1];
            const Member& member = kind_.finders.member;
            // Copies what ties a line to its voucher: document number, party, date and titleno,
            // and below the month where there is one. Account, memo and amounts are left for the
            // clerk.
            added.set(member.number, before[member.number])
                .set(member.party, before[member.party])
                .set(line::accdate, before[line::accdate])
                .set(line::titleno, before[line::titleno]);
            if (member.month)
                added.set(*member.month, before[*member.month]);
        });
        // Inserting, deleting or copying a line changes the sums without any amount cell being
        // left, so the totals need this second trigger.
        lineGrid_.onRowsChanged([this] { totalLines(batch()); });
    }

    /// Tells the refusal and leaves the clerk where it is mended.
    void mend(const Refused& refused)
    {
        msgbox(refused.message());
        switch (refused.mend) {
        case Refused::Mend::TransferDate: return focusPath().moveTo(*transferDate_);
        // The page is turned first so that the cell to be focused is on the page in view.
        // `refused.line` is the row in the lines grid.
        case Refused::Mend::LineDate: pages_.turnTo(1); return lineGrid_.focusCell(refused.line, *lineDate_);
        // This refusal points to no single line, so the focus goes to the first cell of the first
        // one.
        case Refused::Mend::Lines: pages_.turnTo(1); return lineGrid_.focusCell(0, *lineGrid_.columns().front());
        }
    }

    // The focus is settled first, then the documents are fetched for the criteria in the header
    // and the list is shown from its top.
    void loadDocuments()
    {
        focusPath().abandon();
        // The qualifier is needed: the member of the same name hides the function that does the
        // work.
        posting::loadDocuments(kind_.finders.member, batch());
        documents_.moveTo(0);
        // An empty result leaves no row to focus, so the focus stays where it is.
        if (!documents_.empty())
            documentGrid_.focusCell(0, *numberColumn_);
    }

    // Follows the same steps as loadDocuments, but fills the voucher lines. built_ goes along in
    // the batch, and saveRecord hands it to buildIsCurrent later.
    void buildLines()
    {
        focusPath().abandon();
        posting::buildLines(kind_.finders.member, batch());
        lines_.moveTo(0);
        // So that the memos can be mended at once.
        if (!lines_.empty())
            lineGrid_.focusCell(0, *memoColumn_);
    }

    const PostingWindowKind& kind_;
    // The cursors must stay declared before the grids. Members are initialised in the order of
    // declaration, and each grid is made from its cursor.
    Cursor& documents_;
    Cursor& lines_;
    Grid& documentGrid_;
    Grid& lineGrid_;
    Pages& pages_ = pages("stdpage1");
    // These four pointers are null only until the constructor has laid out the fields and columns;
    // mend and the two button actions dereference them without a test.
    Input* transferDate_ = nullptr;
    Input* numberColumn_ = nullptr;
    Input* lineDate_ = nullptr;
    Input* memoColumn_ = nullptr;
    // Links a build to the later save: buildLines and buildIsCurrent both receive it through
    // batch(), and a new record resets it.
    Built built_;
    // Set from saveLocksActions by each save that gets past the build check. A stale build, an
    // Undated refusal or a new record clears it.
    bool actionsLocked_ = false;
};

/// The columns of a page of documents: sales and purchases, and their returns.
std::vector<DocumentColumn> documentColumns(const QString& number, const QString& date, const QString& party,
                                            const QString& total)
{
    // Only four captions vary between the kinds; the fields are those of outpacc1 for sales,
    // purchases and both returns, so their views must share these field names.
    return {{number, Cell::Number},
            {date, Cell::Plain, row::tradedate},
            {party, Cell::PartyName},
            {"稅別", Cell::Plain, row::taxmark},
            {"未稅金額", Cell::Amount, row::amount},
            {"稅 金", Cell::Tax, row::tax},
            {total, Cell::Amount, row::tamount},
            {"選取", Cell::Tick},
            {"傳票編號", Cell::Plain, row::accno},
            {"幣別", Cell::Plain, row::curtype}};
}

/// The columns of a page of receipts or payments.
std::vector<DocumentColumn> writeOffColumns(const QString& party)
{
    namespace paid = cashiac1;
    // Receipts and payments both use the fields of cashiac1. Cash, bills and allowance each have a
    // column before the total, and there is no tax column.
    return {{"沖帳序號", Cell::Number},
            {"沖帳日期", Cell::Plain, paid::datadate},
            {party, Cell::PartyName},
            {"月份", Cell::Plain, paid::monthsec},
            {"現  金", Cell::Amount, paid::cashpay},
            {"期  票", Cell::Amount, paid::checkpay},
            {"折  讓", Cell::Amount, paid::dispay},
            {"沖帳總額", Cell::Amount, paid::totpay},
            {"選取", Cell::Tick},
            {"傳票編號", Cell::Plain, paid::accno},
            {"幣別", Cell::Plain, paid::curtype}};
}

// Made on first use: a member copies lists that statics of another file hold, which need not be made yet while
// this file's statics are.
const PostingWindowKind& salesPosting()
{
    // The only kind whose voucher totals keep the ledger's mask. Load and build stay open after a
    // refused save.
    static const PostingWindowKind kind{
        .finders = salesFinders(),
        .header = views::outpacc_v,
        .documents = views::outpacc1_v,
        .lines = views::outpacc2_v,
        .document = {outp::tradeno, "seekoutp"},
        .pageCaption = "銷貨明細",
        .loadCaption = "讀入銷貨資料",
        .dateCaption = "銷貨日期: 從",
        .documentColumns = documentColumns("銷貨單號", "銷貨日期", "客 戶", "銷貨總額"),
        .groupings = {"依單據別", "合併所有", "合併客戶"},
        .helpTopic = "CH33",
    };
    return kind;
}

const PostingWindowKind& salesReturnPosting()
{
    // Unlike sales, a refused save shuts load and build, except when the build is stale or a date
    // is missing.
    static const PostingWindowKind kind{
        .finders = salesReturnFinders(),
        .header = views::outbacc_v,
        .documents = views::outbacc1_v,
        .lines = views::outbacc2_v,
        .document = {outback::tradeno, "seekoutpback"},
        .pageCaption = "銷退明細",
        .loadCaption = "讀入退貨資料",
        .dateCaption = "銷退日期: 從",
        .documentColumns = documentColumns("銷退單號", "銷退日期", "客 戶", "銷退總額"),
        .groupings = {"依單據別", "合併所有", "合併客戶"},
        .helpTopic = "CH14",
        .maximisable = false,
        .saveLocksActions = true,
        .amountMaskedTotals = true,
    };
    return kind;
}

const PostingWindowKind& receiptPosting()
{
    // Leaves load and build open after a refused save, as sales does, but shows the voucher totals
    // in the amount mask.
    static const PostingWindowKind kind{
        .finders = receiptFinders(),
        .header = views::cashiacc_v,
        .documents = views::cashiac1_v,
        .lines = views::cashiac2_v,
        .document = {cashin::cashino, "seekcashin"},
        .pageCaption = "收款明細",
        .loadCaption = "讀入沖帳資料",
        .dateCaption = "收款日期: 從",
        .documentColumns = writeOffColumns("客 戶"),
        .groupings = {"依單據別", "合併所有", "合併客戶+帳款月份"},
        .helpTopic = "CH35",
        .maximisable = false,
        .amountMaskedTotals = true,
    };
    return kind;
}

const PostingWindowKind& purchasePosting()
{
    // The only kind with lineButtons, and so the only one where the handlers for inserted lines
    // and changed rows are set.
    static const PostingWindowKind kind{
        .finders = purchaseFinders(),
        .header = views::inpacc_v,
        .documents = views::inpacc1_v,
        .lines = views::inpacc2_v,
        .document = {inp::tradeno, "seekinp"},
        .pageCaption = "進貨明細",
        .loadCaption = "讀入資料",
        .dateCaption = "進貨日期: 從",
        .documentColumns = documentColumns("進貨單號", "進貨日期", "廠 商", "進貨總額"),
        .groupings = {"依單據別", "合併所有", "合併廠商"},
        .helpTopic = "CH36",
        .saveLocksActions = true,
        .amountMaskedTotals = true,
        .lineButtons = true,
    };
    return kind;
}

const PostingWindowKind& purchaseReturnPosting()
{
    // Shares the column layout and the save lock with purchases, but its voucher lines cannot be
    // inserted or deleted.
    static const PostingWindowKind kind{
        .finders = purchaseReturnFinders(),
        .header = views::inpbacc_v,
        .documents = views::inpbacc1_v,
        .lines = views::inpbacc2_v,
        .document = {inpback::tradeno, "seekibp"},
        .pageCaption = "進退明細",
        .loadCaption = "讀入退貨資料",
        .dateCaption = "進退日期: 從",
        .documentColumns = documentColumns("進退單號", "進退日期", "廠 商", "進退總額"),
        .groupings = {"依單據別", "合併所有", "合併廠商"},
        .helpTopic = "CH37",
        .saveLocksActions = true,
        .amountMaskedTotals = true,
    };
    return kind;
}

const PostingWindowKind& paymentPosting()
{
    // Shares its columns with receipts, with the supplier in place of the customer, but locks load
    // and build on saving and can be maximised.
    static const PostingWindowKind kind{
        .finders = paymentFinders(),
        .header = views::cashoacc_v,
        .documents = views::cashoac1_v,
        .lines = views::cashoac2_v,
        .document = {cashout::cashino, "seekcashout"},
        .pageCaption = "付款明細",
        .loadCaption = "讀入資料",
        .dateCaption = "付款日期: 從",
        .documentColumns = writeOffColumns("廠 商"),
        .groupings = {"依單據別", "合併所有", "合併廠商+帳款月份"},
        .helpTopic = "CH38",
        .saveLocksActions = true,
        .amountMaskedTotals = true,
    };
    return kind;
}

} // namespace

void registerPostingWindows()
{
    // Calling the kind functions here makes all six descriptions, so this must run after the
    // statics of other files are ready, not from a static initialiser.
    registerDescribed<PostingWindow>("outpacc", salesPosting());
    registerDescribed<PostingWindow>("outbacc", salesReturnPosting());
    registerDescribed<PostingWindow>("cashiacc", receiptPosting());
    registerDescribed<PostingWindow>("inpacc", purchasePosting());
    registerDescribed<PostingWindow>("inpbacc", purchaseReturnPosting());
    registerDescribed<PostingWindow>("cashoacc", paymentPosting());
}

} // namespace zf::ledger::posting
