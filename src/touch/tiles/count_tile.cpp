/*
 * Puts goods on the host's slip when a counting tile is touched, and draws that tile. A touch goes
 * from CountTile through countingPick to a short-lived CountingPick, which checks the goods' stop
 * mark, appends a line, sums the slip into the host's boxes and then feeds the customer displays.
 * The two kinds of tile share this path and branch on Counted for price, counted quantity and
 * display. The slip belongs to the host and is changed in place; its current line has to be set
 * before the displays are fed, as they read it. A failed server query leaves the pass as
 * RemoteFailure and becomes a false result.
 */
#include "touch/tiles/count_tile.h"

#include "core/big5.h"
#include "services/messages.h"
#include "touch/customer_display.h"
#include "touch/display_jobs.h"
#include "touch/invoice_amounts.h"
#include "touch/tiles/goods_pick.h"
#include "touch/tiles/tile_parts.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zf::touch {
namespace {

constexpr std::string_view goodsTable = "goods";

// The product keeps other settings at some of these places; a host that places the tile does without them.
constexpr Parameter usesStandardCost = place('2', 267);
constexpr Parameter poleDisplayOn = place('4', 67);
constexpr Parameter poleDisplayType = place('4', 70);
/// '0': the eight-digit display shows the line (its amount for points, its unit price for time units); another, the
/// slip's total.
constexpr Parameter pointsDigitsShowLine = place('4', 322);
constexpr Parameter timeDigitsShowLine = place('0', 171);
constexpr Parameter timePriceRule = place('4', 385);
constexpr Parameter timeScreenOn = place('5', 178);
constexpr Parameter timeScreenKind = place('5', 179);
constexpr Parameter nameFontSize = place('3', 91, 2);

/// The points of one unit by the goods' point kind: 1 earns none, 2 earns them, 3 costs them.
Decimal pointsOf(const Record& goods)
{
    // Read before the kind is looked at, so a kind outside 1 and 3 falls to the default and earns
    // the points as stored. With pointqty 5, kind 1 gives 0, kind 2 gives 5 and kind 3 gives -5,
    // which lowers the slip's sum.
    const Decimal points = numberOf(goods, "pointqty");
    switch (numberOf(goods, "pointtype").toInteger()) {
    case 1: return 0;
    case 3: return -points;
    default: return points;
    }
}

// Turns a percentage into a multiplier: 85 becomes 0.85. A stored 0 counts as no discount and
// gives 1, since a factor of 0 would wipe out the price.
Decimal factorOf(Decimal percent)
{
    return percent.isZero() ? Decimal(1) : percent * 0.01_d;
}

// Lives for one touch and holds references into the host, so what it does to the slip stays after
// it is gone. The private steps depend on the order in which run() calls them.
class CountingPick {
public:
    CountingPick(TileHost& host, Counted counted)
        : host_(host), counted_(counted), parameters_(host.parameters()), data_(host.data()),
          slip_(host.slip()), decimals_{.quantity = parameters_.number(param::quantityDecimals),
                                        .price = parameters_.number(param::priceDecimals),
                                        .amount = parameters_.number(param::amountDecimals)}
    {
    }

