/*
 * Provides the window in which receipts are written off against sales and payments against
 * purchases. One class serves both; the two text constants near the end, with the WriteOffSide
 * each refers to, supply whatever differs. The header is edited in `master`, while settled
 * documents and returns live in two line cursors shown by two grids. A load fills those cursors
 * with open items, an allocation spreads the total over the settled lines, and nothing reaches the
 * database until saveRecord hands header and lines together to the settlement functions. Deleting
 * goes through the settlement as well.
 */
#include "accounts/windows.h"
#include "core/big5.h"
#include "framework/accessories/accessories.h"
#include "framework/record_number.h"
#include "master/lookups.h"
#include "master/shapes/row_page.h"
#include "schema/views.h"
#include "trade/rules/settlement.h"

namespace zf {
namespace {

/// What the receipt and the payment windows say and open differently.
struct WriteOffWindowTexts {
    // Held by reference, as the window holds these texts, so both must outlive every window opened
    // with them.
    const WriteOffSide& side;
    QString caption;
    bool modal;
    Lookup number;
    Lookup party;
    // The window opened by the button beside the party's code; the key it returns becomes the
    // code.
    QString partySearch;
    QString partySearchTip;
    /// Above the amounts.
    QString amountsCaption;
    QString cashCaption;
    QString prepayCaption;
    QString loadCaption;
    /// Whether a load whose question was answered No still takes both grids to their first lines.
    bool keptLinesGoToFirst;
    QString settledPage;
    /// Number, date, amount and balance.
    QStringList settledColumns;
    // Its key is also the field by which the grid looks up the date, amount and balance, so it
    // must be the number field of this side's documents.
    Lookup settledDocument;
    QString offsetPage;
    /// Number, date, the document returned against and its order.
    QStringList offsetColumns;
    // Its key likewise leads the returns grid to the date, the two document numbers and the
    // amount.
    Lookup offsetDocument;
    // The field behind the fourth caption of `offsetColumns`.
    TextField offsetOrder;
    // The page that editCheque opens on the current header.
    QString chequeDialog;
    QString chequeTip;
    QString query;
    QString browse;
    QString print;
    QString help;
};

// Control members are created by the default initialisers at the end of the class, before the
// constructor's body runs; the body then adds columns and pages to them and arranges the layout.
class WriteOffWindow : public RecordWindow {
public:
    WriteOffWindow(const Opening& opening, const WriteOffWindowTexts& texts)
        : RecordWindow(opening,
                       {.caption = texts.caption,
                        .mode = Mode::Browse,
                        .modal = texts.modal,
                        .placement = 2,
                        .maximisable = false},
                       texts.side.header),
          texts_(texts), side_(texts.side)
    {
        // A query left without a choice shows the first write-off; a browse left so stays where it was.
        queryWith(texts_.query, NoChoice::FirstUnlessCancelled);
        browseWith(texts_.browse, NoChoice::Stay);
        // Passes the number in the box, cut to ten in the same way as writeOffVoucher cuts it
        // before its lookup.
        onPrint([this] { open(texts_.print, {.key = big5::left(numberInput_.text(), 10)}); });
        addSettledColumns();
        addOffsetColumns();
        pages_.add(texts.settledPage, settledGrid_);
        pages_.add(texts.offsetPage, offsetGrid_);
        addHelpBar(texts.help);
        // header() and actions() create their controls as they are called, so the controls they
        // name can be found only from here on.
        setBody(Column{header(), Stretch{pages_}, actions()});
    }

private:
    template <class T>
    FieldOf<T> headerField(const FieldOf<T>& namesake) const
    {
        // Turns a field constant of one header table into the field of the same name in this
        // side's table. That is why `cashin` constants appear throughout, for payments too. The
        // template keeps the field's type.
        return (*side_.header.table)[namesake];
    }
    Input& field(const QString& name, const QString& caption, const Field& namesake)
    {
        return input(name, caption, {master, (*side_.header.table)[namesake]});
    }

