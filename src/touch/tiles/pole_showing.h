#pragma once

#include "touch/customer_display.h"
#include "touch/slip.h"
#include "touch/tiles/goods_pick.h"

#include <QByteArray>

#include <optional>

// What a goods tile's pole displays show after a touch, by its profile and its parameter places.
namespace zf::touch {

/// The bytes of a showing and the display they go to: the pole, opened for the showing, or the eight-digit display
/// that the host keeps open.
struct PoleShowing {
    bool digits = false;
    QByteArray bytes;
};

/// The pole type that the tile drives: '0' the 30-byte display, '1' the two-line one, '2' the eight digits; nothing
/// when its pole is off or of a type it does not know. The sales tile's own layouts are not among them.
std::optional<char> poleType(const PickProfile& profile, const ParameterSource& parameters);

/// The showing of the figures on a pole of that type. The stop-check tile shows the current line's remark where the
/// place asks, and on the server writes its 30-byte text to the display that the host keeps open.
PoleShowing poleShowing(char type, PoleFigures figures, const SlipLine* current, const PickProfile& profile,
                        const ParameterSource& parameters, bool remote);

/// The eight digits alone, as the list-price tile shows them: the current line's unit price, the slip's total or the
/// weighed quantity; nothing while they are off, nor the price or the quantity without a line.
std::optional<QByteArray> digitsShowing(const SlipLine* current, Decimal total, const Decimals& decimals,
                                        const ParameterSource& parameters);

} // namespace zf::touch