    // Expects a trimmed, non-empty code. Unknown goods add no line, yet the sums, boxes and
    // displays are still brought up to date from the lines already there.
    void run(const QString& code)
    {
        // Tested before anything is written, so stopped goods leave the slip, the boxes and the
        // displays as they were.
        if (Decimal::leading(goodsField(code, "stopmark")) == 1) {
            msgbox("S 此品項目前停用狀態,請選擇其它品項");
            return;
        }
        const Decimal lineNo = slip_.nextLineNo();
        PriceTerms terms;
        // Customer terms matter to time units alone, because points sell at list price. A customer
        // that is not found leaves the terms at their defaults.
        if (counted_ == Counted::TimeUnits) {
            if (const std::optional<Record> customer = data_.find("ctm", "ctmno", host_.box(Box::Customer).trimmed())) {
                terms.dealerLevel = static_cast<int>(numberOf(*customer, "outside").toInteger());
                terms.customerFactor = factorOf(numberOf(*customer, "discrate"));
            }
        }
        bool warnOfRepeat = false;
        int currentKey = 0;
        if (const std::optional<Record> goods = data_.find(goodsTable, "goodno", code)) {
            SlipLine line{.line_no = lineNo,
                          .goodno = textOf(*goods, "goodno"),
                          .tradeqty = 1,
                          .cost = numberOf(*goods, parameters_.is(usesStandardCost, '1') ? "scost" : "cost")};
            if (counted_ == Counted::Points) {
                line.saleprice = numberOf(*goods, "listprice");
                line.goodno2 = textOf(*goods, "pgoodno");
                line.pointqty = pointsOf(*goods);
                // Only noted here; the query runs after the line is on the slip. The message
                // therefore informs and does not hold the sale back. In server mode the check is
                // left out.
                warnOfRepeat = !data_.remote() && numberOf(*goods, "repeat") == 1;
            } else {
                terms.listPrice = numberOf(*goods, "listprice");
                // Level 1 comes from listprice1 and goes to index 0, the same shift by one that
                // ruledPrice uses when it reads the level's price.
                for (int level = 1; level <= 5; ++level)
                    terms.dealerPrices[level - 1] = numberOf(*goods, "listprice" + std::to_string(level));
                terms.goodsFactor = factorOf(numberOf(*goods, "discrate"));
                line.saleprice = ruledPrice(parameters_.flag(timePriceRule), terms, decimals_.price);
                line.tunitqty = numberOf(*goods, "tunitqty");
            }
            line.saleprice2 = line.saleprice;
            // The key is kept so that showCurrentLine can find the new line. It stays 0 when no
            // goods were found.
            currentKey = line.pkno = slip_.takeKey();
            slip_.lines.push_back(line);
        } else {
            msgbox("S 無此貨品,請重新輸入");
        }
        if (warnOfRepeat && boughtToday(code))
            msgbox("S 此商品今日已購入過!");

        const Decimal amount = totals();
        // The tax in the box stands unless the invoice kind is 三聯. Then it is worked out anew: an
        // amount of 1000 at a rate of 5 gives 1000 * 5 * 0.01 = 50, and the total box shows 1050.
        Decimal tax = Decimal::leading(host_.box(Box::Tax).trimmed());
        if (host_.box(Box::InvoiceKind).trimmed() == "三聯")
            tax = (amount * slip_.header.taxrate * 0.01_d).rounded(decimals_.amount);
        host_.setBox(Box::Tax, tax.toString(decimals_.amount));
        host_.setBox(Box::Total, (tax + amount).toString(decimals_.amount));
        host_.refreshLines();
        // Has to come before the displays: both take their line from the slip's current one, which
        // is set here.
        showCurrentLine(currentKey);
        try {
            showOnPole(tax + amount);
            if (counted_ == Counted::TimeUnits && parameters_.is(timeScreenOn, '1') &&
                parameters_.is(timeScreenKind, '0'))
                showOnSecondScreen(tax + amount);
        } catch (const RemoteFailure&) {
            // Passed on so that countingPick can report the lost connection and return false. The
            // handler below would turn it into a mere display message.
            throw;
        } catch (const Error& failure) {
            // The slip is already right; only the customer misses the figures.
            msgbox("S 客戶顯示器無法顯示:" + failure.message());
        }
    }

private:
    QString goodsField(const QString& goodno, std::string_view field)
    {
        return lookUp(data_, parameters_, goodsTable, "goodno", goodno, field);
    }

    /// On the slip's own date, among the saved sales only: the slip being edited does not count.
    bool boughtToday(const QString& goodno)
    {
        const Sql same = equals("ctmno", host_.box(Box::Customer).trimmed()) &&
                         equals("tradedate", slip_.header.tradedate) && equals("goodno", goodno);
        return !data_.select("opitem", same).empty();
    }