    Piece header()
    {
        // Not a field of the write-off: the name is looked up from the party's code, so it follows
        // the code and cannot be typed.
        Input& partyName =
            input("getkey3", side_.party.word + "名稱",
                  {side_.party.name, [this] { return lookUp(side_.party.code, partyCode())[side_.party.name]; }, {}})
                .readOnly()
                .width(30);
        Button& search =
            button("scmdbtn2", ".....", [this] { searchParty(); }).tip(texts_.partySearchTip).whileEditing();
        Button& calendar = button("scmdbtn1", "", [this] { pickDate(); }).icon("calendar").tip("萬年曆").whileEditing();

        // Leaving any of these amounts recalculates the total, which is therefore read-only and
        // made without this helper.
        const auto amount = [this](const QString& name, const QString& caption,
                                   const DecimalField& namesake) -> Input& {
            return field(name, caption, namesake).mask(amountMask).onLeft([this] { sumAmounts(); });
        };
        // When foreign currencies are off, both inputs still exist and are just hidden; the record
        // keeps the currency and the rate of 1 that prepareNewRecord gives it.
        const bool currencies = settings().on(param::foreignCurrencies);
        // Both events may fire for one choice. The second call does no harm, as fillRate leaves a
        // rate other than zero alone.
        Input& currency = combo("curtype", "幣        別", {master, headerField(cashin::curtype)},
                                Choices::ofTable(currency::curtype, currency::exrate))
                              .onChecked([this] { fillRate(); })
                              .onLeft([this] { fillRate(); })
                              .visible(currencies);
        Input& rate = field("exrate", "匯率NT$", cashin::exrate).mask("99999.9999").visible(currencies);

        return Column{Group{Form{{numberInput_, date_, calendar},
                                 {Row{partyCode_, search}, Span{partyName, 2}},
                                 {field("getkey4", "帳款月份", cashin::monthsec), currency, rate},
                                 {Span{memo("remark", "備        註", {master, headerField(cashin::remark)}, 2), 5}}}},
                      Group{texts_.amountsCaption,
                            Form(3, {amount("getkey5", texts_.cashCaption, cashin::cashpay),
                                     amount("getkey6", "期票金額", cashin::checkpay),
                                     amount("getkey7", "折讓金額", cashin::dispay),
                                     amount("getkey8", texts_.prepayCaption, cashin::prepay),
                                     amount("getkey9", "退貨金額", cashin::backpay),
                                     field("getkey10", "沖帳總計", cashin::totpay).mask(amountMask).readOnly()})}};
    }

    void addSettledColumns()
    {
        const Table& lines = *side_.settled.table;
        // A line stores the document's number, its discount and the settled amount; date, document
        // amount and balance are fetched through this key for display.
        const Field key = texts_.settledDocument.key;
        const QStringList& captions = texts_.settledColumns;
        settledGrid_.column(captions[0], lines[cashtra::tradeno]).lookUp(texts_.settledDocument);
        settledGrid_.column(captions[1], CellSource::lookedUp(key, outp::tradedate));
        settledGrid_.column(captions[2], CellSource::lookedUp(key, outp::tamount)).mask(amountMask);
        // Shows the balance of the stored document, so it does not move while discounts and
        // settled amounts are being typed.
        settledGrid_.column(captions[3], [this](const Record& line) { return balanceOf(line[cashtra::tradeno]); })
            .mask(amountMask);
        settledGrid_.column("本筆折讓金額", lines[cashtra::tdis]).mask(amountMask);
        settledGrid_.column("沖帳總額(含折讓)", lines[cashtra::tpay]).mask(amountMask);
    }

    void addOffsetColumns()
    {
        const Table& lines = *side_.offset.table;
        const Field key = texts_.offsetDocument.key;
        const QStringList& captions = texts_.offsetColumns;
        offsetGrid_.column(captions[0], lines[cashtrb::tradeno]).lookUp(texts_.offsetDocument);
        offsetGrid_.column(captions[1], CellSource::lookedUp(key, outback::tradedate));
        offsetGrid_.column(captions[2], CellSource::lookedUp(key, outback::otradeno));
        offsetGrid_.column(captions[3], CellSource::lookedUp(key, texts_.offsetOrder));
        offsetGrid_.column("退貨金額", CellSource::lookedUp(key, outback::tamount)).mask(amountMask);
        // The tick that makes the return count as offset; rebuildOffsetMarks reads the same field
        // when it sets the returns' marks.
        offsetGrid_.checkColumn("是否沖帳", lines[cashtrb::cashmark]);
    }

