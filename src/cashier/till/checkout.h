#pragma once

#include "cashier/drawer.h"
#include "cashier/invoice_printing.h"
#include "cashier/printer_probe.h"
#include "cashier/till/sale.h"
#include "cashier/till/till_dialogs.h"
#include "framework/controls/control.h"
#include "framework/step_run.h"
#include "schema/cashier_tables.h"
#include "services/reports/printers.h"
#include "services/reports/report_runner.h"

#include <QDate>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace zf {
class Window;
}

namespace zf::cashier {

/// The counter's devices as the checkout reaches them. A call goes where the till need not wait for it, and its result
/// comes back as the till's next step; a call given up, or failing where its result cannot say so, is told to the
/// cashier, and then `failed` runs.
class CheckoutDevices {
public:
    /// A probe that is off answers ready at once.
    virtual void probe(const InvoicePrinterProbe& probe, int port, std::function<void(bool ready)> then,
                       Action failed) = 0;
    /// `then` gets what the device said when it failed; with nothing to send, it runs at once.
    virtual void kick(const DrawerKick& kick, std::function<void(const std::optional<QString>& failure)> then,
                      Action failed) = 0;
    /// The opening by a control: logged, and a failing device told to the cashier; the checkout waits for nothing.
    virtual void openDrawer(const DrawerOpening& opening) = 0;
    /// For the calls of one invoice printing.
    virtual Sender invoiceSender() = 0;
    /// The report's pages on its printer: `then` gets the printer's failure, and `failed` whether the printer had the
    /// pages of a job given up. Laid out first, a report without pages, or one that a test takes, sends nothing, and
    /// `then` runs at once.
    virtual void print(const Report& report, std::function<void(const std::optional<PrintFailure>& failure)> then,
                       std::function<void(bool mayHavePrinted)> failed) = 0;

protected:
    ~CheckoutDevices() = default;
};

/// The till's devices, each call beside its window.
class DevicesBeside final : public CheckoutDevices {
public:
    explicit DevicesBeside(Window& window) : window_(window) {}

    void probe(const InvoicePrinterProbe& probe, int port, std::function<void(bool ready)> then,
               Action failed) override;
    void kick(const DrawerKick& kick, std::function<void(const std::optional<QString>& failure)> then,
              Action failed) override;
    void openDrawer(const DrawerOpening& opening) override;
    Sender invoiceSender() override;
    void print(const Report& report, std::function<void(const std::optional<PrintFailure>& failure)> then,
               std::function<void(bool mayHavePrinted)> failed) override;

private:
    Window& window_;
};

/// The till's window as its checkout sees it: the sale on screen, and what only the window does with it.
class TillScreen {
public:
    virtual Record& saleHeader() = 0;
    /// The header as it was read: a stored sale's, or the blank of a new one.
    virtual const Record& storedHeader() const = 0;
    virtual Cursor& saleLines() = 0;
    virtual Sale& sale() = 0;
    /// A sale begun here, not a stored one opened again.
    virtual bool isNewSale() const = 0;
    /// What the number box shows, which the log of a take names.
    virtual QString shownNumber() const = 0;
    virtual bool numbersAreTyped() const = 0;
    /// The save's one transaction; false when it was rolled back.
    virtual bool write(const Action& work) = 0;
    /// After the message that a write failed.
    virtual void tellWhyNotWritten() = 0;
    /// The sale waits to be stored as it stands: nothing on screen may change it any more.
    virtual void saleKept() = 0;
    /// The next sale, once this one is stored.
    virtual void startNextSale() = 0;
    /// After the checkout's last step, or the one that stopped it.
    virtual void checkoutEnded(bool completed) = 0;

