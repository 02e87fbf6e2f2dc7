/*
 * Clicks table tiles on a small map window and checks the table rows, the order, the tiles' look,
 * the map's state and the messages. Rows go alike into a local and a server database, and the
 * suite's parameter picks the one that the tiles read. Tables are stored either a row each or as
 * numbered slots in a row per area. TableMapWindow answers the forms from preset fields and calls
 * duringOrdering or duringSplit while a form would be open. Command, picks and source stay in
 * mapState between clicks, so the order of clicks matters.
 */
#include "both_sources.h"
#include "tile_fixture.h"

#include "framework/window.h"
#include "services/look.h"
#include "services/settings/settings.h"
#include "touch/orders/menu_tables.h"
#include "touch/orders/table_tile.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

#include <gmock/gmock.h>

namespace zf::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using touch::TableTile;

/// The table map window reduced to its tiles, its timer and lock-mode box, and the log-in and ordering forms
/// answered from a script.
class TableMapWindow : public Window, public touch::TableMapHost {
public:
    // The storage layout given here goes to the tiles made by place() and placeSlot(), and it has
    // to agree with the layout in which the tables were created.
    TableMapWindow(touch::OrderData& data, const QString& screenFile,
                   touch::TableLayout storage = touch::TableLayout::PerTable)
        : Window({}, {.caption = "桌位圖", .modal = false, .standardStart = false}), data_(data), screen_(screenFile),
          storage_(storage)
    {
        resize(800, 600);
        // Keys repeat from area to area, so layoutRow() needs the area as well as pkno. A test
        // that turns to another area has to change this field too.
        mapState.pnowareano = "A";
        // Five different colours, so that a tile drawn for the wrong state fails the comparison.
        tableColours = {QColor(255, 0, 0), QColor(255, 255, 255), QColor(255, 255, 0), QColor(0, 255, 0),
                        QColor(255, 0, 255)};
    }

    touch::OrderData& data() override { return data_; }
    touch::TableMapState& state() override { return mapState; }
    const touch::ParameterSource& parameters() const override { return parameters_; }
    QDateTime now() const override { return clock; }
    const touch::TableColours& colours() const override { return tableColours; }
    int amountDecimals() const override { return 0; }
    // Gives null for a key that this map has no tile for, for instance that of a split part
    // already removed.
    TableTile* tile(int pkno) override
    {
        const auto found = tiles.find(pkno);
        return found == tiles.end() ? nullptr : found->second;
    }
    // Every switch is recorded in order, so a test sees both that the timer went off and whether
    // it came back on: {false, true} is a touch that ran to its end.
    void setTimer(bool on) override { timer.push_back(on); }
    QString lockMode() const override { return lockText; }
    void clearLockMode() override { lockText.clear(); }
    QString currentUser() const override { return user; }
    QString computerName() const override { return "POS1 # 192.168.0.9"; }
    QString runId() const override { return run; }
    bool remoteDesktop() const override { return remoteSession; }
    QString editionCode() const override { return edition; }
    void setShift(const QString& shift) override { shiftNow = shift; }
    // An unset waiter is the answer of somebody who did not log in; a test fills the field to let
    // the touch go on.
    touch::Waiter logIn(bool shiftLogIn) override
    {
        logIns.push_back(shiftLogIn);
        return waiter;
    }
    void openOrdering(const touch::TableOrdering& ordering) override
    {
        // Recorded before the callback runs, so that a callback that clicks or checks already
        // finds this order in the list.
        orderings.push_back(ordering);
        // The callback runs while the order is being taken, that is with the table's lock held.
        // Tests use it to look at the lock, to write what the order form would write or to let
        // another station touch the table.
        if (duringOrdering)
            duringOrdering();
    }
    std::optional<Record> layoutRow(int pkno) override
    {
        // Looks the row up by area and key in the same source that the tiles read. An empty result
        // is a table that has been taken off the map since.
        return data_.row("tstable", touch::keyEquals("areano", mapState.pnowareano, 10) && touch::equals("pkno", pkno));
    }
    void setLayoutFields(const touch::TableLayoutFields& fields) override { layoutFields = fields; }
    const touch::SecondScreen& secondScreen() const override { return screen_; }
    void startDisplayProgram() override { ++displayStarts; }

    /// A tile for the row, drawn from it, as the window builds its map.
    TableTile& place(const Record& row)
    {
        // The window is the tile's parent and frees it; the map of tiles holds plain pointers and
        // owns nothing.
        auto* tile = new TableTile(*this, this, storage_);
        tile->ppkno = int(row.value("pkno").toInteger());
        tile->pnowtableno = row.value("tableno").toText();
        tile->ptablebind = int(row.value("tablebind").toInteger());
        // Position comes from the row, but the size is fixed at 100 by 80. Rows without tbleft and
        // tbtop therefore put their tiles on top of each other in the corner.
        tile->setGeometry(int(row.value("tbleft").toInteger()), int(row.value("tbtop").toInteger()), 100, 80);
        tile->draw(row);
        tiles[tile->ppkno] = tile;
        return *tile;
    }
    /// The tile of slot N of an area's row.
    TableTile& placeSlot(const Record& row, int slot)
    {
        auto* tile = new TableTile(*this, this, storage_);
        tile->ppkno = slot;
        // The slot number is part of the column name: slot 2 reads its table number from tabno2.
        tile->pnowtableno = touch::textOf(row, touch::slotColumn("tabno", slot));
        // Slots lie next to each other, slot 2 starting at 200.
        tile->setGeometry(100 * slot, 0, 100, 80);
        tile->drawSlot(row, slot);
        tiles[slot] = tile;
        return *tile;
    }
    TableTile& addTile(int pkno) override
    {
        // Handed over bare: the number, the caption and the place come from the split that asks
        // for the tile. It takes the constructor's default layout.
        auto* tile = new TableTile(*this, this);
        tiles[pkno] = tile;
        return *tile;
    }
    void removeTile(int pkno) override
    {
        // The tile is deleted before its entry goes, because the entry holds the pointer. A key
        // without a tile throws here instead of passing unnoticed.
        delete tiles.at(pkno);
        tiles.erase(pkno);
    }
    std::optional<std::vector<touch::SplitPart>> splitTable(const QString& tableno, const QString& areano,
                                                            int pkno) override
    {
        splitAsked.push_back(tableno + "|" + areano + "|" + QString::number(pkno));
        // Runs between the opening of the dialog and its answer, the moment in which another
        // station can split the same table.
        if (duringSplit)
            duringSplit();
        // No value stands for an abandoned dialog. Otherwise the first part is the table itself
        // and the others are new.
        return splitParts;
    }

    touch::TableMapState mapState;
    touch::TableColours tableColours;
    QDateTime clock;
    std::map<int, TableTile*> tiles;
    std::vector<bool> timer;
    QString lockText;
    QString shiftNow;
    touch::Waiter waiter;
    std::vector<bool> logIns;
    std::vector<touch::TableOrdering> orderings;
    std::function<void()> duringOrdering;
    int displayStarts = 0;
    std::optional<touch::TableLayoutFields> layoutFields;
    QStringList splitAsked;
    bool remoteSession = false;
    QString edition;
    QString run = "RUN1";
    QString user = "clerk";
    std::optional<std::vector<touch::SplitPart>> splitParts;
    std::function<void()> duringSplit;

private:
    touch::OrderData& data_;
    touch::InstallationParameters parameters_;
    touch::SecondScreen screen_;
    touch::TableLayout storage_;
};

/// Area A: A1 dining since 18:00 with 90 minutes allowed, A2 empty in its own colour, A3 reserved, A4 paid, and A5,
/// into which A6 is merged.
/// What a touch of `tile`, held while a job's result ran `refill`, did once the result was in.
struct HeldTableTouch {
    /// The tables opened for ordering.
    QStringList opened;
    // The switches of the timer during the touch, in order; empty when the touch was refused.
    std::vector<bool> timer;
    int sounds = 0;
};

HeldTableTouch touchHeldWhile(TableMapWindow& window, TableTile& tile, std::function<void()> refill)
{
    // Recordings of earlier touches go first, so that the result describes this one alone.
    window.orderings.clear();
    window.timer.clear();
    HeldTouches held(window, std::move(refill));
    QTest::mouseClick(&tile, Qt::LeftButton);
    EXPECT_THAT(window.orderings, IsEmpty()) << "the touch waits for the job";
    // Letting go comes before the copying below, since the held touch is replayed or refused in
    // it. It returns how many refusals sounded.
    HeldTableTouch done{.sounds = held.letGo()};
    for (const touch::TableOrdering& ordering : window.orderings)
        done.opened << ordering.tableno;
    done.timer = window.timer;
    return done;
}

/// Replayed, the touch opens its table, switching the timer off and on again; refused, it opens nothing, leaves the
/// timer alone and sounds once.
void expectHeldTouch(const HeldTableTouch& done, const QStringList& opened, int sounds)
{
    EXPECT_EQ(done.opened, opened);
    const std::vector<bool> ranItsCourse{false, true};
    // An empty list of opened tables also means that the timer was left alone; an opened one means
    // off, then on.
    EXPECT_EQ(done.timer, opened.isEmpty() ? std::vector<bool>() : ranItsCourse);
    EXPECT_EQ(done.sounds, sounds);
}

class TableTileTest : public BothSources {
protected:
    // The window is built before the tables exist, which works because it reads nothing until
    // tiles are placed at the end of the body.
    TableTileTest() : BothSources(), window(data, path("scr2.db"))
    {
        // Both databases get the same tables and rows, and the suite's parameter decides which of
        // them data reads. An expectation that holds for one source is thus checked against the
        // other too.
        touch::createRestaurantTables(db(), localData);
        touch::createRestaurantTables(*server, serverData);
        addTable(1, "A1",
                 {{"nowcond", "用餐中"},
                  {"intime", "18:00"},
                  {"inpeople", 4},
                  {"tamount", Decimal(100)},
                  {"usetime", 90},
                  {"prncond", 1}});
        addTable(2, "A2", {{"tbcolor", 255}});
        addTable(3, "A3", {{"nowcond", "保留中"}});
        addTable(4, "A4", {{"nowcond", "已結帳"}, {"inpeople", 2}, {"tamount", Decimal(100)}});
        addTable(5, "A5", {{"tablebind", 1}, {"usetime", 120}});
        addTable(6, "A6", {{"tablebind", 1}, {"btableno", "A5"}});
        addBoth("psusermark", {{"logno", "clerk"}, {"salesno", "W01"}});
        // With this parameter on, the waiter is looked up in psusermark by the current user, so
        // clerk orders as W01 without a log-in. Tests of the log-in set it to 0.
        setParameter('8', 369, "1");
        // The clock is fixed at 19:15, so A1, seated at 18:00, has used 75 minutes. Shares of time
        // in the tests below are worked out from this moment unless they move it.
        window.clock = QDateTime(QDate(2026, 12, 30), QTime(19, 15));
        // Tiles are drawn from the rows as they are now. A test that changes a row or a parameter
        // later has to draw the tile again if the tile's look matters.
        for (const Record& row : data.list("tstable", {}, Sql("pkno")))
            window.place(row);
    }

    void addBoth(const std::string& table, const Fields& fields)
    {
        insertRow(db(), table, fields);
        // The server keeps its tables under names of its own, which nameOf gives for the plain
        // name.
        insertRow(*server, serverData.nameOf(table), fields);
    }
    void addTable(int pkno, const QString& tableno, Fields more)
    {
        Fields fields = {{"areano", "A"}, {"pkno", pkno}, {"tableno", tableno}};
        // The extra fields follow the key, so a test names just what differs from an empty table.
        fields.insert(fields.end(), more.begin(), more.end());
        addBoth("tstable", fields);
    }
    // Reads the row afresh from the source under test. The table must exist, since the result is
    // dereferenced unchecked.
    Record table(const QString& tableno) { return *data.row("tstable", touch::keyEquals("tableno", tableno, 20)); }
    // Writes straight to both databases, past the tiles, as another program would. Decimal columns
    // take their stored form here, the value times 100000: tamount = 45000000 is 450.
    void update(const QString& tableno, const QString& assignments)
    {
        for (Database* database : {&db(), server.get()}) {
            const QString name = database == server.get() ? "st_tstable" : "tstable";
            database->execute(
                Sql::trusted("UPDATE " + name + " SET " + assignments + " WHERE tableno = '" + tableno + "'"));
        }
    }
    // The tile must be on the map; at() throws for a key without one.
    void click(int pkno) { QTest::mouseClick(window.tiles.at(pkno), Qt::LeftButton); }