    // Goes over the whole slip again instead of adding the new line to an old sum, so the boxes
    // follow any earlier change to the lines. Returns the amount before tax.
    Decimal totals()
    {
        Decimal counted;
        Decimal amount;
        for (const SlipLine& line : slip_.lines) {
            const Decimal each = counted_ == Counted::Points ? line.pointqty : line.tunitqty;
            // Rounded line by line before adding. With no decimals, two lines of 0.4 count as 0 +
            // 0 = 0, where rounding the sum of 0.8 would show 1.
            counted += (line.tradeqty * each).rounded(decimals_.quantity);
            amount += lineAmount(line, decimals_.amount);
        }
        counted = counted.rounded(decimals_.quantity);
        host_.setBox(Box::LineCount, QString::number(slip_.lines.size()));
        host_.setBox(Box::TotalQuantity, counted.toString(decimals_.quantity));
        // The units are divided by 60 for this box: 90 shows as (1.50).
        if (counted_ == Counted::TimeUnits)
            host_.setBox(Box::TimeInHours, "(" + (counted / 60).rounded(2).toString(2) + ")");
        host_.setBox(Box::Amount, amount.toString(decimals_.amount));
        return amount;
    }

    // Makes the line with this key current and fills its boxes. A key without a line, as after
    // unknown goods, selects the last line: with three lines the index becomes 2. An empty slip
    // gets -1 and its boxes are left alone.
    void showCurrentLine(int key)
    {
        if (slip_.lines.empty()) {
            slip_.current = -1;
            return;
        }
        const int index = slip_.indexOf(key);
        slip_.current = index < 0 ? static_cast<int>(slip_.lines.size()) - 1 : index;
        const SlipLine& line = slip_.lines[slip_.current];
        host_.setBox(Box::CurrentName, big5::left(goodsField(line.goodno, "goodname"), 12));
        host_.setBox(Box::CurrentLineNo, line.line_no.toString());
        host_.setBox(Box::CurrentQuantity, line.tradeqty.toString());
    }

    // Without a current line the figures carry just the total and the decimals. A display type
    // other than '0', '1' or '2' sends nothing.
    void showOnPole(Decimal total)
    {
        if (!parameters_.is(poleDisplayOn, '1'))
            return;
        PoleFigures figures{.total = total, .decimals = decimals_};
        if (const SlipLine* line = slip_.currentLine()) {
            figures.name = data_.remote() ? goodsField(line->goodno, "goodname") : data_.goodsName(line->goodno);
            figures.quantity = line->tradeqty;
            figures.price = line->saleprice;
            figures.lineAmount = lineAmount(*line, decimals_.amount);
        }
        switch (parameters_.flag(poleDisplayType)) {
        case '0': sendToPole(host_, textDisplayBytes(figures)); break;
        case '1': sendToPole(host_, twoLineBytes(figures)); break;
        case '2':
            if (counted_ == Counted::TimeUnits) {
                // The flag passed to digitBytes is true for the slip's total, hence the negation:
                // a parameter of '0' asks for the line.
                sendToDigits(host_, digitBytes(figures, !parameters_.is(timeDigitsShowLine, '0')));
            } else {
                // The points tile's eight digits show the line's amount where the others show its unit price.
                sendToDigits(host_, parameters_.is(pointsDigitsShowLine, '0')
                                        ? digitBytes(fixed(figures.lineAmount, 7, decimals_.amount).trimmed(), '1')
                                        : digitBytes(figures, true));
            }
            break;
        default: break;
        }
    }

    void showOnSecondScreen(Decimal total)
    {
        ScreenSummary summary{.itemCount = static_cast<int>(slip_.lines.size()),
                              .total = total.rounded(decimals_.amount)};
        if (const SlipLine* line = slip_.currentLine()) {
            summary.line1 = trimmedRight(goodsField(line->goodno, "goodname"));
            // The widths given to fixed() are trimmed away again, so the parts stand close
            // together: one unit at 100 without decimals reads "1 X 100=100".
            summary.line2 = fixed(line->tradeqty, 13, decimals_.quantity).trimmed() + " X " +
                            fixed(line->saleprice, 14, decimals_.price).trimmed() + "=" +
                            fixed(lineAmount(*line, decimals_.amount), 14, decimals_.amount).trimmed();
        }
        // The code from the customer box is kept even when no member row is found; the other
        // member fields then stay at their defaults.
        ScreenMember member{.ctmno = host_.box(Box::Customer).trimmed()};
        // The member's data are the host's own, also in server mode.
        if (const std::optional<Record> row = host_.localData().find("ctm", "ctmno", slip_.header.ctmno)) {
            member.vipno = textOf(*row, "vipno");
            member.mobtel = textOf(*row, "mobtel");
            member.enddate = dateOf(*row, "enddate");
            member.ctmname = textOf(*row, "ctmname");
            member.attention = textOf(*row, "attention");
            member.prepay = numberOf(*row, "prepay").rounded(decimals_.amount);
            member.photopath = textOf(*row, "photo01");
        }
        summary.member = member;
        std::vector<ScreenLine> lines;
        // The name is looked up once per line, so the number of lookups grows with the slip.
        for (const SlipLine& line : slip_.lines) {
            lines.push_back({.pkno = line.pkno,
                             .goodname2 = trimmedRight(goodsField(line.goodno, "goodname")),
                             .rem = line.rem,
                             .tradeqty = line.tradeqty,
                             .saleprice = line.saleprice,
                             .tunitqty = line.tunitqty});
        }
        host_.secondScreen().show(summary, lines);
    }

