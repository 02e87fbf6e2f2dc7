#pragma once

#include "touch/scale_form.h"
#include "touch/tiles/goods_tile.h"
#include "touch/tiles/tile_parts.h"

#include <QColor>

class QLabel;
class QLineEdit;

namespace zf::touch {

/// One touch of the weighing tile: the goods' boxes of the weighing window filled, the scale read into its weight
/// box, and the clerk sent back to the entry box.
void weighingEntryTouch(ScaleForm& form, const QString& tileCode);

/// The weighing tile, on the standard goods face of `host`'s display switches.
std::unique_ptr<GoodsTile> weighingEntryTile(TileHost& host, ScaleForm& form, QWidget* parent = nullptr);

/// A tile of a price-label window: the goods' name and its price per weight unit. A touch fills the label, weighs the
/// goods, works out the amount and, when the window says so, the expiry date or the print.
class PriceLabelTile : public FilledTile {
public:
    explicit PriceLabelTile(ScaleForm& form, QWidget* parent = nullptr);

    QString pgoodno;
    QString pgoodname;
    /// Of one weight unit; 0 shows no price.
    Decimal pprice;
    QString pwunit;
    QColor pshowcolor{Qt::white};
    /// The name's font size (digits) and font; blank keeps the design.
    QString pshowsize;
    QString pshowfname;

    void refresh();
    void touch();

protected:
    QStringList standsFor() const override { return {pgoodno}; }
    void resizeEvent(QResizeEvent* event) override;

private:
    ScaleForm& form_;
    QFrame* background_;
    QLineEdit* priceBox_;
    QLabel* nameLabel_;
    QWidget* touchArea_;
    QFont designedFont_;
};

} // namespace zf::touch
