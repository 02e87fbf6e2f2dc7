/*
 * Checks how a document kind saves, edits and erases a document together with its effects on
 * stock, on the customer's balance and, here, on an account. Where a test needs another kind, it
 * copies the sales slip's description and changes the copy. Two tests cover slips tied to a
 * consignment sale, whose changes are refused both to direct calls and to the window. The last
 * replaces the line amount and follows the tax shares that rest on it.
 */
#include "sales/slips/sales_slip.h"
#include "schema/ledger_tables.h"
#include "support/trading_firm.h"

namespace zf::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// As a posting will: the slip's total goes to an account, in the ledger's file.
class PostingToAccount : public Effect {
public:
    explicit PostingToAccount(Tables declared) : declared_(std::move(declared)) {}

    // Returns what the test passed in, whatever apply() writes, so a test can leave the account's
    // table undeclared.
    Tables writes() const override { return declared_; }
    void apply(const Document& slip, int sign) const override
    {
        // `sign` turns the effect round: storing a slip of 200 adds 200, and taking it back adds
        // -200.
        db().add(items::remaina, slip.header[outp::tamount] * sign, items::itemno == "1100");
    }

private:
    Tables declared_;
};

class DocumentKinds : public TradingFirm {
protected:
    DocumentKinds() { sample::addRows(items::table, {items::itemno, items::remaina}, {{"1100", 0}}); }

    /// Sales slips that also post, declaring that they write those tables.
    static DocumentKind postingSlips(Tables declared)
    {
        // A copy, so the added effect does not reach the shared salesSlips().
        DocumentKind::Description posting = salesSlips().is;
        posting.effects.push_back(std::make_shared<const PostingToAccount>(std::move(declared)));
        return DocumentKind(posting);
    }

    // Without tax the total is quantity times price, so 2 at 100 post exactly 200.
    static Document taxFree(Document document)
    {
        document.header.set(head::taxmark, static_cast<int>(TaxKind::Exempt));
        return document;
    }

    // A new installation's chart has its starter accounts besides.
    static QStringList account()
    {
        return textsOf(db().select(items::table, items::itemno == "1100"), {items::remaina});
    }
};

TEST_F(DocumentKinds, AnEffectIsTakenBackBeforeAnEditAndOnDelete)
{
    const DocumentKind kind = postingSlips({&items::table});
    const QString number = kind.save(taxFree(documentOf(kind, "C1", {{"A", 2, 100}})));
    EXPECT_THAT(account(), ElementsAre("200"));

    Document edited = kind.read(number);
    edited.lines[0].set(line::tradeqty, 3);
    kind.save(edited);
    // The old 200 is taken off before the 300 is added, else the account would hold 500. The stock
    // of A likewise ends at 97, not 95.
    EXPECT_THAT(account(), ElementsAre("300"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|97", "B|10"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|300", "C2|0"));

    // erase() runs in a transaction that the caller opens on the kind's tables, while save() is
    // called without one.
    db().transactionOn(kind.written(), [&] { kind.erase(edited.header); });
    EXPECT_THAT(account(), ElementsAre("0"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100", "B|10"));
    EXPECT_THAT(outstanding(), ElementsAre("0000|0", "C1|0", "C2|0"));
}

TEST_F(DocumentKinds, AnEffectThatWritesAFileTheSaveHasNotLockedRollsItBack)
{
    // The effect declares no table yet still adds to the account, so the save must fail as a
    // whole, header, lines and stock included.
    const DocumentKind kind = postingSlips({});
    EXPECT_THROW(kind.save(taxFree(documentOf(kind, "C1", {{"A", 2, 100}}))), DatabaseError);
    EXPECT_FALSE(db().exists(outp::table) || db().exists(opitem::table));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|100", "B|10"));
    EXPECT_THAT(account(), ElementsAre("0"));
}

TEST_F(DocumentKinds, ASlipOfAConsignmentSaleIsChangedByNoOtherCaller)
{
    Document slip = documentOf(salesSlips(), "C1", {{"A", 2, 100}});
    slip.header.set(outp::upno, "U7");
    // Storing a new slip with `upno` set is allowed; the refusals below concern changing or
    // deleting it afterwards.
    const Document original = salesSlips().read(salesSlips().save(slip));

    Document edited = original;
    edited.lines[0].set(line::tradeqty, 5);
    EXPECT_THAT([&] { salesSlips().save(edited); }, ThrowsMessage<Error>(HasSubstr("寄櫃銷貨單號:U7 修改即可")));
    EXPECT_THAT([&] { db().transactionOn(salesSlips().written(), [&] { salesSlips().erase(original.header); }); },
                ThrowsMessage<Error>(HasSubstr("寄櫃銷貨單號:U7 刪除即可")));
    EXPECT_THAT(stored(opitem::table, {opitem::tradeno, opitem::tradeqty}), ElementsAre("S00001|2"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|98", "B|10"));
}

TEST_F(DocumentKinds, AWindowsEditIsRefusedWhenAConsignmentSaleTookTheSlipMeanwhile)
{
    salesSlips().save(documentOf(salesSlips(), "C1", {{"A", 2, 100}}));
    open("output");
    alt('E');
    // Must come after Alt+E: the window is then editing a slip that it read before `upno` was set,
    // and the save has to notice what is stored by now.
    db().transaction([] { db().update(outp::table, {{outp::upno, "U7"}}, {}); });
    fillCell(0, "銷貨數量", "5");
    press(Qt::Key_F3);
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
    EXPECT_THAT(notices(), Contains(QString("若要修改此單據,請將寄櫃銷貨單號:U7 修改即可")));
    EXPECT_THAT(stored(opitem::table, {opitem::tradeqty}), ElementsAre("2"));
    EXPECT_THAT(totalStock(), ElementsAre("DISC|0", "A|98", "B|10"));
}

/// Priced by the pack: the amount is packs times the pack's price, whatever `tradeqty` and `saleprice` hold.
class PackPricedKind : public DocumentKind {
public:
    PackPricedKind() : DocumentKind(packPriced()) {}

    Decimal amountOf(const Record& line) const override
    {
        return (line[line::pqty1] * line[line::saleprice2]).rounded(amountDecimals());
    }

private:
    // Static, since it supplies the base's constructor argument before the object exists.
    static Description packPriced()
    {
        Description slip = salesSlips().is;
        slip.quantity = line::pqty1;
        slip.price = line::saleprice2;
        return slip;
    }
};

TEST_F(DocumentKinds, LineTaxSharesAreTakenOfTheKindsOwnLineAmount)
{
    const PackPricedKind kind;
    Document slip = kind.blank(today());
    slip.header.set(head::taxmark, static_cast<int>(TaxKind::Added));
    // 2 packs at 15 make 30, and 1 at 50 makes 50; `tradeqty` and `saleprice` are not set here.
    slip.lines.append().set(line::goodno, "A").set(line::line_no, 1).set(line::pqty1, 2).set(line::saleprice2, 15);
    slip.lines.append().set(line::goodno, "B").set(line::line_no, 2).set(line::pqty1, 1).set(line::saleprice2, 50);
    kind.complete(slip.header, slip.lines);
    // 5 % of 30 and of 50 round up to 2 and 3, but the header's 5 % of 80 is 4: the first line gives one back.
    EXPECT_THAT(textsOf({slip.header.shape(), {slip.header}}, {head::amount, head::tax, head::tamount}),
                ElementsAre("80|4|84"));
    EXPECT_EQ(textsOf(slip.lines, {line::taxamt}), QStringList({"1", "3"}));
}

} // namespace
} // namespace zf::test
