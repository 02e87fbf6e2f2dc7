#pragma once

#include "core/decimal.h"
#include "touch/orders/order_data.h"
#include "touch/parameter_source.h"
#include "touch/second_screen.h"

#include <QColor>
#include <QDateTime>

#include <optional>
#include <vector>

namespace zf::touch {

class TableTile;

/// What a table touch does besides opening the table for ordering.
enum class TableCommand { Ordering, Clear, Reserve, Change, Split, Merge, MergedCheckout };

/// The table map window's state that the tiles read and move.
struct TableMapState {
    TableCommand pcmdtype = TableCommand::Ordering;
    /// The area shown, 10 characters.
    QString pnowareano;
    /// The pending source of a change of table.
    int poldpkno = 0;
    QString poldtableno;
    QString poldtradeno;
    bool paddlock = false;
    /// Handed to the ordering form: the order adds to the table's.
    bool paddmode = false;
    /// The tables picked for the window's command, each number after a comma; the main table of a merge.
    QString ppklist;
    QString paddtableno;
    int paddtablepk = 0;
    /// The tile last picked in layout mode, and whether the layout editor is sizing or moving tiles.
    int pprepkno = 0;
    bool ptablesize = false;
    bool ptablemove = false;
};

/// A part of a table as the split dialog lays it out; the part that keeps the table's number is the table's own.
struct SplitPart {
    QString tableno;
    Decimal tbtop;
    Decimal tbleft;
    Decimal tbwidth;
    Decimal tbheight;
    /// The head count of a new part.
    int tbpamt = 0;
    /// Of the table's own part: its allowed time and printed flag.
    int usetime = 0;
    int prncond = 0;
};

/// A table's layout as the layout editor's fields take it.
struct TableLayoutFields {
    int tbtype = 0;
    Decimal tbwidth;
    Decimal tbheight;
    int tbcolor = 0;
    QString tbfont;
    QString tableno;
    QString tablename;
    int pkno = 0;
    Decimal tbleft;
    Decimal tbtop;
};

/// The tiles' colour by table state.
struct TableColours {
    QColor use;
    QColor empty;
    QColor save;
    QColor pay;
    QColor comb;
};

/// Who opens a table: the waiter's number and the shift he logged in to, both empty when the log-in failed.
struct Waiter {
    QString cUserno;
    QString cSchno;
};

/// What the ordering form is opened with.
struct TableOrdering {
    QString tableno;
    /// hh:mm
    QString openedAt;
    QString areano;
    QString waiter;
    bool addMode = false;
};

/// The table map window that places the table tiles.
class TableMapHost {
public:
    virtual ~TableMapHost() = default;
    virtual OrderData& data() = 0;
    virtual TableMapState& state() = 0;
    virtual const ParameterSource& parameters() const = 0;
    virtual QDateTime now() const = 0;
    virtual const TableColours& colours() const = 0;
    virtual int amountDecimals() const = 0;
    /// The tile of the table with this number in the area shown; none when the panel holds none.
    virtual TableTile* tile(int pkno) = 0;
    /// The window's refresh timer, which the tiles stop while they work.
    virtual void setTimer(bool on) = 0;
    /// "鎖定處理" makes the next table touch set or release the pay lock.
    virtual QString lockMode() const = 0;
    virtual void clearLockMode() = 0;

    /// The user logged in, the name of this computer and this run's unique id.
    virtual QString currentUser() const = 0;
    /// The computer's name and the account, joined by '#'.
    virtual QString computerName() const = 0;
    /// The program runs in a remote-desktop session.
    virtual bool remoteDesktop() const = 0;
    /// The edition code of the installation, which changes what a change of table moves.
    virtual QString editionCode() const = 0;
    virtual QString runId() const = 0;
    /// The current cashier shift.
    virtual void setShift(const QString& shift) = 0;
    /// The shift log-in window, or the plain log-in form.
    virtual Waiter logIn(bool shiftLogIn) = 0;
    /// The ordering form, which writes the table's row before it returns.
    virtual void openOrdering(const TableOrdering& ordering) = 0;

    /// A new tile in the panel for the table with this number, and the removal of one.
    virtual TableTile& addTile(int pkno) = 0;
    virtual void removeTile(int pkno) = 0;
    /// The split dialog for the table: the parts laid out, the table's own included; nothing when abandoned.
    virtual std::optional<std::vector<SplitPart>> splitTable(const QString& tableno, const QString& areano,
                                                             int pkno) = 0;

    /// The row of the area shown that the layout editor has for the table, and its fields.
    virtual std::optional<Record> layoutRow(int pkno) = 0;
    virtual void setLayoutFields(const TableLayoutFields& fields) = 0;

    virtual const SecondScreen& secondScreen() const = 0;
    /// Starts the customer display program without waiting for it.
    virtual void startDisplayProgram() = 0;
};

} // namespace zf::touch
