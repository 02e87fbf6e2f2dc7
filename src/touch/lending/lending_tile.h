#pragma once

#include "touch/tile_data.h"
#include "touch/tiles/tile_parts.h"

#include <QColor>
#include <QDate>
#include <QFrame>

class QLabel;
class QLineEdit;

namespace zf::touch {

/// The board window that places lending tiles, with its two forms.
class LendingHost {
public:
    virtual ~LendingHost() = default;
    /// The host's own tables, or the server's for the server tile.
    virtual TileData& data() = 0;
    virtual const ParameterSource& parameters() const = 0;
    /// Records a lending of the article; true when one was recorded.
    virtual bool lend(const QString& goodno, const QString& ctmno) = 0;
    /// Records its return; true when one was recorded.
    virtual bool takeBack(const QString& goodno, const QString& ctmno, const QString& tradeno) = 0;
    /// Reads the board again after a lending.
    virtual void refreshBoard() = 0;
};

/// How the three lending boards differ.
struct LendingKind {
    QString dateCaption;
    enum class NameAfterReturn { Cleared, Kept, ReadAgain } nameAfterReturn;
};

inline const LendingKind membershipBoard{"有效止日:", LendingKind::NameAfterReturn::Cleared};
inline const LendingKind returnDateBoard{"預計歸還:", LendingKind::NameAfterReturn::Kept};
/// On the server's tables.
inline const LendingKind serverBoard{"有效止日:", LendingKind::NameAfterReturn::ReadAgain};

/// One article of a lending board: free, or lent to a member until a date. A touch lends or takes it back.
class LendingTile : public FilledTile {
public:
    LendingTile(LendingHost& host, const LendingKind& kind, QWidget* parent = nullptr);

    QString pgoodno;
    QString pgoodname;
    QString pctmno;
    QString pctmname;
    QDate pbedate;
    QString ptradeno;
    /// Free.
    bool pgstatus = false;
    /// Of a free tile, "255,255,255".
    QString prgb = "255,255,255";
    /// Goods only: no member or date, and nothing at all without a goods number.
    bool pshow = false;

    void refresh();
    /// False for a tile without an article, and when the server could not be read.
    bool touch();

protected:
    /// The article, and whether a touch lends it or takes it back from whom.
    QStringList standsFor() const override { return {pgoodno, pgstatus ? "free" : "lent", pctmno, ptradeno}; }
    void resizeEvent(QResizeEvent* event) override;

private:
    void lendIt();
    void takeItBack();

    LendingHost& host_;
    const LendingKind& kind_;
    std::array<QLineEdit*, 4> boxes_;
    std::array<QLabel*, 4> labels_;
    QWidget* touchArea_;
};

/// A bare text cell beside the lending tiles: the host sets and reads its box itself.
class TextCell : public QFrame {
public:
    explicit TextCell(QWidget* parent = nullptr);

    QLineEdit& box() { return *box_; }

private:
    QLineEdit* box_;
};

} // namespace zf::touch
