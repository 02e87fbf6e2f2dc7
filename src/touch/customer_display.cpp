/*
 * Turns the figures of a sale into the byte strings that customer displays expect, and can send
 * them to a serial port. Lines are composed as text, cut and filled by their width in Big5 bytes,
 * and encoded last, so a double-byte character counts as two columns. The text displays are
 * written as one unbroken run of bytes after a form feed, so each piece must have its exact width
 * or all that follows shifts. The builders only return bytes; sendOpening() alone touches a port.
 */
#include "touch/customer_display.h"

#include "core/big5.h"

namespace zf::touch {
namespace {

constexpr char formFeed = 12;
constexpr char escape = 27;
constexpr char carriageReturn = 13;

QByteArray bytesOf(const QString& text)
{
    return big5::encode(text);
}

/// A goods name as the local goods field holds it, filled with blanks to its 40 bytes: a name from the server's
/// table comes without them, and what follows the name on the display must keep its place.
QString asNameField(const QString& name)
{
    return big5::padRight(name, 40);
}

/// Cut or filled with single-byte blanks to `width` bytes, from byte `from` on.
QString piece(const QString& text, int from, int width)
{
    // Positions count from 1: with width 30, the second piece starts at 31. Filling after the cut
    // gives full width even when the text ends early.
    return big5::padRight(big5::mid(text, from, width), width);
}

} // namespace

// QString::trimmed() would not do here, because it also strips the full-width blank U+3000.
QString trimmedSingle(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.mid(begin, end - begin);
}

QString fullWidth(const QString& text)
{
    QString converted;
    converted.reserve(text.size());
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code == u' ')
            converted += QChar(0x3000);
        else if (code > 0x20 && code < 0x7f)
            converted += QChar(char16_t(code - 0x21 + 0xff01));
        else
            converted += character;
    }
    return converted;
}

// Tries one decimal fewer each time until the text fits: 12.5 in width 5 with three places fails
// as "12.500" and is shown as "12.50". A whole part of six digits gives five asterisks, so a cut
// number is never mistaken for a real one.
QString fixed(Decimal number, int width, int places)
{
    // Decimals give way first: a weight of 12.5 with three quantity decimals still shows in five places.
    for (int shown = places; shown >= 0; --shown) {
        const QString text = number.toString(shown);
        if (text.size() <= width)
            return text.rightJustified(width);
    }
    return QString(width, u'*');
}

QByteArray textDisplayBytes(const PoleFigures& figures)
{
    const Decimals& decimals = figures.decimals;
    // Fifteen full-width characters fill the first row. The blanks added to a short name keep the
    // quantity at the start of the second.
    const QString name = big5::left(fullWidth(asNameField(figures.name)), 30);
    // One "X", five for the quantity, two blanks and seven for the amount make 15 characters, or
    // 30 bytes once full-width.
    QString quantity = fullWidth("X" + fixed(figures.quantity, 5, decimals.quantity) + "  " +
                                 fixed(figures.lineAmount, 7, decimals.amount));
    if (!figures.remark.isEmpty()) {
        const QString remark = fullWidth(big5::left(figures.remark, 14));
        const QString amount = fullWidth(fixed(figures.lineAmount, 7, decimals.amount));
        // Counted in full-width blanks of two bytes: a remark of 8 bytes and an amount of 14 leave
        // 8 bytes, so 4 blanks. A wide remark would make the count negative, hence the lower
        // limit.
        const int blanks = std::max((30 - big5::width(remark) - big5::width(amount)) / 2, 0);
        quantity = remark + QString(blanks, QChar(0x3000)) + amount;
    }
    const QString line = trimmedSingle(name + quantity);
    const QString total = fixed(figures.total, 7, decimals.amount).trimmed();
    // The caption takes 6 bytes and the 12 characters after it 24, together one row of 30. A total
    // of "350" gets nine blanks before it.
    const QString totalPiece = "小計：" + fullWidth(QString(std::max<qsizetype>(12 - total.size(), 0), u' ') + total);
    return formFeed + bytesOf(piece(line, 1, 30) + piece(line, 31, 30) + piece(trimmedSingle(totalPiece), 1, 30));
}

QByteArray twoLineBytes(const PoleFigures& figures)
{
    // Limited to 7 characters and then justified in 14, which with the six of "PRICE:" fills the
    // 20 columns.
    const QString price = fixed(figures.lineAmount, 7, figures.decimals.amount).trimmed();
    const QString total = fixed(figures.total, 14, figures.decimals.amount).trimmed();
    return formFeed + bytesOf(big5::padRight("PRICE:" + price.rightJustified(14), 20) +
                              big5::padRight("TOTAL:" + total.rightJustified(14), 20));
}

