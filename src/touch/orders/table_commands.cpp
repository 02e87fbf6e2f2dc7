/*
 * Handles touches on a table tile by testing the tile's last known state, then the tstable row,
 * and keeps what spans several touches in the window's TableMapState. Picks gather in ppklist, a
 * change of table holds its source in poldpkno, a merge its main table in paddtableno. Opening
 * locks the row, runs the ordering form, gives the lock back, then redraws the tile and passes its
 * state on to the tables merged to it. A tile may be older than its row, so taking a lock or a
 * seat carries its condition in the SQL itself.
 */
#include "touch/orders/table_tile.h"

#include "core/big5.h"
#include "services/messages.h"
#include "touch/orders/order_display.h"
#include "touch/orders/table_rows.h"

// The commands of a table kept one row a table: opening it for ordering, picking it for the window's commands, the
// two touches of a change of table and the layout pick.
namespace zf::touch {

using namespace tables;

namespace {

const QString payLockMode = QStringLiteral("鎖定處理");

bool onList(const QString& list, int pkno)
{
    // The commas around both sides keep 12 from being found in ,112,7 because the search is for
    // ,12, as a whole.
    return ("," + list.trimmed() + ",").contains("," + QString::number(pkno) + ",");
}

void addToList(QString& list, int pkno)
{
    // Each number brings its comma in front: an empty list becomes ,7 and then ,7,12. onList adds
    // the closing comma itself.
    list = list.trimmed() + "," + QString::number(pkno);
}

} // namespace

void TableTile::pickToClear()
{
    TableMapState& state = host_.state();
    setFrame(Frame::Blue);
    if (onList(state.ppklist, ppkno)) {
        msgbox(inSet("W本桌已選入,不必重覆選取", "WThis table has been selected,do not have to repeat the selected"));
        return;
    }
    addToList(state.ppklist, ppkno);
    if (storage_ == TableLayout::PerArea || ptablebind != 1)
        return;
    const QString table = pnowtableno.trimmed();
    // Finds the rows bound to this table's number and its own row, within the area shown. Its own
    // number is already on the list and is passed over below.
    const Sql merged = keyEquals("areano", state.pnowareano.trimmed(), areaKeyWidth) && equals("tablebind", 1) &&
                       (keyEquals("btableno", table, tableKeyWidth) || keyEquals("tableno", table, tableKeyWidth));
    for (const Record& row : host_.data().list("tstable", merged, {})) {
        const int pkno = integerOf(row, "pkno");
        if (onList(state.ppklist, pkno))
            continue;
        // Listed before the tile is sought: a table without a tile in the panel still belongs to
        // the pick and merely gets no frame.
        addToList(state.ppklist, pkno);
        if (TableTile* other = host_.tile(pkno))
            other->setFrame(Frame::Blue);
    }
}

void TableTile::pickToReserve()
{
    setFrame(Frame::Blue);
    addToList(host_.state().ppklist, ppkno);
}

// Takes both touches of a change: with poldpkno zero this tile is the source, otherwise the
// target. False means that the move itself failed; a refusal has shown its message and returns
// true.
bool TableTile::changeTable()
{
    TableMapState& state = host_.state();
    const QString condition = pnowcond.trimmed();
    const QString table = pnowtableno.trimmed();
    if (state.poldpkno == 0) {
        // An empty nowcond gets through here, as a table without an order is caught by the toutp
        // look-up below.
        if (!condition.isEmpty() && condition != u"用餐中" && condition != paid) {
            msgbox("W本桌" + condition + ",無法執行換桌作業!");
        } else if (ptablebind == 1) {
            msgbox("W本桌已併桌,無法執行換桌作業!");
        } else {
            const std::optional<Record> order = host_.data().row("toutp", keyEquals("deskno", table, tableKeyWidth));
            const QString tradeno = order ? textOf(*order, "tradeno").trimmed() : QString();
            if (tradeno.isEmpty()) {
                msgbox("W本桌無點餐資料,不須執行換桌作業!");
            } else {
                // The source is remembered only once all checks have passed. This is the first
                // touch's one way out without timerOnAndReset, since the change now waits for its
                // target.
                state.poldpkno = ppkno;
                state.poldtradeno = tradeno;
                state.poldtableno = table;
                setFrame(Frame::Blue);
                return true;
            }
        }
        timerOnAndReset();
        return true;
    }
    const QString notEmpty = QStringLiteral("W本桌不是空桌,無法執行換桌作業,請重新點選");
    // The refusals of a target do not clear poldpkno themselves, so that the next touch can offer
    // another table.
    if (!condition.isEmpty()) {
        msgbox(notEmpty);
        timerOnAndReset();
        return true;
    }
    if (ptablebind == 1) {
        msgbox("W本桌已併桌,無法執行換桌作業,請重新點選");
        timerOnAndReset();
        return true;
    }
    if (confirm("Y確定換桌至" + table + "?")) {
        const Sql source = keyEquals("tableno", state.poldtableno, tableKeyWidth);
        const Sql here = keyEquals("tableno", table, tableKeyWidth);
        std::optional<Record> guests;
        const Move moved = moveOrderHere({
            .leaveSource =
                [&](const RowReader& read) {
                    // The guests' row must be read before the update blanks it, because seatHere
                    // writes these values to the new table.
                    guests = read(source);
                    host_.data().update("tstable",
                                        Sql("nowcond = '', intime = '', btableno = '', inpeople = 0, tamount = 0, "
                                            "prncond = 0, savemark = 0"),
                                        source);
                },
            .seatHere =
                [&](const RowReader& read) {
                    const Record row = guests.value_or(Record());
                    // Testing for a blank nowcond inside the update makes check and seating one
                    // statement: if another station seated guests since the map was drawn, no row
                    // changes.
                    const int seated = host_.data().update(
                        "tstable",
                        Sql("nowcond = ?, intime = ?, inpeople = ?, tamount = ?, btableno = ?, prncond = ?, "
                            "savemark = 0",
                            textOf(row, "nowcond"), textOf(row, "intime"), integerOf(row, "inpeople"),
                            numberOf(row, "tamount"), textOf(row, "btableno"), integerOf(row, "prncond")),
                        here && blank("nowcond"));
                    // No row changed although the row exists means that the table was taken. A
                    // table without any row does not block the move.
                    return seated > 0 || !read(here);
                },
            .readFailure = channelFailure + "x",
        });
        if (moved == Move::Failed)
            return false;
        if (moved == Move::TargetTaken) {
            // The map showed the table empty: it shows who sits there now, as the message says.
            if (const std::optional<Record> row = host_.data().row("tstable", rowKey(true)))
                draw(*row);
            msgbox(notEmpty);
            timerOnAndReset();
            return true;
        }
        msgbox("S換桌完成!");
        TableTile* left = host_.tile(state.poldpkno);
        // Only the first characters of the two numbers are compared: from A1 to A7 the old tile is
        // cleared here, from A1 to B2 it is left as it is.
        if (left && state.poldtableno.left(1) == table.left(1)) {
            left->setFrame(Frame::None);
            left->clearTime();
        }
    }
    // Reached after a finished change and after a No alike; either way the source is forgotten and
    // the next change starts with a first touch.
    state.poldpkno = 0;
    state.poldtableno.clear();
    state.poldtradeno.clear();
    timerOnAndReset();
    return true;
}

bool TableTile::pickToMerge(bool checkout)
{
    TableMapState& state = host_.state();
    const QString condition = pnowcond.trimmed();
    // The first table touched becomes the main one and later ones join it; an empty paddtableno
    // tells the two roles apart.
    const bool main = state.paddtableno.trimmed().isEmpty();
    // An occupied table may be the main one but may join only for a merged checkout. Reserved and
    // paid tables are refused in both roles.
    if (condition == u"保留中" || condition == paid || (!main && !checkout && condition == u"用餐中")) {
        msgbox("W本桌" + condition + "無法執行併桌作業,請重新選擇");
        if (main)
            host_.setTimer(true);
        return true;
    }
    const std::optional<Record> row = host_.data().row(
        "tstable", keyEquals("areano", state.pnowareano.trimmed(), areaKeyWidth) && equals("pkno", ppkno));
    if (!row) {
        msgbox("W本桌已撤桌無法執行併桌作業,請重新選擇");
        return true;
    }
    // Asked of the row just read and not of ptablebind, which a merge at another station may have
    // overtaken.
    if (integerOf(*row, "tablebind") == 1) {
        msgbox("W本桌已併桌,無法再執行併桌作業,請重新選擇");
        return true;
    }
    if (main) {
        // The main table is kept apart from ppklist, to which this command adds the joining tables
        // alone.
        state.paddtableno = textOf(*row, "tableno");
        state.paddtablepk = integerOf(*row, "pkno");
        setFrame(Frame::Blue);
    } else {
        setFrame(Frame::Green);
        addToList(state.ppklist, ppkno);
    }
    return true;
}

void TableTile::pickLayout()
{
    TableMapState& state = host_.state();
    if (state.ptablesize || state.ptablemove)
        return;
    // Releases the previous pick first, so that a single tile wears the red frame. That tile may
    // have left the panel, hence the test.
    if (state.pprepkno != 0)
        if (TableTile* before = host_.tile(state.pprepkno))
            before->setFrame(Frame::None);
    // The editor's fields are filled only under PerTable storage and when a row is found; the tile
    // is framed and remembered either way.
    const std::optional<Record> row = storage_ == TableLayout::PerTable ? host_.layoutRow(ppkno) : std::nullopt;
    if (row) {
        host_.setLayoutFields({.tbtype = integerOf(*row, "tbtype"),
                               .tbwidth = numberOf(*row, "tbwidth"),
                               .tbheight = numberOf(*row, "tbheight"),
                               .tbcolor = integerOf(*row, "tbcolor"),
                               .tbfont = textOf(*row, "tbfont"),
                               .tableno = textOf(*row, "tableno"),
                               .tablename = textOf(*row, "tablename"),
                               .pkno = ppkno,
                               .tbleft = numberOf(*row, "tbleft"),
                               .tbtop = numberOf(*row, "tbtop")});
    }
    setFrame(Frame::Red);
    state.pprepkno = ppkno;
}

// Table and area together name the row, either trimmed or filled with blanks to the key widths.
// Redrawing uses the trimmed form, opening the padded one for its reads and its lock.
Sql TableTile::rowKey(bool trimmed) const
{
    const QString area = host_.state().pnowareano;
    return keyEquals("tableno", trimmed ? pnowtableno.trimmed() : big5::padRight(pnowtableno, tableKeyWidth),
                     tableKeyWidth) &&
           keyEquals("areano", trimmed ? area.trimmed() : big5::padRight(area, areaKeyWidth), areaKeyWidth);
}

bool TableTile::openForOrdering()
{
    TableMapState& state = host_.state();
    const ParameterSource& parameters = host_.parameters();
    // Opening a table drops a change of table that was waiting for its target.
    state.poldpkno = 0;
    if (pnowcond.trimmed() == u"保留中") {
        msgbox("W本桌保留中,無法執行點餐作業!");
        return true;
    }
    Waiter waiter;
    if (parameters.is(param::tableSkipsLogin, '0')) {
        waiter = host_.logIn(parameters.is(param::tableLoginForm, '0'));
    } else {
        // The user id is held to its field's width: found whatever blanks pad it.
        const std::optional<Record> user =
            host_.data().row("psusermark", Sql("rtrim(logno) = rtrim(?)", host_.currentUser()));
        waiter.cUserno = user ? textOf(*user, "salesno") : QString();
    }
    // An unknown waiter does not end the touch here: the lock notices below still appear and the
    // tile is redrawn, but no order opens.
    const bool known = !waiter.cUserno.trimmed().isEmpty();
    if (!known)
        msgbox("S 請輸入正確的資訊");
    // The name under which this station holds a table: PC7#anna gives PC7. A computer name stays
    // the same in the next run, so a lock left behind is recognised as its own; a run id is new
    // each time.
    const QString station = parameters.is(param::stationIdIsComputerName, '!')
                                ? host_.computerName().section(u'#', 0, 0).trimmed()
                                : host_.runId();

    const std::optional<Record> row = host_.data().row("tstable", rowKey(false));
    const int opmark = row ? integerOf(*row, "opmark") : 0;
    const QString holder = row ? textOf(*row, "opuser").trimmed() : QString();
    const int paylock = row && host_.data().remote() ? integerOf(*row, "paylock") : 0;
    bool refused = false;
    const bool lockFree = opmark != 1;
    // A lock under this station's own name does not refuse: the table opens again, with the lock
    // neither taken nor released.
    if (!lockFree && holder != station) {
        msgbox("S 目前此桌" + holder + "已在點餐中");
        refused = true;
    }
    const QString table = pnowtableno.trimmed();
    // The pay lock changes only for a known waiter, and is announced only once written; a held one refuses anybody.
    if (host_.data().remote() && host_.lockMode() == payLockMode) {
        if (known) {
            // A release lets the order go on, while a new lock ends the touch: paylock 1 is
            // written as 0 and ordering may open, 0 is written as 1 and refuses it.
            const bool release = paylock == 1;
            if (!write(Sql("paylock = ?", release ? 0 : 1), rowKey(false))) {
                refused = true;
            } else if (release) {
                msgbox("S " + table + "用餐結帳鎖定已解鎖,目前可再加點餐!");
            } else {
                msgbox("S " + table + "用餐結帳鎖定,目前無法再加點餐!");
                refused = true;
            }
            // The lock mode serves one touch of a known waiter, even when the write failed. With
            // an unknown waiter it stays set for the next touch.
            state.paddlock = false;
            host_.clearLockMode();
        }
    } else if (host_.data().remote() && paylock == 1) {
        msgbox("S " + table + "目前此桌用餐結帳鎖定,無法加點餐!");
        state.paddlock = false;
        refused = true;
    }

    if (known && !refused) {
        // Empty when the waiter came without a shift log-in; the current shift then stays.
        if (!waiter.cSchno.trimmed().isEmpty())
            host_.setShift(waiter.cSchno);
        bool taken = false;
        bool opened = true;
        if (lockFree) {
            // Taken only while still free, so that two stations cannot both hold it.
            int changed = 0;
            opened = write(Sql("opmark = 1, opuser = ?", station), rowKey(false) && Sql("opmark <> 1"), &changed);
            taken = opened && changed > 0;
            // The row was there but did not change, so another station was faster, and it is read
            // again for that holder's name. Where no row was found at the start, ordering opens
            // without a lock.
            if (opened && changed == 0 && row) {
                const std::optional<Record> now = host_.data().row("tstable", rowKey(false));
                msgbox("S 目前此桌" + (now ? textOf(*now, "opuser").trimmed() : QString()) + "已在點餐中");
                opened = false;
            }
        }
        if (opened) {
            const QTime time = host_.now().time();
            host_.openOrdering(
                {table, time.toString("hh:mm"), state.pnowareano.trimmed(), waiter.cUserno, state.paddmode});
            // The lock spans the whole order, as openOrdering writes the table's row before it
            // returns. Only a lock taken in this touch is given back.
            if (taken)
                write(Sql("opmark = 0, opuser = ''"), rowKey(false));
            state.paddmode = false;
            startDisplay(parameters, host_.secondScreen(), [this] { host_.startDisplayProgram(); });
        }
    }
    // Done after a refusal too, since the row may hold a state this tile has not shown yet.
    redraw();
    host_.setTimer(true);
    return true;
}

void TableTile::redraw()
{
    const std::optional<Record> row = host_.data().row("tstable", rowKey(true));
    if (!row)
        return;
    draw(*row);
    // Without an opening time nothing is passed on, and the merged tables keep their rows as they
    // are.
    if (integerOf(*row, "tablebind") == 1 && !textOf(*row, "intime").trimmed().isEmpty())
        passOnToMerged(*row);
}

void TableTile::passOnToMerged(const Record& row)
{
    const Sql merged = keyEquals("areano", host_.state().pnowareano.trimmed(), areaKeyWidth) &&
                       keyEquals("btableno", pnowtableno.trimmed(), tableKeyWidth);
    // Written before the list below is read, so that the tiles are drawn from rows that already
    // carry the new state.
    write(Sql("nowcond = ?, tamount = ?, prncond = ?, intime = ?, inpeople = ?", textOf(row, "nowcond"),
              numberOf(row, "tamount"), integerOf(row, "prncond"), textOf(row, "intime"), integerOf(row, "inpeople")),
          merged);
    const std::optional<TimeShare> share =
        timeShare(textOf(row, "intime"), integerOf(row, "usetime"), host_.now(), host_.parameters());
    for (const Record& each : host_.data().list("tstable", merged, {})) {
        TableTile* other = host_.tile(integerOf(each, "pkno"));
        if (!other)
            continue;
        other->drawState(each);
        // The share was worked out once from this table's times, so the merged tiles all show the
        // same one, or an empty one when there is none.
        other->showTime(share.value_or(TimeShare{}));
        if (integerOf(each, "prncond") == 1)
            other->prnlight_->show();
    }
}

} // namespace zf::touch
