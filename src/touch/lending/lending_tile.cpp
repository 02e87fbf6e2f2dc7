/*
 * Shows one article of a lending board and lends it or takes it back when touched. The tile's
 * public fields hold its state and refresh() shows them; pgstatus decides both the look and what a
 * touch does. The host records the lending or return and says whether it did, and the tile changes
 * its fields to match. After a lending the whole board is read again, after a return only this
 * tile is redrawn.
 */
#include "touch/lending/lending_tile.h"

#include "core/dates.h"
#include "services/messages.h"
#include "services/settings/settings.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace zf::touch {
namespace {

class LendingTouchArea : public QWidget {
public:
    explicit LendingTouchArea(LendingTile* tile) : QWidget(tile), tile_(tile)
    {
        setObjectName("Shape3");
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            guarded([this] { tile_->touch(); });
    }

private:
    LendingTile* tile_;
};

// A missing part counts as 255 and one that is not a number as 0: "200,100" gives 200, 100, 255.
QColor colourOf(const QString& rgb)
{
    const QStringList parts = rgb.split(u',');
    const auto part = [&](int index) { return index < parts.size() ? parts[index].trimmed().toInt() : 255; };
    return QColor(part(0), part(1), part(2));
}

} // namespace

// Host and kind are kept by reference and must outlive the tile, as the shared board constants do.
LendingTile::LendingTile(LendingHost& host, const LendingKind& kind, QWidget* parent)
    : FilledTile(parent), host_(host), kind_(kind)
{
    setFrameShape(QFrame::NoFrame);
    // The order fixes the row numbers that refresh() relies on: 0 code, 1 name, 2 member, 3 date.
    const QStringList captions{"貨號:", "貨名:", "會員:", kind.dateCaption};
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    for (int member = 0; member < 4; ++member) {
        labels_[member] = new QLabel(captions[member], this);
        labels_[member]->setObjectName(QString("Slabel%1").arg(member + 1));
        boxes_[member] = new QLineEdit(this);
        boxes_[member]->setObjectName(QString("Stextbox%1").arg(member + 1));
        boxes_[member]->setEnabled(false);
        boxes_[member]->setCompleter(nullptr);
        layout->addWidget(labels_[member], member, 0);
        layout->addWidget(boxes_[member], member, 1);
    }
    touchArea_ = new LendingTouchArea(this);
    refresh();
}

void LendingTile::refresh()
{
    boxes_[0]->setText(pgoodno);
    boxes_[1]->setText(pgoodname);
    boxes_[2]->setText(pctmno.trimmed() + "/" + pctmname.trimmed());
    boxes_[3]->setText(formatDate(pbedate, dateStyle()));
    const auto show = [this](int member, bool visible) {
        boxes_[member]->setVisible(visible);
        labels_[member]->setVisible(visible);
    };
    // A free tile shows its first two rows on its own colour; a lent one shows all four and lets
    // the background through.
    bool opaque = pgstatus;
    for (int member = 0; member < 4; ++member)
        show(member, !pgstatus || member < 2);
    // Comes after the ordinary rules because it overrides them, for free and lent tiles alike.
    if (pshow) {
        opaque = false;
        show(2, false);
        show(3, false);
        if (pgoodno.trimmed().isEmpty()) {
            show(0, false);
            show(1, false);
        }
    }
    QPalette background = palette();
    background.setColor(QPalette::Window, colourOf(prgb));
    setPalette(background);
    setAutoFillBackground(opaque);
    touchArea_->raise();
}

bool LendingTile::touch()
{
    if (pgoodno.trimmed().isEmpty())
        return false;
    // Only a server failure is told here; other errors pass on to the caller, which for a mouse
    // touch is guarded().
    try {
        if (pgstatus)
            lendIt();
        else
            takeItBack();
    } catch (const RemoteFailure&) {
        msgbox("S 無法建立通道,請重新進入系統");
        return false;
    }
    // Means that the touch was carried through, even if the host recorded nothing.
    return true;
}

void LendingTile::lendIt()
{
    // The host's true means lent, so it is turned round: when nothing was recorded the tile stays
    // free.
    pgstatus = !host_.lend(pgoodno, pctmno);
    if (!pgstatus) {
        QString ctmno = pctmno;
        QString tradeno = ptradeno;
        QString goodname = pgoodname;
        QDate until;
        // Read after the lending, so the record's member, slip number and date replace the tile's
        // own. If the goods are not found, the old values stay and the date becomes null.
        if (const std::optional<Record> goods = host_.data().find("goods", "goodno", pgoodno)) {
            ctmno = textOf(*goods, "ctmno");
            tradeno = textOf(*goods, "btradeno");
            until = dateOf(*goods, "bedate");
            goodname = textOf(*goods, "goodname");
        }
        const bool remote = host_.data().remote();
        // The member table has a different name on the server, but the same key and name fields.
        pctmname = lookUp(host_.data(), host_.parameters(), remote ? "me_meb" : "ctm", "ctmno", ctmno, "ctmname");
        pctmno = ctmno;
        ptradeno = tradeno;
        pbedate = until;
        pgoodname = goodname;
    }
    // Done whether or not a lending was recorded.
    host_.refreshBoard();
}

void LendingTile::takeItBack()
{
    // Needs the member and slip number, so they are cleared only afterwards, and only if the
    // return was recorded. The date may stay, as a free tile hides its row.
    pgstatus = host_.takeBack(pgoodno, pctmno, ptradeno);
    if (pgstatus) {
        pctmno.clear();
        pctmname.clear();
        ptradeno.clear();
        // Boards differ in whether a returned article loses its name, keeps it or has it read from
        // the goods table again.
        switch (kind_.nameAfterReturn) {
        case LendingKind::NameAfterReturn::Cleared: pgoodname.clear(); break;
        case LendingKind::NameAfterReturn::Kept: break;
        case LendingKind::NameAfterReturn::ReadAgain:
            pgoodname = lookUp(host_.data(), host_.parameters(), "goods", "goodno", pgoodno, "goodname");
            break;
        }
    }
    refresh();
}

TextCell::TextCell(QWidget* parent) : QFrame(parent), box_(new QLineEdit(this))
{
    setFrameShape(QFrame::NoFrame);
    box_->setObjectName("Stextbox1");
    auto* shape = new QFrame(this);
    shape->setObjectName("Shape1");
    shape->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box_);
    layout->addWidget(shape);
}

void LendingTile::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    touchArea_->setGeometry(rect());
    touchArea_->raise();
}

} // namespace zf::touch
