#include "core/big5.h"
#include "core/mask.h"
#include "framework/controls/button.h"
#include "framework/record_window.h"
#include "ledger/lookups.h"
#include "ledger/posting/posting.h"
#include "ledger/posting/windows.h"
#include "ledger/vouchers/voucher.h"
#include "master/lookups.h"
#include "schema/views.h"
#include "services/look_up.h"
#include "services/messages.h"
#include "services/settings/settings.h"

namespace zf::ledger::posting {
namespace {

namespace head = outpacc;
namespace row = outpacc1;
namespace line = outpacc2;

/// How one member looks in the one posting window.
struct PostingWindowKind {
    const Member& member;
    View header;
    View documents;
    View lines;
    Lookup party;
    Lookup document;
    QString pageCaption;
    QString loadCaption;
    QString dateCaption;
    QStringList documentColumns;
    QStringList groupings;
    QString helpTopic;
    bool maximisable = true;
    /// The load and build buttons stay disabled from the first save on, even when it is refused.
    bool saveLocksActions = false;
    /// The voucher page's totals in the firm's amount mask rather than the ledger's.
    bool amountMaskedTotals = false;
};

/// A posting batch: documents loaded and ticked, voucher lines built from a template, then saved as vouchers.
class PostingWindow : public RecordWindow {
public:
    PostingWindow(const Opening& opening, const PostingWindowKind& kind)
        : RecordWindow(opening, {.caption = kind.member.caption, .mode = Mode::Browse, .maximisable = kind.maximisable},
                       kind.header),
          kind_(kind), documents_(addLines(kind.documents)), lines_(addLines(kind.lines)),
          documentGrid_(grid("xbrowse1", documents_).rows(10)), lineGrid_(grid("xbrowse2", lines_).rows(10))
    {
        toolbar[buttonName(Command::Edit)].withdraw();
        const Member& member = kind.member;
        Input& number = input("fgetkey1", "轉帳單號", {master, head::tranno}).readOnly();
        Input& date = input("getkey1", "轉帳日期", {master, head::datadate});
        Input& party = input("getkey2", "客戶代號", {master, member.party}).lookUp(kind.party);
        Input& partyName = input("getkey3", "客戶名稱", [this] {
                               return lookUp(kind_.member.parties->key,
                                             master.current()[kind_.member.party])[kind_.member.parties->name];
                           }).readOnly();
        Input& from = input("getkey4", kind.dateCaption, {master, head::bdate});
        Input& to = input("getkey5", "至", {master, head::edate});
        Button& load = button("cmdload", kind.loadCaption, [this] { loadDocuments(); }).whileEditing();
        load.enabledWhen([this] { return actionsOpen(); });

        addDocumentColumns();
        Button& tickAll = button("cmdall", "",
                                 [this] {
                                     posting::tickAll(batch());
                                     documents_.moveTo(0);
                                 })
                              .icon("ok")
                              .tip("整批選擇")
                              .whileEditing();
        tickAll.enabledWhen([this] { return mode() == Mode::New; });
        const QString amounts = groupedMask(14, settings().digit(param::amountDecimals));
        Input& amount = input("getkey6", "合計:", {master, head::amountt}).mask(amounts).readOnly();
        Input& tax = input("getkey7", "", {master, head::taxt}).mask(amounts).readOnly();
        Input& total = input("getkey8", "", {master, head::tamountt}).mask(amounts).readOnly();

        addLineColumns();
        Input& modelno = input("getkey9", "分錄代號", {master, head::modelno}).lookUp({model::modelno, "seekmodel"});
        Input& grouping = options("getkey10", "傳票產生", kind.groupings, {master, head::trantype});
        Button& build = button("cmdbuild", "產生傳票", [this] { buildLines(); }).whileEditing();
        build.enabledWhen([this] { return actionsOpen(); });
        const QString totals = kind.amountMaskedTotals ? amounts : ledgerMask();
        Input& debit = input("getkey11", "合計:", {master, head::tpricea}).mask(totals).readOnly();
        Input& credit = input("getkey12", "", {master, head::tpriceb}).mask(totals).readOnly();

        pages_.add(kind.pageCaption, Column{Stretch{documentGrid_}, Row{tickAll, Stretch{}, amount, tax, total}});
        pages_.add("傳票明細",
                   Column{Row{modelno, grouping, build, Stretch{}}, Stretch{lineGrid_}, Row{Stretch{}, debit, credit}});
        addHelpBar(kind.helpTopic);
        setBody(
            Column{Group{Form{{number, date}, {party, partyName}, {from, to}}}, Row{load, Stretch{}}, Stretch{pages_}});
    }

protected:
    void prepareNewRecord() override
    {
        startBatch(kind_.member, master.current());
        built_ = {};
        actionsLocked_ = false;
    }

    void saveRecord() override
    {
        focusPath().abandon();
        if (!buildIsCurrent(batch())) {
            msgbox(staleBuild);
            return;
        }
        actionsLocked_ = kind_.saveLocksActions;
        QString saved;
        try {
            saved = saveBatch(kind_.member, batch());
        } catch (const Error& error) {
            msgbox(error.message());
            if (error.message() == notSaved)
                discardEntry();
            return;
        }
        discardEntry();
        showRecord(saved);
        if (confirm("Y存檔完成,是否繼續"))
            newRecord();
    }

