/*
 * Checks how a touch tile lends and takes back one article. A scripted Board plays the host: it
 * notes what it is asked, answers from two flags and counts the refreshes, but writes nothing to
 * the goods row itself. A test places a tile as free or lent, touches it, then compares the
 * board's notes with the tile's fields. Local and server data hold different names for one member,
 * so the name on the tile tells which source was read.
 */
#include "tile_fixture.h"

#include "framework/window.h"
#include "touch/lending/lending_tile.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

namespace zf::test {
namespace {

using namespace std::chrono_literals;

/// A board with its lending and return forms answered from the script.
class Board : public Window, public touch::LendingHost {
public:
    explicit Board(touch::TileData& data)
        : Window({}, {.caption = "出借看板", .modal = false, .standardStart = false}), data_(data)
    {
    }

    touch::TileData& data() override { return data_; }
    const touch::ParameterSource& parameters() const override { return parameters_; }
    bool lend(const QString& goodno, const QString& ctmno) override
    {
        calls << "lend " + goodno + "/" + ctmno;
        return lends;
    }
    bool takeBack(const QString& goodno, const QString& ctmno, const QString& tradeno) override
    {
        calls << "return " + goodno + "/" + ctmno + "/" + tradeno;
        return returns;
    }
    void refreshBoard() override { ++refreshes; }

    bool lends = true;
    bool returns = true;
    QStringList calls;
    int refreshes = 0;

private:
    touch::TileData& data_;
    touch::InstallationParameters parameters_;
};

class LendingTileTest : public TileTest {
protected:
    LendingTileTest()
    {
        // The row already carries the loan, since the scripted board accepts a lending without
        // storing one. After lend() the tile therefore finds M01, L0001 and the date here.
        addGoods({{"goodno", "B1"},
                  {"goodname", "三國演義"},
                  {"ctmno", "M01"},
                  {"btradeno", "L0001"},
                  {"bedate", QDate(2024, 6, 7)}});
        add(db(), "ctm", {{"ctmno", "M01"}, {"ctmname", "王小明"}});
        server->execute("CREATE TABLE me_meb (_id INTEGER PRIMARY KEY, ctmno TEXT(10) NOT NULL DEFAULT '', "
                        "ctmname TEXT(50) NOT NULL DEFAULT '')");
        add(*server, "me_meb", {{"ctmno", "M01"}, {"ctmname", "王大明"}});
    }

    // Tells which of the four boxes are shown. isHidden() looks at the box's own flag, so the
    // answer does not hang on whether a parent window is on the screen.
    static QStringList shown(touch::LendingTile& tile)
    {
        QStringList members;
        for (int member = 1; member <= 4; ++member) {
            if (!tile.findChild<QWidget*>(QString("Stextbox%1").arg(member))->isHidden())
                members << QString::number(member);
        }
        return members;
    }

    static void click(touch::LendingTile& tile)
    {
        auto* area = tile.findChild<QWidget*>("Shape3");
        QTest::mouseClick(area, Qt::LeftButton, {}, area->rect().center());
    }

    // Only a lent tile gets a member and a loan number; a free one starts without them. The tiles
    // are held by pointer, so the returned reference stays good when the vector grows and moves
    // its elements.
    touch::LendingTile& place(touch::LendingHost& host, const touch::LendingKind& kind, bool free)
    {
        tiles_.push_back(std::make_unique<touch::LendingTile>(host, kind));
        touch::LendingTile& tile = *tiles_.back();
        tile.pgoodno = "B1";
        tile.pgoodname = "三國演義";
        tile.pgstatus = free;
        if (!free) {
            tile.pctmno = "M01";
            tile.pctmname = "王小明";
            tile.ptradeno = "L0001";
        }
        tile.resize(200, 120);
        tile.show();
        tile.refresh();
        return tile;
    }

