/*
 * Fills a weighing window or a price-label window from one touch on a goods tile, working on the
 * ScaleForm that both tiles hold by reference, so the form must outlive them. A touch finds the
 * goods in the form's local data, copies the row into the form's boxes and then, if the settings
 * say so, weighs through readScale and writes the weight through shownWeight. The label tile goes
 * on to the tare, the amount and either the expiry date or the print. Its public fields do nothing
 * on screen until refresh is called.
 */
#include "touch/tiles/scale_tiles.h"

#include "services/messages.h"
#include "touch/tiles/tile_parts.h"
#include "touch/weighing.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zf::touch {
namespace {

constexpr std::string_view goodsTable = "goods";

// Some of these places lie inside settings of this product that the windows using the tiles do without.
constexpr Parameter entryScaleOn = place('2', 1);
constexpr Parameter entryScalePort = place('2', 2, 2);
constexpr Parameter entryScaleTries = place('0', 5, 2);
constexpr Parameter labelScaleOn = place('0', 172);
constexpr Parameter labelScalePort = place('0', 174, 2);
constexpr Parameter labelScaleTries = place('0', 177, 2);
/// '0' works out the expiry date, '1' prints after a weighing.
constexpr Parameter labelMode = place('2', 339);

/// The weight on the scale, without tare; 0 after every try read nothing, which the clerk is told.
Decimal readScale(ScaleForm& form, const Parameter& port, const Parameter& tries)
{
    const ParameterSource& parameters = form.parameters();
    // weigh reads at least once and stops at the first reading that is not zero, so a higher
    // number of tries costs time only while the scale gives nothing.
    const Weighing weighing =
        weigh([&form](int number) { return form.readWeight(number); },
              {.port = parameters.number(port), .tries = parameters.number(tries), .textReply = false});
    // The message does not end the touch: the callers carry on with 0 and write it to the weight
    // box.
    if (weighing.isZero())
        msgbox("S 讀取重量為0,請重試!");
    return weighing.quantity;
}

/// The weight as the scale gave it, with at least the quantity's decimals: the window works on the box's text, so
/// rounding it would change what was weighed.
QString shownWeight(Decimal weight, const ParameterSource& parameters)
{
    // The decimals are counted on the unrounded text. With two quantity decimals, 1.2345 keeps its
    // four and 1.5 is padded to 1.50; a text without a point counts as none.
    const QString exact = weight.toString();
    const qsizetype point = exact.indexOf(u'.');
    const int own = point < 0 ? 0 : static_cast<int>(exact.size() - point - 1);
    return weight.toString(std::max(own, parameters.number(param::quantityDecimals)));
}

} // namespace

void weighingEntryTouch(ScaleForm& form, const QString& tileCode)
{
    const QString code = tileCode.trimmed();
    if (code.isEmpty())
        return;
    const ParameterSource& parameters = form.parameters();
    TileData& data = form.localData();
    QString goodno = code;
    // The goods number wins over the barcode when a code matches both. A barcode hit only supplies
    // the goods number for the lookup below; if neither matches, that lookup fails too and the
    // goods' boxes keep their contents.
    if (!data.find(goodsTable, "goodno", code)) {
        if (const std::optional<Record> row = data.find(goodsTable, "gbarcode", code))
            goodno = textOf(*row, "goodno");
    }
    if (const std::optional<Record> goods = data.find(goodsTable, "goodno", goodno)) {
        form.setField(ScaleField::GoodsNo, textOf(*goods, "goodno"));
        form.setField(ScaleField::GoodsName, textOf(*goods, "goodname"));
        form.setField(ScaleField::Spec, textOf(*goods, "spec"));
        form.setField(ScaleField::Unit, textOf(*goods, "unit"));
        form.setField(ScaleField::WeightUnit, textOf(*goods, "wunit"));
        form.setField(ScaleField::WeightPrice,
                      numberOf(*goods, "wgprice").toString(parameters.number(param::priceDecimals)));
        form.setField(ScaleField::Pieces, "1");
        // With the scale switched off the weight is 1 here, whereas the label tile takes 0. A
        // scale that reads nothing gives 0 in both.
        const Decimal weight =
            parameters.is(entryScaleOn, '1') ? readScale(form, entryScalePort, entryScaleTries) : Decimal(1);
        form.setField(ScaleField::Weight, shownWeight(weight, parameters));
    }
    // Runs for unknown codes as well, so the entry box is emptied and ready for the next code
    // either way.
    form.focusField(ScaleField::Entry);
    form.setField(ScaleField::Entry, QString());
    form.setField(ScaleField::EntryKind, "商品");
}

// The tile's handler answers true for every code, found or not.
std::unique_ptr<GoodsTile> weighingEntryTile(TileHost& host, ScaleForm& form, QWidget* parent)
{
    return std::make_unique<GoodsTile>(
        host,
        [&form](TileHost&, const QString& code) {
            weighingEntryTouch(form, code);
            return true;
        },
        parent);
}

