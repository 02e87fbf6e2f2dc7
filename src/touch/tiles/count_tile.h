#pragma once

#include "touch/tile_host.h"
#include "touch/tiles/tile_parts.h"

class QLabel;
class QLineEdit;

namespace zf::touch {

/// What a counting tile carries on each line beside the goods.
enum class Counted {
    /// Loyalty points: the line is at list price, and a warning comes when the customer bought the goods that day.
    Points,
    /// Time units: the line is priced by the customer's terms and feeds the second screen with the member.
    TimeUnits,
};

/// One touch of a counting tile: a new line with the goods' points or time units, their sum and the slip's amounts in
/// the host's boxes, and the customer displays. False when a query of the server mode failed.
bool countingPick(TileHost& host, Counted counted, const QString& tileCode);

/// A tile that shows its goods' name, price and points or time units; a touch puts the goods on the host's slip.
class CountTile : public FilledTile {
public:
    CountTile(TileHost& host, Counted counted, QWidget* parent = nullptr);

    QString pgoodno;
    QString pgoodname;
    /// Shown only; the touch prices the goods itself.
    Decimal pprice;
    /// The points or the time units shown.
    Decimal pcount;

    void refresh();
    /// False when a query of the server mode failed.
    bool touch();

protected:
    QStringList standsFor() const override { return {pgoodno}; }
    void resizeEvent(QResizeEvent* event) override;

private:
    TileHost& host_;
    Counted counted_;
    QLabel* nameLabel_;
    QLineEdit* priceBox_;
    QWidget* face_;
    QLineEdit* countBox_;
};

} // namespace zf::touch