    Piece actions()
    {
        Button& load = button("scmdbtn3", texts_.loadCaption, [this] { loadOpenItems(); })
                           .tip("按左鍵,可自動抓取未沖帳資料")
                           .key('G')
                           .whileEditing();
        // Offered for a new write-off alone, a limit that allocateTotal checks again for itself.
        Button& allocate = button("scmdbtn4", "自動沖帳", [this] { allocateTotal(); })
                               .tip("按左鍵,自動沖帳")
                               .key('T')
                               .enabledWhen([this] { return mode() == Mode::New; });
        // Not tied to editing, so cheques can also be opened while browsing; editCheque then
        // leaves the total alone.
        Button& cheque = button("scmdbtn5", "票據明細", [this] { editCheque(); }).tip(texts_.chequeTip).key('Q');
        return Row{load, allocate, cheque, Stretch{}};
    }

    QString partyCode() const { return master[side_.party.code]; }

    /// As stored, before the write-off on screen is saved.
    Decimal balanceOf(const QString& document) const
    {
        // A blank or unknown number gives zero instead of a balance worked out from an empty
        // record.
        const Record stored = lookUp(texts_.settledDocument.key, document);
        return stored.isStored() ? openAmount(stored) : Decimal(0);
    }

    void searchParty()
    {
        // A cancelled search or a blank key leaves the code as it was. The focus returns to the
        // code either way.
        const Outcome found = open(texts_.partySearch);
        if (found && !isBlank(found.key))
            master.set(side_.party.code, found.key);
        partyCode_.focus();
    }

    void pickDate()
    {
        if (const auto day = askDate(*this, master[cashin::datadate]))
            master.set(cashin::datadate, *day);
    }

    void fillRate()
    {
        // Only a rate of zero is filled in, so one that was typed or stored survives. The 1 of a
        // new record counts as filled too.
        if (master[cashin::exrate].isZero())
            master.set(cashin::exrate, lookUp(currency::curtype, master[cashin::curtype])[currency::exrate]);
    }

    // The total is always derived from the header's amounts, never typed, and is set again before
    // each save.
    void sumAmounts() { master.set(cashin::totpay, writeOffTotal(master.current())); }

    void editCheque()
    {
        openRowPage(*this, texts_.chequeDialog, master.current());
        // The page works on the current header, so the total is brought up to date afterwards.
        // While browsing, the record must not be changed.
        if (isEditing())
            sumAmounts();
    }

    void prepareNewRecord() override
    {
        // Without a home currency in the settings a new write-off starts in NTD. The rate is 1
        // because amounts in the home currency need no conversion.
        const QString home = settings().text(param::homeCurrency);
        master.set(cashin::curtype, isBlank(home) ? QString("NTD") : home).set(cashin::exrate, 1);
        number_.start();
    }

    void newRecord() override
    {
        pages_.turnTo(0);
        RecordWindow::newRecord();
        // The number then depends on the date, so the date is asked for first. This comes after
        // the base class has begun the record, so that its focus does not win.
        if (number_.numbering().followsDate())
            date_.focus();
    }

    // Loading and allocating change only the lines on screen.

    void loadOpenItems()
    {
        if (!isEditing())
            return;
        // A grid whose first line has no number counts as empty and is replaced without a
        // question.
        const bool hasLines = !settled_.empty() && !isBlank(settled_[0][cashtra::tradeno]);
        const bool loads = !hasLines || confirm("Y此沖帳單已有資料,是否刪除重新抓入");
        if (loads) {
            // Party, accounting month and currency of the header select the items, so these should
            // be filled in before loading.
            const OpenItems open = openItems(side_, partyCode(), master[cashin::monthsec], master[cashin::curtype]);
            // Only the numbers are set. The other document columns follow by lookup, while
            // discount and settled amount are left for allocateTotal or for typing. A load
            // replaces the returns as well as the settled documents.
            settled_.clear();
            for (const Record& document : open.documents)
                settled_.append().set(cashtra::tradeno, document[outp::tradeno]);
            offset_.clear();
            for (const Record& document : open.returns)
                offset_.append().set(cashtrb::tradeno, document[outp::tradeno]);
            pages_.turnTo(0);
        }
        // After a No the receipt window keeps its place in both grids, while the payment window
        // still goes to the first lines. After a load both windows do.
        if (loads || texts_.keptLinesGoToFirst) {
            settled_.moveTo(0);
            offset_.moveTo(0);
        }
        cash_().focus();
    }