    TileHost& host_;
    Counted counted_;
    const ParameterSource& parameters_;
    TileData& data_;
    Slip& slip_;
    // Must stay declared after parameters_: members are initialised in order of declaration, and
    // the decimals are read through that reference.
    Decimals decimals_;
};

// A setting of 0 stands for no choice and gives 12 points, as QFont::setPointSize needs a size
// above 0.
int fontSizeOf(const ParameterSource& parameters)
{
    const int size = parameters.number(nameFontSize);
    return size == 0 ? 12 : size;
}

} // namespace

// An empty tile code counts as done and touches nothing. Errors other than RemoteFailure pass
// through to the caller.
bool countingPick(TileHost& host, Counted counted, const QString& tileCode)
{
    const QString code = tileCode.trimmed();
    if (code.isEmpty())
        return true;
    try {
        CountingPick(host, counted).run(code);
    } catch (const RemoteFailure&) {
        msgbox("S 無法建立通道,請重新進入系統");
        return false;
    }
    return true;
}

CountTile::CountTile(TileHost& host, Counted counted, QWidget* parent)
    : FilledTile(parent), host_(host), counted_(counted), nameLabel_(new QLabel(this)),
      priceBox_(displayBox("Stextbox2", this)), countBox_(displayBox("Stextbox1", this))
{
    setFrameShape(QFrame::NoFrame);
    nameLabel_->setObjectName("Slabel1");
    nameLabel_->setWordWrap(true);
    nameLabel_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nameLabel_, 1);
    layout->addWidget(priceBox_);
    layout->addWidget(countBox_);
    // The face is the background and takes the touch; the boxes stand on it and let the touch through.
    face_ = new TouchArea(
        this, [this] { touch(); }, "Shape1");
    face_->lower();
    for (QWidget* member : std::initializer_list<QWidget*>{nameLabel_, priceBox_, countBox_})
        member->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Comes last, because it uses the face as well as the label and the boxes.
    refresh();
}

// Has to be called after the public fields change, since assigning them does not redraw the tile.
// A zero price or count shows as blank, and a tile without a goods number hides its parts.
void CountTile::refresh()
{
    const ParameterSource& parameters = host_.parameters();
    nameLabel_->setText(pgoodname);
    // Points have the quantity's decimals, time units none.
    const int places = counted_ == Counted::Points ? parameters.number(param::quantityDecimals) : 0;
    countBox_->setText(pcount.isZero() ? QString() : pcount.toString(places));
    priceBox_->setText(pprice.isZero() ? QString() : pprice.toString(parameters.number(param::priceDecimals)));
    const bool shown = !pgoodno.trimmed().isEmpty();
    for (QWidget* member : std::initializer_list<QWidget*>{face_, countBox_, priceBox_, nameLabel_})
        member->setVisible(shown);
    QFont font = nameLabel_->font();
    font.setPointSize(fontSizeOf(parameters));
    nameLabel_->setFont(font);
}

bool CountTile::touch()
{
    // Set only once countingPick has returned, so an error that guarded() absorbs leaves the
    // result false.
    bool done = false;
    guarded([&] { done = countingPick(host_, counted_, pgoodno); });
    return done;
}

// Keeps the touch area as large as the tile and beneath the label and boxes, so a touch anywhere
// on the tile counts.
void CountTile::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    face_->setGeometry(rect());
    face_->lower();
}

} // namespace zf::touch
