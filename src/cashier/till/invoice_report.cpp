/*
 * Decides whether an invoice range can serve a sale, and builds the printed invoice from the
 * sale's header and lines. invoiceReport() pads the lines to whole pages, splits or copies the
 * tax, and fills the variables that the layouts read by name, using the check digit and the
 * capital digits worked out here. The functions keep no state between calls; settings and master
 * records are looked up as needed.
 */
#include "cashier/till/invoice_report.h"

#include "cashier/invoice_ranges.h"
#include "core/big5.h"
#include "core/dates.h"
#include "schema/views.h"
#include "services/look_up.h"
#include "services/procedures/capital_amount.h"
#include "services/settings/settings.h"

namespace zf::cashier {
namespace {

// Not a column of the sale's lines; paddedLines() adds it to each row and also writes the end
// marker into it.
constexpr TextField goodname{"goodname", type::text(40)};
// A digit's value is its index here, so the order must stay from 0 to 9.
constexpr QStringView numerals = u"零壹貳參肆伍陸柒捌玖";

bool anyBlank(const Record& range, std::initializer_list<TextField> fields)
{
    return std::ranges::any_of(fields, [&](const TextField& field) { return isBlank(range[field]); });
}

/// Counters and bounds are compared as the eight-digit texts that they are stored as.
bool above(const Record& range, const TextField& first, const TextField& second)
{
    // Text order agrees with number order only at equal length: "00000099" sorts below "00000100",
    // but a bare "99" would sort above it.
    return range[first].trimmed() > range[second].trimmed();
}

bool usedUp(const Record& range, const TextField& counter, const TextField& last)
{
    // A counter equal to the last number is already used up: with a last number of 00000250,
    // 00000249 still passes and 00000250 does not.
    return range[counter].trimmed() >= range[last].trimmed();
}

/// Letters by threes: A to C 1, D to F 2 … Y and Z 9.
int trackDigit(QChar letter)
{
    // N is at place 13, and 13 / 3 + 1 gives 5. A null character falls below A and gives 0.
    const int place = letter.toUpper().unicode() - u'A';
    return place >= 0 && place < 26 ? std::min(place / 3 + 1, 9) : 0;
}

/// The last digit of (N − N div d) × d, over the eight digits N.
int byDivisor(qint64 digits, int divisor)
{
    // For 12345678 and 13 the quotient is 949667, the difference 11396011, and its product with 13
    // ends in 3.
    return static_cast<int>((digits - digits / divisor) * divisor % 10);
}

Records paddedLines(const Records& lines, int linesPerPage)
{
    Records rows = lines.with({goodname});
    for (Record& row : rows)
        row.set(goodname, lookUp(goods::goodno, row[opitem::goodno])[goods::goodname]);
    // Six lines on pages of eight get the marker as row 7 and one empty row. A full last page gets
    // no marker, and a sale without lines stays without rows. The page length must not be 0.
    if (rows.size() % linesPerPage != 0) {
        rows.append().set(goodname, "     ----- 以下空白 -----");
        while (rows.size() % linesPerPage != 0)
            rows.append();
    }
    return rows;
}

} // namespace

std::optional<InvoiceForm> InvoiceForm::of(int recpform, int linesOfForm2)
{
    switch (recpform) {
    case 1: return InvoiceForm{"rprecp1", 8};
    case 2: return InvoiceForm{"rprecpn", linesOfForm2 == 0 ? 8 : linesOfForm2};
    case 3: return InvoiceForm{"rprecpa", 8};
    case 4: return InvoiceForm{"rprecp6", 6};
    case 5: return InvoiceForm{"rprecpa6", 6};
    case 6: return InvoiceForm{"rpoutptax", 20};
    case 7: return InvoiceForm{"rprecp5", 5};
    case 10: return InvoiceForm{"rprecps", 8};
    default: return std::nullopt;
    }
}

QString invoiceRangeRefusal(const Record& range, QDate saleDate)
{
    using namespace recpseq;
    // With this mark the three-part fields alone are checked. Otherwise both sets are, and either
    // counter running out refuses the range, whichever kind of invoice the sale needs.
    if (range[rfixmark] == 1) {
        if (anyBlank(range, {rphead3, init3, final3}) && (isBlank(range[nowcount3]) || above(range, init3, final3)))
            return "S 發票資料設定有誤,請重新確認02";
        if (usedUp(range, nowcount3, final3))
            return "S發票號碼已用完,請輸入另一組新的號碼";
    } else {
        if (anyBlank(range, {rphead3, rphead2, init3, init2, final3, final2}) &&
            (isBlank(range[nowcount3]) || isBlank(range[nowcount2]) || above(range, init3, final3) ||
             above(range, init2, final2)))
            return "S 發票資料設定有誤,請重新確認03";
        if (usedUp(range, nowcount3, final3) || usedUp(range, nowcount2, final2))
            return "S發票號碼已用完,請輸入另一組新的號碼";
    }
    // The sale's month has to equal the first or the last month of the range's period, compared as
    // text.
    const QString month = InvoicePeriod::month(saleDate);
    if (month != range[brecpmoth].trimmed() && month != range[erecpmoth].trimmed())
        return "S 發票購買序號不屬於此銷貨月份,請檢查";
    return {};
}

std::optional<int> invoiceCheckCode(const QString& number, int scheme)
{
    const QString letters = number.left(2);
    // Used by schemes 2 and 3; text that is no number counts as 0.
    const qint64 digits = number.mid(2, 8).toLongLong();
    switch (scheme) {
    case 1: {
        // Anything but a letter in the track counts 0.
        QList<int> places{trackDigit(letters.isEmpty() ? QChar() : letters[0]),
                          trackDigit(letters.size() < 2 ? QChar() : letters[1])};
        for (const QChar digit : number.mid(2, 8))
            places << digit.digitValue();
        // AB12345678 gives the places 1 1 1 2 3 4 5 6 7 8, which sum to 164 under these weights,
        // so the check digit is 9 − 4 = 5. Two weights belong to the track letters and eight to
        // the digits.
        constexpr int weights[] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
        int sum = 0;
        // A character that is no digit has the value −1 and is counted as 0; a short number sums
        // the places it has.
        for (int place = 0; place < places.size() && place < 10; ++place)
            sum += std::max(places[place], 0) * weights[place];
        return 9 - sum % 10;
    }
    case 2: return byDivisor(digits, 13);
    case 3: return byDivisor(digits, 11);
    default: return std::nullopt;
    }
}

// 1234 is padded to 00001234 and gives 零零零零壹貳參肆. Digits above ten-millions are dropped: 123456789
// is written as 23456789.
QStringList totalDigits(Decimal total)
{
    // A sale made of returns shows the digits of its size.
    const QString digits = QString::number(qAbs(total.rounded().toInteger())).right(8).rightJustified(8, u'0');
    QStringList written;
    for (const QChar digit : digits)
        written << numerals.mid(digit.digitValue(), 1).toString();
    return written;
}

Report invoiceReport(const Record& sale, const Records& lines, const InvoiceForm& form, int checkScheme, Decimal rate)
{
    Decimal amount = sale[outp::amount];
    Decimal tax = sale[outp::tax];
    // Here the sale's amount already contains the tax, and its own tax field is disregarded. At a
    // rate of 5, a total of 105 splits into 105 / 1.05 = 100 and 5. The tax is taken as the
    // remainder, so that rounding cannot make the two parts miss the total.
    if (settings().on(param::taxApartOnTwoPartInvoice) && sale[outp::taxmark] == 2) {
        const Decimal total = sale[outp::amount];
        amount = (total / (Decimal(1) + rate / Decimal(100))).rounded(amountDecimals());
        tax = (total - amount).rounded(amountDecimals());
    }
    const Decimal total = amount + tax;
    const QDate date = sale[outp::tradedate];
    const int year = settings().flag(param::dateStyle) == '0' ? date.year() - republicEraOffset : date.year();
    const Record customer = lookUp(ctm::ctmno, sale[outp::ctmno]);
    const QString number = sale[outp::recpno];
    const auto check = invoiceCheckCode(number, checkScheme);

    Report report{.layout = form.layout, .rows = paddedLines(lines, form.linesPerPage), .master = sale};
    // The layouts find these values by name, so a renamed key has to be changed there too.
    // cAddresss comes from the sale, while cAddressr and cAddressc come from the customer.
    report.variables = {
        {"cTradeno", sale[outp::tradeno]},
        {"cRecpno", number},
        {"cChkrecpno", check ? QString::number(*check) : QString()},
        {"dTradedate", date},
        {"lcYear", QString::number(year)},
        {"lcMon", QString::number(date.month())},
        {"lcDay", QString::number(date.day())},
        {"cCtmno", sale[outp::ctmno]},
        {"cCtmname", customer[ctm::ctmname]},
        {"cIdno", sale[outp::idno]},
        {"cAddresss", sale[outp::addresss]},
        {"cAreano", customer[ctm::areano]},
        {"cAddressr", customer[ctm::addressr]},
        {"cAddressc", customer[ctm::addressc]},
        {"cAttention", customer[ctm::attention]},
        {"cTel", customer[ctm::tel1]},
        {"cFax", customer[ctm::fax1]},
        {"cSalesno", sale[outp::salesno]},
        {"cSalesname", lookUp(sales::salesno, sale[outp::salesno])[sales::salesname]},
        {"cStno", sale[outp::stno]},
        {"cCurtype", sale[outp::curtype]},
        {"nExrate", sale[outp::exrate]},
        {"nAmount", amount},
        {"nTax", tax},
        {"nTamount", total},
        {"nTaxmark", sale[outp::taxmark]},
        {"cCapprice", capitalAmount(total)},
        {"cMonthsec", sale[outp::monthsec]},
        {"cSender", sale[outp::sender]},
        {"cPayment", sale[outp::payment]},
        {"cSendtype", sale[outp::sendtype]},
        {"cRemark", sale[outp::remark]},
    };
    // Gives cGtamo1 for ten-millions to cGtamo8 for units; all eight are set, since the digits are
    // padded with zeros.
    const QStringList digits = totalDigits(total);
    for (int place = 0; place < digits.size(); ++place)
        report.variables[QString("cGtamo%1").arg(place + 1)] = digits[place];
    return report;
}

} // namespace zf::cashier
