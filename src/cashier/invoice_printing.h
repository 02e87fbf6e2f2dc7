#pragma once

#include "cashier/devices.h"
#include "core/decimal.h"

#include <QDate>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zf::cashier {

inline constexpr int invoiceWidth = 24;
inline constexpr int linesPerInvoice = 7;

struct InvoiceLine {
    int lineNo = 0;
    QString goodsName;
    /// Its first two bytes stand before the name.
    QString kindMark;
    Decimal salePrice;
    Decimal levy;
    Decimal quantity;
};

struct InvoiceSale {
    QDate date;
    QString time;
    QString machine;
    /// The buyer's.
    QString taxNumber;
    QString staff;
    QString slipNumber;
    std::vector<InvoiceLine> lines;
    Decimal levy;
    /// Every tender but cash and the charged amount together.
    Decimal otherPayments;
    Decimal charged;
    Decimal cash;
    Decimal change;
};

struct InvoiceFormat {
    int priceDecimals = 0;
    int quantityDecimals = 0;
    QString endCode = "T";

    static InvoiceFormat of(const Settings& settings);
};

struct InvoiceRow {
    enum Kind { Plain, Continuation, Change };
    QString text;
    Kind kind = Plain;

    bool isEmpty() const { return text.trimmed().isEmpty(); }
    bool endsForm() const { return kind != Plain; }
};

/// The invoices of a sale, seven lines to each, as rows of exactly 24 Big5 bytes.
std::vector<InvoiceRow> invoiceRows(const InvoiceSale& sale, const InvoiceFormat& format);

/// What heads each invoice, when the firm prints its own details on it.
struct InvoiceTitle {
    struct Company {
        QString name;
        QString taxNumber;
        QString address;
        QString telephone;
    };
    std::optional<Company> company;
    /// The parallel printer prints the customer's name below the company.
    QString customerName;
};

/// One printer's way of taking the rows. Each call throws Error when the device fails.
class InvoiceSender {
public:
    virtual ~InvoiceSender() = default;
    virtual void start() = 0;
    /// At the start, and after each continuation.
    virtual void title(bool firstPage) = 0;
    virtual void row(const QString& text) = 0;
    /// After end row `rowNumber`, counting every row from 1.
    virtual void endForm(int rowNumber) = 0;
    /// Closes the output, also when the numbers ran out.
    virtual void finish() = 0;
};

/// Nothing for a model that prints nothing on its serial port.
std::unique_ptr<InvoiceSender> invoiceSender(const CounterDevices& devices, const InvoiceTitle& title);

struct InvoiceRun {
    /// In page order.
    QStringList numbers;
    bool ranOut = false;
};

/// Sends the rows, and after each invoice takes its number; stops when `takeNumber` has none left.
InvoiceRun printInvoices(const std::vector<InvoiceRow>& rows, InvoiceSender& sender,
                         const std::function<std::optional<QString>()>& takeNumber);

/// A data text as a printer may get it: control bytes would be taken as commands, so each becomes a blank.
QString printable(QString text);

} // namespace zf::cashier
