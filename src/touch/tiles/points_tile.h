#pragma once

#include "touch/tile_host.h"

#include <QFrame>

class QLabel;
class QLineEdit;

namespace zf::touch {

/// One touch of the points tile: a new line at the list price with the goods' points, the slip's points and amounts
/// in the host's boxes, a warning when the customer bought the goods already that day, and the pole display. False
/// when a query of the server mode failed.
bool pointsPick(TileHost& host, const QString& tileCode);

/// A tile that shows its goods' name, price and loyalty points; a touch puts the goods on the host's slip.
class PointsTile : public QFrame {
public:
    explicit PointsTile(TileHost& host, QWidget* parent = nullptr);

    QString pgoodno;
    QString pgoodname;
    /// Shown only; the touch prices the goods itself.
    Decimal pprice;
    Decimal ppoint;

    void refresh();
    /// False when a query of the server mode failed.
    bool touch();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TileHost& host_;
    QLabel* nameLabel_;
    QLineEdit* priceBox_;
    QWidget* face_;
    QLineEdit* pointsBox_;
};

} // namespace zf::touch