    TableMapWindow window;
};

// Each test of the suite runs once for each value of the parameter, with the name of the source in
// its title.
INSTANTIATE_TEST_SUITE_P(BothSources, TableTileTest, testing::Bool(), sourceName);

TEST_P(TableTileTest, ATileShowsItsStateDinersAmountAndTime)
{
    setParameter('7', 258, "00010");
    setParameter('7', 340, "1");
    setParameter('8', 360, "90");
    // The parameters were set after the fixture had drawn the tiles, so the rows are drawn once
    // more for them to count.
    const std::vector<Record> rows = {table("A1"), table("A2"), table("A3"), table("A4")};
    for (const Record& row : rows)
        window.tiles.at(int(row.value("pkno").toInteger()))->draw(row);
    const TableTile& dining = *window.tiles.at(1);
    EXPECT_EQ(dining.stateText(), "用餐中");
    EXPECT_EQ(dining.seatedText(), "18:00");
    // The dining table's 100 is shown as 110 under these parameters, while the paid table's 100
    // below stays as it is.
    EXPECT_EQ(dining.dinersText(), "4人$110");
    EXPECT_EQ(dining.bodyColour(), window.tableColours.use);
    // 75 of 90 minutes.
    EXPECT_EQ(dining.barShare(), *Decimal::parse(u"0.8333"));
    EXPECT_TRUE(dining.firstWarningShown());
    EXPECT_FALSE(dining.secondWarningShown());
    EXPECT_TRUE(dining.printedShown());
    EXPECT_EQ(window.tiles.at(2)->bodyColour(), colourFromSetting(255));
    EXPECT_EQ(window.tiles.at(2)->dinersText(), "0人");
    EXPECT_EQ(window.tiles.at(3)->bodyColour(), window.tableColours.save);
    EXPECT_EQ(window.tiles.at(4)->bodyColour(), window.tableColours.pay);
    EXPECT_EQ(window.tiles.at(4)->dinersText(), "2人$100");
}

/// Parameter places given one by one, blank elsewhere.
class PlacedParameters : public touch::ParameterSource {
public:
    QString read(char string, int position, int width) const override
    {
        // A place that was not given reads as blanks of the asked width, and a longer value is cut
        // to that width.
        const auto found = places.find({string, position});
        return found == places.end() ? QString(width, u' ') : found->second.left(width);
    }
    std::map<std::pair<char, int>, QString> places;
};

TEST(TableTimeTest, TheShareOfTheAllowedTimeCountsGuestsSeatedBeforeMidnight)
{
    struct Case {
        const char* intime;
        QTime now;
        const char* first;
        const char* second;
        const char* share;
        bool firstWarning;
        bool secondWarning;
    };
    // The two texts are thresholds in percent, and a share has to exceed its threshold: 0.5
    // against 50 gives no warning. Under "00" a built-in limit applies, which for the first
    // warning lies between 0.5 and 0.8333.
    const std::vector<Case> cases = {
        {"18:00", QTime(19, 15), "00", "90", "0.8333", true, false},
        {"18:00", QTime(19, 15), "90", "00", "0.8333", false, false},
        {"18:00", QTime(18, 45), "50", "00", "0.5", false, false},
        {"23:30", QTime(0, 15), "00", "40", "0.5", false, true},
        {"18:00", QTime(20, 0), "00", "90", "1.3333", true, true},
        // Seated a little later than the clock says: the minutes go negative and count without their sign.
        {"19:30", QTime(19, 15), "00", "00", "0.1666", false, false},
    };
    PlacedParameters parameters;
    for (const Case& each : cases) {
        parameters.places = {{{'8', 358}, each.first}, {{'8', 360}, each.second}};
        // Only the time of day is known for the seating, so 23:30 against 00:15 has to count as 45
        // minutes, half of the 90 allowed.
        const auto share = touch::timeShare(each.intime, 90, QDateTime(QDate(2026, 12, 30), each.now), parameters);
        ASSERT_TRUE(share);
        SCOPED_TRACE(std::string(each.intime) + " " + each.now.toString().toStdString());
        // Shares are cut after four places, not rounded: 15 / 90 = 0.16666... is 0.1666.
        EXPECT_EQ(share->share, *Decimal::parse(QString(each.share)));
        EXPECT_EQ(share->firstWarning, each.firstWarning);
        EXPECT_EQ(share->secondWarning, each.secondWarning);
    }
    // Without an allowed time there is nothing to divide by, and the result is empty instead of a
    // share of zero.
    EXPECT_FALSE(touch::timeShare("18:00", 0, QDateTime(QDate(2026, 12, 30), QTime(19, 0)), parameters));
}

TEST_P(TableTileTest, OrderingATableHoldsItsLockWhileTheOrderIsTakenAndShowsTheRowAfter)
{
    // A source left over from an earlier change of table; ordering has to forget it, or a later
    // change would take the next touch for a target.
    window.mapState.poldpkno = 7;
    window.duringOrdering = [this] {
        // The row is read while the order is open, to see that the lock and the run's id were
        // written before the form appeared.
        const Record row = table("A1");
        EXPECT_EQ(row.value("opmark").toInteger(), 1);
        EXPECT_EQ(row.value("opuser").toText(), "RUN1");
        update("A1", "inpeople = 6, intime = '19:00', prncond = 0");
    };
    click(1);
    ASSERT_EQ(window.orderings.size(), 1u);
    const touch::TableOrdering& ordering = window.orderings[0];
    EXPECT_EQ(ordering.tableno, "A1");
    // The time handed over is the clock's, not the 18:00 at which the guests sat down.
    EXPECT_EQ(ordering.openedAt, "19:15");
    EXPECT_EQ(ordering.areano, "A");
    EXPECT_EQ(ordering.waiter, "W01");
    EXPECT_TRUE(window.logIns.empty());
    EXPECT_EQ(window.mapState.poldpkno, 0);
    EXPECT_EQ(table("A1").value("opmark").toInteger(), 0);
    EXPECT_EQ(table("A1").value("opuser").toText(), "");
    // The form changed the row during the order, so these values show that the tile was drawn from
    // a new read and not from what it knew before.
    EXPECT_EQ(window.tiles.at(1)->dinersText(), "6人");
    EXPECT_FALSE(window.tiles.at(1)->printedShown());
    EXPECT_THAT(window.timer, ElementsAre(false, true));

    // The computer's name is the station; a lock it left itself does not keep it out, and stays.
    setParameter('0', 96, "!");
    // The station is the part of computerName() before the '#', which is POS1 here, so this lock
    // counts as the station's own.
    update("A1", "opmark = 1, opuser = 'POS1'");
    window.duringOrdering = {};
    click(1);
    EXPECT_EQ(window.orderings.size(), 2u);
    EXPECT_EQ(table("A1").value("opuser").toText(), "POS1");

    // Another station's lock refuses the table, which is drawn all the same.
    update("A1", "opuser = 'POS2', inpeople = 8");
    click(1);
    EXPECT_THAT(messages(), ElementsAre("目前此桌POS2已在點餐中"));
    EXPECT_EQ(window.orderings.size(), 2u);
    EXPECT_EQ(table("A1").value("opuser").toText(), "POS2");
    // The eight guests were written just before the click, so the refused touch must have read the
    // row again and drawn it.
    EXPECT_EQ(window.tiles.at(1)->dinersText(), "8人");
}

TEST_P(TableTileTest, TheGuestsScreenIsStartedAfterAnOrderOnlyWhileItsProgramIsNotRunning)
{
    setParameter('3', 91, "2");
    // The file must not be there yet: the first order has to create it as well as start the
    // program.
    ASSERT_FALSE(QFileInfo::exists(path("scr2.db")));
    click(2);
    EXPECT_EQ(window.displayStarts, 1);
    const touch::SecondScreen screen(path("scr2.db"));
    // The value 1 marks the program as running, which is why the second order below starts
    // nothing. Once it is -1 the next order starts the program again.
    EXPECT_EQ(screen.autoexit(), 1);
    {
        // The inner block lets go of this second connection to the file before the next order uses
        // it.
        Database file(path("scr2.db"), "scr2");
        const Record row = file.queryOne("SELECT * FROM scr2_data");
        EXPECT_EQ(row.value("scr_line1").toText(), "");
        EXPECT_EQ(row.value("tamount").toDecimal(), Decimal());
        EXPECT_EQ(file.integer(Sql("SELECT count(*) FROM scr2_data")), 1);
    }
    click(2);
    EXPECT_EQ(window.displayStarts, 1);

    // The program ended and said so: the next order starts it again; a table not opened starts nothing.
    Database(path("scr2.db"), "scr2").execute(Sql("UPDATE scr2_data SET autoexit = -1"));
    click(3);
    EXPECT_THAT(messages(), ElementsAre("本桌保留中,無法執行點餐作業!"));
    EXPECT_EQ(window.displayStarts, 1);
    click(2);
    EXPECT_EQ(window.displayStarts, 2);
    // Four clicks since the start, of which the one on the reserved table opened nothing.
    EXPECT_EQ(window.orderings.size(), 3u);
}

TEST_P(TableTileTest, TheWaiterIsFoundByTheUserIdHeldToItsFullWidth)
{
    // The user id comes padded with blanks to ten characters while psusermark holds it without
    // them, and the two must still match.
    window.user = "clerk     ";
    click(2);
    EXPECT_TRUE(messages().isEmpty());
    ASSERT_EQ(window.orderings.size(), 1u);
    EXPECT_EQ(window.orderings[0].waiter, "W01");
    // An id longer than ten characters is not cut short.
    addBoth("psusermark", {{"logno", "headwaiter01"}, {"salesno", "W02"}});
    window.user = "headwaiter01";
    click(2);
    ASSERT_EQ(window.orderings.size(), 2u);
    EXPECT_EQ(window.orderings[1].waiter, "W02");
}

TEST_P(TableTileTest, AStationOnAConnectionOfItsOwnKeepsOutOfATableBeingOrdered)
{
    OtherStation station = otherStation();
    TableMapWindow other(station.data, path("scr2.db"));
    // The run id is what goes into opuser in this layout, so the two windows need different ones
    // to be told apart.
    other.run = "RUN2";
    other.place(table("A2"));
    // The second station touches A2 while the first holds its lock. The single message below is
    // thus the second station's, naming the holder RUN1.
    window.duringOrdering = [&] { QTest::mouseClick(other.tiles.at(2), Qt::LeftButton); };
    click(2);
    EXPECT_THAT(messages(), ElementsAre("目前此桌RUN1已在點餐中"));
    EXPECT_EQ(window.orderings.size(), 1u);
    EXPECT_TRUE(other.orderings.empty());

    // Once the first station is done, the table is free for the second.
    window.duringOrdering = {};
    // The other window's own connection has to see that the lock was released, not just the window
    // that released it.
    QTest::mouseClick(other.tiles.at(2), Qt::LeftButton);
    EXPECT_EQ(other.orderings.size(), 1u);
    EXPECT_EQ(table("A2").value("opmark").toInteger(), 0);
}

