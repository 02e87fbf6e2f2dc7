/*
 * Turns order lines into what the guest sees: bytes for a pole display, and a summary and list
 * rows for the second screen. Each feed tests its own switch first and does nothing while that is
 * off. No figures are kept between calls, so the caller hands in the line, the count and the total
 * every time. Writes to the second screen go through quietly, while pole sends ask for
 * DisplayFailure::Unsaid.
 */
#include "touch/orders/order_display.h"

#include "core/big5.h"
#include "core/error.h"
#include "touch/display_jobs.h"

#include <QFileInfo>

namespace zf::touch {
namespace {

constexpr int storedNameWidth = 100;

ScreenLine screenLine(const SlipLine& line, bool addOn)
{
    ScreenLine shown;
    shown.pkno = line.pkno;
    shown.bpkno = line.bpkno;
    shown.goodname2 = line.goodname2;
    shown.okind = addOn ? QString() : line.okind;
    shown.gnote2 = addOn ? QString() : line.gnote2;
    shown.rem = line.rem;
    shown.tradeqty = line.tradeqty;
    shown.saleprice = line.saleprice;
    shown.prtmark = line.prtmark;
    return shown;
}

/// Each line goes out without its blanks at either end, filled out again to its width.
QByteArray textLines(const std::vector<std::pair<QString, int>>& lines)
{
    // No separator goes between the lines: the padding alone puts the next text at the start of
    // its own line, so a wrong width shifts everything after it.
    QString text;
    for (const auto& [line, width] : lines)
        text += big5::padRight(trimmedSingle(line), width);
    return '\f' + big5::encode(text);
}

} // namespace

QByteArray orderPoleBytes(const PoleFigures& figures, const OrderPole& pole)
{
    const int n = pole.width;
    const Decimals& decimals = figures.decimals;
    const QString quantity = fixed(figures.quantity, 5, decimals.quantity);
    const QString amount = fixed(figures.lineAmount, 7, decimals.amount);
    const QString total = fixed(figures.total, 14, decimals.amount).trimmed();
    if (pole.type == '1') {
        // The label takes six bytes. With n = 20, layout '1' leaves the total 4 bytes in half a
        // line, the others 14 in a whole one.
        QString totalLine = "TOTAL:" + big5::padLeft(total, (pole.layout == '1' ? n / 2 : n) - 6);
        if (pole.layout == '2')
            totalLine += QString(2 * n, u' ');
        return '\f' + big5::encode("PRICE:" + big5::padLeft(amount.trimmed(), n - 6) + totalLine);
    }
    if (pole.type != '0')
        return {};
    if (pole.layout == '0') {
        // The 14 bytes kept from the name are the X, 5 for the quantity, a blank and 7 for the
        // amount, so a line of 30 has 16 for the name. The subtotal label is 5 bytes in Big5.
        return textLines({{big5::padRight(figures.name, n - 14) + "X" + quantity + " " + amount, n},
                          {"小計:" + big5::padLeft(total, n - 5), n}});
    }
    if (pole.layout != '1' && pole.layout != '2')
        return {};
    // The name's own blanks become full-width ones, so the line keeps its place on the display.
    const QString name = big5::padRight(fullWidth(figures.name), n);
    const QString shortTotal = fixed(figures.total, 7, decimals.amount).trimmed();
    // A full-width character takes two bytes, so a line holds n / 2 of them. With n = 30, the X,
    // quantity and amount use 13 of 15 and 2 blanks part them; the label uses 3 and leaves 12 for
    // the total. Layout '2' gives the name two lines.
    return textLines({{name, pole.layout == '2' ? 2 * n : n},
                      {fullWidth("X" + quantity + QString(std::max(n / 2 - 13, 0), u' ') + amount), n},
                      {"小計：" + fullWidth(shortTotal.rightJustified(std::max(n / 2 - 3, 0))), n}});
}

void startDisplay(const ParameterSource& parameters, const SecondScreen& screen,
                  const std::function<void()>& startProgram)
{
    if (!parameters.is(param::customerDisplay, '2'))
        return;
    // The file is made before its state is asked for, and the summary is blanked before the
    // program starts. An Error in these steps also skips the start.
    try {
        if (!QFileInfo::exists(screen.path()))
            screen.create();
        if (screen.autoexit() >= 0)
            return;
        screen.beginShowing();
    } catch (const Error&) {
        // The guest's screen stays dark; the order goes on.
        return;
    }
    startProgram();
}

// The first set reads one parameter for both displays, '1' for the pole and '2' for the second
// screen, so it feeds one at most; the second set has separate switches and can feed both.
bool OrderDisplay::poleOn() const
{
    const ParameterSource& parameters = host_.parameters();
    return set_ == SwitchSet::First ? parameters.is(param::customerDisplay, '1')
                                    : parameters.is(param::tilePoleDisplay, '1');
}

bool OrderDisplay::screenOn() const
{
    const ParameterSource& parameters = host_.parameters();
    return set_ == SwitchSet::First
               ? parameters.is(param::customerDisplay, '2')
               : parameters.is(param::orderScreenOn, '1') && parameters.is(param::orderScreenKind, '0');
}

// The first set needs a further parameter for the list; without it the summary still shows.
bool OrderDisplay::linesFed() const
{
    return screenOn() && (set_ == SwitchSet::Second || host_.parameters().is(param::orderFeedsLineList, '1'));
}

// Only Error is swallowed; other exceptions still reach the caller.
template <class Work>
void OrderDisplay::quietly(Work work) const
{
    try {
        work();
    } catch (const Error&) {
        // The guest misses a line; the order goes on.
    }
}

void OrderDisplay::append(const std::vector<SlipLine>& lines, bool addOn)
{
    if (!linesFed() || lines.empty())
        return;
    std::vector<ScreenLine> shown;
    for (const SlipLine& line : lines)
        shown.push_back(screenLine(line, addOn));
    quietly([&] { host_.secondScreen().append(shown); });
}

void OrderDisplay::refresh(const SlipLine& line)
{
    if (linesFed())
        quietly([&] { host_.secondScreen().rewriteFirst(screenLine(line, false)); });
}

// Unlike in append, an empty slip is passed on, because the list may still hold rows of lines
// taken off it.
void OrderDisplay::resync(const Slip& slip)
{
    if (!linesFed())
        return;
    std::vector<ScreenLine> shown;
    for (const SlipLine& line : slip.lines)
        shown.push_back(screenLine(line, false));
    quietly([&] { host_.secondScreen().resync(shown); });
}

PoleFigures OrderDisplay::figures(const SlipLine& line, Decimal total) const
{
    const Decimals decimals = host_.decimals();
    return {.name = big5::padRight(line.goodname2, storedNameWidth),
            .quantity = line.tradeqty,
            .price = line.saleprice,
            .lineAmount = (line.tradeqty * line.saleprice).rounded(decimals.amount),
            .total = total,
            .decimals = decimals,
            .remark = {}};
}

void OrderDisplay::showOnScreen(const SlipLine& line, Decimal itemCount, Decimal total)
{
    if (!screenOn())
        return;
    const Decimals decimals = host_.decimals();
    ScreenSummary summary;
    summary.line1 = line.goodname2.trimmed() + line.rem.trimmed();
    // With no decimals, 2 at 35 reads "2 X 35=70".
    summary.line2 = line.tradeqty.toString(decimals.quantity) + " X " + line.saleprice.toString(decimals.price) + "=" +
                    (line.tradeqty * line.saleprice).rounded(decimals.amount).toString(decimals.amount);
    summary.itemCount = itemCount;
    summary.total = total.rounded(decimals.amount);
    quietly([&] { host_.secondScreen().showSummary(summary); });
}

OrderPole OrderDisplay::pole() const
{
    const ParameterSource& parameters = host_.parameters();
    if (set_ == SwitchSet::Second) {
        const char type = parameters.flag(param::tilePoleType);
        return {.type = type, .width = type == '1' ? 20 : 30, .layout = type == '1' ? '0' : '1'};
    }
    const char type = parameters.flag(param::orderPoleType);
    const int width = parameters.number(param::orderPoleWidth);
    // A first-set type other than '0' or '1' becomes the eight digits. A width of 0 becomes 30,
    // since orderPoleBytes works out its paddings from it.
    return {.type = type == '0' || type == '1' ? type : '2',
            .width = width == 0 ? 30 : width,
            .layout = parameters.flag(param::orderPoleLayout)};
}

void OrderDisplay::showOnPole(const SlipLine& line, Decimal total)
{
    if (!poleOn())
        return;
    const OrderPole layout = pole();
    const int port = host_.poleDisplayPort();
    // The port is tried first: a display that is not there ends the feed without a word.
    const TriedFirst tried =
        host_.parameters().flag(set_ == SwitchSet::First ? param::orderPoleType : param::tilePoleType) != '2'
            ? TriedFirst(port)
            : std::nullopt;
    const PoleFigures shown = figures(line, total);
    if (layout.type == '2') {
        sendToDigits(host_, digitBytes(shown, !host_.parameters().is(param::poleShowsTotal, '0')),
                     DisplayFailure::Unsaid, tried);
        return;
    }
    sendToPole(host_, orderPoleBytes(shown, layout), DisplayFailure::Unsaid, tried);
}

} // namespace zf::touch
