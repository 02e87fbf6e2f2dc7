#pragma once

#include "core/decimal.h"
#include "touch/parameter_source.h"
#include "touch/tiles/tile_parts.h"

#include <array>

class QLabel;

namespace zf::touch {

/// A slot of the pick basket; a blank code is an empty slot.
struct BasketSlot {
    QString goodno;
    QString goodname;
    QString path;
    Decimal quantity;
};

using Basket = std::array<BasketSlot, 10>;

/// The window that keeps a pick basket and shows it.
class BasketHost {
public:
    virtual ~BasketHost() = default;
    virtual Basket& basket() = 0;
    virtual void refreshBasket() = 0;
    virtual const ParameterSource& parameters() const = 0;
};

/// Puts one of the goods at the end of the basket, closing up the empty slots before it; false when all ten are full.
/// Texts are cut to the widths of the goods' own fields.
bool addToBasket(Basket& basket, const QString& goodno, const QString& goodname, const QString& path);

/// A tile that adds its goods to the host's pick basket; a right-click opens the goods master for it.
class BasketTile : public FilledTile {
public:
    BasketTile(BasketHost& host, QWidget* parent = nullptr);

    QString pgoodno;
    QString pgoodname;
    QString ppath;
    Decimal pprice;

    void refresh();
    /// False when the basket was full.
    bool touch();
    void openGoodsMaster();

protected:
    QStringList standsFor() const override { return {pgoodno}; }
    void resizeEvent(QResizeEvent* event) override;

private:
    BasketHost& host_;
    QLabel* code_;
    QLabel* name_;
    QLabel* price_;
    QLabel* image_;
    QWidget* touchArea_;
};

} // namespace zf::touch