TEST_P(TableTileTest, AWaiterWhoDoesNotLogInOrdersNothingAndReservedOrPaidTablesRefuse)
{
    // The waiter now has to log in, and the script's waiter is still empty, so the touch ends at
    // the message with nothing ordered.
    setParameter('8', 369, "0");
    setParameter('7', 323, "1");
    window.lockText = "鎖定處理";
    click(2);
    EXPECT_THAT(messages(), ElementsAre("請輸入正確的資訊"));
    EXPECT_THAT(window.logIns, ElementsAre(false));
    EXPECT_TRUE(window.orderings.empty());
    // No waiter, so no pay lock either.
    EXPECT_EQ(window.lockText, "鎖定處理");
    EXPECT_THAT(window.timer, ElementsAre(false, true));

    // The second value is the shift, which a successful log-in passes on to setShift().
    window.waiter = {"W02", "S1"};
    window.lockText.clear();
    click(2);
    EXPECT_EQ(window.shiftNow, "S1");
    EXPECT_EQ(window.orderings.at(0).waiter, "W02");

    click(3);
    EXPECT_THAT(messages(), ElementsAre("本桌保留中,無法執行點餐作業!"));
    click(4);
    EXPECT_THAT(messages(), ElementsAre("請先清桌後,再行點餐!"));
    // The paid table refuses in the layout mode as well as in the ordinary one.
    window.tiles.at(4)->prunmode = 1;
    click(4);
    EXPECT_THAT(messages(), ElementsAre("請先清桌後,再行點餐!"));
    EXPECT_EQ(window.orderings.size(), 1u);
    // The two touches of A2 switched the timer off and on again; the three refusals after them add
    // a single switch off and none on.
    EXPECT_THAT(window.timer, ElementsAre(false, true, false, true, false));
}

TEST_P(TableTileTest, ATouchHeldWhileAJobPointsTheTileAtAnotherTableIsRefusedAndOneOnTheSameTableIsReplayed)
{
    addTable(7, "A7", {{"tablebind", 2}});
    addBoth("tstable", {{"areano", "B"}, {"pkno", 2}, {"tableno", "B2"}});
    update("A2", "nowcond = '用餐中', intime = '19:10', inpeople = 2");
    struct Case {
        const char* how;
        // What the job's result draws on A2's tile: the area shown, and the table's key, number and bind.
        QString area;
        int pkno;
        QString tableno;
        int bind;
        // The tables opened for ordering then, and the refusals heard.
        QStringList opened;
        int sounds;
    };
    // What counts is whether the tile still means the same table. A2 seated or split meanwhile is
    // still A2 and opens; another key, or the same key 2 in area B, is another table and is
    // refused.
    const Case cases[] = {
        {"the map's refresh draws A2 again, seated meanwhile", "A", 2, "A2", 0, {"A2"}, 0},
        {"a split draws A2 as its own part", "A", 2, "A2", 2, {"A2"}, 0},
        {"the split's new part A7 is drawn in its place", "A", 7, "A7", 2, {}, 1},
        {"a turn to area B puts B2 on the tile", "B", 2, "B2", 0, {}, 1},
    };
    TableTile& tile = *window.tiles.at(2);
    // Clear of the tiles drawn over each other in the corner.
    tile.move(0, 100);
    window.show();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.how);
        expectHeldTouch(touchHeldWhile(window, tile,
                                       [&] {
                                           // The result changes the area first and then everything
                                           // that identifies the tile's table, as the map's
                                           // redrawing would, before it draws the row.
                                           window.mapState.pnowareano = each.area;
                                           tile.ppkno = each.pkno;
                                           tile.pnowtableno = each.tableno;
                                           tile.ptablebind = each.bind;
                                           tile.draw(table(each.tableno));
                                       }),
                        each.opened, each.sounds);
        EXPECT_THAT(messages(), IsEmpty());
        // Put back to A2 in area A, so that each case starts from the same tile.
        window.mapState.pnowareano = "A";
        tile.ppkno = 2;
        tile.pnowtableno = "A2";
        tile.ptablebind = 0;
        tile.draw(table("A2"));
    }
}

TEST_P(TableTileTest, TheTablesMergedIntoOneTakeItsStateAfterOrdering)
{
    // The order writes to A5 alone. A6 names A5 in btableno, so the state found in A6's row
    // afterwards was copied there by the touch.
    window.duringOrdering = [this] {
        update("A5", "nowcond = '用餐中', intime = '18:15', inpeople = 9, tamount = 50000000, prncond = 1");
    };
    click(5);
    const Record merged = table("A6");
    EXPECT_EQ(merged.value("nowcond").toText(), "用餐中");
    EXPECT_EQ(merged.value("intime").toText(), "18:15");
    EXPECT_EQ(merged.value("inpeople").toInteger(), 9);
    const TableTile& tile = *window.tiles.at(6);
    EXPECT_EQ(tile.stateText(), "用餐中");
    EXPECT_EQ(tile.bodyColour(), window.tableColours.use);
    // The main table's bar: an hour of two.
    EXPECT_EQ(tile.barShare(), *Decimal::parse(u"0.5"));
    EXPECT_TRUE(tile.printedShown());
}

TEST_P(TableTileTest, ClearAndReservePickTablesForTheWindow)
{
    using Frame = TableTile::Frame;
    window.mapState.pcmdtype = touch::TableCommand::Clear;
    click(5);
    // Clearing a main table takes the tables merged into it along. The list starts with a comma,
    // because each key is added with one in front of it.
    EXPECT_EQ(window.mapState.ppklist, ",5,6");
    EXPECT_EQ(window.tiles.at(5)->frame(), Frame::Blue);
    EXPECT_EQ(window.tiles.at(6)->frame(), Frame::Blue);
    click(6);
    EXPECT_THAT(messages(), ElementsAre("本桌已選入,不必重覆選取"));
    // A paid table can be cleared.
    click(4);
    EXPECT_EQ(window.mapState.ppklist, ",5,6,4");

    window.mapState.pcmdtype = touch::TableCommand::Reserve;
    window.mapState.ppklist.clear();
    click(2);
    click(2);
    // Reserving does not look for a repeated pick, unlike clearing: each touch is listed, and the
    // command stays on for the next one.
    EXPECT_EQ(window.mapState.ppklist, ",2,2");
    EXPECT_EQ(window.mapState.pcmdtype, touch::TableCommand::Reserve);
}

TEST_P(TableTileTest, APickedTilesFrameShowsOverItsBody)
{
    using Frame = TableTile::Frame;
    TableTile& tile = *window.tiles.at(5);
    for (const auto& [frame, edge] : {std::pair{Frame::Red, QColor(255, 0, 0)},
                                      {Frame::Blue, QColor(0, 0, 255)},
                                      {Frame::Green, QColor(0, 255, 0)},
                                      {Frame::None, QColor(Qt::white)}}) {
        tile.setFrame(frame);
        // A point one pixel in from the left edge, half way down, lies on the frame. Without a
        // frame it shows white.
        EXPECT_EQ(tile.grab().toImage().pixelColor(1, tile.height() / 2).name(), edge.name()) << int(frame);
    }
}

TEST_P(TableTileTest, AChangeOfTableMovesTheOrderAndTheStateToAnEmptyTable)
{
    addBoth("toutp", {{"deskno", "A1"}, {"tradeno", "T1"}});
    update("A3", "nowcond = '待結帳'");
    // The refusal goes by the state that the tile was drawn with, so the changed row has to be
    // drawn before the click.
    window.tiles.at(3)->draw(table("A3"));
    window.mapState.pcmdtype = touch::TableCommand::Change;
    click(3);
    EXPECT_THAT(messages(), ElementsAre("本桌待結帳,無法執行換桌作業!"));
    // A refused source also ends the command. That is why it is set again before each of the
    // following attempts.
    EXPECT_EQ(window.mapState.pcmdtype, touch::TableCommand::Ordering);
    window.mapState.pcmdtype = touch::TableCommand::Change;
    click(2);
    EXPECT_THAT(messages(), ElementsAre("本桌無點餐資料,不須執行換桌作業!"));

    window.mapState.pcmdtype = touch::TableCommand::Change;
    // With no source recorded, the first touch picks one: its key, the number of its order and a
    // blue frame. The next touch under the same command is then taken as the target.
    click(1);
    EXPECT_EQ(window.mapState.poldpkno, 1);
    EXPECT_EQ(window.mapState.poldtradeno, "T1");
    EXPECT_EQ(window.tiles.at(1)->frame(), TableTile::Frame::Blue);
    click(3);
    EXPECT_THAT(messages(), ElementsAre("本桌不是空桌,無法執行換桌作業,請重新點選"));
    EXPECT_EQ(window.mapState.poldpkno, 1);
    // An empty table merged into another is no target either; the source stays recorded.
    window.mapState.pcmdtype = touch::TableCommand::Change;
    click(6);
    EXPECT_THAT(messages(), ElementsAre("本桌已併桌,無法執行換桌作業,請重新點選"));
    EXPECT_EQ(window.mapState.pcmdtype, touch::TableCommand::Ordering);
    // The command is over but the source is kept, so that setting the command again goes straight
    // on to another target.
    EXPECT_EQ(window.mapState.poldpkno, 1);
    // A no moves nothing and forgets the source, whose frame stays for the window to take away.
    window.mapState.pcmdtype = touch::TableCommand::Change;
    willAnswer(Answer::No);
    click(2);
    EXPECT_THAT(messages(), ElementsAre("確定換桌至A2?"));
    EXPECT_EQ(window.mapState.poldpkno, 0);
    EXPECT_EQ(window.mapState.pcmdtype, touch::TableCommand::Ordering);
    EXPECT_EQ(data.row("toutp", touch::equals("tradeno", "T1"))->value("deskno").toText(), "A1");
    EXPECT_EQ(window.tiles.at(1)->frame(), TableTile::Frame::Blue);
    // The no above forgot the source, so A1 has to be picked again before a target can be touched.
    window.mapState.pcmdtype = touch::TableCommand::Change;
    click(1);

    window.mapState.pcmdtype = touch::TableCommand::Change;
    willAnswer(Answer::Yes);
    click(2);
    EXPECT_THAT(messages(), ElementsAre("確定換桌至A2?", "換桌完成!"));
    // The order is found through deskno, so moving it means rewriting that number along with both
    // table rows.
    EXPECT_EQ(data.row("toutp", touch::equals("tradeno", "T1"))->value("deskno").toText(), "A2");
    const Record moved = table("A2");
    EXPECT_EQ(moved.value("nowcond").toText(), "用餐中");
    EXPECT_EQ(moved.value("intime").toText(), "18:00");
    EXPECT_EQ(moved.value("inpeople").toInteger(), 4);
    EXPECT_EQ(moved.value("tamount").toDecimal(), Decimal(100));
    EXPECT_EQ(table("A1").value("nowcond").toText(), "");
    EXPECT_EQ(table("A1").value("inpeople").toInteger(), 0);
    const TableTile& source = *window.tiles.at(1);
    // Source and target are on the same map, so the source tile is emptied at once, with its bar,
    // warning and printed mark.
    EXPECT_EQ(source.frame(), TableTile::Frame::None);
    EXPECT_EQ(source.barShare(), Decimal());
    EXPECT_FALSE(source.firstWarningShown());
    EXPECT_FALSE(source.printedShown());
    EXPECT_EQ(window.mapState.poldpkno, 0);
    EXPECT_EQ(window.mapState.pcmdtype, touch::TableCommand::Ordering);
}

TEST_P(TableTileTest, AChangeOfTableThatCannotBeWrittenLeavesTheOrderAndBothTables)
{
    addBoth("toutp", {{"deskno", "A1"}, {"tradeno", "T1"}});
    window.mapState.pcmdtype = touch::TableCommand::Change;
    click(1);
    for (Database* database : {&db(), server.get()}) {
        const QString name = database == server.get() ? "st_tstable" : "tstable";
        // The trigger refuses writes to the table rows but not to the order. An order still at A1
        // afterwards shows that the writes stand or fall together.
        database->execute(
            Sql::trusted("CREATE TRIGGER refuse BEFORE UPDATE ON " + name + " BEGIN SELECT RAISE(ABORT, 'full'); END"));
    }
    willAnswer(Answer::Yes);
    click(2);
    EXPECT_THAT(messages(), ElementsAre("確定換桌至A2?", "通道無法建立,請重新進入"));
    EXPECT_EQ(data.row("toutp", touch::equals("tradeno", "T1"))->value("deskno").toText(), "A1");
    EXPECT_EQ(table("A1").value("nowcond").toText(), "用餐中");
    EXPECT_EQ(table("A2").value("nowcond").toText(), "");

    // The failed write is told in the English message set too; the tile's own question is Chinese in both.
    setParameter('0', 97, "!");
    willAnswer(Answer::Yes);
    // Neither command nor source was set again: after a failed write both are still there, and the
    // same touch asks its question once more.
    click(2);
    EXPECT_THAT(messages(), ElementsAre("確定換桌至A2?", "Connection can not be established, please re-enter the"));
}