    /// `payform`, on the sale's header as it stands.
    virtual Payment askPayment(const Record& header, bool quickCash) = 0;
    /// Where the firm types its slip numbers: blank when the cashier gives none.
    virtual QString askSlipNumber() = 0;
    /// Where the firm types its receipt numbers: blank when the cashier gives none.
    virtual QString askReceiptNumber() = 0;
    /// `errorhint`: what to try when the invoice printer does not answer.
    virtual void showPrinterHint() = 0;
    /// Before the save: the field in hand is left without its check, which would otherwise stop it.
    virtual void leaveField() = 0;
    /// A sale in hand, new or opened for change; a stored one printed again in browse is none.
    virtual bool isEditing() const = 0;
    virtual CheckoutDevices& devices() = 0;

protected:
    ~TillScreen() = default;
};

/// The checkout of the sale on screen, with what it took for it: the slip, receipt and invoice numbers, which stay the
/// sale's whatever becomes of it, and the paid sale itself once its save has failed, which then waits to be stored as
/// it is. What a step sends to a printer or the drawer is worked out first and sent beside the window; the checkout
/// goes on when the device's result comes back, and keys that would change the sale wait for it.
class Checkout {
public:
    explicit Checkout(TillScreen& screen) : screen_(screen) {}

    /// 結帳, 現金 and the entry box's keys: takes the payment, numbers, prints and stores the sale by the firm's output
    /// mode. A kept sale is stored as it stands instead, and the checkout that kept it finished: nothing is printed or
    /// numbered again. The screen is told when it has ended.
    void run(bool quickCash);
    /// 存檔: stores the sale as it stands.
    bool store();
    /// The toolbar's 列印: the invoice through the layout of the range's company form.
    void printByLayout();

    /// Paid and numbered, its save failed: it waits to be stored.
    bool isKept() const { return kept_; }
    /// Before a key drops the sale: a kept sale, or one that has invoice numbers, is dropped only when the cashier
    /// says so, told which invoices to void.
    bool mayDrop() const;
    /// For the next sale: nothing taken, nothing kept.
    void clear();

private:
    struct Attempt {
        /// Date-based slip numbers carry the day on which the sale was begun, but for one that the print takes.
        QDate numberDate;
        bool printing = true;
        Record invoiceRange{recpseq::table};
    };
    using Went = StepRun::Went;
    using Next = StepRun::Next;
    /// One of an output mode's steps: it goes on at once, fails, or goes on through `next` once the device's job beside
    /// the window has come back.
    struct Step {
        Went (Checkout::*run)(Attempt& attempt, const Next& next);
        /// Whether its failure stops the steps after it.
        bool failureStops = true;
    };
    using Steps = std::vector<Step>;
    /// Where a kept sale's checkout goes on: at the step that stopped it, with what its steps share.
    struct Rest {
        const Steps* steps = nullptr;
        size_t at = 0;
        std::shared_ptr<Attempt> attempt;
    };

    static const Steps& stepsOf(char output, bool printing);
    static Went went(bool on) { return on ? Went::On : Went::Failed; }
    void follow(const Steps& steps, std::shared_ptr<Attempt> attempt, size_t first = 0);
    void finishKept();

    bool firstLineHasGoods();
    bool hasGoods();
    void keep();

    bool takeNumberLogged(Attempt& attempt, bool logged);
    Went takeNumber(Attempt& attempt, const Next&) { return went(takeNumberLogged(attempt, true)); }
    Went takeUnloggedNumber(Attempt& attempt, const Next&) { return went(takeNumberLogged(attempt, false)); }
    Went checkInvoicePrinter(Attempt& attempt, const Next& next);
    Went findInvoiceRange(Attempt& attempt, const Next&);
    Went printInvoices(Attempt& attempt, const Next& next);
    bool invoicesPrinted(const InvoiceRun& run);
    Went printByLayoutStep(Attempt& attempt, const Next& next);
    Went printInvoiceByLayout(Attempt& attempt, const Next& next);
    Went printSlip(Attempt& attempt, const Next& next);
    Went kickDrawer(Attempt& attempt, const Next&);
    void openDrawerShape();
    Went storeStep(Attempt&, const Next&) { return went(store()); }

    TillScreen& screen_;
    QString slipNumber_;
    QString receiptNumber_;
    /// Every invoice number taken for the sale, printed or not, in the order taken.
    QStringList invoices_;
    bool kept_ = false;
    std::optional<Rest> rest_;
};

} // namespace zf::cashier