    void recordShown() override
    {
        documents_.moveTo(0);
        lines_.moveTo(0);
    }

private:
    Batch batch() { return {master.current(), documents_, lines_, built_}; }
    bool actionsOpen() const { return mode() == Mode::New && !actionsLocked_; }

    void addDocumentColumns()
    {
        const Member& member = kind_.member;
        const QStringList& captions = kind_.documentColumns;
        const QString amounts = groupedMask(14, settings().digit(param::amountDecimals));
        Input& number = documentGrid_.column(captions[0], row::tradeno).lookUp(kind_.document);
        number.enabledWhen([this] { return mode() == Mode::New; });
        number.onLeft([this, &number] {
            if (mode() != Mode::New || documents_.empty())
                return;
            if (const QString refused = typeDocument(kind_.member, batch(), documents_.position(), number.text());
                !refused.isEmpty())
                msgbox(refused);
            totalTicked(batch());
        });
        documentGrid_.column(captions[1], row::tradedate).readOnly();
        documentGrid_
            .column(captions[2],
                    [&member](const Record& document) {
                        return lookUp(member.parties->key, document[member.party])[member.parties->name];
                    })
            .width(12);
        documentGrid_.column(captions[3], row::taxmark).readOnly();
        documentGrid_.column(captions[4], row::amount).mask(amounts).readOnly();
        documentGrid_.column(captions[5], row::tax).mask("9999999999").readOnly();
        documentGrid_.column(captions[6], row::tamount).mask(amounts).readOnly();
        documentGrid_.checkColumn(captions[7], row::tranmark).onChecked([this] { totalTicked(batch()); });
        documentGrid_.column(captions[8], row::accno).readOnly();
        documentGrid_.column(captions[9], row::curtype).readOnly();
        documentGrid_.withoutAppending().withoutButtons();
    }

    void addLineColumns()
    {
        lineGrid_.column("傳票編號", line::accno).readOnly();
        lineGrid_.column("傳票日期", line::accdate);
        lineGrid_.column("項次", line::line_no);
        lineGrid_.column("科目代號", line::itemno).mask("9999-XXX").lookUp(lookups::account).width(9);
        lineGrid_
            .column("科目名稱",
                    [](const Record& voucherLine) {
                        return lookUp(items::itemno, voucherLine[line::itemno])[items::itemname];
                    })
            .width(12);
        lineGrid_.column("摘     要", line::memo).width(24);
        for (const auto& [caption, side] : {std::pair{"借方金額", line::pricea}, {"貸方金額", line::priceb}})
            lineGrid_.column(caption, side).mask(ledgerMask()).onLeft([this] { totalLines(batch()); });
        lineGrid_.withoutAppending().withoutButtons();
    }

    void loadDocuments()
    {
        focusPath().abandon();
        posting::loadDocuments(kind_.member, batch());
        documents_.moveTo(0);
    }

    void buildLines()
    {
        focusPath().abandon();
        posting::buildLines(kind_.member, batch());
        lines_.moveTo(0);
    }

    const PostingWindowKind& kind_;
    Cursor& documents_;
    Cursor& lines_;
    Grid& documentGrid_;
    Grid& lineGrid_;
    Pages& pages_ = pages("stdpage1");
    Built built_;
    bool actionsLocked_ = false;
};

const PostingWindowKind salesPosting{
    .member = salesMember(),
    .header = views::outpacc_v,
    .documents = views::outpacc1_v,
    .lines = views::outpacc2_v,
    .party = lookups::customer,
    .document = {outp::tradeno, "seekoutp"},
    .pageCaption = "銷貨明細",
    .loadCaption = "讀入銷貨資料",
    .dateCaption = "銷貨日期: 從",
    .documentColumns = {"銷貨單號", "銷貨日期", "客 戶", "稅別", "未稅金額", "稅 金", "銷貨總額", "選取", "傳票編號",
                        "幣別"},
    .groupings = {"依單據別", "合併所有", "合併客戶"},
    .helpTopic = "CH33",
};

const PostingWindowKind salesReturnPosting{
    .member = salesReturnMember(),
    .header = views::outbacc_v,
    .documents = views::outbacc1_v,
    .lines = views::outbacc2_v,
    .party = lookups::customer,
    .document = {outback::tradeno, "seekoutpback"},
    .pageCaption = "銷退明細",
    .loadCaption = "讀入退貨資料",
    .dateCaption = "銷退日期: 從",
    .documentColumns = {"銷退單號", "銷退日期", "客 戶", "稅別", "未稅金額", "稅 金", "銷退總額", "選取", "傳票編號",
                        "幣別"},
    .groupings = {"依單據別", "合併所有", "合併客戶"},
    .helpTopic = "CH14",
    .maximisable = false,
    .saveLocksActions = true,
    .amountMaskedTotals = true,
};

} // namespace

void registerPostingWindows()
{
    registerDescribed<PostingWindow>("outpacc", salesPosting);
    registerDescribed<PostingWindow>("outbacc", salesReturnPosting);
}

} // namespace zf::ledger::posting
