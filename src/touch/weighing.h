#pragma once

#include "core/decimal.h"
#include "touch/parameter_source.h"

#include <QString>

#include <functional>

namespace zf::touch {

/// What the scale procedure gives for one reading: a weight, or the weight, a comma and catties, taels and tenths of a
/// tael parted by points ("1.2,1.3.2"). A weight of 0 is no reading.
using ReadWeight = std::function<QString(int port)>;

struct ScaleRequest {
    int port = 0;
    /// 0 counts as 1.
    int tries = 1;
    /// The reply carries catties and taels after its weight.
    bool textReply = true;
    /// Taken off the reading.
    Decimal tare;
};

struct Weighing {
    /// Net of the tare; 0 when every try read nothing or the tare took it all.
    Decimal quantity;
    /// "1斤3兩2", or "3兩2" without catties; three blanks when the reply has no such parts.
    QString text = "   ";

    bool isZero() const { return quantity.isZero(); }
};

/// Reads the scale until a weight other than 0 comes, at most `tries` times.
Weighing weigh(const ReadWeight& read, const ScaleRequest& request);

/// The weighing text of a reply's parts after its comma.
QString weightText(const QString& parts);

} // namespace zf::touch

namespace zf::touch {

/// The two tiles that weigh in catties and taels read the scale each in its own way.
enum class CattyTile {
    StopCheck, ///< its reply is a text in catty-and-tael mode; the goods' tare mark decides what is taken off
    ListPrice, ///< its reply is a number; the goods' tare is always taken off
};

struct CattySettings {
    int port = 0;
    int tries = 1;
    /// Quantities in catties, remarks in catties, taels and mace.
    bool cattyMode = false;
    /// The scale reads catties (the stop-check tile), or grams (the list-price tile in catty-and-tael mode).
    bool readsCatties = false;
    bool readsGrams = false;
    bool asksTare = false;
    bool notesTare = false;
    int quantityDecimals = 0;
};

struct CattyGoods {
    bool weighed = false;
    /// Of the goods' carrier, in catties in catty-and-tael mode.
    Decimal gw;
    bool taremk = false;
};

struct CattyWeighing {
    /// 1 for goods that are not weighed; 0 when every try read nothing.
    Decimal quantity = 1;
    QString remark = "   ";
    /// The carrier: in catty-and-tael mode what was taken off, in catties; otherwise its weight, taken off or not.
    Decimal carriedTare;
    QString bareText;
};

/// The tile's own settings, from its parameter places.
CattySettings cattySettings(CattyTile tile, const ParameterSource& parameters);

/// Weighs a goods for the two catty-and-tael tiles. `askTare` asks the cashier for the carrier's weight.
CattyWeighing weighInCatties(CattyTile tile, const CattySettings& settings, const CattyGoods& goods,
                             const ReadWeight& read, const std::function<Decimal()>& askTare);

/// "1斤10兩6" for 26.67 taels: whole catties, whole taels and the tenths digit cut; no catties under one.
QString cattyText(Decimal taels);

} // namespace zf::touch