TEST_P(TableTileTest, AChangeOfTableToATableThatAnotherStationSeatedMeanwhileIsRefusedWhole)
{
    addTable(7, "A7", {{"nowcond", "用餐中"}, {"intime", "18:40"}, {"inpeople", 3}, {"tamount", Decimal(60)}});
    addBoth("toutp", {{"deskno", "A1"}, {"tradeno", "T1"}});
    addBoth("toutp", {{"deskno", "A7"}, {"tradeno", "T2"}});
    window.mapState.pcmdtype = touch::TableCommand::Change;
    click(1);

    // While this station's map still shows A2 empty, the other one moves A7's guests there.
    OtherStation station = otherStation();
    TableMapWindow other(station.data, path("scr2.db"));
    // Each window has a command and a source of its own; what the two stations share is the
    // database.
    other.mapState.pcmdtype = touch::TableCommand::Change;
    QTest::mouseClick(&other.place(table("A7")), Qt::LeftButton);
    TableTile& free = other.place(table("A2"));
    willAnswer(Answer::Yes);
    QTest::mouseClick(&free, Qt::LeftButton);
    EXPECT_THAT(messages(), ElementsAre("確定換桌至A2?", "換桌完成!"));
    window.timer.clear();

    willAnswer(Answer::Yes);
    // The map of this station still shows A2 as empty, so the question is asked. The check made at
    // the time of writing is what refuses the move.
    click(2);
    EXPECT_THAT(messages(), ElementsAre("確定換桌至A2?", "本桌不是空桌,無法執行換桌作業,請重新點選"));
    EXPECT_EQ(data.row("toutp", touch::equals("tradeno", "T1"))->value("deskno").toText(), "A1");
    // The other station's order stays at A2: the refused move must not have touched what was
    // written before it.
    EXPECT_EQ(data.row("toutp", touch::equals("tradeno", "T2"))->value("deskno").toText(), "A2");
    const Record source = table("A1");
    EXPECT_EQ(source.value("nowcond").toText() + source.value("intime").toText(), "用餐中18:00");
    EXPECT_EQ(source.value("inpeople").toInteger(), 4);
    const Record target = table("A2");
    EXPECT_EQ(target.value("intime").toText(), "18:40");
    EXPECT_EQ(target.value("inpeople").toInteger(), 3);
    // The refused tile shows who sits there now, as its message says.
    EXPECT_EQ(window.tiles.at(2)->stateText(), "用餐中");
    EXPECT_EQ(window.tiles.at(2)->seatedText(), "18:40");
    // As for a target that the map shows taken: the source stays picked for another target.
    EXPECT_EQ(window.mapState.poldpkno, 1);
    EXPECT_EQ(window.tiles.at(1)->frame(), TableTile::Frame::Blue);
    EXPECT_EQ(window.mapState.pcmdtype, touch::TableCommand::Ordering);
    EXPECT_THAT(window.timer, ElementsAre(false, true));
}

TEST_P(TableTileTest, AnOrderMovedToAnotherAreaAndAMergeAfterItLeaveEachTableWhatItHolds)
{
    using Frame = TableTile::Frame;
    // Key 9 is used by no table of area A, so its tile can be added to the same window without
    // replacing another.
    addBoth("tstable", {{"areano", "B"}, {"pkno", 9}, {"tableno", "B1"}});
    addBoth("toutp", {{"deskno", "A1"}, {"tradeno", "T1"}});
    window.mapState.pcmdtype = touch::TableCommand::Change;
    click(1);
    willAnswer(Answer::Yes);
    click(2);
    EXPECT_THAT(messages(), ElementsAre("確定換桌至A2?", "換桌完成!"));
    // The window's refresh shows both anew; then on from A2 to B1, a table of another area.
    window.tiles.at(1)->draw(table("A1"));
    window.tiles.at(2)->draw(table("A2"));
    window.mapState.pcmdtype = touch::TableCommand::Change;
    click(2);
    EXPECT_EQ(window.mapState.poldtradeno, "T1");
    // Placed from the row of area B while the map's state still names area A, which is how the
    // target comes to lie outside the source's area.
    TableTile& other = window.place(table("B1"));
    willAnswer(Answer::Yes);
    QTest::mouseClick(&other, Qt::LeftButton);
    EXPECT_THAT(messages(), ElementsAre("確定換桌至B1?", "換桌完成!"));
    const Record moved = table("B1");
    EXPECT_EQ(moved.value("nowcond").toText(), "用餐中");
    EXPECT_EQ(moved.value("intime").toText(), "18:00");
    EXPECT_EQ(moved.value("inpeople").toInteger(), 4);
    EXPECT_EQ(moved.value("tamount").toDecimal(), Decimal(100));
    EXPECT_EQ(moved.value("prncond").toInteger(), 1);
    for (const char* left : {"A1", "A2"}) {
        const Record emptied = table(left);
        EXPECT_EQ(emptied.value("nowcond").toText() + emptied.value("intime").toText(), "");
        EXPECT_EQ(emptied.value("inpeople").toInteger() + emptied.value("prncond").toInteger(), 0);
    }
    // The colour belongs to the table and not to its guests, so it stays with A2 through both
    // moves.
    EXPECT_EQ(table("A2").value("tbcolor").toInteger(), 255);
    EXPECT_EQ(data.row("toutp", touch::equals("tradeno", "T1"))->value("deskno").toText(), "B1");
    // In another area the source keeps its look until the window draws the map anew.
    EXPECT_EQ(window.tiles.at(2)->frame(), Frame::Blue);
    EXPECT_EQ(window.tiles.at(2)->stateText(), "用餐中");
    window.tiles.at(2)->setFrame(Frame::None);
    window.tiles.at(2)->draw(table("A2"));

    // A2 is opened; then merged with A1; then ordered again for more guests, half an hour on.
    update("A2", "usetime = 60");
    // The callback seats guests at A2 while the order is open, because an ordinary order alone
    // does not write them in this test.
    window.duringOrdering = [this] { update("A2", "nowcond = '用餐中', intime = '19:15', inpeople = 2"); };
    click(2);
    window.mapState.pcmdtype = touch::TableCommand::Merge;
    // The first pick of a merge becomes the main table, the later ones go to the list of picks.
    click(2);
    click(1);
    EXPECT_EQ(window.mapState.paddtableno, "A2");
    EXPECT_EQ(window.mapState.ppklist, ",1");
    // The merge itself is not written by the tiles; the test writes it as the window would: both
    // tables bound with 1, and A1 naming its main table.
    update("A2", "tablebind = 1");
    update("A1", "tablebind = 1, btableno = 'A2'");
    for (const int pkno : {1, 2}) {
        // The tiles keep a copy of the bind and are not drawn anew here, so the copy has to follow
        // the rows.
        window.tiles.at(pkno)->ptablebind = 1;
        window.tiles.at(pkno)->setFrame(Frame::None);
    }
    window.mapState = {.pnowareano = "A"};
    window.mapState.paddmode = true;
    window.clock = QDateTime(QDate(2026, 12, 30), QTime(19, 45));
    window.duringOrdering = [this] { update("A2", "inpeople = 5, tamount = 45000000"); };
    click(2);
    ASSERT_EQ(window.orderings.size(), 2u);
    EXPECT_TRUE(window.orderings[1].addMode);
    // The mode for adding to an order is used up by one order and must not carry over to the next
    // table.
    EXPECT_FALSE(window.mapState.paddmode);
    const Record joined = table("A1");
    EXPECT_EQ(joined.value("nowcond").toText(), "用餐中");
    EXPECT_EQ(joined.value("intime").toText(), "19:15");
    EXPECT_EQ(joined.value("inpeople").toInteger(), 5);
    // The stored 45000000 is 450, and A1's own row has taken it over from A2.
    EXPECT_EQ(joined.value("tamount").toDecimal(), Decimal(450));
    EXPECT_EQ(joined.value("tablebind").toInteger(), 1);
    for (const int pkno : {1, 2}) {
        // Both tiles must agree: the main table from its own row, the merged one from the state
        // copied to it, including the bar that uses A2's 60 minutes.
        const TableTile& tile = *window.tiles.at(pkno);
        SCOPED_TRACE(pkno);
        EXPECT_EQ(tile.stateText(), "用餐中");
        EXPECT_EQ(tile.seatedText(), "19:15");
        EXPECT_EQ(tile.dinersText(), "5人");
        EXPECT_EQ(tile.bodyColour(), window.tableColours.use);
        // Thirty of its sixty minutes.
        EXPECT_EQ(tile.barShare(), *Decimal::parse(u"0.5"));
        EXPECT_FALSE(tile.firstWarningShown());
    }

    // A merged table is not moved; clearing the main table picks the one merged into it.
    window.mapState.pcmdtype = touch::TableCommand::Change;
    click(2);
    EXPECT_THAT(messages(), ElementsAre("本桌已併桌,無法執行換桌作業!"));
    EXPECT_EQ(window.mapState.pcmdtype, touch::TableCommand::Ordering);
    window.mapState.pcmdtype = touch::TableCommand::Clear;
    click(2);
    EXPECT_EQ(window.mapState.ppklist, ",2,1");
    EXPECT_EQ(window.tiles.at(1)->frame(), Frame::Blue);
}

TEST_P(TableTileTest, AMergePicksAMainTableAndFurtherOnesThatAreNotDining)
{
    window.mapState.pcmdtype = touch::TableCommand::Merge;
    click(3);
    EXPECT_THAT(messages(), ElementsAre("本桌保留中無法執行併桌作業,請重新選擇"));
    click(6);
    EXPECT_THAT(messages(), ElementsAre("本桌已併桌,無法再執行併桌作業,請重新選擇"));
    // A1 is dining and may still be the main table. The second touch finds a main table recorded
    // and refuses A1 as a further one, because those must not be dining.
    click(1);
    EXPECT_EQ(window.mapState.paddtableno, "A1");
    EXPECT_EQ(window.mapState.paddtablepk, 1);
    EXPECT_EQ(window.tiles.at(1)->frame(), TableTile::Frame::Blue);
    click(1);
    EXPECT_THAT(messages(), ElementsAre("本桌用餐中無法執行併桌作業,請重新選擇"));
    click(2);
    EXPECT_EQ(window.tiles.at(2)->frame(), TableTile::Frame::Green);
    EXPECT_EQ(window.mapState.ppklist, ",2");

    // A dining table may join a merged checkout.
    window.mapState.pcmdtype = touch::TableCommand::MergedCheckout;
    // The list goes on from the merge before it, which is why A1 is added behind 2.
    click(1);
    EXPECT_EQ(window.mapState.ppklist, ",2,1");
    EXPECT_EQ(window.tiles.at(1)->frame(), TableTile::Frame::Green);

    // A table taken off the map since it was drawn cannot join.
    for (Database* database : {&db(), server.get()})
        database->execute(Sql::trusted(database == server.get() ? "DELETE FROM st_tstable" : "DELETE FROM tstable") +
                          Sql("WHERE pkno = 2"));
    // The tile is still on the map but its row is gone, so the refusal shows that the row is read
    // again at the pick.
    click(2);
    EXPECT_THAT(messages(), ElementsAre("本桌已撤桌無法執行併桌作業,請重新選擇"));
    EXPECT_EQ(window.mapState.ppklist, ",2,1");
}

