/*
 * Builds the widgets of a goods tile, shows its goods in one of three faces and turns a touch into
 * a call of the function given at construction. The host fills the public goods fields and then
 * calls refresh(), which sets texts and visibility anew from those fields and the host's switches.
 * A touch hands the host and pgoodno to the stored function, and in the tiles made at the end that
 * leads to pick() with one profile. The touch area has to stay on top of the other parts, so it is
 * raised after each refresh and resize.
 */
#include "touch/tiles/goods_tile.h"

#include "services/messages.h"
#include "touch/tiles/tile_parts.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace zf::touch {
namespace {

// The box becomes a child of the frame, so hiding the frame also hides the box, whatever the box's
// own visibility says.
QFrame* background(const QString& name, QWidget* parent, QLineEdit* box)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(2, 1, 2, 1);
    box->setParent(frame);
    layout->addWidget(box);
    return frame;
}

} // namespace

// The lambda keeps a reference to the profile, not a copy, so the profile must outlive the tile.
// The factories below pass namespace-scope constants, which do. This constructor leaves the face
// at Standard.
GoodsTile::GoodsTile(TileHost& host, const PickProfile& profile, QWidget* parent)
    : GoodsTile(
          host, [&profile](TileHost& host, const QString& code) { return pick(host, profile, code); }, parent)
{
}

GoodsTile::GoodsTile(TileHost& host, Touch touch, QWidget* parent, Face face)
    : FilledTile(parent), host_(host), touch_(std::move(touch)), face_(face), image_(new QLabel(this)),
      nameLabel_(new QLabel(this)), priceBox_(displayBox("Stextbox1", this)), nameBox_(displayBox("Stextbox2", this))
{
    setFrameShape(QFrame::NoFrame);
    image_->setObjectName("Image1");
    image_->setScaledContents(true);
    // With the size hint ignored, a large picture cannot stretch the tile; it is scaled to the
    // room the layout gives it, without keeping its proportions.
    image_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    nameLabel_->setObjectName("Slabel1");
    nameLabel_->setWordWrap(true);
    nameLabel_->setAlignment(Qt::AlignCenter);
    priceBox_->setAlignment(Qt::AlignRight);
    nameBackground_ = background("Shape2", this, nameBox_);
    priceBackground_ = background("Shape1", this, priceBox_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Picture and name label have the same stretch, so when one is hidden the other takes the
    // spare height.
    layout->addWidget(image_, 1);
    layout->addWidget(nameLabel_, 1);
    layout->addWidget(nameBackground_);
    layout->addWidget(priceBackground_);
    // The touch area is not in the layout, so resizeEvent() has to size it. The result of touch()
    // is dropped here; only direct callers see it.
    touchArea_ = new TouchArea(this, [this] { GoodsTile::touch(); });
    refresh();
}

void GoodsTile::refresh()
{
    switch (face_) {
    case Face::SharedPicture: refreshSharedPicture(); break;
    case Face::Coloured: refreshColoured(); break;
    case Face::Standard: refreshStandard(); break;
    }
    touchArea_->raise();
}

void GoodsTile::refreshSharedPicture()
{
    nameLabel_->setText(pgoodname);
    priceBox_->setText(pprice.toString(host_.parameters().number(param::priceDecimals)));
    pshowpic_ = host_.showPictures();
    pshowpri_ = host_.showPrices();
    pshowname_ = pshowpic_;
    // The picture is loaded once, from a path relative to the working directory. If loading fails
    // the pixmap stays null and the next refresh tries again.
    if (image_->pixmap().isNull())
        image_->setPixmap(QPixmap(QDir::current().filePath("jpg/objps.png")));
    image_->show();
    nameBackground_->hide();
    const bool empty = pgoodno.trimmed().isEmpty();
    nameLabel_->setVisible(!empty);
    priceBackground_->setVisible(true);
    priceBox_->setVisible(!empty);
    // Goods with a price of 0 still show it on this face while prices are switched on; the other
    // two faces hide a zero price.
    if (!pshowpri_)
        priceBox_->hide();
    else if (!pprice.isZero())
        priceBox_->show();
}

void GoodsTile::refreshColoured()
{
    nameLabel_->setText(pgoodname);
    priceBox_->setText(pprice.toString(host_.parameters().number(param::priceDecimals)));
    nameBox_->setText(pgoodname);
    pshowpic_ = host_.showPictures();
    pshowpri_ = host_.showPrices();
    image_->clear();
    image_->hide();
    const bool empty = pgoodno.trimmed().isEmpty();
    priceBox_->setVisible(!empty);
    nameBox_->setVisible(!empty);
    nameLabel_->setVisible(!empty);
    // The face is the tile's whole background, on which the boxes stand.
    QPalette face = palette();
    // The colour only fills the tile because autoFillBackground is switched on below.
    face.setColor(QPalette::Window, pshowcolor);
    setPalette(face);
    setAutoFillBackground(true);
    pshowname_ = pshowpic_;
    priceBox_->setVisible(pshowpri_ && !pprice.isZero());
    nameBox_->setVisible(pshowname_);
    // isHidden() reads the box's own flag. isVisible() would be false as long as the tile or the
    // frame is not on screen, and the background would then stay hidden.
    priceBackground_->setVisible(!priceBox_->isHidden());
    nameBackground_->setVisible(!nameBox_->isHidden());
    QFont font = nameLabel_->font();
    // A size that is blank, not a number or not above 0 leaves the label's present size: "12"
    // gives 12 points, "12pt" converts to 0 and changes nothing.
    if (const int size = pshowsize.trimmed().toInt(); size > 0)
        font.setPointSize(size);
    if (!pshowfname.trimmed().isEmpty())
        font.setFamily(pshowfname.trimmed());
    nameLabel_->setFont(font);
}

void GoodsTile::refreshStandard()
{
    nameLabel_->setText(pgoodname);
    nameBox_->setText(pgoodname);
    priceBox_->setText(pprice.toString(host_.parameters().number(param::priceDecimals)));

    pshowpic_ = host_.showPictures();
    pshowpri_ = host_.showPrices();
    pshowname_ = pshowpic_;

    image_->clear();
    image_->hide();
    // The picture takes the place of the name label. When the picture file is missing neither is
    // shown, and the name box alone names the goods.
    nameLabel_->setVisible(!pshowpic_);
    if (pshowpic_) {
        const QString path = ppath.trimmed();
        if (!path.isEmpty() && QFileInfo(path).isFile()) {
            image_->setPixmap(QPixmap(path));
            image_->show();
        }
    }
    // The background follows the price switch alone, so a price of 0 leaves an empty price strip.
    priceBackground_->setVisible(pshowpri_);
    priceBox_->setVisible(pshowpri_ && !pprice.isZero());
    nameBackground_->setVisible(pshowname_);
    nameBox_->setVisible(pshowname_);

    // This has to come last, as it overrides the visibility set above: a tile with a blank code
    // shows no part at all.
    if (pgoodno.trimmed().isEmpty()) {
        for (QWidget* member : std::initializer_list<QWidget*>{image_, nameLabel_, priceBackground_, priceBox_,
                                                               nameBackground_, nameBox_})
            member->hide();
    }
}

bool GoodsTile::touch()
{
    // Set only when touch_ returns, so a touch ended by an exception that guarded() handles
    // reports false.
    bool done = false;
    guarded([&] { done = touch_(host_, pgoodno); });
    return done;
}

void GoodsTile::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    touchArea_->setGeometry(rect());
    touchArea_->raise();
}