PriceLabelTile::PriceLabelTile(ScaleForm& form, QWidget* parent)
    : FilledTile(parent), form_(form), background_(new QFrame(this)), priceBox_(displayBox("Stextbox1", this)),
      nameLabel_(new QLabel(this))
{
    setFrameShape(QFrame::NoFrame);
    background_->setObjectName("Shape1");
    background_->setAutoFillBackground(true);
    nameLabel_->setObjectName("Slabel1");
    nameLabel_->setWordWrap(true);
    nameLabel_->setAlignment(Qt::AlignCenter);
    priceBox_->setAlignment(Qt::AlignCenter);
    // The layout takes the label and the price box over as children of the background, so they
    // move and resize with it.
    auto* layout = new QVBoxLayout(background_);
    layout->addWidget(nameLabel_, 1);
    layout->addWidget(priceBox_);
    // Kept before the first refresh changes the label's font; every refresh starts from this copy,
    // which is how a blank size or font name brings the design back.
    designedFont_ = nameLabel_->font();
    // Must exist before refresh is called, since refresh raises it.
    touchArea_ = new TouchArea(this, [this] { guarded([this] { touch(); }); });
    refresh();
}

void PriceLabelTile::refresh()
{
    nameLabel_->setText(pgoodname);
    QString price;
    // A price of 12.5 with two decimals and the unit kg shows as 12.50/kg. A zero price leaves the
    // box empty, unit included.
    if (!pprice.isZero()) {
        price = pprice.toString(form_.parameters().number(param::priceDecimals));
        if (!pwunit.trimmed().isEmpty())
            price += "/" + pwunit;
    }
    priceBox_->setText(price);
    // Without a goods number the name is hidden, while the price box stays visible.
    nameLabel_->setVisible(!pgoodno.trimmed().isEmpty());
    priceBox_->setVisible(true);
    QPalette face = background_->palette();
    face.setColor(QPalette::Window, pshowcolor);
    background_->setPalette(face);
    QFont font = designedFont_;
    // Text that is not a number converts to 0, and Qt refuses point sizes of 0 or less, hence the
    // floor of 1.
    if (!pshowsize.trimmed().isEmpty())
        font.setPointSize(std::max(1, pshowsize.trimmed().toInt()));
    if (!pshowfname.trimmed().isEmpty())
        font.setFamily(pshowfname.trimmed());
    nameLabel_->setFont(font);
    touchArea_->raise();
}

void PriceLabelTile::touch()
{
    // Padded or cut to 20 characters, so a longer number is looked up by its first 20.
    const QString goodno = pgoodno.leftJustified(20, u' ', true);
    if (!goodno.trimmed().isEmpty()) {
        const ParameterSource& parameters = form_.parameters();
        // The label window knows goods only by their own number, never by a barcode.
        const Records rows =
            form_.localData().select(goodsTable, equals("goodno", goodno.trimmed()), Sql::name("goodno"));
        if (!rows.empty()) {
            const Record& goods = rows[0];
            // One flag holds the mode, so a touch works out the expiry date or prints, never both.
            const char mode = parameters.flag(labelMode);
            form_.setField(ScaleField::GoodsNo, textOf(goods, "goodno").leftJustified(20, u' ', true));
            form_.setField(ScaleField::GoodsName, textOf(goods, "goodname"));
            form_.setField(ScaleField::Spec, textOf(goods, "spec"));
            form_.setField(ScaleField::Unit, textOf(goods, "unit"));
            form_.setField(ScaleField::WeightUnit, textOf(goods, "wunit"));
            // The tare is only shown: the weight and the amount below are not reduced by it.
            form_.setField(ScaleField::Tare, numberOf(goods, "gw").toString(3));
            if (mode == '0') {
                // An invalid start date empties the expiry date instead of leaving that of the
                // goods touched before. From 1 March, 30 days give 31 March.
                const QDate from = form_.date(ScaleField::ValidFrom);
                form_.setDate(ScaleField::Expiry,
                              from.isValid() ? from.addDays(numberOf(goods, "effdays").toInteger()) : QDate());
            }
            const Decimal unitPrice = numberOf(goods, "wgprice");
            form_.setField(ScaleField::WeightPrice, unitPrice.toString(parameters.number(param::priceDecimals)));
            form_.setField(ScaleField::Pieces, "1");
            const Decimal weight =
                parameters.is(labelScaleOn, '1') ? readScale(form_, labelScalePort, labelScaleTries) : Decimal();
            const int amountDecimals = parameters.number(param::amountDecimals);
            form_.setField(ScaleField::Weight, shownWeight(weight, parameters));
            // Worked from the exact weight and price and rounded once: 1.234 at 25.5 is 31.467, or
            // 31.47 with two decimals.
            form_.setField(ScaleField::Amount, (weight * unitPrice).rounded(amountDecimals).toString(amountDecimals));
            // Comes last, when all the boxes are filled. A zero weight, from a failed reading or a
            // switched-off scale, prints nothing.
            if (!weight.isZero() && mode == '1')
                form_.printLabel("1");
        }
    }
    form_.focusField(ScaleField::GoodsNo);
}

void PriceLabelTile::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // No layout manages the background and the touch area, so both are stretched over the tile by
    // hand.
    background_->setGeometry(rect());
    touchArea_->setGeometry(rect());
    touchArea_->raise();
}

} // namespace zf::touch
