/*
 * Fills a document's lines in bulk or by scanner and leaves them numbered, summed and with the
 * focus in place. The batch and matrix buttons open a dialog, merge what it returns into the
 * window's lines, let the document price it through a callback, then renumber. BarcodeEntry works
 * as a small state machine: scanning_ opens its panel, amending_ moves the input from the barcode
 * to the quantity, and lastGoods_ names the line to amend. The controls' visibility and enabling
 * are read from these flags, so a flag is set first, then the window refreshed, then the focus
 * moved.
 */
#include "trade/window/line_tools.h"

#include "core/big5.h"
#include "trade/dialogs/batch_picker.h"
#include "trade/rules/pricing.h"
#include "trade/window/document_window.h"

namespace zf {
namespace {

// The goods code alone makes a line count: one that holds just a quantity or a price is dropped as
// blank.
bool hasGoods(const Record& row)
{
    return !isBlank(row[line::goodno]);
}

/// The last stop of a panel, which Tab past the panel's buttons reaches and hands on to its first field: a scanner
/// that ends each code with Tab, and a clerk who tabs round, stay in the panel.
class TabReturn : public ControlOf<TabReturn> {
public:
    TabReturn(Window& window, const QString& name, Control& first) : ControlOf(window, name), first_(first)
    {
        // The control has nothing to show and takes no room; it needs a widget just to be a stop
        // in the tab order.
        auto* spot = new QWidget;
        spot->setFixedSize(0, 0);
        setWidget(spot);
    }

