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

/// Cut or filled with single-byte blanks to `width` bytes, from byte `from` on.
QString piece(const QString& text, int from, int width)
{
    return big5::padRight(big5::mid(text, from, width), width);
}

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

} // namespace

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

QString fixed(Decimal number, int width, int places)
{
    const QString text = number.toString(places);
    return text.size() > width ? QString(width, u'*') : text.rightJustified(width);
}

QByteArray textDisplayBytes(const PoleFigures& figures)
{
    const Decimals& decimals = figures.decimals;
    const QString name = big5::left(fullWidth(figures.name), 30);
    const QString quantity = fullWidth("X" + fixed(figures.quantity, 5, decimals.quantity) + "  " +
                                       fixed(figures.lineAmount, 7, decimals.amount));
    const QString line = trimmedSingle(name + quantity);
    const QString total = fixed(figures.total, 7, decimals.amount).trimmed();
    const QString totalPiece = "小計：" + fullWidth(QString(std::max<qsizetype>(12 - total.size(), 0), u' ') + total);
    return formFeed + bytesOf(piece(line, 1, 30) + piece(line, 31, 30) + piece(trimmedSingle(totalPiece), 1, 30));
}

QByteArray twoLineBytes(const PoleFigures& figures)
{
    const QString price = fixed(figures.lineAmount, 7, figures.decimals.amount).trimmed();
    const QString total = fixed(figures.total, 14, figures.decimals.amount).trimmed();
    return formFeed + bytesOf(big5::padRight("PRICE:" + price.rightJustified(14), 20) +
                              big5::padRight("TOTAL:" + total.rightJustified(14), 20));
}

QByteArray digitBytes(const PoleFigures& figures, bool showsTotal)
{
    const QString shown = showsTotal ? fixed(figures.total, 14, figures.decimals.amount)
                                     : fixed(figures.price, 14, figures.decimals.price);
    QByteArray bytes;
    bytes += escape;
    bytes += "QA" + bytesOf(shown.trimmed());
    bytes += carriageReturn;
    bytes += escape;
    bytes += 's';
    bytes += showsTotal ? '2' : '1';
    return bytes;
}

void sendOpening(SerialPort& port, int portNumber, const QByteArray& bytes)
{
    port.setPortNumber(portNumber);
    const int handshaking = port.handshaking();
    port.setHandshaking(0);
    port.open();
    try {
        port.write(bytes);
    } catch (...) {
        port.setHandshaking(handshaking);
        port.close();
        throw;
    }
    port.setHandshaking(handshaking);
    port.close();
}

} // namespace zf::touch
