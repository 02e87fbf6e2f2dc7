#include "cashier/till/checkout.h"

#include "cashier/till_firm.h"
#include "data/database.h"
#include "schema/cashier_tables.h"
#include "support/printed_reports.h"

#include <deque>

namespace zf::test {
namespace {

using cashier::CheckoutDevices;
using cashier::DrawerKick;
using cashier::DrawerOpening;
using cashier::InvoicePrinterProbe;
using cashier::Payment;
using cashier::Sender;

/// The till as its checkout sees it. It notes each thing that the checkout asks of it and each report printed, with the
/// sale's slip and invoice numbers by then, and answers at once; while `holding`, the devices' calls wait until the
/// test answers them or gives them up.
class Checkout : public TillFirm, private cashier::TillScreen, private CheckoutDevices {
protected:
    Checkout()
    {
        newSale();
        db().insert(recpseq::table, {{recpseq::tradeno, "R1"},
                                     {recpseq::rphead3, "AB"},
                                     {recpseq::rphead2, "AB"},
                                     {recpseq::init3, "00000001"},
                                     {recpseq::init2, "00000001"},
                                     {recpseq::final3, "00000050"},
                                     {recpseq::final2, "00000050"},
                                     {recpseq::nowcount3, "00000000"},
                                     {recpseq::nowcount2, "00000000"},
                                     {recpseq::rfixmark, 1},
                                     {recpseq::titleno, "01"},
                                     {recpseq::brecpmoth, "11305"},
                                     {recpseq::erecpmoth, "11306"}});
        settings().set(param::invoiceRangeInUse, "R1");
        settings().set(param::probeInvoicePrinter, true);
    }

    /// As the till begins one: with one piece of A.
    void newSale()
    {
        header_.startRow();
        lines_.clear();
        sale_.start();
        EXPECT_THAT(sale_.ringUp("A"), IsEmpty());
    }

    /// A line without goods before the one rung up.
    void blankLineFirst() { lines_.insert(0); }

    /// What the checkout asked for since the last call.
    QStringList course() { return std::exchange(course_, {}); }

    /// The oldest call that waits.
    void answer()
    {
        ASSERT_FALSE(held_.empty());
        const auto call = std::move(held_.front());
        held_.pop_front();
        call.answer();
    }
    /// As the window does once it has told why: the call's own failure first.
    void giveUp()
    {
        ASSERT_FALSE(held_.empty());
        const auto call = std::move(held_.front());
        held_.pop_front();
        call.failed();
    }

    cashier::Checkout checkout{*this};
    bool holding = false;
    bool printing = true;
    bool ready = true;
    bool writes = true;
    /// What the printer says when a print fails.
    std::optional<QString> printerSays;
    /// Whether a print that failed or was given up had reached its printer.
    bool printerHadThePages = true;

private:
    struct Held {
        Action answer;
        Action failed;
    };

    void note(const QString& what)
    {
        const Record& sale = sale_.header();
        const QString numbers = "|" + sale[outp::tradeno] + "|" + sale[outp::recpno];
        for (; seen_ < printed_.size(); ++seen_)
            course_ << "print " + printed_[seen_].layout + numbers;
        course_ << what + numbers;
    }
    void send(const QString& what, Action answer, Action failed)
    {
        note(what);
        if (holding)
            held_.push_back({std::move(answer), std::move(failed)});
        else
            answer();
    }

    Record& saleHeader() override { return sale_.header(); }
    const Record& storedHeader() const override { return blank_; }
    Cursor& saleLines() override { return lines_; }
    cashier::Sale& sale() override { return sale_; }
    bool isNewSale() const override { return true; }
    QString shownNumber() const override { return {}; }
    bool numbersAreTyped() const override { return false; }
    bool write(const Action&) override
    {
        note("write");
        return writes;
    }
    void tellWhyNotWritten() override {}
    void saleKept() override { note("kept"); }
    void startNextSale() override
    {
        note("next sale");
        checkout.clear();
        newSale();
    }
    void checkoutEnded(bool completed) override { note(completed ? "ended" : "stopped"); }
    Payment askPayment(const Record& header, bool) override
    {
        note("payment");
        return {.sale = header, .printing = printing, .confirmed = true};
    }
    QString askSlipNumber() override { return {}; }
    QString askReceiptNumber() override { return {}; }
    void showPrinterHint() override { note("printer hint"); }
    void leaveField() override {}
    bool isEditing() const override { return true; }
    CheckoutDevices& devices() override { return *this; }

