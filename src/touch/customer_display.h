#pragma once

#include "core/decimal.h"
#include "platform/serial_ports.h"

#include <QByteArray>
#include <QString>

namespace zf::touch {

/// Text for a display of double-byte characters: every single-byte character becomes its full-width form.
QString fullWidth(const QString& text);

/// Without the single-byte blanks at either end; a full-width blank is a character that a display shows.
QString trimmedSingle(const QString& text);

/// A number right-aligned in `width` characters with `places` decimals, or as many of them as fit; asterisks when
/// even its whole part does not fit.
QString fixed(Decimal number, int width, int places);

struct Decimals {
    int quantity = 0;
    int price = 2;
    int amount = 0;
};

/// What a pole display shows of a touch: the current line and the slip's total.
struct PoleFigures {
    QString name;
    Decimal quantity;
    Decimal price;
    Decimal lineAmount;
    Decimal total;
    Decimals decimals;
    /// Shown in place of the quantity on the 30-byte display, where not empty.
    QString remark;
};

/// The bytes for the 30-byte double-byte display: a form feed, the line in two pieces, the total.
QByteArray textDisplayBytes(const PoleFigures& figures);
/// The bytes for the display of two lines of 20 characters: "PRICE:" with the line amount, "TOTAL:" with the total.
QByteArray twoLineBytes(const PoleFigures& figures);
/// The bytes for the eight-digit display: the unit price and its indicator, or the total and its.
QByteArray digitBytes(const PoleFigures& figures, bool showsTotal);

/// How the sales tile lays out a pole display of `width` columns.
struct PoleLayout {
    int width = 30;
    /// '0', '1' or '2'; another sends nothing.
    char layout = '0';
    /// The goods' name and quantity, else "PRICE:" and "TOTAL:".
    bool goodsText = true;
};

/// The sales tile's bytes for its pole display; empty when the layout sends nothing.
QByteArray layoutBytes(const PoleFigures& figures, const PoleLayout& layout);

/// The eight digits of a weight in catties and taels, from a remark such as "2斤5兩5": four for the catties and four
/// for the taels, leading zeros as blanks; blanks where the remark has no such part.
QString weightDigits(const QString& remark);

/// The eight-digit display's bytes for a text: escape, "QA", the text, a carriage return, escape, "s", `indicator`.
QByteArray digitBytes(const QString& shown, char indicator);

/// Sends to a display on a port that is opened for these bytes alone, without handshaking. Throws Error when the port
/// cannot be opened or the bytes do not go out.
void sendOpening(int port, const QByteArray& bytes);

} // namespace zf::touch