    // Declared before tiles_, so these boards are destroyed after it.
    Board board{localData};
    Board serverBoard{serverData};
    std::vector<std::unique_ptr<touch::LendingTile>> tiles_;
};

TEST_F(LendingTileTest, AFreeArticleShowsItsGoodsInItsColourAndALentOneItsMemberToo)
{
    touch::LendingTile& tile = place(board, touch::membershipBoard, true);
    tile.prgb = "10,20,30";
    tile.refresh();
    EXPECT_EQ(shown(tile), (QStringList{"1", "2"}));
    EXPECT_TRUE(tile.autoFillBackground());
    EXPECT_EQ(tile.palette().color(QPalette::Window), QColor(10, 20, 30));

    // Lent without a member number or name, so box 3 is left with just the slash between them.
    tile.pgstatus = false;
    tile.refresh();
    EXPECT_EQ(shown(tile), (QStringList{"1", "2", "3", "4"}));
    EXPECT_FALSE(tile.autoFillBackground());
    EXPECT_EQ(tile.findChild<QLineEdit*>("Stextbox3")->text(), "/");
    EXPECT_EQ(tile.findChild<QLabel*>("Slabel4")->text(), "有效止日:");

    // A code of blanks counts as no article: even with pshow set the boxes vanish, and a touch
    // returns false without reaching the board.
    tile.pshow = true;
    tile.pgoodno = "  ";
    tile.refresh();
    EXPECT_THAT(shown(tile), IsEmpty());
    EXPECT_FALSE(tile.touch());
    EXPECT_THAT(board.calls, IsEmpty());
}

TEST_F(LendingTileTest, ALendingShowsTheMemberFromTheGoodsRow)
{
    touch::LendingTile& tile = place(board, touch::membershipBoard, true);
    click(tile);
    EXPECT_EQ(board.calls, (QStringList{"lend B1/"}));
    EXPECT_FALSE(tile.pgstatus);
    EXPECT_EQ(tile.pctmno, "M01");
    EXPECT_EQ(tile.pctmname, "王小明");
    EXPECT_EQ(tile.ptradeno, "L0001");
    EXPECT_EQ(tile.pbedate, QDate(2024, 6, 7));
    EXPECT_EQ(board.refreshes, 1);

    // A declined form leaves the article free, yet the board is refreshed all the same, from 1 to
    // 2.
    touch::LendingTile& declined = place(board, touch::membershipBoard, true);
    board.lends = false;
    click(declined);
    EXPECT_TRUE(declined.pgstatus);
    EXPECT_EQ(board.refreshes, 2);

    // Without its goods row the article keeps what it knew, but not its date.
    touch::LendingTile& unknown = place(board, touch::membershipBoard, true);
    unknown.pgoodno = "B9";
    unknown.pctmno = "M01";
    unknown.ptradeno = "L0009";
    unknown.pbedate = today();
    board.lends = true;
    click(unknown);
    EXPECT_EQ(unknown.ptradeno, "L0009");
    // This tile was never given a name, so it was looked up in ctm by the M01 it kept.
    EXPECT_EQ(unknown.pctmname, "王小明");
    EXPECT_EQ(unknown.pbedate, QDate());
}

TEST_F(LendingTileTest, ATouchHeldWhileAJobRefillsTheTileIsRefusedUnlessItStillStandsForTheSameArticleAndLending)
{
    // calls and sounds are what is expected once the held touch is let go: a replayed touch makes
    // one lending and no sound, a refused one no call and one sound.
    struct Case {
        const char* how;
        std::function<void(touch::LendingTile&)> refill;
        QStringList calls;
        int sounds;
    };
    const Case cases[] = {
        {"the board reads the free article again", [](touch::LendingTile&) {}, {"lend B1/"}, 0},
        {"another article stands in its place",
         [](touch::LendingTile& tile) {
             tile.pgoodno = "B2";
             tile.pgoodname = "水滸傳";
         },
         {},
         1},
        {"another station lent the article meanwhile",
         [](touch::LendingTile& tile) {
             tile.pgstatus = false;
             tile.pctmno = "M01";
             tile.ptradeno = "L0001";
         },
         {},
         1},
    };
    // A child of the board, unlike the tiles from place(), so that a click on it falls in the
    // window given to HeldTouches.
    touch::LendingTile tile(board, touch::membershipBoard, &board);
    tile.setGeometry(0, 0, 200, 120);
    board.show();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.how);
        board.calls.clear();
        tile.pgoodno = "B1";
        tile.pgoodname = "三國演義";
        tile.pgstatus = true;
        tile.pctmno.clear();
        tile.ptradeno.clear();
        tile.refresh();
        HeldTouches held(board, [&] {
            each.refill(tile);
            tile.refresh();
        });
        click(tile);
        EXPECT_THAT(board.calls, IsEmpty());
        EXPECT_EQ(held.letGo(), each.sounds);
        EXPECT_EQ(board.calls, each.calls);
        EXPECT_THAT(messages(), IsEmpty());
    }
}

