#pragma once

#include "touch/orders/order_host.h"

#include <functional>

namespace zf::touch {

/// Which parameter places switch the customer displays: the goods buttons and the table tiles read the first set,
/// the taste buttons and the second layout's goods buttons the second.
enum class SwitchSet { First, Second };

/// How a pole display of the ordering buttons is laid out.
struct OrderPole {
    /// '0' text, '1' price and total, '2' eight digits; another sends nothing.
    char type = '0';
    /// Bytes a line.
    int width = 30;
    /// '0', '1' or '2'; another sends no text, and the price and total lay it out as '0'.
    char layout = '0';
};

/// The bytes for a text or price-and-total pole display, the form feed first; empty when the layout sends nothing.
/// The name is the line's as the line field stores it, 100 characters.
QByteArray orderPoleBytes(const PoleFigures& figures, const OrderPole& pole);

/// Starts the customer display program where the first switch set feeds the second screen and the program is not
/// running: its file is made where there is none, and its summary blanked.
void startDisplay(const ParameterSource& parameters, const SecondScreen& screen,
                  const std::function<void()>& startProgram);

/// The guest's view of the order: the pole display, the second screen's current line and total, and its list of the
/// slip's lines. Each part runs only while its switches are on; none says anything, since a display that cannot be
/// reached must not hold up the order.
class OrderDisplay {
public:
    OrderDisplay(OrderHost& host, SwitchSet set) : host_(host), set_(set) {}

    bool poleOn() const;
    bool screenOn() const;
    bool linesFed() const;

    /// Adds the lines to the second screen's list; a promotion's add-on goes there without its kind and note.
    void append(const std::vector<SlipLine>& lines, bool addOn = false);
    /// Rewrites the list's row of the line.
    void refresh(const SlipLine& line);
    /// Brings the list in step with the whole slip, marking the rows of lines it no longer holds.
    void resync(const Slip& slip);
    /// The line and the total on the second screen.
    void showOnScreen(const SlipLine& line, Decimal itemCount, Decimal total);
    /// The line and the total on the pole display, after a test of its port.
    void showOnPole(const SlipLine& line, Decimal total);

private:
    OrderPole pole() const;
    PoleFigures figures(const SlipLine& line, Decimal total) const;
    template <class Work>
    void quietly(Work work) const;

    OrderHost& host_;
    SwitchSet set_;
};

} // namespace zf::touch