bool salesTouch(TileHost& host, const QString& code)
{
    return pick(host, salesProfile, code);
}

bool serverSalesTouch(TileHost& host, const QString& code)
{
    return pick(host, serverSalesProfile, code);
}

bool listPriceTouch(TileHost& host, const QString& code)
{
    return pick(host, listPriceProfile, code);
}

std::unique_ptr<GoodsTile> rentalTile(TileHost& host, QWidget* parent)
{
    return std::make_unique<GoodsTile>(host, rentalProfile, parent);
}

std::unique_ptr<GoodsTile> currencyTile(TileHost& host, QWidget* parent)
{
    return std::make_unique<GoodsTile>(host, currencyProfile, parent);
}

std::unique_ptr<GoodsTile> listPriceTile(TileHost& host, QWidget* parent)
{
    return std::make_unique<GoodsTile>(host, listPriceTouch, parent, GoodsTile::Face::SharedPicture);
}

std::unique_ptr<GoodsTile> salesTile(TileHost& host, QWidget* parent)
{
    return std::make_unique<GoodsTile>(host, salesTouch, parent);
}

std::unique_ptr<GoodsTile> serverSalesTile(TileHost& host, QWidget* parent)
{
    return std::make_unique<GoodsTile>(host, serverSalesTouch, parent);
}

std::unique_ptr<GoodsTile> stopCheckTile(TileHost& host, QWidget* parent)
{
    // The face can only be given with a touch function, as the constructor that takes a profile
    // has no face parameter; hence the lambda around pick().
    return std::make_unique<GoodsTile>(
        host, [](TileHost& host, const QString& code) { return pick(host, stopCheckProfile, code); }, parent,
        GoodsTile::Face::Coloured);
}

std::unique_ptr<GoodsTile> basicTile(TileHost& host, QWidget* parent)
{
    return std::make_unique<GoodsTile>(host, basicProfile, parent);
}

std::unique_ptr<GoodsTile> packUnitTile(TileHost& host, QWidget* parent)
{
    return std::make_unique<GoodsTile>(host, packUnitProfile, parent);
}

std::unique_ptr<GoodsTile> materialsTile(TileHost& host, QWidget* parent)
{
    return std::make_unique<GoodsTile>(host, materialsProfile, parent);
}

} // namespace zf::touch
