#pragma once

#include "touch/tiles/goods_pick.h"
#include "touch/tiles/tile_parts.h"

#include <QColor>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;

namespace zf::touch {

/// A tile that stands for one goods on a touch screen: its picture or name and its price; a touch puts the goods on
/// the host's slip. The host sets the goods, then calls refresh().
class GoodsTile : public FilledTile {
public:
    /// What a touch of the tile does; false when a query of the server mode failed.
    using Touch = std::function<bool(TileHost& host, const QString& code)>;

    enum class Face {
        /// The goods' picture or name label, a name box and a price box on their backgrounds.
        Standard,
        /// One picture for every tile, the name label and the price box.
        SharedPicture,
        /// No picture: a face in the host's colour, the name label in its font, a name box and a price box.
        Coloured,
    };

    GoodsTile(TileHost& host, Touch touch, QWidget* parent = nullptr, Face face = Face::Standard);
    GoodsTile(TileHost& host, const PickProfile& profile, QWidget* parent = nullptr);

    /// The goods code or barcode; blank for an empty tile.
    QString pgoodno;
    QString pgoodname;
    /// The picture file.
    QString ppath;
    /// Shown only; the touch prices the goods itself.
    Decimal pprice;
    /// Of the coloured face: its colour, and the name label's font size (digits) and font; blank keeps the design.
    QColor pshowcolor{184, 225, 245};
    QString pshowsize;
    QString pshowfname;

    bool showsPicture() const { return pshowpic_; }
    bool showsPrice() const { return pshowpri_; }
    bool showsName() const { return pshowname_; }

    /// Shows the goods as the host's switches say.
    void refresh();
    /// What a touch does. False when a query of the server mode failed.
    bool touch();

protected:
    QStringList standsFor() const override { return {pgoodno}; }
    void resizeEvent(QResizeEvent* event) override;

private:
    void refreshStandard();
    void refreshSharedPicture();
    void refreshColoured();

    TileHost& host_;
    Touch touch_;
    Face face_;
    bool pshowpic_ = false;
    bool pshowpri_ = false;
    bool pshowname_ = false;
    QLabel* image_;
    QLabel* nameLabel_;
    QFrame* priceBackground_;
    QLineEdit* priceBox_;
    QFrame* nameBackground_;
    QLineEdit* nameBox_;
    QWidget* touchArea_;
};

/// The touch of the sales tile, and of its twin on the server's tables.
bool salesTouch(TileHost& host, const QString& code);
bool serverSalesTouch(TileHost& host, const QString& code);
bool listPriceTouch(TileHost& host, const QString& code);

/// The basic tile, the tile that sells in pack units, and the sales tile.
std::unique_ptr<GoodsTile> basicTile(TileHost& host, QWidget* parent = nullptr);
std::unique_ptr<GoodsTile> packUnitTile(TileHost& host, QWidget* parent = nullptr);
std::unique_ptr<GoodsTile> salesTile(TileHost& host, QWidget* parent = nullptr);
std::unique_ptr<GoodsTile> serverSalesTile(TileHost& host, QWidget* parent = nullptr);
/// The tile that rents its goods out on the host's rental slip.
std::unique_ptr<GoodsTile> rentalTile(TileHost& host, QWidget* parent = nullptr);
/// The tile that keeps prices in the slip's currency too and taxes by tax kind.
std::unique_ptr<GoodsTile> currencyTile(TileHost& host, QWidget* parent = nullptr);
/// The tile that sells at list prices and weighs in catties and taels; it shows `jpg/objps.png`.
std::unique_ptr<GoodsTile> listPriceTile(TileHost& host, QWidget* parent = nullptr);
/// The tile with stop check, pack units, promotions, goods groups and weighing in catties, on the coloured face.
std::unique_ptr<GoodsTile> stopCheckTile(TileHost& host, QWidget* parent = nullptr);
/// The tile that also sells goods made to order, from the lines of their bill of materials that the user chooses.
std::unique_ptr<GoodsTile> materialsTile(TileHost& host, QWidget* parent = nullptr);

} // namespace zf::touch