    void probe(const InvoicePrinterProbe&, int, std::function<void(bool)> then, Action failed) override
    {
        send(
            "probe", [this, then] { then(ready); }, std::move(failed));
    }
    void kick(const DrawerKick&, std::function<void(const std::optional<QString>&)> then, Action failed) override
    {
        send(
            "kick", [then] { then(std::nullopt); }, std::move(failed));
    }
    void openDrawer(const DrawerOpening&) override { note("drawer"); }
    void print(const Report& report, std::function<void(const std::optional<PrintFailure>&)> then,
               std::function<void(bool)> failed) override
    {
        send(
            "print " + report.layout,
            [this, then] {
                then(printerSays ? std::optional(PrintFailure{*printerSays, printerHadThePages}) : std::nullopt);
            },
            [this, failed] { failed(printerHadThePages); });
    }
    Sender invoiceSender() override
    {
        return [this](const cashier::InvoiceCall& what, const auto&, const auto& then, const Action& failed) {
            send(
                what.kind == cashier::InvoiceCall::Kind::Job ? "invoice" : "close", [then] { then(std::nullopt); },
                [failed] {
                    if (failed)
                        failed();
                });
        };
    }

    Cursor header_{views::outp_v, Cursor::Buffering::Row};
    Cursor lines_{views::opitem_v, header_};
    cashier::Sale sale_{header_, lines_};
    const Record blank_{header_.shape()};
    PrintedReports printed_;
    int seen_ = 0;
    QStringList course_;
    std::deque<Held> held_;
};

TEST_F(Checkout, EachOutputModeRunsItsStepsInOrder)
{
    const struct {
        char output;
        bool printing;
        QStringList course;
    } cases[] = {
        {'0', true, {"payment||", "write|S00001|", "next sale|S00001|", "ended||"}},
        {'1', false, {"payment||", "write|S00002|", "next sale|S00002|", "ended||"}},
        // The company's form 1 takes both numbers and prints before the store.
        {'1',
         true,
         {"payment||", "print rprecp1|S00003|AB00000001", "write|S00003|AB00000001", "next sale|S00003|AB00000001",
          "ended||"}},
        // The printer is asked before any number is taken, and the drawer opens with the invoice.
        {'2',
         true,
         {"payment||", "probe||", "kick|S00004|", "invoice|S00004|", "close|S00004|AB00000002",
          "write|S00004|AB00000002", "next sale|S00004|AB00000002", "ended||"}},
        {'2', false, {"payment||", "kick|S00005|", "write|S00005|", "next sale|S00005|", "ended||"}},
        {'3', true, {"payment||", "print rpoutfmt7|S00006|", "write|S00006|", "next sale|S00006|", "ended||"}},
        // The drawer opens for the sale on screen by then.
        {'4', true, {"payment||", "write|S00007|", "next sale|S00007|", "drawer||", "ended||"}},
        // A mode that no parameter page sets numbers and stores nothing.
        {'9', true, {"payment||", "ended||"}},
    };
    for (const auto& [output, printing, steps] : cases) {
        SCOPED_TRACE(std::string(1, output) + (printing ? " printing" : ""));
        settings().set(param::checkoutOutput, output);
        this->printing = printing;
        checkout.run(false);
        EXPECT_EQ(course(), steps);
    }
}

TEST_F(Checkout, ASaleWhoseFirstLineHasNoGoodsIsRefusedThoughALaterLineHasSome)
{
    blankLineFirst();
    checkout.run(false);
    EXPECT_THAT(course(), ElementsAre("stopped||"));
    EXPECT_THAT(messages(), ElementsAre("無消費明細,故不可結帳"));
}

TEST_F(Checkout, AKeptSaleGoesOnAtItsStoreStepWithoutBeingPaidNumberedOrPrintedAgain)
{
    const struct {
        char output;
        QStringList stopped;
        QStringList stored;
    } cases[] = {
        {'2',
         {"payment||", "probe||", "kick|S00001|", "invoice|S00001|", "close|S00001|AB00000001",
          "write|S00001|AB00000001", "kept|S00001|AB00000001", "stopped|S00001|AB00000001"},
         {"write|S00001|AB00000001", "next sale|S00001|AB00000001", "ended||"}},
        // What follows the store waits for the stored sale.
        {'4',
         {"payment||", "write|S00002|", "kept|S00002|", "stopped|S00002|"},
         {"write|S00002|", "next sale|S00002|", "drawer||", "ended||"}},
    };
    for (const auto& [output, stopped, stored] : cases) {
        SCOPED_TRACE(std::string(1, output));
        settings().set(param::checkoutOutput, output);
        writes = false;
        checkout.run(false);
        EXPECT_EQ(course(), stopped);
        EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
        EXPECT_TRUE(checkout.isKept());
        writes = true;
        checkout.run(false);
        EXPECT_EQ(course(), stored);
        EXPECT_FALSE(checkout.isKept());
    }

    // Kept by 存檔, outside any checkout, it is only stored.
    writes = false;
    EXPECT_FALSE(checkout.store());
    EXPECT_THAT(course(), ElementsAre("write|S00003|", "kept|S00003|"));
    EXPECT_THAT(messages(), ElementsAre("存檔不成功,請重存!"));
    writes = true;
    checkout.run(false);
    EXPECT_THAT(course(), ElementsAre("write|S00003|", "next sale|S00003|", "ended||"));
}

TEST_F(Checkout, GoesOnOnceEachJobHasComeBackAndStopsAtOneGivenUpOrAPrinterNotReady)
{
    settings().set(param::checkoutOutput, '2');
    holding = true;
    checkout.run(false);
    EXPECT_THAT(course(), ElementsAre("payment||", "probe||"));
    answer();
    EXPECT_THAT(course(), ElementsAre("kick|S00001|"));
    answer();
    EXPECT_THAT(course(), ElementsAre("invoice|S00001|"));
    answer();
    EXPECT_THAT(course(), ElementsAre("close|S00001|AB00000001", "write|S00001|AB00000001",
                                      "next sale|S00001|AB00000001", "ended||"));
    answer(); // the close, behind the till

    // Given up before it could print, an invoice takes no number; the slip number stays the sale's.
    const struct {
        int answered;
        QStringList course;
    } cases[] = {{0, {"payment||", "probe||", "stopped||"}},
                 {1, {"payment||", "probe||", "kick|S00002|", "stopped|S00002|"}},
                 {2, {"payment|S00002|", "probe|S00002|", "kick|S00002|", "invoice|S00002|", "stopped|S00002|"}}};
    for (const auto& [answered, steps] : cases) {
        SCOPED_TRACE(answered);
        checkout.run(false);
        for (int job = 0; job < answered; ++job)
            answer();
        giveUp();
        EXPECT_EQ(course(), steps);
        EXPECT_FALSE(checkout.isKept());
    }

    ready = false;
    checkout.run(false);
    answer();
    EXPECT_THAT(course(), ElementsAre("payment|S00002|", "probe|S00002|", "printer hint|S00002|", "stopped|S00002|"));
}

TEST_F(Checkout, APrinterThatClosesBehindTheTillAfterItsLastFormNeitherHoldsNorMovesTheNextCheckout)
{
    settings().set(param::checkoutOutput, '2');
    holding = true;
    // Each sale's course up to the printer's close, and from there on.
    const auto printed = [](int sale) {
        const QString slip = QString("|S%1|").arg(sale, 5, 10, QChar(u'0'));
        const QString numbered = slip + QString("AB%1").arg(sale, 8, 10, QChar(u'0'));
        return std::pair{QStringList{"kick" + slip, "invoice" + slip},
                         QStringList{"close" + numbered, "write" + numbered, "next sale" + numbered, "ended||"}};
    };
    checkout.run(false);
    answer();
    answer();
    answer();
    // Every form has come back: the sale is stored under its number while the printer closes.
    auto [sent, closed] = printed(1);
    EXPECT_EQ(course(), QStringList({"payment||", "probe||"}) + sent + closed);

    // Its close, answered or given up once the next checkout waits for the probe, moves that one neither way.
    for (int sale : {2, 3}) {
        SCOPED_TRACE(sale);
        checkout.run(false);
        EXPECT_THAT(course(), ElementsAre("payment||", "probe||"));
        if (sale == 2)
            answer();
        else
            giveUp();
        EXPECT_THAT(course(), IsEmpty());
        EXPECT_THAT(messages(), IsEmpty());
        answer();
        answer();
        answer();
        std::tie(sent, closed) = printed(sale);
        EXPECT_EQ(course(), sent + closed);
    }
}

TEST_F(Checkout, TheLayoutAndSlipPrintsAreWaitedForAndOnlyTheInvoicesStopsTheSaleWhenItFailsOrIsGivenUp)
{
    holding = true;
    enum class Printer { Answers, Fails, FailsOnceItHasThePages, IsGivenUp, IsGivenUpBeforeItHasThePages };
    const struct {
        char output;
        Printer printer;
        QStringList asked;
        QStringList then;
        QStringList told;
    } cases[] = {
        // The invoice through the company's form: the sale is stored once it has printed.
        {'1',
         Printer::Answers,
         {"payment||", "print rprecp1|S00001|AB00000001"},
         {"write|S00001|AB00000001", "next sale|S00001|AB00000001", "ended||"},
         {}},
        // Not printed, its number is not the sale's, and is to be voided; given up once the printer had it, the
        // invoice may be out.
        {'1',
         Printer::Fails,
         {"payment||", "print rprecp1|S00002|AB00000002"},
         {"stopped|S00002|"},
         {"印表機缺紙", "發票 AB00000002 未能印出,請作廢"}},
        {'1',
         Printer::IsGivenUp,
         {"payment|S00002|", "print rprecp1|S00002|AB00000003"},
         {"stopped|S00002|"},
         {"發票 AB00000003 可能已印出,請檢查並作廢"}},
        {'1',
         Printer::IsGivenUpBeforeItHasThePages,
         {"payment|S00002|", "print rprecp1|S00002|AB00000004"},
         {"stopped|S00002|"},
         {"發票 AB00000004 未能印出,請作廢"}},
        // Failing once it had the pages, the printer may still print the invoice, as when it is given up then.
        {'1',
         Printer::FailsOnceItHasThePages,
         {"payment|S00002|", "print rprecp1|S00002|AB00000005"},
         {"stopped|S00002|"},
         {"印表機回報錯誤", "發票 AB00000005 可能已印出,請檢查並作廢"}},
        // The sales slip's printer is told, and the sale stored all the same.
        {'3',
         Printer::Fails,
         {"payment|S00002|", "print rpoutfmt7|S00002|"},
         {"write|S00002|", "next sale|S00002|", "ended||"},
         {"印表機缺紙"}},
        {'3',
         Printer::IsGivenUp,
         {"payment||", "print rpoutfmt7|S00003|"},
         {"write|S00003|", "next sale|S00003|", "ended||"},
         {}},
    };
    for (const auto& [output, printer, asked, then, told] : cases) {
        SCOPED_TRACE(std::string(1, output) + " printer " + std::to_string(static_cast<int>(printer)));
        settings().set(param::checkoutOutput, output);
        printerSays = printer == Printer::Fails                    ? std::optional<QString>("印表機缺紙")
                      : printer == Printer::FailsOnceItHasThePages ? std::optional<QString>("印表機回報錯誤")
                                                                   : std::nullopt;
        printerHadThePages = printer == Printer::FailsOnceItHasThePages || printer == Printer::IsGivenUp;
        checkout.run(false);
        EXPECT_EQ(course(), asked);
        if (printer == Printer::IsGivenUp || printer == Printer::IsGivenUpBeforeItHasThePages)
            giveUp();
        else
            answer();
        EXPECT_EQ(course(), then);
        EXPECT_EQ(messages(), told);
    }
}

} // namespace
} // namespace zf::test
