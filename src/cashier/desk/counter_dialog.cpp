/*
 * Places the front desk's dialogs. A fixed corner is applied while the dialog is constructed, but
 * a place beside a neighbour waits for started(), as it depends on the size of the finished frame.
 * Four candidate corners are then pushed inside the screen and compared by how much of the
 * neighbour they hide.
 */
#include "cashier/desk/counter_dialog.h"

#include <QScreen>

#include <array>

namespace zf::cashier {
namespace {

int area(const QRect& rect)
{
    return rect.isEmpty() ? 0 : rect.width() * rect.height();
}

QPoint into(const QRect& room, QPoint corner, const QSize& size)
{
    // QRect::right() is the last pixel inside, hence the + 1: in a room from 0 to 1023 a dialog
    // 300 wide starts at 724 at most. The outer max wins when the dialog is larger than the room,
    // so its top left corner stays visible.
    corner.setX(std::max(room.left(), std::min(corner.x(), room.right() + 1 - size.width())));
    corner.setY(std::max(room.top(), std::min(corner.y(), room.bottom() + 1 - size.height())));
    return corner;
}

} // namespace

QPoint placeBeside(const QRect& neighbour, const QSize& size, const QRect& room)
{
    // Below and above it keeps to the right edge, as near to the right as it can be.
    const int rightAligned = neighbour.right() + 1 - size.width();
    const std::array wanted{QPoint(neighbour.right() + 1, neighbour.top()),
                            QPoint(rightAligned, neighbour.bottom() + 1),
                            QPoint(neighbour.left() - size.width(), neighbour.top()),
                            QPoint(rightAligned, neighbour.top() - size.height())};
    QPoint best;
    int leastCovered = -1;
    for (const QPoint& corner : wanted) {
        const QPoint placed = into(room, corner, size);
        const int covered = area(QRect(placed, size).intersected(neighbour));
        // Strictly less, so on a tie the earlier corner stays; a right side with room covers 0 and
        // cannot be beaten.
        if (leastCovered < 0 || covered < leastCovered) {
            best = placed;
            leastCovered = covered;
        }
    }
    return best;
}

CounterDialog::CounterDialog(const Opening& opening, const QString& caption, const DialogPlace& place)
    : Window(opening, {.caption = caption, .maximisable = false}), neighbour_(place.neighbour)
{
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    if (place.topLeft)
        move(*place.topLeft);
}

void CounterDialog::started()
{
    if (neighbour_)
        move(placeBeside(*neighbour_, frameGeometry().size(), screen()->availableGeometry()));
}

} // namespace zf::cashier