    // While a counting panel amends a quantity the barcode field is disabled, and this stop then
    // refuses the focus with it.
    bool canTakeFocus() const override { return isVisible() && first_.canTakeFocus(); }
    bool stopsEnter() const override { return false; }
    Control& focusTarget() override { return first_; }

private:
    Control& first_;
};

/// The line that a round's quantity of that code goes to: the first of the code (and of the price) that there is.
auto mergeTarget(Records& lines, const QString& code, const MatrixPick& pick, LineTools::Merge merge)
{
    // With lines A at 10 and A at 12, a pick of A at 12 finds the second line by code and price,
    // but the first by code alone. Padding is cut from the line's code only, so the pick's codes
    // have to come without it.
    return std::ranges::find_if(lines, [&](const Record& row) {
        return row[line::goodno].trimmed() == code &&
               (merge == LineTools::Merge::ByCode || row[line::saleprice] == pick.price);
    });
}

void addPick(Records& lines, const MatrixPick& pick, LineTools::Merge merge)
{
    const bool priced = merge == LineTools::Merge::ByCodeAndPrice;
    for (const auto& [code, quantity] : pick.lines) {
        // Looked up afresh for each code, because append() changes the lines. A code that occurs
        // twice in one pick so lands on the line that its first occurrence added.
        const auto same = mergeTarget(lines, code, pick, merge);
        if (same != lines.end())
            same->add(line::tradeqty, quantity);
        else
            lines.append()
                .set(line::goodno, code)
                .set(line::tradeqty, quantity)
                .set(line::saleprice, priced ? pick.price : 0);
    }
}

} // namespace

Button& LineTools::batch(const QString& picker, std::function<void(Record&)> price, Action afterwards, Empty empty)
{
    // The handler runs long after this call has returned, so it holds copies of the arguments and
    // not references. `price` is called without a test and must not be empty; `afterwards` may be.
    return window_.lineGrid
        .addTool("scmdbtn5", "import", "整批代入資料做代入",
                 [=, this] {
                     auto picked = pickBatch(window_, picker, window_.partyCode());
                     if (!picked)
                         return;
                     std::ranges::for_each(*picked, price);

                     const DocumentKind::Description& kind = window_.kind.is;
                     // A line with goods but no quantity stays under AsSaved, unless this kind of
                     // document drops such lines itself.
                     const bool unquantifiedGo = empty == Empty::OrUnquantified || kind.dropsLinesWithoutQuantity;
                     window_.lines.removeIf([&kind, unquantifiedGo](const Record& row) {
                         return !hasGoods(row) || (unquantifiedGo && row[kind.quantity].isZero());
                     });
                     // Appended after the clearing, so a picked line is kept even when its own
                     // quantity is zero.
                     window_.lines.append(*picked);
                     // It sees the picked lines already in the document, but not yet numbered; any
                     // amounts it changes are still caught by the sum below.
                     if (afterwards)
                         afterwards();
                     renumber();
                     window_.sumLines();
                     focusCurrentLine();
                 })
        .key(batchKey);
}

Button& LineTools::matrix(Merge merge, std::function<void(const MatrixPick&)> price, char key, Rounds rounds)
{
    return window_.lineGrid
        .addTool("scmdbtn6", "matrix", "按此鈕可依尺寸色盤整批帶入",
                 [=, this] {
                     bool picked = false;
                     while (const auto pick = askMatrix(window_)) {
                         // Quitting the first matrix leaves this false, and then neither the lines
                         // nor the focus are touched.
                         picked = true;
                         // Closed at once, since the window is shown again between the rounds.
                         window_.focusPath().abandon();
                         if (pick->replacesLines)
                             window_.lines.clear();
                         dropLinesWithoutGoods();
                         addPick(window_.lines, *pick, merge);
                         renumber();
                         // Priced after the merge, since raisedBy() looks for its target among the
                         // document's lines and would miss those that the round has still to add.
                         price(*pick);
                         window_.refresh();
                         if (rounds == Rounds::Once)
                             break;
                     }
                     if (picked)
                         focusCurrentLine();
                 })
        .key(key);
}

// Holds for a round merged ByCode and already added. With lines A, B, A and a pick of A, the first
// A gives true, the other two false.
bool LineTools::raisedBy(const MatrixPick& pick, const Record& line) const
{
    const QString code = line[line::goodno].trimmed();
    if (std::ranges::none_of(pick.lines, [&](const auto& picked) { return picked.goodno == code; }))
        return false;
    const auto target = mergeTarget(window_.lines, code, pick, Merge::ByCode);
    // Compared by address: `line` has to be the element of the window's lines itself, as an equal
    // copy gives false.
    return target != window_.lines.end() && &*target == &line;
}

bool LineTools::replaceLines(const Records& source, const QString& question)
{
    // Blank lines alone are replaced without a question.
    if (std::ranges::any_of(window_.lines, hasGoods) && !confirm(question))
        return false;
    window_.lineGrid.rewrite([&] {
        // The lines are emptied before `source` is read, so it must not be the window's own lines.
        window_.lines.clear();
        window_.lines.append(source);
        renumber();
        window_.sumLines();
    });
    return true;
}

void LineTools::addSpareLines()
{
    // Twenty where the firm has set no number; zero or less adds none.
    for (qint64 left = settings().number(param::batchSpareLines).orElse(20).toInteger(); left > 0; --left)
        window_.lines.append();
    renumber();
}

void LineTools::focusCurrentLine()
{
    // A position below zero, with no line current, is taken as the first line.
    window_.lineGrid.focusCell(std::max(window_.lines.position(), 0), *window_.lineGrid.columns().front());
}

void LineTools::dropLinesWithoutGoods()
{
    window_.lines.removeIf(std::not_fn(hasGoods));
}

void LineTools::renumber()
{
    if (window_.lines.shape().has(line::line_no))
        window_.lines.renumber(line::line_no);
    // Done for lines without numbers too, as focusCurrentLine() goes by this position.
    window_.lines.moveTo(0);
}

BarcodeEntry::BarcodeEntry(DocumentWindow& window, Price price, PriceCheck check)
    : BarcodeEntry(window, std::move(price), check, nullptr)
{
}

BarcodeEntry::BarcodeEntry(DocumentWindow& window, Price price, const Counting& counting)
    : BarcodeEntry(window, std::move(price), PriceCheck::No, &counting)
{
}

// Members are initialised in the order of their declaration, so counts_ has to stay declared ahead
// of start_, whose caption reads it. The handlers capture `this`, so the object must not move
// while the window can still call them. `counting` is read here only and need not outlive the
// call.
BarcodeEntry::BarcodeEntry(DocumentWindow& window, Price price, PriceCheck check, const Counting* counting)
    : window_(window), price_(std::move(price)), counts_(counting != nullptr),
      checksPrices_(check == PriceCheck::WhileBrowsing),
      start_(window.button("readbarcode", counts_ ? "條碼服務程式" : "刷條碼", [this] { start(); })),
      picture_(window.button("image1", "", [this] { start(); })),
      barcode_(window.input("getkey18", "條碼編號", goods::gbarcode.type)),
      goods_(window.input("getkey19", "貨品", type::text(40))),
      listPrice_(window.input("getkey21", "標準售價", goods::listprice.type)), fields_(window.add<Compound>("barcodes"))
{
    const auto mayStart = [=, this] {
        return !scanning_ && (window_.isEditing() || check == PriceCheck::WhileBrowsing);
    };
    start_.key('B').enabledWhen(mayStart);
    picture_.icon("barcode").tip("刷條碼或按快速鍵Alt+B").enabledWhen(mayStart);

    // While browsing, a scan shows the goods and their price in place of adding a line.
    const auto checksPrices = [=, this] {
        return scanning_ && !window_.isEditing() && check == PriceCheck::WhileBrowsing;
    };
    // Leaving the field by Tab scans as Enter does; in a counting panel an empty field lets Tab go on to its buttons.
    barcode_.alwaysEditable().visibleWhen([this] { return scanning_; }).onKey(Qt::Key_Return, [this] { scan(); });
    barcode_.onKey(Qt::Key_Tab, [this] {
        if (counts_ && isBlank(barcode_.text()))
            window_.focusPath().moveOn(1, FocusPath::By::Tab);
        else
            scan();
    });
    listPrice_.readOnly().mask(priceMask).visibleWhen(checksPrices);
    // Without counting, quantity_ and amend_ stay null; the methods that use them are reached from
    // the counting panel only.
    if (!counts_) {
        goods_.readOnly().width(30).visibleWhen(checksPrices);
        fields_.holding(Row{barcode_, goods_, listPrice_}).visibleWhen([this] { return scanning_; });
        return;
    }

    const auto open = [this] { return scanning_; };
    start_.visibleWhen(std::not_fn(open));
    picture_.visibleWhen(std::not_fn(open));
    barcode_.enabledWhen([this] { return !amending_; });
    goods_.readOnly().width(20).visibleWhen(open);
    quantity_ = &window.input("getkey20", counting->quantityCaption, line::tradeqty.type);
    quantity_->mask(quantityMask).alwaysEditable().enabledWhen([this] { return amending_; }).visibleWhen(open);
    quantity_->onKey(Qt::Key_Return, [this] { takeQuantity(); });
    amend_ = &window.button("scmdbtn11", "修改", [this] { amend(); });
    // Enabled only while the last scanned goods have a line, which is what lets amend() use
    // lineOf() without a null test.
    amend_->enabledWhen([this] { return !amending_ && lineOf(lastGoods_); }).visibleWhen(open);
    Button& cancel = window.button("scmdbtn12", "取消", [this] { stop(); }).withoutCheck().visibleWhen(open);
    window.lineGrid.enabledWhen(std::not_fn(open));
    Control& tabReturn = window.add<TabReturn>("tabreturn", barcode_).visibleWhen(open);
    fields_.holding(Row{barcode_, *quantity_, goods_, *amend_, cancel, listPrice_, tabReturn}).visibleWhen(open);
}

void BarcodeEntry::start()
{
    if (counts_ && isBlank(window_.partyCode())) {
        msgbox("S 請先輸入客戶代號");
        return;
    }
    scanning_ = true;
    goods_.setValue({});
    listPrice_.setValue({});
    // The barcode field is visible only while scanning_ holds, so the refresh has to come before
    // the focus.
    window_.refresh();
    barcode_.focus();
}

void BarcodeEntry::scan()
{
    const QString scanned = barcode_.text().trimmed();
    // Emptied before the look-up, so that the next scan starts a new code even after a message.
    barcode_.setValue({});
    if (scanned.isEmpty()) {
        if (!counts_)
            stop();
        return;
    }

    const Record goods =
        counts_ ? db().first(goods::table, goods::gbarcode == scanned, goods::goodno) : scannedGoods(scanned);
    if (!goods.isStored()) {
        msgbox("S 無此貨品條碼");
    } else if (counts_) {
        count(goods);
    } else if (window_.isEditing()) {
        addLine(goods);
    } else {
        goods_.setValue(goods[goods::goodno].trimmed() + u'#' + goods[goods::goodname]);
        listPrice_.setValue(goods[goods::listprice]);
    }
    if (counts_)
        barcode_.focus();
}

// Leaves the subtotal and tax alone: count() brings them up to date after each scan, plain
// scanning when stop() ends it.
void BarcodeEntry::addLine(const Record& goods)
{
    Cursor& lines = window_.lines;
    lines.removeIf(std::not_fn(hasGoods));
    const Decimal number = (lines.empty() ? 0 : lines.back()[line::line_no]) + 1;
    Record& added = lines.startRow().set(line::line_no, number);
    price_(added.set(line::goodno, goods[goods::goodno]).set(line::tradeqty, 1), goods);
}

Record* BarcodeEntry::lineOf(const QString& goodsCode)
{
    // A blank line's code trims to nothing and would match an empty one. The pointer returned is
    // good only until lines are added or removed.
    if (goodsCode.isEmpty())
        return nullptr;
    const auto found = std::ranges::find_if(
        window_.lines, [&](const Record& row) { return row[line::goodno].trimmed() == goodsCode; });
    return found == window_.lines.end() ? nullptr : &*found;
}

void BarcodeEntry::count(const Record& goods)
{
    lastGoods_ = goods[goods::goodno].trimmed();
    goods_.setValue(lastGoods_);
    // Blank lines go before lineOf() is asked, since removing them afterwards could invalidate its
    // pointer.
    window_.lines.removeIf(std::not_fn(hasGoods));
    if (Record* line = lineOf(lastGoods_))
        line->add(line::tradeqty, 1);
    else
        addLine(goods);
    quantity_->setValue({});
    window_.sumLines();
    window_.recomputeTax();
    window_.refresh();
}

void BarcodeEntry::amend()
{
    amending_ = true;
    quantity_->setValue((*lineOf(lastGoods_))[line::tradeqty]);
    window_.refresh();
    quantity_->focus();
}

void BarcodeEntry::takeQuantity()
{
    if (Record* line = lineOf(lastGoods_)) {
        // The typed number replaces the count: a line at 3 with 10 typed becomes 10, not 13.
        line->set(line::tradeqty, quantity_->number());
        window_.sumLines();
        window_.recomputeTax();
    }
    quantity_->setValue({});
    amending_ = false;
    window_.refresh();
    barcode_.focus();
}

// Resets the state only; refreshing, summing and moving the focus are left to the caller.
void BarcodeEntry::close()
{
    scanning_ = false;
    amending_ = false;
    lastGoods_.clear();
}

void BarcodeEntry::stop()
{
    close();
    // A price check while browsing has changed no line, so there is nothing to sum and the focus
    // just moves on.
    if (checksPrices_ && !window_.isEditing())
        return window_.focusPath().moveOn(1, FocusPath::By::Tab);
    window_.focusPath().abandon();
    if (window_.isEditing()) {
        window_.sumLines();
        window_.recomputeTax();
        window_.findControl("fgetkey2")->focus();
    }
}

} // namespace zf