QByteArray digitBytes(const QString& shown, char indicator)
{
    QByteArray bytes;
    bytes += escape;
    bytes += "QA" + bytesOf(shown);
    bytes += carriageReturn;
    bytes += escape;
    bytes += 's';
    bytes += indicator;
    return bytes;
}

QByteArray digitBytes(const PoleFigures& figures, bool showsTotal)
{
    // The fixed width only limits the number; the blanks in front are trimmed off before sending.
    const QString shown = showsTotal ? fixed(figures.total, 14, figures.decimals.amount)
                                     : fixed(figures.price, 14, figures.decimals.price);
    return digitBytes(shown.trimmed(), showsTotal ? '2' : '1');
}

QString weightDigits(const QString& remark)
{
    // Zero becomes four blanks, and a number of more than four digits keeps its last four, so each
    // group is exactly four wide.
    const auto group = [](const QString& digits) {
        const qint64 value = Decimal::leading(digits.trimmed()).toInteger();
        return value == 0 ? QString(4, u' ') : QString::number(value).rightJustified(4).right(4);
    };
    const qsizetype catty = remark.indexOf(u'斤');
    const qsizetype tael = remark.indexOf(u'兩');
    if (catty >= 0) {
        // In "2斤5兩5" the taels are the "5" between the two signs, giving "   2   5"; what follows
        // 兩 is not read. Without a 兩 after it, all the text behind 斤 counts as taels.
        const QString taels = tael > catty ? remark.mid(catty + 1, tael - catty - 1) : remark.mid(catty + 1);
        return group(remark.left(catty)) + group(taels);
    }
    if (tael >= 0)
        return QString(4, u' ') + group(remark.left(tael));
    return QString(8, u' ');
}

// Builds two logical lines and then slices them into rows. Layout '0' uses single-byte figures,
// while '1' and '2' use full-width ones when goods are shown, so their sums work in w / 2
// characters.
QByteArray layoutBytes(const PoleFigures& figures, const PoleLayout& layout)
{
    const int w = layout.width;
    const Decimals& decimals = figures.decimals;
    const QString quantity = fixed(figures.quantity, 5, decimals.quantity);
    const QString amount = fixed(figures.lineAmount, 7, decimals.amount);
    QString line1;
    QString line2;
    if (layout.goodsText) {
        if (layout.layout == '0') {
            // "X", five, a blank and seven take 14 columns; at width 30 the name keeps 16.
            line1 = big5::left(asNameField(figures.name), w - 14) + "X" + quantity + " " + amount;
            const QString total = fixed(figures.total, 14, decimals.amount).trimmed();
            line2 = "小計:" + total.rightJustified(std::max(w - 5, 0));
        } else {
            line1 = big5::left(fullWidth(asNameField(figures.name)), layout.layout == '2' ? 2 * w : w) +
                    fullWidth("X" + quantity + QString(std::max(w / 2 - 13, 0), u' ') + amount);
            const QString total = fixed(figures.total, 7, decimals.amount).trimmed();
            line2 = "小計：" + fullWidth(QString(std::max<qsizetype>(w / 2 - 3 - total.size(), 0), u' ') + total);
        }
    } else {
        line1 = "PRICE:" + amount.trimmed().rightJustified(std::max(w - 6, 0));
        const QString total = fixed(figures.total, 14, decimals.amount).trimmed();
        // Layout '1' without goods text has a second row of half the width, matching its slice
        // below.
        const int totalWidth = layout.layout == '1' ? w / 2 : w;
        line2 = "TOTAL:" + total.rightJustified(std::max(totalWidth - 6, 0));
        if (layout.layout == '2')
            line2 += QString(2 * w, u' ');
    }
    line1 = trimmedSingle(line1);
    line2 = trimmedSingle(line2);
    QString pieces;
    switch (layout.layout) {
    // At width 30 the rows come to 60 bytes for '0', 90 for '1' (45 without goods text) and 120
    // for '2'.
    case '0': pieces = piece(line1, 1, w) + piece(line2, 1, w); break;
    case '1':
        pieces = layout.goodsText ? piece(line1, 1, w) + piece(line1, w + 1, w) + piece(line2, 1, w)
                                  : piece(line1, 1, w) + piece(line2, 1, w / 2);
        break;
    case '2': pieces = piece(line1, 1, 2 * w) + piece(line1, 2 * w + 1, w) + piece(line2, 1, w); break;
    // Empty rather than a lone form feed, so that the caller can tell there is nothing to send.
    default: return {};
    }
    return formFeed + bytesOf(pieces);
}

void sendOpening(int port, const QByteArray& bytes)
{
    // The connection is not kept: the pointer is dropped at the end of this statement.
    serialPorts().open(port, Handshake::None)->write(bytes);
}

} // namespace zf::touch
