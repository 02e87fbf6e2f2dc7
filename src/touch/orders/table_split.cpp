/*
 * Splits one table into several parts and joins them again, in the database first and on the map
 * afterwards. The same command serves both ways: split() passes a table already marked with
 * appmark 1 on to undoSplit(). Each part, and the mother table too, carries the mother's key in
 * mpkno, which is how the undo finds them together. Both directions check before the transaction
 * and again inside it, and throw a local Refused to leave it when another station got there first.
 * Tiles are added, redrawn or removed only after the transaction has ended well.
 */
#include "touch/orders/table_tile.h"

#include "services/messages.h"
#include "touch/orders/table_rows.h"

// A table split into parts laid out in its place, and the undo that takes them away again.
namespace zf::touch {

using namespace tables;

// Takes top before left, as the rows list them, while setGeometry wants left first: top 10 and
// left 20 become setGeometry(20, 10, ...).
void TableTile::place(Decimal top, Decimal left, Decimal width, Decimal height)
{
    setGeometry(int(left.toInteger()), int(top.toInteger()), int(width.toInteger()), int(height.toInteger()));
    show();
}

// Must follow drawState, which can turn the print light on, and come before showTime, whose bar
// and warnings it would wipe.
void TableTile::clearTime()
{
    barShare_ = {};
    placeBar();
    notelight_->hide();
    notelight2_->hide();
    prnlight_->hide();
}

// Puts the tile back as an unsplit table. The place comes from tbtop, tbleft, tbwidth and
// tbheight, which the split leaves alone on the mother's row; the act columns hold the split
// layout.
void TableTile::drawHome(const Record& row)
{
    prunmode = 0;
    ppkno = integerOf(row, "pkno");
    pnowtableno = textOf(row, "tableno").trimmed();
    pusetime = integerOf(row, "usetime");
    pbtableno.clear();
    ptablebind = 0;
    setCompact(false);
    place(numberOf(row, "tbtop"), numberOf(row, "tbleft"), numberOf(row, "tbwidth"), numberOf(row, "tbheight"));
    setCaption(pnowtableno + textOf(row, "tablename").trimmed(), textOf(row, "tbfont"));
    drawState(row);
    clearTime();
}

// The place, caption and time allowance for the bar come from the part, the state and guests from
// the stored row.
void TableTile::drawPart(const Record& row, const SplitPart& part, const QString& fontText)
{
    prunmode = 0;
    ppkno = integerOf(row, "pkno");
    pnowtableno = part.tableno;
    pusetime = integerOf(row, "usetime");
    pbtableno.clear();
    ptablebind = 2;
    setCompact(host_.parameters().is(param::tableFullLayout, '0'));
    place(part.tbtop, part.tbleft, part.tbwidth, part.tbheight);
    setCaption(part.tableno, fontText);
    drawState(row);
    clearTime();
    // clearTime has just hidden everything, so only a part with guests gets its bar, warnings and
    // print light back.
    if (!textOf(row, "intime").trimmed().isEmpty()) {
        showTime(timeShare(textOf(row, "intime"), part.usetime, host_.now(), host_.parameters()));
        prnlight_->setVisible(part.prncond == 1);
    }
}

namespace {

/// Why a table read so can be neither split nor have its split undone.
QString splitRefusal(const std::optional<Record>& row)
{
    // Tested first because the later checks read the row. An empty result means that nothing
    // stands in the way.
    if (!row)
        return "W本桌已撤桌無法執行拆桌作業,請重新選擇";
    if (integerOf(*row, "tablebind") == 1)
        return "W本桌已併桌,無法再執行拆桌作業,請重新選擇";
    if (textOf(*row, "nowcond").trimmed() == u"保留中")
        return "W本桌保留中,無法執行拆桌作業,請重新選擇";
    return {};
}

} // namespace

// Also the way into undoing a split. Returns false only when the database failed; refusals and a
// cancelled dialog return true.
bool TableTile::split()
{
    TableMapState& state = host_.state();
    OrderData& data = host_.data();
    const QString area = state.pnowareano.trimmed();
    const Sql areaRows = keyEquals("areano", area, areaKeyWidth);
    const std::optional<Record> row = data.row("tstable", areaRows && equals("pkno", ppkno));
    const QString condition = row ? textOf(*row, "nowcond").trimmed() : QString();
    if (const QString refusal = splitRefusal(row); !refusal.isEmpty()) {
        msgbox(refusal);
        timerOnAndReset();
        return true;
    }
    // The row is surely there: splitRefusal has a text for a missing one, and that case has
    // returned.
    if (integerOf(*row, "appmark") == 1) {
        const auto refuse = [&](const QString& message) {
            msgbox(message);
            timerOnAndReset();
            return true;
        };
        if (condition == u"用餐中")
            return refuse("W本桌用餐中,無法取消拆桌作業,請重新選擇");
        // Only the mother table's mpkno equals its own key. With mother 5 and parts 15 and 16, all
        // three hold mpkno 5, so a touch on 15 is turned away.
        if (integerOf(*row, "mpkno") != ppkno) {
            // The command stays, so that the next touch can be the mother table's.
            msgbox("W還原拆桌請點選主桌,請重新選擇");
            return true;
        }
        if (!confirm("Y確定執行還原拆桌處理?")) {
            state.pcmdtype = TableCommand::Ordering;
            return true;
        }
        return undoSplit();
    }

    // Kept from before the dialog: the new rows and tiles take their type, colour, font and time
    // allowance from it.
    const Record mother = *row;
    const QString table = textOf(mother, "tableno").trimmed();
    pnowtableno = table;
    const std::optional<std::vector<SplitPart>> parts = host_.splitTable(table, area, ppkno);
    // Set back before the outcome is known, so the ways out below need only restart the timer.
    state.pcmdtype = TableCommand::Ordering;
    if (!parts) {
        msgbox("W放棄拆桌作業");
        host_.setTimer(true);
        return true;
    }
    struct Refused {
        QString message;
    };
    // One key for each part, in the order of parts; the drawing loop below pairs them by index.
    std::vector<int> keys;
    // Tells the handler which message fits: a failed read reports the channel, a failed write the
    // write failure.
    bool reading = false;
    try {
        data.transaction([&] {
            // Read again under the write lock: while the dialog was open another station may have split the table,
            // taken it, or given keys of the area to parts of its own.
            reading = true;
            const std::optional<Record> now = data.row("tstable", areaRows && equals("pkno", ppkno));
            QString refusal = splitRefusal(now);
            if (refusal.isEmpty() && integerOf(*now, "appmark") == 1)
                refusal = "W本桌已拆桌,無法再執行拆桌作業,請重新選擇";
            // Thrown before the first write, and by exception because a plain return would let the
            // transaction end as a success.
            if (!refusal.isEmpty())
                throw Refused{refusal};
            const std::optional<Record> areaRow = data.row("tsarea", areaRows);
            const Records highest = data.list("tstable", areaRows, Sql("line_no DESC"), 1);
            const Records highestKey = data.list("tstable", areaRows, Sql("pkno DESC"), 1);
            reading = false;
            // Above every key the area has given, whether or not its counter knows them.
            const int base = std::max(areaRow ? integerOf(*areaRow, "imaxno") : 0,
                                      highestKey.empty() ? 0 : integerOf(highestKey[0], "pkno"));
            const Decimal lastLine = highest.empty() ? Decimal(1) : numberOf(highest[0], "line_no");
            // Counts the inserted rows only, as the mother keeps her key. With imaxno 12 and a
            // highest key of 14 the base is 14; two new parts get 15 and 16, and imaxno becomes
            // 16.
            int added = 0;
            for (const SplitPart& part : *parts) {
                if (part.tableno.trimmed() == table) {
                    // The part with the mother's number reuses her row, so guests and state stay
                    // on it. Only the act columns change; the home place must survive for
                    // drawHome.
                    data.update("tstable",
                                Sql("sonmark = 0, appmark = 1, tablebind = 2, acttop = ?, actleft = ?, actwidth = ?, "
                                    "actheight = ?, mtableno = ?, mpkno = ?",
                                    part.tbtop, part.tbleft, part.tbwidth, part.tbheight, table, ppkno),
                                areaRows && equals("pkno", ppkno));
                    keys.push_back(ppkno);
                    continue;
                }
                ++added;
                const int pkno = base + added;
                // A new row has no earlier home, so its tb and act columns get the same place.
                // sonmark 1 sets it apart from the mother's 0.
                data.insert("tstable", {{"areano", area},
                                        {"pkno", pkno},
                                        {"line_no", lastLine + added},
                                        {"tableno", part.tableno.trimmed()},
                                        {"tbtype", integerOf(mother, "tbtype")},
                                        {"tbcolor", integerOf(mother, "tbcolor")},
                                        {"tbfont", textOf(mother, "tbfont")},
                                        {"usetime", integerOf(mother, "usetime")},
                                        {"tbpamt", part.tbpamt},
                                        {"tbtop", part.tbtop},
                                        {"tbleft", part.tbleft},
                                        {"tbwidth", part.tbwidth},
                                        {"tbheight", part.tbheight},
                                        {"acttop", part.tbtop},
                                        {"actleft", part.tbleft},
                                        {"actwidth", part.tbwidth},
                                        {"actheight", part.tbheight},
                                        {"mpkno", ppkno},
                                        {"mtableno", table},
                                        {"sonmark", 1},
                                        {"appmark", 1},
                                        {"tablebind", 2}});
                keys.push_back(pkno);
            }
            // The counter moves in the same transaction as the rows that used its keys, so neither
            // is stored without the other.
            if (added > 0)
                data.update("tsarea", Sql("imaxno = ?", base + added), areaRows);
        });
    } catch (const Refused& refused) {
        msgbox(refused.message);
        host_.setTimer(true);
        return true;
    } catch (const Error&) {
        msgbox(reading ? channelFailure : writeFailure());
        return false;
    }
    for (std::size_t index = 0; index < parts->size(); ++index) {
        const SplitPart& part = (*parts)[index];
        const int pkno = keys[index];
        // Read back after the transaction, so the tile shows the stored row. A row that has gone
        // by now gets no tile.
        const std::optional<Record> written = data.row("tstable", areaRows && equals("pkno", pkno));
        if (!written)
            continue;
        // The mother's part is drawn on this very tile; the others get new ones from the host.
        TableTile& tile = pkno == ppkno ? *this : host_.addTile(pkno);
        tile.drawPart(*written, part, textOf(mother, "tbfont"));
    }
    msgbox("W" + table + "拆桌作業完成!");
    host_.setTimer(true);
    return true;
}

// Frees the mother's row and deletes the others of the split, all or none. Called by split() after
// the user has agreed and the touched tile has proved to be the mother's.
bool TableTile::undoSplit()
{
    OrderData& data = host_.data();
    const Sql areaRows = keyEquals("areano", host_.state().pnowareano.trimmed(), areaKeyWidth);
    // Includes the mother, because split() wrote her own key into her mpkno.
    const Records rows = data.list("tstable", areaRows && equals("mpkno", ppkno), Sql("tableno DESC"));
    // A part still dining or awaiting checkout keeps the split, and so does the mother table.
    const auto keepsSplit = [](const Record& row) {
        const QString condition = textOf(row, "nowcond").trimmed();
        return condition == u"用餐中" || condition == u"待結帳";
    };
    // The table named shows its guests, which this map may not show yet.
    const auto refuse = [this](const Record& row) {
        // The host may have no tile for that key; the message is shown all the same.
        if (TableTile* named = host_.tile(integerOf(row, "pkno")))
            named->draw(row);
        msgbox("W桌位" + textOf(row, "tableno").trimmed() + textOf(row, "nowcond").trimmed() + "無法取消拆桌!");
        timerOnAndReset();
        return true;
    };
    if (const auto kept = std::ranges::find_if(rows, keepsSplit); kept != rows.end())
        return refuse(*kept);
    struct Refused {
        Record row;
    };
    try {
        data.transaction([&] {
            // Each write only while its table is still free: another station may seat one after the look above.
            const Sql free = Sql("coalesce(rtrim(nowcond), '') NOT IN (?, ?)", QString("用餐中"), QString("待結帳"));
            for (const Record& row : rows) {
                const Sql key = areaRows && equals("pkno", integerOf(row, "pkno"));
                // The mother goes back to an unsplit, empty table and the rest are deleted. Both
                // carry the free condition, so seated guests are not wiped.
                const int written =
                    integerOf(row, "pkno") == ppkno
                        ? data.update("tstable",
                                      Sql("appmark = 0, tablebind = 0, acttop = 0, actleft = 0, actwidth = 0, "
                                          "actheight = 0, nowcond = '', intime = '', inpeople = 0, tamount = 0"),
                                      key && free)
                        : data.remove("tstable", key && free);
                if (written > 0)
                    continue;
                // Nothing written means that the row is gone, which is no obstacle, or that it now
                // has guests. In the second case the throw undoes the earlier steps: if 16 was
                // seated just now, the deleted 15 comes back.
                if (const std::optional<Record> now = data.row("tstable", key); now && keepsSplit(*now))
                    throw Refused{*now};
            }
        });
    } catch (const Refused& refused) {
        return refuse(refused.row);
    } catch (const Error&) {
        msgbox(writeFailure());
        return false;
    }
    // Tiles follow only now, since a refusal above must leave the map's parts in place.
    for (const Record& row : rows) {
        const int pkno = integerOf(row, "pkno");
        if (pkno != ppkno) {
            if (host_.tile(pkno))
                host_.removeTile(pkno);
            continue;
        }
        if (const std::optional<Record> home = data.row("tstable", areaRows && equals("pkno", pkno)))
            drawHome(*home);
        host_.setTimer(true);
    }
    msgbox("S桌位併桌已取消完成!");
    return true;
}

} // namespace zf::touch