TEST_P(TableTileTest, ALayoutPickHandsTheTablesLayoutToTheEditor)
{
    // The stored numbers are the values times 100000: a width of 8000000 is 80 and a left edge of
    // 1000000 is 10.
    update("A2", "tbtype = 3, tbwidth = 8000000, tbfont = 'Serif,12,', tablename = '窗邊', tbleft = 1000000");
    for (auto& [pkno, tile] : window.tiles)
        tile->prunmode = 1;
    // The pick of A1 is replaced by the next one. Just one tile is red at a time, and pprepkno
    // names it.
    click(1);
    click(2);
    ASSERT_TRUE(window.layoutFields);
    EXPECT_EQ(window.layoutFields->tbtype, 3);
    EXPECT_EQ(window.layoutFields->tbwidth, Decimal(80));
    EXPECT_EQ(window.layoutFields->tbfont, "Serif,12,");
    EXPECT_EQ(window.layoutFields->tablename, "窗邊");
    EXPECT_EQ(window.layoutFields->pkno, 2);
    EXPECT_EQ(window.layoutFields->tbleft, Decimal(10));
    EXPECT_EQ(window.tiles.at(1)->frame(), TableTile::Frame::None);
    EXPECT_EQ(window.tiles.at(2)->frame(), TableTile::Frame::Red);
    EXPECT_EQ(window.mapState.pprepkno, 2);
    window.mapState.ptablemove = true;
    // While tables are being moved a touch must not change the pick, so A2 stays selected.
    click(1);
    EXPECT_EQ(window.mapState.pprepkno, 2);
    EXPECT_TRUE(window.timer.empty());

    // A table the editor's view no longer holds keeps the fields as they were, and is picked all the same.
    window.mapState.ptablemove = false;
    for (Database* database : {&db(), server.get()})
        database->execute(Sql::trusted(database == server.get() ? "DELETE FROM st_tstable" : "DELETE FROM tstable") +
                          Sql("WHERE pkno = 3"));
    click(3);
    EXPECT_EQ(window.layoutFields->pkno, 2);
    EXPECT_EQ(window.tiles.at(3)->frame(), TableTile::Frame::Red);
    EXPECT_EQ(window.tiles.at(2)->frame(), TableTile::Frame::None);
    EXPECT_EQ(window.mapState.pprepkno, 3);
}

/// A2 split into its own part and two new ones, side by side in its place.
class SplitTest : public TableTileTest {
protected:
    SplitTest()
    {
        // Stored values again: left 100, width 100 and height 80. These are the place and size
        // that A2 returns to when the split is undone.
        update("A2", "tbleft = 10000000, tbwidth = 10000000, tbheight = 8000000, tbfont = 'Serif,12,', usetime = 60");
        // The counter is deliberately behind the tables, whose keys already reach 6. New keys
        // taken from the counter alone would collide with A5 and A6.
        addBoth("tsarea", {{"areano", "A"}, {"imaxno", 4}});
        window.tiles.at(2)->draw(table("A2"));
        // The parts divide the table's width of 100 roughly into three, each 30 wide, and share
        // its height.
        const auto part = [](const char* tableno, int left) {
            touch::SplitPart part;
            part.tableno = tableno;
            part.tbleft = left;
            part.tbwidth = 30;
            part.tbheight = 80;
            part.tbpamt = 2;
            return part;
        };
        window.splitParts = std::vector{part("A2", 100), part("A2-1", 130), part("A2-2", 160)};
        window.mapState.pcmdtype = touch::TableCommand::Split;
    }
    // Lists the rows whose mpkno is 2, that is the mother table and its parts, as pkno, table
    // number, place within the split and left edge while split. It is empty as long as A2 has not
    // been split.
    QStringList keys()
    {
        QStringList shown;
        for (const Record& row : data.list("tstable", touch::equals("mpkno", 2), Sql("pkno")))
            shown << row.value("pkno").toText() + "|" + row.value("tableno").toText() + "|" +
                         row.value("line_no").toDecimal().toString() + "|" +
                         row.value("actleft").toDecimal().toString();
        return shown;
    }
};

INSTANTIATE_TEST_SUITE_P(BothSources, SplitTest, testing::Bool(), sourceName);

TEST_P(SplitTest, ASplitAddsItsPartsAboveEveryKeyOfTheAreaAndItsUndoTakesThemAway)
{
    click(2);
    EXPECT_THAT(messages(), ElementsAre("A2拆桌作業完成!"));
    EXPECT_THAT(window.splitAsked, ElementsAre("A2|A|2"));
    // The area's counter says 4, but its tables reach 6.
    EXPECT_THAT(keys(), ElementsAre("2|A2|0|100", "7|A2-1|1|130", "8|A2-2|2|160"));
    // The counter is raised to the last key given, which keeps the next split from using 7 and 8
    // again.
    EXPECT_EQ(data.row("tsarea", touch::equals("areano", "A"))->value("imaxno").toInteger(), 8);
    const Record part = table("A2-1");
    EXPECT_EQ(part.value("sonmark").toInteger(), 1);
    EXPECT_EQ(part.value("tablebind").toInteger(), 2);
    EXPECT_EQ(part.value("tbcolor").toInteger(), 255);
    EXPECT_EQ(part.value("tbfont").toText(), "Serif,12,");
    EXPECT_EQ(part.value("tbpamt").toInteger(), 2);
    EXPECT_EQ(table("A2").value("appmark").toInteger(), 1);
    // The mother keeps its own left edge in tbleft, and the edge that it has while split goes to
    // actleft. The undo needs the former to put the tile back.
    EXPECT_EQ(table("A2").value("tbleft").toDecimal(), Decimal(100));
    ASSERT_TRUE(window.tiles.contains(7));
    EXPECT_EQ(window.tiles.at(7)->caption(), "A2-1");
    EXPECT_EQ(window.tiles.at(7)->geometry(), QRect(130, 0, 30, 80));
    EXPECT_EQ(window.tiles.at(2)->geometry(), QRect(100, 0, 30, 80));
    EXPECT_EQ(window.tiles.at(2)->ptablebind, 2);
    EXPECT_EQ(window.mapState.pcmdtype, touch::TableCommand::Ordering);
    EXPECT_EQ(window.timer.back(), true);

    window.mapState.pcmdtype = touch::TableCommand::Split;
    // The undo starts from the mother table alone. This refusal leaves the command on, so that the
    // mother can be touched next.
    click(7);
    EXPECT_THAT(messages(), ElementsAre("還原拆桌請點選主桌,請重新選擇"));
    EXPECT_EQ(window.mapState.pcmdtype, touch::TableCommand::Split);
    update("A2-2", "nowcond = '待結帳'");
    willAnswer(Answer::Yes);
    // The split table is touched under the same command, which now means the undo. The question
    // comes first and the states of the parts are checked after the yes, so both messages appear.
    click(2);
    EXPECT_THAT(messages(), ElementsAre("確定執行還原拆桌處理?", "桌位A2-2待結帳無法取消拆桌!"));
    EXPECT_EQ(keys().size(), 3);

    update("A2-2", "nowcond = ''");
    update("A2", "nowcond = '待結帳'");
    window.mapState.pcmdtype = touch::TableCommand::Split;
    willAnswer(Answer::Yes);
    click(2);
    EXPECT_THAT(messages(), ElementsAre("確定執行還原拆桌處理?", "桌位A2待結帳無法取消拆桌!"));

    // A time and guests without a state do not stop the undo, but they must not survive it: the
    // tile ends with no time and nobody seated.
    update("A2", "nowcond = '', intime = '18:00', inpeople = 3");
    window.mapState.pcmdtype = touch::TableCommand::Split;
    willAnswer(Answer::Yes);
    click(2);
    EXPECT_THAT(messages(), ElementsAre("確定執行還原拆桌處理?", "桌位併桌已取消完成!"));
    // The mother stays as the one row with mpkno 2, and its left edge for the split is back to 0.
    EXPECT_THAT(keys(), ElementsAre("2|A2|0|0"));
    EXPECT_FALSE(window.tiles.contains(7));
    EXPECT_FALSE(window.tiles.contains(8));
    const TableTile& home = *window.tiles.at(2);
    EXPECT_EQ(home.geometry(), QRect(100, 0, 100, 80));
    EXPECT_EQ(home.caption(), "A2");
    EXPECT_EQ(home.dinersText(), "0人");
    EXPECT_EQ(home.seatedText(), "");
    EXPECT_EQ(home.bodyColour(), colourFromSetting(255));
    EXPECT_EQ(table("A2").value("appmark").toInteger(), 0);
    // A finished undo leaves the command on, unlike a finished split. The next click therefore
    // splits A2 again without setting it.
    EXPECT_EQ(window.mapState.pcmdtype, touch::TableCommand::Split);

    // The keys of the parts taken away are not given again.
    click(2);
    EXPECT_THAT(messages(), ElementsAre("A2拆桌作業完成!"));
    // The tables reach no further than 6 again, but the counter still says 8, so the new parts are
    // 9 and 10.
    EXPECT_THAT(keys(), ElementsAre("2|A2|0|100", "9|A2-1|1|130", "10|A2-2|2|160"));
}

TEST_P(SplitTest, AnAreaWithoutItsCounterNumbersThePartsAboveItsTables)
{
    db().execute(Sql("DELETE FROM tsarea"));
    server->execute(Sql("DELETE FROM st_tsarea"));
    click(2);
    EXPECT_THAT(messages(), ElementsAre("A2拆桌作業完成!"));
    // With no counter the highest key of the tables, 6, is the base, and the split does not create
    // the missing counter row.
    EXPECT_THAT(keys(), ElementsAre("2|A2|0|100", "7|A2-1|1|130", "8|A2-2|2|160"));
    EXPECT_FALSE(data.row("tsarea", touch::equals("areano", "A")));
}

TEST_P(SplitTest, APartIsOrderedAndMovedAsATableAndKeepsTheSplitWhileItsGuestsSit)
{
    click(2);
    EXPECT_THAT(messages(), ElementsAre("A2拆桌作業完成!"));
    window.mapState.pcmdtype = touch::TableCommand::Ordering;
    window.duringOrdering = [this] {
        // A part has a row of its own, so it is the part and not the mother table that carries the
        // lock.
        EXPECT_EQ(table("A2-1").value("opuser").toText(), "RUN1");
        update("A2-1", "nowcond = '用餐中', intime = '19:00', inpeople = 2, tamount = 20000000, prncond = 1");
    };
    click(7);
    ASSERT_EQ(window.orderings.size(), 1u);
    EXPECT_EQ(window.orderings[0].tableno, "A2-1");
    EXPECT_EQ(window.orderings[0].areano, "A");
    EXPECT_EQ(table("A2-1").value("opmark").toInteger(), 0);
    const TableTile& part = *window.tiles.at(7);
    EXPECT_EQ(part.stateText(), "用餐中");
    EXPECT_EQ(part.dinersText(), "2人");
    // Fifteen of the mother table's sixty minutes.
    EXPECT_EQ(part.barShare(), *Decimal::parse(u"0.25"));
    EXPECT_TRUE(part.printedShown());
    // Drawing the row after the order must keep the part in its place within the split instead of
    // moving it to the edges of a whole table.
    EXPECT_EQ(part.geometry(), QRect(130, 0, 30, 80));

    window.mapState.pcmdtype = touch::TableCommand::Split;
    willAnswer(Answer::Yes);
    click(2);
    EXPECT_THAT(messages(), ElementsAre("確定執行還原拆桌處理?", "桌位A2-1用餐中無法取消拆桌!"));
    // A part with guests refuses the undo, and this refusal ends the command.
    EXPECT_EQ(window.mapState.pcmdtype, touch::TableCommand::Ordering);

    // The guests move to the other part, which keeps the split as long as they sit.
    window.duringOrdering = {};
    addBoth("toutp", {{"deskno", "A2-1"}, {"tradeno", "T7"}});
    window.mapState.pcmdtype = touch::TableCommand::Change;
    click(7);
    willAnswer(Answer::Yes);
    click(8);
    EXPECT_THAT(messages(), ElementsAre("確定換桌至A2-2?", "換桌完成!"));
    EXPECT_EQ(table("A2-2").value("inpeople").toInteger(), 2);
    // The move carries the guests and leaves the bind alone: the target is still a part of the
    // split.
    EXPECT_EQ(table("A2-2").value("tablebind").toInteger(), 2);
    EXPECT_EQ(table("A2-1").value("nowcond").toText(), "");
    EXPECT_EQ(part.barShare(), Decimal());
    EXPECT_FALSE(part.printedShown());
    window.mapState.pcmdtype = touch::TableCommand::Split;
    willAnswer(Answer::Yes);
    click(2);
    EXPECT_THAT(messages(), ElementsAre("確定執行還原拆桌處理?", "桌位A2-2用餐中無法取消拆桌!"));

    // With the mother table's own guests seated, the undo is refused before it is asked.
    update("A2", "nowcond = '用餐中'");
    window.mapState.pcmdtype = touch::TableCommand::Split;
    // No answer is prepared here, because the mother table's own guests are checked before the
    // question, in contrast to those of the parts.
    click(2);
    EXPECT_THAT(messages(), ElementsAre("本桌用餐中,無法取消拆桌作業,請重新選擇"));
    // A no to the question keeps the split and resets the command with the timer left off.
    update("A2", "nowcond = ''");
    update("A2-2", "nowcond = ''");
    window.mapState.pcmdtype = touch::TableCommand::Split;
    window.timer.clear();
    willAnswer(Answer::No);
    click(2);
    EXPECT_THAT(messages(), ElementsAre("確定執行還原拆桌處理?"));
    EXPECT_EQ(window.mapState.pcmdtype, touch::TableCommand::Ordering);
    // The touch switched the timer off at its start, and the answer no ends it without switching
    // the timer on.
    EXPECT_THAT(window.timer, ElementsAre(false));
    EXPECT_EQ(keys().size(), 3);
}