TEST_F(LendingTileTest, AReturnFreesTheArticleAndEachBoardDealsWithItsName)
{
    touch::LendingTile& plain = place(board, touch::membershipBoard, false);
    touch::LendingTile& kept = place(board, touch::returnDateBoard, false);
    touch::LendingTile& remote = place(serverBoard, touch::serverBoard, false);
    // A stale name, to show that this board puts the name from the goods row back on the tile.
    remote.pgoodname = "舊名";
    for (touch::LendingTile* tile : {&plain, &kept, &remote})
        click(*tile);
    EXPECT_EQ(board.calls, (QStringList{"return B1/M01/L0001", "return B1/M01/L0001"}));
    for (touch::LendingTile* tile : {&plain, &kept, &remote}) {
        EXPECT_TRUE(tile->pgstatus);
        EXPECT_EQ(tile->pgoodno, "B1");
        EXPECT_EQ(tile->pctmno, "");
        EXPECT_EQ(tile->ptradeno, "");
    }
    // One return, three outcomes for the name: cleared, still there, and read anew.
    EXPECT_EQ(plain.pgoodname, "");
    EXPECT_EQ(kept.pgoodname, "三國演義");
    EXPECT_EQ(remote.pgoodname, "三國演義");
    // A return, unlike a lending, asks for no refresh of the board.
    EXPECT_EQ(board.refreshes, 0);
    EXPECT_EQ(shown(plain), (QStringList{"1", "2"}));
    EXPECT_EQ(kept.findChild<QLabel*>("Slabel4")->text(), "預計歸還:");
}

TEST_F(LendingTileTest, TheServerBoardReadsItsMembersAndTellsOfAFailure)
{
    touch::LendingTile& tile = place(serverBoard, touch::serverBoard, true);
    click(tile);
    EXPECT_EQ(tile.pctmname, "王大明");

    // The second argument is the number of reads that succeed before one fails; with 0 the goods
    // row is already out of reach.
    FailingData failing(serverData, 0);
    Board broken(failing);
    touch::LendingTile& other = place(broken, touch::serverBoard, true);
    EXPECT_FALSE(other.touch());
    EXPECT_THAT(messages(), ElementsAre("無法建立通道,請重新進入系統"));
    // The form had accepted, so the article counts as lent although touch() failed; the member
    // stays empty and the board is not refreshed.
    EXPECT_FALSE(other.pgstatus);
    EXPECT_EQ(other.pctmno, "");
    EXPECT_EQ(broken.refreshes, 0);

    // The member's name is a single look-up: tried again as often as allowed, then blank, and the lending stands.
    set('1', 101, "002");
    // One read succeeds, which brings M01 and L0001 from the goods row; the name look-up after it
    // fails.
    FailingData dropsAfterTheGoods(serverData, 1);
    Board shaky(dropsAfterTheGoods);
    touch::LendingTile& lent = place(shaky, touch::serverBoard, true);
    EXPECT_TRUE(lent.touch());
    EXPECT_THAT(notices(), ElementsAre("遠端存取中.#3ctmname#me_meb#ctmno#M01#ctmname",
                                       "遠端存取中.#3ctmname#me_meb#ctmno#M01#ctmname"));
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_FALSE(lent.pgstatus);
    EXPECT_EQ(lent.pctmno, "M01");
    EXPECT_EQ(lent.ptradeno, "L0001");
    // A name that could not be read becomes one blank, not an empty text.
    EXPECT_EQ(lent.pctmname, " ");
    EXPECT_EQ(shaky.refreshes, 1);
}

TEST(TextCell, HoldsAnEditableBoxForTheHost)
{
    touch::TextCell cell;
    // box() must be the very child named Stextbox1: text set through one is read through the
    // other.
    cell.box().setText("備註");
    EXPECT_EQ(cell.findChild<QLineEdit*>("Stextbox1")->text(), "備註");
    EXPECT_TRUE(cell.box().isEnabled());
    EXPECT_NE(cell.findChild<QFrame*>("Shape1"), nullptr);
}

} // namespace
} // namespace zf::test
