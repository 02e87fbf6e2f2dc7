#pragma once

#include "core/decimal.h"
#include "data/record.h"
#include "touch/orders/table_map_host.h"
#include "touch/tiles/tile_parts.h"

#include <functional>
#include <optional>

class QLabel;

namespace zf::touch {

/// How far a table's guests are into their allowed time: the share of it that has passed, which may exceed 1, and
/// the two warnings. A seated time more than an hour later in the day than now is yesterday's.
struct TimeShare {
    Decimal share;
    bool firstWarning = false;
    bool secondWarning = false;
};
/// Nothing when no time is allowed.
std::optional<TimeShare> timeShare(const QString& intime, int usetime, const QDateTime& now,
                                   const ParameterSource& parameters);

/// A table of the table map: its state at a glance, and the place where the staff touch it. The ordinary touch opens
/// the table for ordering under the table lock, and on the server under the pay lock; afterwards the tile and the
/// tables merged with it show the table's row again.
///
/// Where the tables are kept one row an area with numbered slots, the tile stands for its slot `ppkno`: it opens the
/// table without a log-in, locks it on the server only, and serves clearing and changing tables alone.
class TableTile : public FilledTile {
public:
    enum class Frame { None, Red, Blue, Green };

    TableTile(TableMapHost& host, QWidget* parent = nullptr, TableLayout storage = TableLayout::PerTable);

    int ppkno = 0;
    /// 0 ordering, 1 or more laying out the map.
    int prunmode = 0;
    QString pnowtableno;
    int pusetime = 0;
    QString pbtableno;
    int ptablebind = 0;
    QString pnowcond;
    /// Of a slot: the main table of the merge it belongs to.
    QString pbtrem;

    /// The click: opens the table for ordering, picks it for the window's command, moves a table's order to it, or
    /// in layout mode hands its layout to the editor. False when the server's tables could not be read, after saying
    /// so.
    bool touch();
    /// Shows the table's row; the time bar and warnings follow when the guests are seated.
    void draw(const Record& row);
    /// Shows slot N of an area's row.
    void drawSlot(const Record& row, int slot);
    /// Shows the state, diners, amount and printed light of a row, without the time bar.
    void drawState(const Record& row);
    void showTime(const std::optional<TimeShare>& share);
    void setFrame(Frame frame);
    /// The caption, in the font that the font text names.
    void setCaption(const QString& caption, const QString& fontText);
    /// Shows only the caption and the seated time, at the top left.
    void setCompact(bool compact);

    QString caption() const;
    QString seatedText() const;
    QString dinersText() const;
    QString stateText() const;
    /// The state and the diners show: all but a compact tile shows them.
    bool stateAndDinersShown() const;
    QColor bodyColour() const;
    /// The time bar's share of the body's width.
    Decimal barShare() const { return barShare_; }
    bool firstWarningShown() const;
    bool secondWarningShown() const;
    bool printedShown() const;
    Frame frame() const { return frame_; }

protected:
    /// The table that a touch opens, picks or moves: the area shown, the table's key and number and, of a slot, the
    /// main table whose order it opens. Its state is not: a touch reads that afresh.
    QStringList standsFor() const override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool openForOrdering();
    void pickToClear();
    void pickToReserve();
    bool changeTable();
    bool pickToMerge(bool checkout);
    void pickLayout();
    bool split();
    bool undoSplit();
    void drawHome(const Record& row);
    void drawPart(const Record& row, const SplitPart& part, const QString& fontText);
    void place(Decimal top, Decimal left, Decimal width, Decimal height);
    void clearTime();
    void timerOnAndReset();
    bool openSlotForOrdering();
    bool changeSlot();
    QString inSet(const QString& chinese, const QString& english) const;
    /// What a write to the server that failed says, in the message set.
    QString writeFailure() const;
    Sql rowKey(bool trimmed) const;
    /// False after saying that the write failed.
    bool write(const Sql& assignments, const Sql& condition, int* changed = nullptr);

    /// The first row of the tables that meets a condition.
    using RowReader = std::function<std::optional<Record>(const Sql& condition)>;
    /// What a change of table does to the rows of one layout of the tables.
    struct GuestMove {
        /// Takes the guests off the source table, having read them.
        std::function<void(const RowReader& read)> leaveSource;
        /// Seats them at this table unless it holds guests by now; false when it does.
        std::function<bool(const RowReader& read)> seatHere;
        /// What a failed reading of a row says.
        QString readFailure;
    };
    enum class Move { Done, TargetTaken, Failed };
    /// Moves the pending source's order and guests to this table in one transaction, nothing of it when the target
    /// was seated meanwhile; a failure is told.
    Move moveOrderHere(const GuestMove& guests);
    void redraw();
    void passOnToMerged(const Record& row);
    void placeBar();

    TableMapHost& host_;
    TableLayout storage_;
    QFrame* body_;
    QLabel* tbname_;
    QLabel* tbintime_;
    QLabel* tbinpno_;
    QLabel* tbnowcond_;
    /// The touch area over the body and its texts, whose border marks a picked tile.
    QFrame* execbtn_;
    QFrame* timebar_;
    QLabel* notelight_;
    QLabel* notelight2_;
    QLabel* prnlight_;
    Decimal barShare_;
    Frame frame_ = Frame::None;
};

} // namespace zf::touch