TEST_P(SplitTest, ACompactSplitShowsCaptionsAndTheSeatedTimeAloneUntilItsUndo)
{
    setParameter('7', 350, "0");
    // The row is changed without drawing the tile, so the seated time shown after the split has to
    // come from reading the row.
    update("A2", "nowcond = '用餐中', intime = '18:30', inpeople = 3");
    (*window.splitParts)[0].usetime = 90;
    (*window.splitParts)[0].prncond = 1;
    click(2);
    EXPECT_THAT(messages(), ElementsAre("A2拆桌作業完成!"));
    const TableTile& mother = *window.tiles.at(2);
    const TableTile& part = *window.tiles.at(7);
    EXPECT_FALSE(mother.stateAndDinersShown());
    EXPECT_FALSE(part.stateAndDinersShown());
    EXPECT_EQ(mother.caption(), "A2");
    EXPECT_EQ(mother.seatedText(), "18:30");
    // 45 minutes of the 90 that the dialog allows the table's own part.
    EXPECT_EQ(mother.barShare(), *Decimal::parse(u"0.5"));
    EXPECT_TRUE(mother.printedShown());
    EXPECT_EQ(part.seatedText(), "");
    EXPECT_EQ(part.barShare(), Decimal());
    EXPECT_FALSE(part.printedShown());

    // The guests have to be gone before the undo, since a dining mother table refuses it.
    update("A2", "nowcond = ''");
    window.mapState.pcmdtype = touch::TableCommand::Split;
    willAnswer(Answer::Yes);
    click(2);
    EXPECT_THAT(messages(), ElementsAre("確定執行還原拆桌處理?", "桌位併桌已取消完成!"));
    // The undo has to bring back the members that the compact form hid, not just the size of the
    // tile.
    EXPECT_TRUE(mother.stateAndDinersShown());
    EXPECT_EQ(mother.caption(), "A2");
}

TEST_P(SplitTest, AnAbandonedRefusedOrUnwrittenSplitLeavesTheTables)
{
    // Without parts the dialog counts as abandoned, and nothing is written.
    window.splitParts.reset();
    click(2);
    EXPECT_THAT(messages(), ElementsAre("放棄拆桌作業"));
    window.mapState.pcmdtype = touch::TableCommand::Split;
    click(6);
    EXPECT_THAT(messages(), ElementsAre("本桌已併桌,無法再執行拆桌作業,請重新選擇"));
    // Set again for each attempt, since an abandoned or refused split returns the command to
    // ordering.
    window.mapState.pcmdtype = touch::TableCommand::Split;
    click(3);
    EXPECT_THAT(messages(), ElementsAre("本桌保留中,無法執行拆桌作業,請重新選擇"));
    EXPECT_EQ(window.mapState.pcmdtype, touch::TableCommand::Ordering);

    for (Database* database : {&db(), server.get()}) {
        const QString name = database == server.get() ? "st_tstable" : "tstable";
        database->execute(
            Sql::trusted("CREATE TRIGGER refuse BEFORE INSERT ON " + name + " BEGIN SELECT RAISE(ABORT, 'full'); END"));
    }
    // The first part is the table itself and updates its row; the second needs a new row, which is
    // where the trigger refuses.
    window.splitParts = std::vector{touch::SplitPart{.tableno = "A2"}, touch::SplitPart{.tableno = "A2-1"}};
    window.mapState.pcmdtype = touch::TableCommand::Split;
    click(2);
    EXPECT_THAT(messages(), ElementsAre("通道無法建立,請重新進入"));
    EXPECT_EQ(table("A2").value("appmark").toInteger(), 0);
    EXPECT_TRUE(keys().isEmpty());
    // No tile was added either: six tables, six tiles.
    EXPECT_EQ(window.tiles.size(), 6u);
}

TEST_P(SplitTest, AnUndoThatCannotBeWrittenKeepsTheSplitWhole)
{
    click(2);
    EXPECT_THAT(messages(), ElementsAre("A2拆桌作業完成!"));
    // The mother table, written last, refuses: the parts deleted before it come back.
    for (Database* database : {&db(), server.get()}) {
        const QString name = database == server.get() ? "st_tstable" : "tstable";
        database->execute(
            Sql::trusted("CREATE TRIGGER refuse BEFORE UPDATE ON " + name + " BEGIN SELECT RAISE(ABORT, 'full'); END"));
    }
    window.mapState.pcmdtype = touch::TableCommand::Split;
    willAnswer(Answer::Yes);
    click(2);
    EXPECT_THAT(messages(), ElementsAre("確定執行還原拆桌處理?", "通道無法建立,請重新進入"));
    EXPECT_THAT(keys(), ElementsAre("2|A2|0|100", "7|A2-1|1|130", "8|A2-2|2|160"));
    EXPECT_EQ(table("A2").value("appmark").toInteger(), 1);
    // The tiles change after the rows have been written. A failed undo thus leaves the map
    // matching the rows that came back.
    EXPECT_TRUE(window.tiles.contains(7));
    EXPECT_EQ(window.tiles.at(2)->geometry(), QRect(100, 0, 30, 80));
}

TEST_P(SplitTest, ATableThatAnotherStationSplitWhileTheDialogWasOpenIsNotSplitAgain)
{
    OtherStation station = otherStation();
    TableMapWindow other(station.data, path("scr2.db"));
    std::vector<touch::SplitPart> parts = *window.splitParts;
    // The other station makes two parts, under another number, so that its split can be told from
    // the three parts this station asks for.
    parts.resize(2);
    parts[1].tableno = "A2-9";
    other.splitParts = parts;
    other.mapState.pcmdtype = touch::TableCommand::Split;
    // The other station finishes its whole split while this one's dialog is open, hence its
    // message comes first. This station must then notice that the table it set out to split is no
    // longer whole.
    window.duringSplit = [&] { QTest::mouseClick(&other.place(table("A2")), Qt::LeftButton); };
    click(2);
    EXPECT_THAT(messages(), ElementsAre("A2拆桌作業完成!", "本桌已拆桌,無法再執行拆桌作業,請重新選擇"));
    EXPECT_THAT(keys(), ElementsAre("2|A2|0|100", "7|A2-9|1|130"));
    // Just the other station's part took a key. The refused split must not have moved the counter
    // on to 9.
    EXPECT_EQ(data.row("tsarea", touch::equals("areano", "A"))->value("imaxno").toInteger(), 7);
    EXPECT_EQ(window.tiles.size(), 6u);
    EXPECT_EQ(window.mapState.pcmdtype, touch::TableCommand::Ordering);
    EXPECT_EQ(window.timer.back(), true);
}

TEST_P(SplitTest, AnUndoIsRefusedWholeWhenAPartIsSeatedBetweenItsLookAndItsWrites)
{
    click(2);
    EXPECT_THAT(messages(), ElementsAre("A2拆桌作業完成!"));
    // Another station seats A2-1 in the moment after this one found every part free.
    for (Database* database : {&db(), server.get()}) {
        const QString name = database == server.get() ? "st_tstable" : "tstable";
        // Deleting A2-2 seats A2-1 in the same moment, a change that the look at the parts before
        // the writes could not have found.
        database->execute(Sql::trusted("CREATE TRIGGER seat BEFORE DELETE ON " + name +
                                       " WHEN OLD.tableno = 'A2-2' BEGIN UPDATE " + name +
                                       " SET nowcond = '用餐中' WHERE tableno = 'A2-1'; END"));
    }
    window.mapState.pcmdtype = touch::TableCommand::Split;
    willAnswer(Answer::Yes);
    click(2);
    EXPECT_THAT(messages(), ElementsAre("確定執行還原拆桌處理?", "桌位A2-1用餐中無法取消拆桌!"));
    // The undo is withdrawn as a whole: A2-2, whose deletion set the trigger off, is back as well.
    EXPECT_THAT(keys(), ElementsAre("2|A2|0|100", "7|A2-1|1|130", "8|A2-2|2|160"));
    EXPECT_EQ(window.tiles.at(7)->stateText(), "用餐中") << "the part named shows its guests";
    EXPECT_EQ(table("A2").value("appmark").toInteger(), 1);
    EXPECT_TRUE(window.tiles.contains(8));
    EXPECT_EQ(window.mapState.pcmdtype, touch::TableCommand::Ordering);
    EXPECT_EQ(window.timer.back(), true);
}

// The test drops a table of the server, so the suite runs for the server source alone.
class SplitFailureTest : public SplitTest {};
INSTANTIATE_TEST_SUITE_P(Server, SplitFailureTest, testing::Values(true));

TEST_P(SplitFailureTest, AnAreaCounterThatCannotBeReadAfterTheDialogWritesNothing)
{
    server->execute("DROP TABLE st_tsarea");
    window.timer.clear();
    // Called directly for its result: false tells that the touch broke off, which a mouse click
    // would not report.
    EXPECT_FALSE(window.tiles.at(2)->touch());
    EXPECT_THAT(messages(), ElementsAre("無法建立通道,請重新進入系統"));
    // The dialog had already been answered when the counter was read, so the failure comes at the
    // last moment before the writes.
    EXPECT_THAT(window.splitAsked, ElementsAre("A2|A|2"));
    EXPECT_TRUE(keys().isEmpty());
    EXPECT_EQ(table("A2").value("appmark").toInteger(), 0);
    EXPECT_EQ(window.tiles.size(), 6u);
    // The command was reset when the dialog closed; the timer stays off.
    EXPECT_EQ(window.mapState.pcmdtype, touch::TableCommand::Ordering);
    EXPECT_THAT(window.timer, ElementsAre(false));
}

/// Tables kept one row an area: A1 dining since 18:30, A2 empty in its own colour, and A3 merged into B1, whose
/// area holds it in its second slot.
class AreaTileTest : public BothSources {
protected:
    // The layout is passed three times, to the source, to the window and to the tables, and the
    // three have to agree.
    AreaTileTest()
        : BothSources(touch::TableLayout::PerArea), window(data, path("scr2.db"), touch::TableLayout::PerArea)
    {
        touch::createRestaurantTables(db(), localData, touch::TableLayout::PerArea);
        touch::createRestaurantTables(*server, serverData, touch::TableLayout::PerArea);
        // The number at the end of a column is the slot. The time allowed has no number and holds
        // for the whole area, 60 minutes here.
        addBoth("tstable", {{"areano", "A"},
                            {"usetime", 60},
                            {"tabno1", "A1"},
                            {"ttime1", "18:30"},
                            {"tmqty1", 4},
                            {"tamo1", Decimal(100)},
                            {"tabno2", "A2"},
                            {"tabcolor2", 255},
                            {"tabno3", "A3"},
                            {"ttime3", "18:00"},
                            {"tmqty3", 2},
                            {"btrem3", "B1"}});
        // A3 has a slot in both areas, each with values of its own: two guests in area A's slot 3,
        // none in area B's slot 2. Tests tell by this which slot was read.
        addBoth("tstable", {{"areano", "B"},
                            {"tabno1", "B1"},
                            {"ttime1", "18:00"},
                            {"tabno2", "A3"},
                            {"ttime2", "18:00"},
                            {"btrem2", "B1"}});
        window.clock = QDateTime(QDate(2026, 12, 30), QTime(19, 15));
        const Record area = areaRow("A");
        // Only area A is placed; a test that needs a slot of area B makes its tile itself.
        for (int slot = 1; slot <= 3; ++slot)
            window.placeSlot(area, slot);
    }

