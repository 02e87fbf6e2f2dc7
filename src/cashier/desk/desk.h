#pragma once

#include "core/decimal.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

namespace zf {
class Window;
}

namespace zf::cashier {

// The front desk's dialogs, each with its typed front door.

/// Where a front-desk dialog stands; without a place it is centred.
struct DialogPlace {
    DialogPlace() = default;
    /// At that top left corner.
    DialogPlace(std::optional<QPoint> topLeft) : topLeft(topLeft) {}
    /// On the right of the window of that frame, or, where the screen has no room there, where it covers the least of
    /// it.
    static DialogPlace beside(const QRect& neighbour)
    {
        DialogPlace place;
        place.neighbour = neighbour;
        return place;
    }

    std::optional<QPoint> topLeft;
    std::optional<QRect> neighbour;
};

/// The top left corner of a frame of `size` beside `neighbour`, inside `room`: on its right when there is room for it
/// there; otherwise below, on the left or above (below and above at its right edge), whichever covers the least of
/// the neighbour, in that order.
QPoint placeBeside(const QRect& neighbour, const QSize& size, const QRect& room);

/// `priceadd`: the amount keyed in; 0 when cancelled, which the caller takes for no entry at all.
Decimal askAmount(Window& opener, const DialogPlace& place = {});

struct CardEntry {
    /// As typed; blank when cancelled or left empty, which the caller takes for no card number.
    QString number;
    /// 1 VISA, 2 MASTER, 3 JCB, 4 大萊, 5 其它; 0 when cancelled.
    int type = 0;
};
/// `idnoadd`.
CardEntry askCardNumber(Window& opener, const DialogPlace& place = {});

/// What a member of staff proves who they are for: `chklogin`, `chklogin2`, `chklogin3`.
enum class Guarded { Return, Checkout, Drawer };
/// The staff code of the user whose account and password passed the login's own check, and who has one; blank when
/// nobody passed.
QString verifyStaff(Window& opener, Guarded action);

struct OnDuty {
    QString staff;
    QString shift;
};
/// `class2`: the member of staff on duty from now on and the shift, once account and password have passed the login's
/// own check; a log-in or a clock-in also makes them the program's user, with their rights. Nothing when cancelled.
/// With the login on it is asked again until both are given. `machine` is the till's warehouse, for the clerk to see.
std::optional<OnDuty> changeShift(Window& opener, const QString& machine);

/// `getmoney3`: the customer pays off open slips at the counter, which are written off by a receipt like the back
/// office's; `staff` receives it. A blank customer is refused with a message.
void takeCounterPayment(Window& opener, const QString& customer, const QString& staff,
                        std::optional<QPoint> place = {});

/// `lookoutph`: the customer's stored sales lines, or a message that there are none.
void showSalesHistory(Window& opener, const QString& customer);

/// `recpall`: bought invoice ranges registered, switched and their counter set; `machine` goes with a new range.
void manageInvoiceRanges(Window& opener, const QString& machine);

void registerDeskDialogs();
void registerInvoiceRangeWindows();
void registerVoidWindows();
void registerShiftTable();
void registerShiftLogin();
void registerCounterPayment();
void registerSalesHistory();
void registerDeskReports();

} // namespace zf::cashier
