/*
 * Shows one article as a tile with picture, code, name and price, and puts it into the host's pick
 * basket when touched. The host fills the tile's public fields and calls refresh() to show them. A
 * transparent child lies over the labels and turns mouse releases into calls on the tile: left
 * adds to the basket, right opens the goods master. The basket itself belongs to the host, which
 * is asked to redraw it after each successful addition.
 */
#include "touch/basket/basket_tile.h"

#include "core/big5.h"
#include "framework/registry.h"
#include "services/messages.h"
#include "services/session.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>

namespace zf::touch {
namespace {

/// Takes both buttons over the whole tile.
class BasketTouchArea : public QWidget {
public:
    BasketTouchArea(BasketTile* tile) : QWidget(tile), tile_(tile)
    {
        setObjectName("Shape3");
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Sliding off the tile before letting go cancels the touch.
        if (!rect().contains(event->position().toPoint()))
            return;
        if (event->button() == Qt::LeftButton)
            guarded([this] { tile_->touch(); });
        else if (event->button() == Qt::RightButton)
            guarded([this] { tile_->openGoodsMaster(); });
    }

private:
    BasketTile* tile_;
};

QLabel* label(const QString& name, QWidget* parent)
{
    auto* member = new QLabel(parent);
    member->setObjectName(name);
    member->setWordWrap(false);
    return member;
}

} // namespace

// Works on a copy of the filled slots and writes the basket back whole. With slots 0 and 2 filled,
// the old picks move to 0 and 1 and the new one lands in 2. Goods already in the basket are not
// merged: a second touch takes another slot, again with quantity 1.
bool addToBasket(Basket& basket, const QString& goodno, const QString& goodname, const QString& path)
{
    std::vector<BasketSlot> picks;
    for (const BasketSlot& slot : basket) {
        if (!isBlank(slot.goodno))
            picks.push_back(slot);
    }
    // Tested before anything is written, so a full basket stays exactly as it was.
    if (picks.size() >= basket.size())
        return false;
    picks.push_back({goodno, goodname, path, 1});
    basket = {};
    for (size_t slot = 0; slot < picks.size(); ++slot) {
        const BasketSlot& pick = picks[slot];
        basket[slot] = {big5::left(pick.goodno, 20), big5::left(pick.goodname, 40), big5::left(pick.path, 50),
                        pick.quantity.rounded(3)};
    }
    return true;
}

BasketTile::BasketTile(BasketHost& host, QWidget* parent)
    : FilledTile(parent), host_(host), code_(label("Slabel1", this)), name_(label("Slabel2", this)),
      price_(label("Slabel3", this)), image_(label("Image1", this))
{
    setFrameShape(QFrame::NoFrame);
    price_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    image_->setScaledContents(true);
    // Without this the picture's own size would dictate the size of the tile.
    image_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(image_, 1);
    layout->addWidget(code_);
    layout->addWidget(name_);
    layout->addWidget(price_);
    // Has to exist before refresh(), which raises it. It is kept out of the layout because it must
    // cover the other children.
    touchArea_ = new BasketTouchArea(this);
    refresh();
}

void BasketTile::refresh()
{
    code_->setText(pgoodno);
    name_->setText(pgoodname);
    // A zero price shows as nothing rather than as "$0".
    price_->setText(pprice.isZero() ? QString()
                                    : "$" + pprice.toString(host_.parameters().number(param::priceDecimals)));
    const QString path = ppath.trimmed();
    // Cleared and hidden first, so that a tile given new goods without a picture file does not
    // keep the old picture.
    image_->clear();
    image_->hide();
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        image_->setPixmap(QPixmap(path));
        image_->show();
    }
    touchArea_->raise();
}

bool BasketTile::touch()
{
    if (!addToBasket(host_.basket(), pgoodno, pgoodname, ppath)) {
        msgbox("S 選購暫存已滿");
        return false;
    }
    host_.refreshBasket();
    return true;
}

void BasketTile::openGoodsMaster()
{
    const ParameterSource& parameters = host_.parameters();
    // All three flags must agree. The result only chooses the menu position, 12/7 or 11/7, under
    // which the rights are looked up and the window is opened.
    const bool combinedEdition = parameters.is(param::accountingEdition, '0') &&
                                 parameters.is(param::salesEdition, '0') && parameters.is(param::combinedEdition, '1');
    const MenuPosition position{combinedEdition ? 12 : 11, 7};
    // Rights count only where a login is required; without one the window opens for everybody.
    if (!parameters.is(param::loginRequired, '0') && !session().rightsAt(position).allow(Right::Use)) {
        msgbox("S 使用權限不足,不可使用此功能");
        return;
    }
    openWindow("goods", {.position = position, .key = pgoodno, .modal = false});
}

void BasketTile::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // No layout sizes the touch area, so it has to follow the tile by hand.
    touchArea_->setGeometry(rect());
    touchArea_->raise();
}

} // namespace zf::touch