    void addBoth(const std::string& table, const Fields& fields)
    {
        insertRow(db(), table, fields);
        insertRow(*server, serverData.nameOf(table), fields);
    }
    // Gives the whole area's row, from which a test picks the slot by its column. The area must
    // exist, since the result is dereferenced unchecked.
    Record areaRow(const QString& area) { return *data.row("tstable", touch::equals("areano", area)); }
    void click(int slot) { QTest::mouseClick(window.tiles.at(slot), Qt::LeftButton); }

    TableMapWindow window;
};

INSTANTIATE_TEST_SUITE_P(BothSources, AreaTileTest, testing::Bool(), sourceName);

TEST_P(AreaTileTest, ASlotShowsItsDinersAmountAndTheMergedColour)
{
    const TableTile& dining = *window.tiles.at(1);
    // A slot stores no state text. The tile makes the state from what the slot holds, such as the
    // time at which the guests sat down.
    EXPECT_EQ(dining.stateText(), "用餐中");
    EXPECT_EQ(dining.dinersText(), "4人$100");
    EXPECT_EQ(dining.bodyColour(), window.tableColours.use);
    // From 18:30 to 19:15 are 45 of the area's 60 minutes.
    EXPECT_EQ(dining.barShare(), Decimal(3) / 4);
    EXPECT_FALSE(dining.firstWarningShown());
    EXPECT_EQ(window.tiles.at(2)->bodyColour(), colourFromSetting(255));
    EXPECT_EQ(window.tiles.at(2)->stateText(), "");
    // A3 is seated and merged, and the colour of merged tables wins over the one for dining.
    EXPECT_EQ(window.tiles.at(3)->bodyColour(), window.tableColours.comb);
    EXPECT_EQ(window.tiles.at(3)->pbtrem, "B1");
    // Diners without an amount show no amount.
    EXPECT_EQ(window.tiles.at(3)->dinersText(), "2人");
    setParameter('0', 97, "!");
    // The language is read when the slot is drawn, so the change needs a new drawing. The state is
    // translated while the sign for guests stays.
    window.tiles.at(1)->drawSlot(areaRow("A"), 1);
    EXPECT_EQ(dining.stateText(), "Dine In");
    EXPECT_EQ(dining.dinersText(), "4人$100");
}

TEST_P(AreaTileTest, OrderingTakesTheSlotsLockOnTheServerAndAMergedTableOrdersForItsMain)
{
    click(1);
    ASSERT_EQ(window.orderings.size(), 1u);
    EXPECT_EQ(window.orderings[0].tableno, "A1");
    EXPECT_EQ(window.orderings[0].areano, "A");
    // Neither a log-in nor a row of psusermark is set up in this layout, and the user id itself
    // goes out as the waiter.
    EXPECT_EQ(window.orderings[0].waiter, "clerk");
    EXPECT_TRUE(window.logIns.empty());
    if (GetParam()) {
        // Looked at after the order is done: in this layout the station's name remains in the
        // slot. The check is confined to the server, where the lock is kept.
        EXPECT_EQ(areaRow("A").value("opuser1").toText(), "POS1");
    }

    click(3);
    ASSERT_EQ(window.orderings.size(), 2u);
    EXPECT_EQ(window.orderings[1].tableno, "B1");
    EXPECT_EQ(window.orderings[1].areano, "B");
    // Drawn from its own slot in the main table's area.
    EXPECT_EQ(window.tiles.at(3)->dinersText(), "0人");
    EXPECT_THAT(window.timer, ElementsAre(false, true, false, true));

    // In layout mode a slot is only picked: no layout field is filled.
    for (const int slot : {1, 2})
        window.tiles.at(slot)->prunmode = 1;
    click(1);
    click(2);
    EXPECT_FALSE(window.layoutFields);
    EXPECT_EQ(window.tiles.at(1)->frame(), TableTile::Frame::None);
    EXPECT_EQ(window.tiles.at(2)->frame(), TableTile::Frame::Red);
    EXPECT_EQ(window.mapState.pprepkno, 2);
    EXPECT_EQ(window.orderings.size(), 2u);
    for (const int slot : {1, 2})
        window.tiles.at(slot)->prunmode = 0;

    // Reserving is not the slots' business.
    window.mapState.pcmdtype = touch::TableCommand::Reserve;
    click(2);
    EXPECT_TRUE(window.mapState.ppklist.isEmpty());
    // The touch switched the timer off and ended there, with nothing picked and no switch back on.
    EXPECT_EQ(window.timer.back(), false);
}

class AreaLockTest : public AreaTileTest {};
INSTANTIATE_TEST_SUITE_P(Server, AreaLockTest, testing::Values(true));

TEST_P(AreaLockTest, AnotherStationsLockKeepsTheTableOnTheServer)
{
    // Written to the server's own table, which is ts_tstable in this layout and st_tstable in the
    // one with a row for each table.
    server->execute("UPDATE ts_tstable SET opuser1 = 'POS2' WHERE areano = 'A'");
    click(1);
    EXPECT_THAT(messages(), ElementsAre("目前此桌POS2已在點餐中"));
    EXPECT_TRUE(window.orderings.empty());
    EXPECT_THAT(window.timer, ElementsAre(false, true));
    // In a remote-desktop session the station is the account.
    window.remoteSession = true;
    // Cleared first, so that the name found afterwards is one that this station wrote. It is the
    // part of computerName() behind the '#'.
    server->execute("UPDATE ts_tstable SET opuser1 = '' WHERE areano = 'A'");
    click(1);
    EXPECT_EQ(areaRow("A").value("opuser1").toText(), "192.168.0.9");
}

TEST_P(AreaLockTest, AStationThatTakesTheSlotBetweenTheReadAndTheWriteKeepsIt)
{
    // POS2 takes the table in the moment between this station's look and its write.
    server->execute("CREATE TRIGGER other BEFORE UPDATE OF opuser1 ON ts_tstable WHEN NEW.opuser1 = 'POS1' "
                    "BEGIN UPDATE ts_tstable SET opuser1 = 'POS2' WHERE areano = OLD.areano; "
                    "SELECT RAISE(IGNORE); END");
    // The trigger stores POS2 in place of POS1 and drops the original update with RAISE(IGNORE),
    // which raises no error. The station can thus learn that it lost the slot only from the
    // outcome of its write, not from a failure.
    click(1);
    EXPECT_THAT(messages(), ElementsAre("目前此桌POS2已在點餐中"));
    EXPECT_TRUE(window.orderings.empty());
    EXPECT_EQ(areaRow("A").value("opuser1").toText(), "POS2");
    EXPECT_THAT(window.timer, ElementsAre(false, true));

    // A lock the station holds itself is taken again.
    server->execute("DROP TRIGGER other");
    // Stations leave their name behind after an order, so a slot holding the station's own name
    // has to stay open to it.
    server->execute("UPDATE ts_tstable SET opuser1 = 'POS1' WHERE areano = 'A'");
    click(1);
    EXPECT_EQ(window.orderings.size(), 1u);
    EXPECT_EQ(areaRow("A").value("opuser1").toText(), "POS1");
}

TEST_P(AreaLockTest, AFirmWithoutTheLockNeitherReadsNorWritesIt)
{
    setParameter('0', 186, "!");
    server->execute("UPDATE ts_tstable SET opuser1 = 'POS2' WHERE areano = 'A'");
    click(1);
    EXPECT_TRUE(messages().isEmpty());
    ASSERT_EQ(window.orderings.size(), 1u);
    // POS2's name neither stopped the order nor was replaced, so the lock was left out altogether.
    EXPECT_EQ(areaRow("A").value("opuser1").toText(), "POS2");
}

TEST_P(AreaLockTest, AWriteThatTheServerRefusesOpensNothingAndMovesNothing)
{
    server->execute("CREATE TRIGGER refuse BEFORE UPDATE ON ts_tstable BEGIN SELECT RAISE(ABORT, 'full'); END");
    // An ordinary order writes the lock before it opens the form. When that write fails, the order
    // must not open without it.
    click(1);
    EXPECT_THAT(messages(), ElementsAre("通道無法建立,請重新進入"));
    EXPECT_TRUE(window.orderings.empty());

    addBoth("toutp", {{"deskno", "A1"}, {"tradeno", "T1"}});
    window.mapState.pcmdtype = touch::TableCommand::Change;
    click(1);
    willAnswer(Answer::Yes);
    click(2);
    EXPECT_THAT(messages(), ElementsAre("確定換桌至A2?", "通道無法建立,請重新進入"));
    // The order row itself could have been written, as the trigger watches the slots alone. It
    // stays at A1 because the move is one unit.
    EXPECT_EQ(data.row("toutp", touch::equals("tradeno", "T1"))->value("deskno").toText(), "A1");
    EXPECT_EQ(areaRow("A").value("ttime1").toText(), "18:30");
    EXPECT_EQ(window.tiles.at(1)->frame(), TableTile::Frame::Blue);
}

TEST_P(AreaTileTest, ATouchHeldWhileAJobPointsTheTileAtAnotherTableIsRefusedAndOneOnTheSameTableIsReplayed)
{
    // Writes to area A's row in both databases; the assignments name the columns of slot 2.
    const auto setSlot2 = [this](const QString& assignments) {
        for (Database* database : {&db(), server.get()})
            database->execute(Sql::trusted(QString("UPDATE %1 SET %2 WHERE areano = 'A'")
                                               .arg(database == server.get() ? "ts_tstable" : "tstable", assignments)));
    };
    struct Case {
        const char* how;
        // What the job's result writes to A2's slot, and the area whose slot 2 it then draws on the tile.
        QString meanwhile;
        QString area;
        // The tables opened for ordering then, and the refusals heard.
        QStringList opened;
        int sounds;
    };
    // Merging A2 into A1 leaves the tile on the same slot, but a touch would then order for A1.
    // That counts as another table and is refused.
    const Case cases[] = {
        {"the map's refresh draws A2 again, seated meanwhile", "ttime2 = '19:10', tmqty2 = 2", "A", {"A2"}, 0},
        {"A2 was merged into A1 meanwhile", "ttime2 = '19:10', btrem2 = 'A1'", "A", {}, 1},
        {"a turn to area B puts its slot 2, A3, on the tile", "ttime2 = ''", "B", {}, 1},
    };
    TableTile& tile = *window.tiles.at(2);
    window.show();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.how);
        expectHeldTouch(touchHeldWhile(window, tile,
                                       [&] {
                                           // The row is written before it is read and drawn, so
                                           // that the tile shows what the job's result brought.
                                           setSlot2(each.meanwhile);
                                           window.mapState.pnowareano = each.area;
                                           const Record row = areaRow(each.area);
                                           tile.pnowtableno = touch::textOf(row, touch::slotColumn("tabno", 2));
                                           tile.drawSlot(row, 2);
                                       }),
                        each.opened, each.sounds);
        EXPECT_THAT(messages(), IsEmpty());
        // Empties slot 2 again, including the merge, so that the next case does not inherit it.
        setSlot2("ttime2 = '', tmqty2 = 0, btrem2 = ''");
        window.mapState.pnowareano = "A";
        tile.pnowtableno = "A2";
        tile.drawSlot(areaRow("A"), 2);
    }
}

