/*
 * Stands in for an ordering window: real panels, line edits and a grid on one side, recorded calls
 * and scripted answers on the other. Button logic reaches it through the host interface, changes
 * the shared slip and writes the boxes, and a test then reads the same slip, boxes and counters.
 * The outside dialogs open nothing; each logs what it was asked and answers from public members,
 * which a test must set before the click that needs them.
 */
#include "order_host_window.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zf::test {
namespace {

const std::pair<touch::OrderBox, const char*> boxNames[] = {
    {touch::OrderBox::Customer, "fgetkey2"},
    {touch::OrderBox::Amount, "getkey6"},
    {touch::OrderBox::Tax, "getkey7"},
    {touch::OrderBox::InvoiceKind, "getkey11"},
    {touch::OrderBox::LastGoods, "stextbox1"},
    {touch::OrderBox::Total, "stextbox3"},
    {touch::OrderBox::DiscountTotal, "stextbox4"},
    {touch::OrderBox::TotalQuantity, "stextbox5"},
    {touch::OrderBox::LineCount, "stextbox8"},
    {touch::OrderBox::LastQuantity, "stextbox10"},
};

} // namespace

OrderHostWindow::OrderHostWindow(touch::OrderData& data, int menus, int kinds, int goods,
                                 const QString& secondScreenFile)
    : Window({}, {.caption = "點餐", .modal = false, .standardStart = false}), data_(data), screen_(secondScreenFile),
      menus_(new touch::ButtonPanel(menus, menus, this)), kinds_(new touch::ButtonPanel(kinds, kinds, this)),
      goods_(new touch::ButtonPanel(goods, 4, this)), grid_(new QTableWidget(this))
{
    setObjectName("form1");
    orderLooks = {
        false, "新細明體,12,", "Sans", 11, QColor(200, 200, 255), QColor(200, 255, 200), QColor(255, 255, 200)};
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(menus_);
    layout->addWidget(kinds_);
    layout->addWidget(goods_);
    auto* form = new QFormLayout;
    for (const auto& [box, name] : boxNames) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        // The map has an entry for the boxes listed in boxNames alone, so box() and setBox() throw
        // for another one until it is added there.
        boxes_[box] = edit;
        form->addRow(name, edit);
    }
    layout->addLayout(form);
    grid_->setObjectName("xbrowse1");
    grid_->setColumnCount(4);
    layout->addWidget(grid_);
}

void OrderHostWindow::refresh()
{
    ++refreshes;
    if (onRefresh)
        onRefresh();
}

touch::ButtonPanel& OrderHostWindow::panel(touch::Level level)
{
    return level == touch::Level::Menu ? *menus_ : level == touch::Level::Kind ? *kinds_ : *goods_;
}

QStringList OrderHostWindow::captions(touch::Level level)
{
    QStringList shown;
    touch::ButtonPanel& buttons = panel(level);
    for (int number = 1; number <= buttons.size(); ++number) {
        const touch::OrderButton& button = buttons.button(number);
        shown << (button.isVisibleTo(this) ? button.caption() : "-");
    }
    return shown;
}

QString OrderHostWindow::box(touch::OrderBox box) const
{
    return boxes_.at(box)->text();
}

void OrderHostWindow::setBox(touch::OrderBox box, const QString& text)
{
    boxes_.at(box)->setText(text);
}

void OrderHostWindow::refreshGrid()
{
    ++gridRefreshes;
    // The grid is rebuilt from the slip each time; setItem hands the new cell to the table, which
    // deletes the one it replaces.
    grid_->setRowCount(int(slipData.lines.size()));
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const touch::SlipLine& line = slipData.lines[row];
        const QString cells[] = {line.goodname2, line.tradeqty.toString(), line.saleprice.toString(), line.rem};
        for (int column = 0; column < 4; ++column)
            grid_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    // A negative index means no current line, and the grid's own selection is then left alone.
    if (slipData.current >= 0)
        grid_->setCurrentCell(slipData.current, 0);
}

std::shared_ptr<SerialConnection> OrderHostWindow::digitDisplay()
{
    // The port number is read when the connection is opened, so a test changes digitPort before
    // the first call. An empty result is not remembered: the next call tries again.
    if (!digits_)
        digits_ = serialPorts().open(digitPort, Handshake::None);
    return digits_;
}

int OrderHostWindow::gridRows() const
{
    return grid_->rowCount();
}

void OrderHostWindow::chooseOptions(const touch::OptionRequest& request, touch::OptionChoices& choices)
{
    // Logged before the script runs, because a script may read the request back as the last entry.
    // Without a script the choices return as they came.
    optionRequests.push_back(request);
    if (optionDialog)
        optionDialog(choices);
}

void OrderHostWindow::chooseSetMeal(const touch::OptionRequest& request, touch::OptionChoices& choices)
{
    setMealRequests.push_back(request);
    if (setMealDialog)
        setMealDialog(choices);
}

touch::ItemAnswer OrderHostWindow::offerItem(const touch::ItemOffer& offer)
{
    itemOffers.push_back(offer);
    return itemAnswer;
}

void OrderHostWindow::pickCombination(touch::CombinationOffer& offer)
{
    for (const auto& [index, quantity] : combinationPicks) {
        // Picks beyond the end of the offer are passed over, so one script can serve offers of
        // different lengths.
        if (index < int(offer.rows.size())) {
            offer.rows[index].chkmark = true;
            offer.rows[index].selqty = quantity;
        }
    }
    // Copied after the picks, so the log holds the marks and quantities as answered.
    combinationOffers.push_back(offer);
}

} // namespace zf::test