    void allocateTotal()
    {
        // The balances used below are the stored ones. They do not yet include a new write-off,
        // but would already be reduced by the lines of a stored one, so allocating that again
        // would start from the wrong figures.
        if (mode() != Mode::New)
            return;
        // Hands over the discount and the total, with a function that tells the open balance of
        // each document.
        allocate(settled_, master[cashin::dispay], master[cashin::totpay],
                 [this](const QString& document) { return balanceOf(document); });
        pages_.turnTo(0);
    }

    // The name must remain the one header() gives the cash amount, and that control must remain an
    // Input: neither the lookup by name nor the cast is checked.
    Input& cash_() { return *static_cast<Input*>(findControl("getkey5")); }

    // Save and delete go through the settlement, which takes back what the stored write-off did.

    void saveRecord() override
    {
        // Stops before anything is changed when the number does not allow saving.
        if (!number_.maySave())
            return;
        focusPath().abandon();
        // A save can start while the cursor is still in an amount, before leaving it has updated
        // the total, so the total is recalculated before it is compared.
        sumAmounts();
        Decimal settledTotal;
        // Rounds line by line before adding. With two decimals, three lines of 33.333 give 99.99,
        // which differs from a total of 100 and raises the question below.
        for (const Record& line : settled_)
            settledTotal += line[cashtra::tpay].rounded(amountDecimals());
        // A difference is allowed: the user is asked and may save all the same.
        if (settledTotal != master[cashin::totpay] && !confirm("Y 沖帳總計不等於實際沖帳總額,是否繼續存檔"))
            return;
        WriteOff writeOff{master.current(), settled_, offset_};
        // Checked before the number is taken, so a refused write-off does not use one up.
        if (!belongsTogether(side_, writeOff))
            return void(msgbox(side_.otherParty));
        // Taking the number can change the header, so the header copied above is read again;
        // otherwise the write-off could be stored under the earlier number.
        number_.take();
        writeOff.header = master.current();

        // Read before storing, since the mode may no longer be New once the save has been
        // concluded.
        const bool wasNew = mode() == Mode::New;
        // Header and both sets of lines are written in one store, which is also told which tables
        // this side writes.
        concludeSave(store([&] { writeWriteOff(side_, completed(writeOff)); }, side_.written()), wasNew);
    }

    void deleteRecord() override
    {
        // With no record on screen the base class handles the request, and no question is asked
        // here.
        if (master.empty())
            return RecordWindow::deleteRecord();
        if (!confirm("Y確定刪除本筆資料"))
            return;
        // Runs as one transaction, so a failure leaves the write-off and the documents it settled
        // as they were.
        const bool erased = tryTransaction([this] { eraseWriteOff(side_, key()); }, side_.written());
        // Called for success and failure alike, with the outcome, before the user hears of a
        // failure.
        moveOnAfterDelete(erased);
        if (!erased) {
            msgbox("S存檔不成功,請重存!");
            tellFailureReason();
        }
    }

