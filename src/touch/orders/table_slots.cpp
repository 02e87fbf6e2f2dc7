/*
 * Draws, opens and changes a table that is one numbered slot in its area's single row, so
 * slotColumn picks each column by family and slot number. A slot counts as free while its ttime
 * text is blank, and that test drives the drawing here and the guarded write when guests move.
 * Opening first claims the slot for this station where a lock applies, then hands over to the host
 * and redraws from a fresh read. A change of table takes two touches, joined by the poldpkno,
 * poldtableno and poldtradeno that the first leaves in the shared map state. The second touch does
 * its writes through moveOrderHere.
 */
#include "touch/orders/table_tile.h"

#include "services/look.h"
#include "services/messages.h"
#include "touch/orders/table_rows.h"

// The tables kept one row an area, a table in each of its 25 slots: a slot's looks, its opening for ordering and its
// change of table.
namespace zf::touch {

using namespace tables;

namespace {

/// What sits at a slot and moves with its guests.
struct SlotGuests {
    // The ttime text. A default SlotGuests has it empty, so writing one frees the slot.
    QString seated;
    int diners = 0;
    Decimal amount;
    // Stays 0 unless changeSlot counts served items, and its column is written only then.
    int served = 0;
};

} // namespace

// Refreshes pbtrem and pnowcond as well as the looks; openSlotForOrdering and changeSlot later
// decide by those two. The row's usetime has no slot number, so the slots of an area share one
// time allowance.
void TableTile::drawSlot(const Record& row, int slot)
{
    const auto column = [slot](std::string_view family) { return slotColumn(family, slot); };
    pbtrem = has(row, column("btrem")) ? textOf(row, column("btrem")) : QString();
    const QString seated = textOf(row, column("ttime")).trimmed();
    const QString state = seated.isEmpty() ? QString() : inSet("用餐中", "Dine In");
    pnowcond = state;
    tbnowcond_->setText(state);
    tbintime_->setText(seated);
    const Decimal amount = numberOf(row, column("tamo"));
    QString diners = QString::number(integerOf(row, column("tmqty"))) + "人";
    if (!amount.isZero())
        diners += "$" + amount.toString(host_.amountDecimals());
    tbinpno_->setText(diners);
    const TableColours& colours = host_.colours();
    const int own = integerOf(row, column("tabcolor"));
    // Guests outrank the slot's own colour: a seated table shows the use colour, or comb when
    // pbtrem names a main table. A free one shows its own tabcolor if above 0, else the empty
    // colour.
    const QColor colour = !seated.isEmpty() ? (pbtrem.trimmed().isEmpty() ? colours.use : colours.comb)
                          : own > 0         ? colourFromSetting(own)
                                            : colours.empty;
    QPalette body = body_->palette();
    body.setColor(QPalette::Window, colour);
    body_->setPalette(body);
    if (seated.isEmpty())
        return;
    // The slots have a bar but no warnings.
    if (std::optional<TimeShare> share =
            timeShare(seated, integerOf(row, "usetime"), host_.now(), host_.parameters())) {
        share->firstWarning = share->secondWarning = false;
        showTime(share);
    }
}

// Returns false only when the lock cannot be written, which write() has already reported. A
// refusal counts as handled and returns true, and every way out restarts the timer that touch()
// stopped.
bool TableTile::openSlotForOrdering()
{
    TableMapState& state = host_.state();
    OrderData& data = host_.data();
    // Zero means that no source table is picked, so a change of table left half done ends here.
    state.poldpkno = 0;
    const QString own = pnowtableno.trimmed();
    const bool merged = !pbtrem.trimmed().isEmpty();
    // The first character of a table number is its area: a table merged into "A05" is looked up in
    // the row of area "A", whatever area the map shows.
    const QString area = merged ? pbtrem.trimmed().left(1) : state.pnowareano.trimmed();
    const Sql areaRow = keyEquals("areano", area, areaKeyWidth);
    int slot = ppkno;
    if (merged) {
        // ppkno is the slot in this tile's own area, so in the main table's row the slot is
        // searched for by table number. Zero stands for not found, as slots count from 1.
        slot = 0;
        if (const std::optional<Record> row = data.row("tstable", areaRow)) {
            for (int each = 1; each <= 25 && slot == 0; ++each)
                if (textOf(*row, slotColumn("tabno", each)).trimmed() == own)
                    slot = each;
        }
        // A table that its main table's area does not hold cannot be opened.
        if (slot == 0) {
            host_.setTimer(true);
            return true;
        }
    }
    if (data.remote() && !host_.parameters().is(param::tableSkipsLock, '!')) {
        const QString identity = host_.computerName();
        // The identity is cut at '#': "TILL#7" gives "7" under remote desktop and "TILL"
        // otherwise.
        const QString station =
            (host_.remoteDesktop() ? identity.section(u'#', 1) : identity.section(u'#', 0, 0)).trimmed();
        // This first look only names the holder early. The conditional update below decides who
        // gets the slot.
        const std::optional<Record> row = data.row("tstable", areaRow);
        const QString holder = row ? textOf(*row, slotColumn("opuser", slot)).trimmed() : QString();
        if (!holder.isEmpty() && holder != station) {
            msgbox("S 目前此桌" + holder + "已在點餐中");
            host_.setTimer(true);
            return true;
        }
        if (row) {
            // Taken only while free or this station's, so that two stations cannot both hold it.
            const Sql lock = Sql::name(slotColumn("opuser", slot));
            const Sql takeable = Sql("coalesce(rtrim(") + lock + Sql("), '') IN ('', ?)", station);
            int changed = 0;
            if (!write(assign(slotColumn("opuser", slot), station), areaRow && takeable, &changed)) {
                host_.setTimer(true);
                return true;
            }
            // The write went through but matched no row: another station took the slot after the
            // look above. The row is read again so that the message can name it.
            if (changed == 0) {
                const std::optional<Record> now = data.row("tstable", areaRow);
                msgbox("S 目前此桌" + (now ? textOf(*now, slotColumn("opuser", slot)).trimmed() : QString()) +
                       "已在點餐中");
                host_.setTimer(true);
                return true;
            }
        }
    }
    // A table merged into another is ordered under its main table's number and area, so the order
    // belongs to the main table.
    const bool forMain = merged && pbtrem.trimmed() != own;
    host_.openOrdering({forMain ? pbtrem.trimmed() : own, host_.now().time().toString("hh:mm"),
                        forMain ? pbtrem.trimmed().left(1) : state.pnowareano.trimmed(), host_.currentUser(),
                        state.paddmode});
    // The add mode holds for one opening only and is cleared once it has been passed on.
    state.paddmode = false;
    if (const std::optional<Record> row = data.row("tstable", areaRow))
        drawSlot(*row, slot);
    host_.setTimer(true);
    return true;
}

// The first touch picks the source and the second the target. Returns false only when
// moveOrderHere failed; that leaves the picked source in the state.
bool TableTile::changeSlot()
{
    TableMapState& state = host_.state();
    OrderData& data = host_.data();
    const QString condition = pnowcond.trimmed();
    const QString table = pnowtableno.trimmed();
    if (state.poldpkno == 0) {
        if (!condition.isEmpty() && condition != inSet("用餐中", "Dine In")) {
            msgbox(inSet("W本桌", "WThe table") + condition + inSet(",無法執行換桌作業!", ",can not change table!"));
        } else {
            const std::optional<Record> order = data.row("toutp", keyEquals("deskno", table, tableKeyWidth));
            const QString tradeno = order ? textOf(*order, "tradeno").trimmed() : QString();
            if (!tradeno.isEmpty()) {
                // Returning without timerOnAndReset keeps the Change command and the stopped
                // timer, so the next touch comes back here as the choice of target.
                state.poldpkno = ppkno;
                state.poldtradeno = tradeno;
                state.poldtableno = table;
                setFrame(Frame::Blue);
                return true;
            }
            msgbox(inSet("W本桌無點餐資料,不須執行換桌作業!",
                         "WThis table without order item,not required to perform change table!"));
        }
        timerOnAndReset();
        return true;
    }
    const QString notEmpty = inSet("W本桌不是空桌,無法執行換桌作業,請重新點選",
                                   "WThis table not empty table,can not perform,please choice another");
    // This tests only what the map shows. The database is asked again in seatHere, inside the
    // transaction.
    if (!condition.isEmpty()) {
        msgbox(notEmpty);
        timerOnAndReset();
        return true;
    }
    if (confirm(inSet("Y確定換桌至", "YChange table to ") + table + "?")) {
        const bool counts = data.remote() && host_.editionCode() == u"PEROVANC";
        const Sql sourceArea = keyEquals("areano", state.poldtableno.left(1), areaKeyWidth);
        const Sql targetArea = keyEquals("areano", table.left(1), areaKeyWidth);
        // What moves with the guests; the main table, the colour, the number and the lock stay with the slot.
        const auto seating = [counts](int slot, const SlotGuests& guests) {
            Sql set = assign(slotColumn("ttime", slot), guests.seated) + Sql(",") +
                      assign(slotColumn("tmqty", slot), guests.diners) + Sql(",") +
                      assign(slotColumn("tamo", slot), guests.amount);
            if (counts)
                set = set + Sql(",") + assign(slotColumn("serqty", slot), guests.served);
            return set;
        };
        // Filled by leaveSource and written by seatHere, so it relies on moveOrderHere calling
        // them in that order.
        SlotGuests guests;
        const Move moved = moveOrderHere({
            .leaveSource =
                [&](const RowReader& read) {
                    const std::optional<Record> source = read(sourceArea);
                    if (!source)
                        return;
                    const int from = state.poldpkno;
                    guests = {.seated = textOf(*source, slotColumn("ttime", from)),
                              .diners = integerOf(*source, slotColumn("tmqty", from)),
                              .amount = numberOf(*source, slotColumn("tamo", from)),
                              .served = counts ? integerOf(*source, slotColumn("serqty", from)) : 0};
                    data.update("tstable", seating(from, {}), sourceArea);
                },
            .seatHere =
                [&](const RowReader& read) {
                    if (!read(targetArea))
                        return true;
                    // The update matches only while the slot's ttime is still blank. Zero rows
                    // mean that the slot was taken, and moveOrderHere then rolls back the order
                    // and the emptied source too.
                    return data.update("tstable", seating(ppkno, guests),
                                       targetArea && blank(slotColumn("ttime", ppkno))) > 0;
                },
            .readFailure = channelFailure,
        });
        if (moved == Move::Failed)
            return false;
        if (moved == Move::TargetTaken) {
            // The map showed the slot empty: it shows who sits there now, as the message says.
            if (const std::optional<Record> row = data.row("tstable", targetArea))
                drawSlot(*row, ppkno);
            msgbox(notEmpty);
            timerOnAndReset();
            return true;
        }
        msgbox(inSet("S換桌完成!", "SIn other tables to complete!"));
        // Slot numbers repeat from area to area. After a move from "A03" to "B07" a tile with key
        // 3 need not be the source, so the area characters are compared before it is cleared.
        TableTile* source = host_.tile(state.poldpkno);
        if (source && state.poldtableno.left(1) == table.left(1)) {
            source->setFrame(Frame::None);
            source->barShare_ = {};
            source->placeBar();
            source->pnowcond.clear();
        }
    }
    // A declined question also ends here: the picked source is forgotten and the change starts
    // over.
    state.poldpkno = 0;
    state.poldtableno.clear();
    state.poldtradeno.clear();
    timerOnAndReset();
    return true;
}

} // namespace zf::touch
