#pragma once

#include "core/decimal.h"
#include "touch/parameter_source.h"
#include "touch/tile_data.h"

#include <QDate>
#include <QString>

namespace zf::touch {

/// The boxes of a weighing or price-label window that its tiles fill, by what they hold.
enum class ScaleField {
    GoodsNo,
    GoodsName,
    Spec,
    Unit,
    WeightUnit,
    /// The price of one weight unit.
    WeightPrice,
    /// How many pieces: always 1 from a tile.
    Pieces,
    Weight,
    /// The weighing window's entry box and the box that names what is entered there.
    Entry,
    EntryKind,
    Tare,
    /// The label's date from which the validity counts, and its expiry date.
    ValidFrom,
    Expiry,
    Amount,
};

/// A window that weighs goods or prints their price labels: the tiles fill its goods boxes and read the scale for it.
class ScaleForm {
public:
    virtual ~ScaleForm() = default;

    virtual QString field(ScaleField field) const = 0;
    virtual void setField(ScaleField field, const QString& text) = 0;
    virtual QDate date(ScaleField field) const = 0;
    virtual void setDate(ScaleField field, QDate date) = 0;
    virtual void focusField(ScaleField field) = 0;

    /// The window's own goods: these tiles read no server.
    virtual TileData& localData() = 0;
    virtual const ParameterSource& parameters() const = 0;
    /// One reading of the scale on the window's scale port; a weight, 0 when it read nothing.
    virtual QString readWeight(int port) = 0;
    /// Presses the window's print button; `printchotype` "1" prints the label at once.
    virtual void printLabel(const QString& printchotype) = 0;
};

} // namespace zf::touch
