#pragma once

#include "cashier/till/sale.h"
#include "framework/controls/control.h"
#include "schema/cashier_tables.h"

#include <QDate>
#include <QStringList>

#include <optional>
#include <vector>

namespace zf {
class Window;
}

namespace zf::cashier {

/// The till's window as its checkout sees it: the sale on screen, and what only the window does with it.
class TillScreen {
public:
    virtual Window& tillWindow() = 0;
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

protected:
    ~TillScreen() = default;
};

/// The checkout of the sale on screen, with what it took for it: the slip, receipt and invoice numbers, which stay the
/// sale's whatever becomes of it, and the paid sale itself once its save has failed, which then waits to be stored as
/// it is. What a step sends to a printer or the drawer is worked out first and sent by one call of its device.
class Checkout {
public:
    explicit Checkout(TillScreen& screen) : screen_(screen) {}

    /// 結帳, 現金 and the entry box's keys: takes the payment, numbers, prints and stores the sale by the firm's output
    /// mode. A kept sale is stored as it stands instead, and the checkout that kept it finished: nothing is printed or
    /// numbered again. False when a step stopped it.
    bool run(bool quickCash);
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
        /// Date-based slip numbers carry the day on which the sale was begun.
        QDate numberDate;
        bool printing = true;
        Record invoiceRange{recpseq::table};
    };
    using Step = bool (Checkout::*)(Attempt&);
    using Steps = std::vector<Step>;
    /// Where a kept sale's checkout goes on: at its store step.
    struct Rest {
        const Steps* steps = nullptr;
        size_t next = 0;
        Attempt attempt;
    };

    static const Steps& stepsOf(char output, bool printing);
    bool runSteps(const Steps& steps, size_t from, Attempt& attempt);
    bool finishKept();

    bool hasGoods();
    void dropTenders();
    void keep();

    bool takeNumberLogged(Attempt& attempt, bool logged);
    bool takeNumber(Attempt& attempt) { return takeNumberLogged(attempt, true); }
    bool takeUnloggedNumber(Attempt& attempt) { return takeNumberLogged(attempt, false); }
    bool checkInvoicePrinter(Attempt& attempt);
    bool findInvoiceRange(Attempt& attempt);
    bool printInvoices(Attempt& attempt);
    bool printInvoiceByLayout(Attempt& attempt);
    bool printSlip(Attempt& attempt);
    bool kickDrawer(Attempt& attempt);
    void openDrawerShape();
    bool storeStep(Attempt&) { return store(); }

    TillScreen& screen_;
    QString slipNumber_;
    QString receiptNumber_;
    /// Every invoice number taken for the sale, printed or not, in the order taken.
    QStringList invoices_;
    bool kept_ = false;
    std::optional<Rest> rest_;
};

} // namespace zf::cashier