TEST_P(AreaTileTest, AChangeOfTableMovesTheSlotsValuesWithTheOrder)
{
    addBoth("toutp", {{"deskno", "A1"}, {"tradeno", "T1"}});
    // With this edition the slot's serqty goes along with the guests. The column is filled and
    // checked on the server alone.
    window.edition = "PEROVANC";
    if (GetParam())
        server->execute("UPDATE ts_tstable SET serqty1 = 3 WHERE areano = 'A'");
    setParameter('0', 97, "!");
    // Drawn again because the language was changed after the fixture had drawn the slots, and the
    // following touches go by the state on the tile.
    window.tiles.at(1)->drawSlot(areaRow("A"), 1);
    window.mapState.pcmdtype = touch::TableCommand::Change;
    click(1);
    willAnswer(Answer::Yes);
    click(2);
    EXPECT_THAT(messages(), ElementsAre("Change table to A2?", "In other tables to complete!"));
    const Record area = areaRow("A");
    EXPECT_EQ(area.value("ttime1").toText(), "");
    EXPECT_EQ(area.value("tmqty1").toInteger(), 0);
    EXPECT_EQ(area.value("ttime2").toText(), "18:30");
    EXPECT_EQ(area.value("tmqty2").toInteger(), 4);
    EXPECT_EQ(area.value("tamo2").toDecimal(), Decimal(100));
    // The values move but the table's number does not: slot 2 is still A2. Only the order's deskno
    // names the new table.
    EXPECT_EQ(area.value("tabno2").toText(), "A2");
    if (GetParam()) {
        EXPECT_EQ(area.value("serqty2").toInteger(), 3);
    }
    EXPECT_EQ(data.row("toutp", touch::equals("tradeno", "T1"))->value("deskno").toText(), "A2");
    EXPECT_EQ(window.tiles.at(1)->frame(), TableTile::Frame::None);
    EXPECT_EQ(window.tiles.at(1)->pnowcond, "");
}

TEST_P(AreaTileTest, AChangeOfTableToASlotThatAnotherStationSeatedMeanwhileIsRefusedWhole)
{
    addBoth("toutp", {{"deskno", "A1"}, {"tradeno", "T1"}});
    addBoth("toutp", {{"deskno", "B1"}, {"tradeno", "T2"}});
    window.mapState.pcmdtype = touch::TableCommand::Change;
    click(1);

    // While this station's map still shows A2 empty, the other one moves B1's guests there.
    OtherStation station = otherStation(touch::TableLayout::PerArea);
    TableMapWindow other(station.data, path("scr2.db"), touch::TableLayout::PerArea);
    // Slot 1 of the other window is to mean B1, so its map has to stand at area B before the
    // touch.
    other.mapState.pnowareano = "B";
    other.mapState.pcmdtype = touch::TableCommand::Change;
    QTest::mouseClick(&other.placeSlot(areaRow("B"), 1), Qt::LeftButton);
    TableTile& free = other.placeSlot(areaRow("A"), 2);
    willAnswer(Answer::Yes);
    QTest::mouseClick(&free, Qt::LeftButton);
    EXPECT_THAT(messages(), ElementsAre("確定換桌至A2?", "換桌完成!"));
    window.timer.clear();

    // Switched after the other station's messages were read, so those are Chinese and the ones
    // below English.
    setParameter('0', 97, "!");
    willAnswer(Answer::Yes);
    click(2);
    EXPECT_THAT(messages(),
                ElementsAre("Change table to A2?", "This table not empty table,can not perform,please choice another"));
    EXPECT_EQ(data.row("toutp", touch::equals("tradeno", "T1"))->value("deskno").toText(), "A1");
    EXPECT_EQ(data.row("toutp", touch::equals("tradeno", "T2"))->value("deskno").toText(), "A2");
    const Record area = areaRow("A");
    EXPECT_EQ(area.value("ttime1").toText(), "18:30");
    EXPECT_EQ(area.value("tmqty1").toInteger(), 4);
    EXPECT_EQ(area.value("ttime2").toText(), "18:00");
    // B1 had a time but no guests recorded, and A2 now holds exactly that: 18:00 and zero, not
    // A1's four.
    EXPECT_EQ(area.value("tmqty2").toInteger(), 0);
    EXPECT_EQ(areaRow("B").value("ttime1").toText(), "");
    EXPECT_EQ(window.tiles.at(2)->stateText(), "Dine In");
    EXPECT_EQ(window.tiles.at(2)->seatedText(), "18:00");
    // The refusal keeps the source for another target and ends the command, as in the layout with
    // a row for each table.
    EXPECT_EQ(window.mapState.poldpkno, 1);
    EXPECT_EQ(window.mapState.pcmdtype, touch::TableCommand::Ordering);
    EXPECT_THAT(window.timer, ElementsAre(false, true));
}

TEST_P(AreaTileTest, SlotsOfTwoAreasTradeTheirGuestsAndAClearPicksTheTouchedTableAlone)
{
    // Gives area B a free slot 3 as a target in another area, and makes B1 name itself as its main
    // table for the order further down.
    for (Database* database : {&db(), server.get()})
        database->execute(Sql::trusted(QString("UPDATE %1 SET tabno3 = 'B3', btrem1 = 'B1' WHERE areano = 'B'")
                                           .arg(database == server.get() ? "ts_tstable" : "tstable")));
    addBoth("toutp", {{"deskno", "A1"}, {"tradeno", "T1"}});
    // The map of area B beside that of area A, as a second page of the window.
    const auto areaB = [this](int slot) {
        // Kept out of window.tiles, because slots are numbered from 1 in each area and these would
        // replace the tiles of area A.
        auto* tile = new TableTile(window, &window, touch::TableLayout::PerArea);
        tile->ppkno = slot;
        tile->pnowtableno = touch::textOf(areaRow("B"), touch::slotColumn("tabno", slot));
        tile->drawSlot(areaRow("B"), slot);
        return tile;
    };
    window.mapState.pcmdtype = touch::TableCommand::Change;
    click(1);
    TableTile* target = areaB(3);
    willAnswer(Answer::Yes);
    QTest::mouseClick(target, Qt::LeftButton);
    EXPECT_THAT(messages(), ElementsAre("確定換桌至B3?", "換桌完成!"));
    const Record from = areaRow("A");
    // The two slots exchange their values, so A1 is left with what the empty B3 held.
    EXPECT_EQ(from.value("ttime1").toText(), "");
    EXPECT_EQ(from.value("tmqty1").toInteger(), 0);
    EXPECT_EQ(from.value("tamo1").toDecimal(), Decimal());
    const Record to = areaRow("B");
    EXPECT_EQ(to.value("ttime3").toText(), "18:30");
    EXPECT_EQ(to.value("tmqty3").toInteger(), 4);
    EXPECT_EQ(to.value("tamo3").toDecimal(), Decimal(100));
    EXPECT_EQ(to.value("tabno3").toText(), "B3");
    EXPECT_EQ(data.row("toutp", touch::equals("tradeno", "T1"))->value("deskno").toText(), "B3");
    // The source in another area keeps its look for the window to redraw.
    EXPECT_EQ(window.tiles.at(1)->frame(), TableTile::Frame::Blue);
    EXPECT_EQ(window.tiles.at(1)->pnowcond, "用餐中");

    // A main table that names itself orders for itself in the window's area.
    window.mapState.pnowareano = "B";
    // B1 is merged into itself by its btrem, and the order must still go to B1 once, in the area
    // that the window shows.
    QTest::mouseClick(areaB(1), Qt::LeftButton);
    ASSERT_EQ(window.orderings.size(), 1u);
    EXPECT_EQ(window.orderings[0].tableno, "B1");
    EXPECT_EQ(window.orderings[0].areano, "B");
    window.mapState.pnowareano = "A";

    // A clear picks the merged table without its main table, once; in English messages.
    setParameter('0', 97, "!");
    window.mapState.pcmdtype = touch::TableCommand::Clear;
    window.timer.clear();
    click(3);
    click(3);
    EXPECT_THAT(messages(), ElementsAre("This table has been selected,do not have to repeat the selected"));
    // A3's main table B1 is not drawn in, unlike the other layout, where clearing a main table
    // also picks the ones merged into it.
    EXPECT_EQ(window.mapState.ppklist, ",3");
    EXPECT_EQ(window.tiles.at(3)->frame(), TableTile::Frame::Blue);
    EXPECT_THAT(window.timer, ElementsAre(false, false));
}

// The tests change or break the server's table, so they run for the server source alone.
class PayLockTest : public TableTileTest {};
INSTANTIATE_TEST_SUITE_P(Server, PayLockTest, testing::Values(true));

TEST_P(PayLockTest, ThePayLockModeLocksOrReleasesATableAndAFailedWriteOpensNothing)
{
    window.lockText = "鎖定處理";
    window.mapState.paddlock = true;
    // In the lock mode the touch toggles the lock of the table instead of ordering. The mode is
    // used up by that one touch.
    click(1);
    EXPECT_THAT(messages(), ElementsAre("A1用餐結帳鎖定,目前無法再加點餐!"));
    EXPECT_EQ(table("A1").value("paylock").toInteger(), 1);
    EXPECT_TRUE(window.orderings.empty());
    EXPECT_EQ(window.lockText, "");
    EXPECT_FALSE(window.mapState.paddlock);

    // The mode is off now, so this is an ordinary order, which the lock refuses.
    click(1);
    EXPECT_THAT(messages(), ElementsAre("A1目前此桌用餐結帳鎖定,無法加點餐!"));
    window.lockText = "鎖定處理";
    // The second touch in the lock mode releases the lock and goes on to the order in the same
    // touch, whereas locking ended without one.
    click(1);
    EXPECT_THAT(messages(), ElementsAre("A1用餐結帳鎖定已解鎖,目前可再加點餐!"));
    EXPECT_EQ(table("A1").value("paylock").toInteger(), 0);
    EXPECT_EQ(window.orderings.size(), 1u);

    // A table whose lock cannot be written is neither opened nor announced.
    server->execute("CREATE TRIGGER refuse BEFORE UPDATE ON st_tstable BEGIN SELECT RAISE(ABORT, 'full'); END");
    // Two ways into the same failure: first the ordinary order, which has to write its lock, then
    // the pay lock mode. Each gives the message once and opens nothing.
    click(2);
    window.lockText = "鎖定處理";
    click(2);
    EXPECT_THAT(messages(), ElementsAre("通道無法建立,請重新進入", "通道無法建立,請重新進入"));
    EXPECT_EQ(window.orderings.size(), 1u);
}

TEST_P(PayLockTest, AServerWithoutThePayLockColumnOrdersAsIfUnlocked)
{
    // A server whose table has no such column must still take orders, so a missing column counts
    // as no lock.
    server->execute("ALTER TABLE st_tstable DROP COLUMN paylock");
    click(1);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(window.orderings.size(), 1u);
}

TEST_P(PayLockTest, AHeldPayLockRefusesATouchWithoutAWaiterAndStaysHeld)
{
    setParameter('8', 369, "0");
    server->execute("UPDATE st_tstable SET paylock = 1 WHERE tableno = 'A1'");
    window.mapState.paddlock = true;
    click(1);
    // Both refusals are told, the log-in's first. Without a waiter the lock is not released,
    // although the mode for it was on.
    EXPECT_THAT(messages(), ElementsAre("請輸入正確的資訊", "A1目前此桌用餐結帳鎖定,無法加點餐!"));
    EXPECT_FALSE(window.mapState.paddlock);
    EXPECT_EQ(table("A1").value("paylock").toInteger(), 1);
    EXPECT_TRUE(window.orderings.empty());
}

TEST_P(PayLockTest, ASourceTableThatCannotBeReadLeavesTheOrderWhereItWas)
{
    addBoth("toutp", {{"deskno", "A1"}, {"tradeno", "T1"}});
    window.mapState.pcmdtype = touch::TableCommand::Change;
    click(1);
    // The source has been picked already, so the table vanishes between the two touches and the
    // failure falls into the move itself.
    server->execute("DROP TABLE st_tstable");
    window.timer.clear();
    willAnswer(Answer::Yes);
    click(2);
    EXPECT_THAT(messages(), ElementsAre("確定換桌至A2?", "無法建立通道,請重新進入系統x"));
    EXPECT_EQ(data.row("toutp", touch::equals("tradeno", "T1"))->value("deskno").toText(), "A1");
    EXPECT_THAT(window.timer, ElementsAre(false));
    // A failed read ends the touch on the spot: the timer stays off, and the command is not
    // returned to ordering.
    EXPECT_EQ(window.mapState.pcmdtype, touch::TableCommand::Change);
}

TEST_P(PayLockTest, AServerThatCannotBeReadEndsTheTouchWithTheTimerOff)
{
    server->execute("DROP TABLE st_tstable");
    // Called directly for its result, which is false when the source cannot be read.
    EXPECT_FALSE(window.tiles.at(1)->touch());
    EXPECT_THAT(messages(), ElementsAre("無法建立通道,請重新進入系統"));
    EXPECT_THAT(window.timer, ElementsAre(false));
}

} // namespace
} // namespace zf::test
