/*
 * Stands in for the sales window around the tiles: plain edits and a grid show the slip, while the
 * scale, the choices and the outside forms answer from values a test sets beforehand and record
 * what they were asked. A click goes through real mouse events and then `settle`, which runs the
 * event loop until the window's side jobs are done. `HeldTouches` keeps such a job open so that
 * touches made meanwhile can be observed.
 */
#include "tile_host_window.h"

#include "support/stand_ins.h"

#include <QDeadlineTimer>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QThread>

namespace zf::test {

using namespace std::chrono_literals;

// Gives up at once while a `Hang` holds, since that job cannot end, and after twenty seconds
// otherwise, without reporting it. The last round of events takes in what arrived after the loop's
// final check.
void settle(Window& window)
{
    for (const QDeadlineTimer limit(20'000); window.hasWorkBeside() && Hang::hanging == 0 && !limit.hasExpired();
         QThread::msleep(1))
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The sound is intercepted before the job starts, so that no refusal goes uncounted.
HeldTouches::HeldTouches(Window& host, std::function<void()> refill) : host_(host)
{
    interceptRefusalSound([this] { ++sounds_; });
    host.aside(
        {.deadline = 10s, .late = "伺服器沒有回應"}, [this] { hang_.wait(); }, std::move(refill));
}

// The interceptor captures this object and must not outlive it.
HeldTouches::~HeldTouches()
{
    interceptRefusalSound({});
}

// The release comes first, because `settle` does not wait while something hangs. The count runs
// from construction, not from this call.
int HeldTouches::letGo()
{
    hang_.release();
    settle(host_);
    return sounds_;
}

bool runUntil(const std::function<bool()>& done)
{
    for (const QDeadlineTimer limit(10'000); !limit.hasExpired(); QThread::msleep(2)) {
        if (done())
            return true;
        QCoreApplication::processEvents();
    }
    return false;
}

namespace {

using touch::Box;

// The order here is the order of the form's rows. A box left out has no edit, and asking for it
// throws from `at`.
const std::vector<std::pair<Box, QString>> boxNames{
    {Box::Customer, "fgetkey2"},
    {Box::Entry, "stextbox4"},
    {Box::EntryStatus, "stextbox5"},
    {Box::LineCount, "stextbox8"},
    {Box::TotalQuantity, "stextbox9"},
    {Box::Amount, "getkey6"},
    {Box::Tax, "getkey7"},
    {Box::InvoiceKind, "getkey11"},
    {Box::Total, "stextbox3"},
    {Box::SlipCurrency, "getkey8"},
    {Box::CurrentName, "stextbox1"},
    {Box::CurrentLineNo, "stextbox2"},
    {Box::CurrentQuantity, "stextbox10"},
    {Box::TimeInHours, "stextbox11"},
};

} // namespace

TileHostWindow::TileHostWindow(touch::TileData& data, const QString& secondScreenFile, touch::TileData* local)
    : Window({}, {.caption = "觸控銷售", .modal = false, .standardStart = false}), data_(data),
      local_(local ? *local : data), screen_(secondScreenFile), grid_(new QTableWidget(this)), tiles_(new QGridLayout)
{
    setObjectName("form1");
    auto* form = new QFormLayout;
    for (const auto& [box, name] : boxNames) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        boxes_[box] = edit;
        form->addRow(name, edit);
    }
    grid_->setObjectName("xbrowse1");
    grid_->setColumnCount(5);
    grid_->setHorizontalHeaderLabels({"line_no", "goodno", "tradeqty", "saleprice", "rem"});
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(tiles_, 2);
    auto* side = new QVBoxLayout;
    side->addLayout(form);
    side->addWidget(grid_);
    layout->addLayout(side, 1);
    resize(1000, 600);
}

TileHostWindow::~TileHostWindow() = default;

// The touch keeps a reference to `profile`, which must therefore outlive the tile. The second
// refresh is needed because the name and price are set after the tile was first drawn.
touch::GoodsTile& TileHostWindow::place(const touch::PickProfile& profile, const QString& goodno, const QString& name,
                                        Decimal price)
{
    touch::GoodsTile& tile =
        place([&profile](TileHost& host, const QString& code) { return touch::pick(host, profile, code); }, goodno);
    tile.pgoodname = name;
    tile.pprice = price;
    tile.refresh();
    return tile;
}

touch::GoodsTile& TileHostWindow::place(touch::GoodsTile::Touch touch, const QString& goodno,
                                        touch::GoodsTile::Face face)
{
    auto tile = std::make_unique<touch::GoodsTile>(*this, std::move(touch), this, face);
    tile->pgoodno = goodno;
    tile->setMinimumSize(120, 100);
    // Counted before the tile is stored: with five placed, the sixth gets spot 5, which is row 1,
    // column 1.
    const int spot = static_cast<int>(placed_.size());
    tiles_->addWidget(tile.get(), spot / 4, spot % 4);
    tile->refresh();
    // The list owns the tiles through pointers, so references returned earlier stay valid as it
    // grows.
    placed_.push_back(std::move(tile));
    return *placed_.back();
}

void TileHostWindow::click(touch::GoodsTile& tile)
{
    show();
    auto* area = tile.findChild<QWidget*>("Shape3");
    QTest::mouseClick(area, Qt::LeftButton, {}, area->rect().center());
    settle(*this);
}

QLineEdit& TileHostWindow::boxWidget(Box box) const
{
    return *boxes_.at(box);
}

QString TileHostWindow::box(Box box) const
{
    return boxes_.at(box)->text();
}

void TileHostWindow::setBox(Box box, const QString& text)
{
    boxes_.at(box)->setText(text);
}

void TileHostWindow::focus(Box box)
{
    boxes_.at(box)->setFocus();
}

// Setting the row count first drops rows of removed lines. The cells must keep the order of the
// header labels.
void TileHostWindow::refreshLines()
{
    grid_->setRowCount(static_cast<int>(slipData.lines.size()));
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const touch::SlipLine& line = slipData.lines[row];
        const QStringList cells{line.line_no.toString(), line.goodno, line.tradeqty.toString(),
                                line.saleprice.toString(), line.rem};
        for (int column = 0; column < cells.size(); ++column)
            grid_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

int TileHostWindow::gridRows() const
{
    return grid_->rowCount();
}

// `digitPort` counts only until the display is open; a null result is not kept, so the next call
// tries again.
std::shared_ptr<SerialConnection> TileHostWindow::digitDisplay()
{
    if (!digits_)
        digits_ = serialPorts().open(digitPort, Handshake::None);
    return digits_;
}

// The port is recorded even when no reply is left. With "1.5" queued, two reads give "1.5" and
// then "0".
QString TileHostWindow::readWeight(int port)
{
    weighedPorts.push_back(port);
    if (weights.empty())
        return "0";
    QString reply = weights.front();
    weights.pop_front();
    return reply;
}

// Adds up candidates over all calls: offers of 2 and 3 make 5.
QString TileHostWindow::chooseCombination(const Records& candidates)
{
    combinationsOffered += candidates.size();
    return chosenCombination;
}

std::optional<QStringList> TileHostWindow::pickGroupMembers(const Records& members, const QString& group)
{
    Q_UNUSED(group);
    offeredMembers.clear();
    for (const Record& member : members)
        offeredMembers << member.value("goodno").toText();
    return pickedMembers;
}

std::optional<QString> TileHostWindow::choosePackUnit(const std::vector<touch::PackUnit>& candidates,
                                                      const QString& goodno)
{
    Q_UNUSED(goodno);
    offeredUnits = candidates;
    return chosenUnit;
}

// The lines are copied before the script runs, as it may change them, and the form is recorded
// even when it is then cancelled.
std::optional<touch::MaterialsSelection> TileHostWindow::selectMaterials(touch::MaterialsForm form,
                                                                         const QString& goodno,
                                                                         std::vector<touch::MaterialLine>& lines)
{
    materialsForms.emplace_back(form, goodno);
    offeredMaterials = lines;
    if (!materials)
        return std::nullopt;
    return materials(lines);
}

} // namespace zf::test