    // These two come first because the initialisers below read them, and members are initialised
    // in order of declaration. Moving them down would let `number_` and the inputs use unset
    // references.
    const WriteOffWindowTexts& texts_;
    const WriteOffSide& side_;
    // The number follows the date when the numbering says so.
    RecordNumber number_{*this,
                         {.kind = side_.numbering,
                          .key = headerField(cashin::cashino),
                          .date = headerField(cashin::datadate),
                          .blankNumber = "S 沖帳單號無法為空白,故不可存檔",
                          .missingDate = "X沖帳日期未輸入",
                          .emptyDate = RecordNumber::EmptyDate::MayBePassed}};
    // Made by `number_`, not by input(), so that number and date work with the numbering rules;
    // `number_` must therefore be declared above them.
    Input& numberInput_ = number_.field("沖帳序號", texts_.number.pickList);
    Input& date_ = number_.dateField("getkey1", "沖帳日期");
    Input& partyCode_ = input("fgetkey2", side_.party.word + "代號", {master, side_.party.code}).lookUp(texts_.party);
    // The cursors must precede the grids, which are built on them.
    Cursor& settled_ = addLines(side_.settled);
    Cursor& offset_ = addLines(side_.offset);
    Grid& settledGrid_ = grid("xbrowse1", settled_).rows(8);
    Grid& offsetGrid_ = grid("xbrowse2", offset_).rows(8);
    Pages& pages_ = pages("stdpage1");
};

// The order of `settledColumns` and `offsetColumns` matters: addSettledColumns and
// addOffsetColumns pick the captions by position and attach a fixed field to each.
const WriteOffWindowTexts receiptWindow{.side = receipts(),
                                        .caption = "銷貨應收沖帳管理系統",
                                        .modal = true,
                                        .number = {cashin::cashino, "seekcashin"},
                                        .party = lookups::customer,
                                        .partySearch = "outpcsfmt",
                                        .partySearchTip = "客戶資料查詢",
                                        .amountsCaption = "本次收款",
                                        .cashCaption = "本次收現",
                                        .prepayCaption = "預收金額",
                                        .loadCaption = "代入未沖",
                                        .keptLinesGoToFirst = false,
                                        .settledPage = "銷貨沖帳明細",
                                        .settledColumns = {"銷貨單號", "銷貨日期", "銷貨金額", "目前未收額"},
                                        .settledDocument = {outp::tradeno, "seekoutp"},
                                        .offsetPage = "退貨沖帳明細",
                                        .offsetColumns = {"退貨單號", "退貨日期", "出貨單號", "訂單單號"},
                                        .offsetDocument = {outback::tradeno, "seekoutpback"},
                                        .offsetOrder = outback::salcno,
                                        .chequeDialog = "cashckin",
                                        .chequeTip = "應收票據輸入視窗",
                                        .query = "cashinsfmt",
                                        .browse = "lookcashibrs",
                                        .print = "pcashin",
                                        .help = "CH15"};

// Differs from receipts in behaviour as well as words: the window is not modal, and refusing a
// reload still moves both grids to their first lines.
const WriteOffWindowTexts paymentWindow{.side = payments(),
                                        .caption = "進貨應付沖帳管理系統",
                                        .modal = false,
                                        .number = {cashout::cashino, "seekcashout"},
                                        .party = lookups::supplier,
                                        .partySearch = "supssfmt",
                                        .partySearchTip = "廠商資料查詢視窗",
                                        .amountsCaption = "本次付款",
                                        .cashCaption = "本次付現",
                                        .prepayCaption = "預付金額",
                                        .loadCaption = "代入帳款",
                                        .keptLinesGoToFirst = true,
                                        .settledPage = "進貨沖帳明細",
                                        .settledColumns = {"進貨單號", "進貨日期", "進貨金額", "目前未付額"},
                                        .settledDocument = {inp::tradeno, "seekinp"},
                                        .offsetPage = "進退沖帳明細",
                                        .offsetColumns = {"退貨單號", "退貨日期", "進貨單號", "採購單號"},
                                        .offsetDocument = {inpback::tradeno, "seekibp"},
                                        .offsetOrder = inpback::pono,
                                        .chequeDialog = "cashckot",
                                        .chequeTip = "應付票據輸入視窗",
                                        .query = "cashoutsfmt",
                                        .browse = "lookcashobrs",
                                        .print = "pcashout",
                                        .help = "CH19"};

} // namespace

void accounts::registerWriteOffWindows()
{
    // Passed by reference wrapper because the window keeps a reference; the constants last as long
    // as the program, whereas a temporary copy might not.
    registerDescribed<WriteOffWindow>("cashin", std::cref(receiptWindow));
    registerDescribed<WriteOffWindow>("cashout", std::cref(paymentWindow));
}

} // namespace zf
