#pragma once

#include "core/decimal.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace zf {
class Database;
}

namespace zf::touch {

/// What a weighing tile adds: the gross weight, the carrier, the net weight and the unit.
struct ScreenWeights {
    Decimal wqty1;
    Decimal wqty2;
    Decimal wqty3;
    QString wunit;
};

/// The member a slip is for, as the timed-goods tile shows him.
struct ScreenMember {
    QString ctmno;
    QString vipno;
    QString mobtel;
    QDate enddate;
    QString ctmname;
    QString attention;
    Decimal prepay;
    QString photopath;
};

/// What the second screen shows of a slip: the current line and the total.
struct ScreenSummary {
    QString line1;
    QString line2;
    QString line3;
    Decimal itemCount;
    Decimal total;
    Decimal cashPaid;
    Decimal change;
    std::optional<ScreenWeights> weights;
    std::optional<ScreenMember> member;
};

/// A slip line as the second screen mirrors it.
struct ScreenLine {
    int pkno = 0;
    QString goodname2;
    /// A field that a tile does not write keeps what its row holds, and starts empty on a new row.
    std::optional<QString> okind;
    std::optional<QString> rem;
    Decimal tradeqty;
    Decimal saleprice;
    std::optional<int> prtmark;
    /// Of the ordering buttons' lines: the note and the key of the lines ordered together.
    QString gnote2;
    int bpkno = 0;
    /// Of the timed-goods tile's lines.
    std::optional<Decimal> tunitqty;
};

/// The tables `scr2_data` (one row) and `scr2_datai` (a row for each line key) that a customer-display program reads
/// beside the program. They lie in a small file of their own, opened for each write and closed at once, so that the
/// other program waits for no one and no slip's save waits for them.
class SecondScreen {
public:
    explicit SecondScreen(QString path) : path_(std::move(path)) {}

    const QString& path() const { return path_; }

    /// Creates the file with both tables where it has none, as the ordering buttons do for their screen, with the
    /// weighing tiles' fields.
    void create() const;
    /// Rewrites the summary row, brings the line rows in step with `lines` and marks the rows whose key is no longer
    /// on the slip. Throws Error when the file or a table is missing.
    void show(const ScreenSummary& summary, const std::vector<ScreenLine>& lines) const;
    /// Rewrites the remark and price of the first row of each line's key, adds a row for a line without one, and
    /// marks every row whose key is on none of the lines.
    void resync(const std::vector<ScreenLine>& lines) const;
    /// Below 0 while the display program is to be started.
    int autoexit() const;
    /// Blanks the summary row for a display program about to start, and marks it started.
    void beginShowing() const;
    /// Rewrites the summary row alone.
    void showSummary(const ScreenSummary& summary) const;
    /// Brings the rows of these keys in step, adding none.
    void refresh(const std::vector<ScreenLine>& lines) const;
    /// Marks the rows of these keys as lines no longer on the slip.
    void markGone(const std::vector<int>& keys) const;
    void append(const ScreenLine& line) const;
    /// Adds the lines in one write.
    void append(const std::vector<ScreenLine>& lines) const;
    /// Rewrites the first row of the line's key, its keys kept; a key without a row adds none. Rows left from an
    /// earlier order may carry the same key.
    void rewriteFirst(const ScreenLine& line) const;

private:
    /// Runs `work` in one transaction on the file, which must hold both tables.
    void write(const std::function<void(Database&)>& work) const;

    QString path_;
};

} // namespace zf::touch
