/*
 * Turns the figures of a touch into bytes for a customer display. The first function settles which
 * pole type a tile drives, the second lays the figures out for that type, and the third serves the
 * digits alone. They read parameters and the line handed in, and leave the writing to the caller;
 * an empty optional means that there is nothing to show.
 */
#include "touch/tiles/pole_showing.h"

#include "core/mask.h"
#include "touch/tile_parameters.h"

namespace zf::touch {

std::optional<char> poleType(const PickProfile& profile, const ParameterSource& parameters)
{
    if (!parameters.is(profile.poleDisplay, '1'))
        return std::nullopt;
    char type = parameters.flag(profile.poleType);
    // Without the eight-digit display every type but the 30-byte one is the two-line display.
    if (!profile.digitPole)
        type = type == '0' ? '0' : '1';
    // Bites only on a tile with the eight-digit display, since the step above has already folded
    // the other types into '0' or '1'.
    if (type != '0' && type != '1' && type != '2')
        return std::nullopt;
    return type;
}

PoleShowing poleShowing(char type, PoleFigures figures, const SlipLine* current, const PickProfile& profile,
                        const ParameterSource& parameters, bool remote)
{
    if (type == '2')
        return {.digits = true, .bytes = digitBytes(figures, !parameters.is(profile.poleShowsTotal, '0'))};
    if (type == '1')
        return {.bytes = twoLineBytes(figures)};
    if (!profile.stopCheck)
        return {.bytes = textDisplayBytes(figures)};
    // The figures came by value, so the remark set here stays out of the caller's copy.
    if (current && parameters.is(param::poleShowsRemark, '!'))
        figures.remark = current->rem.trimmed();
    return {.digits = remote, .bytes = textDisplayBytes(figures)};
}

std::optional<QByteArray> digitsShowing(const SlipLine* current, Decimal total, const Decimals& decimals,
                                        const ParameterSource& parameters)
{
    if (!(parameters.is(param::weighingTileDigitDisplay1, '1') && parameters.is(param::weighingTileDigitDisplay2, '1')))
        return std::nullopt;
    const char shown = parameters.flag(param::poleShowsTotal);
    // The total is the slip's and shows on a slip without lines too; the price and the quantity are a line's.
    if (shown == '1')
        return digitBytes(fixed(total, 14, decimals.amount).trimmed(), '2');
    if (!current)
        return std::nullopt;
    switch (shown) {
    case '0': return digitBytes(fixed(current->saleprice, 14, decimals.price).trimmed(), '1');
    case '2': {
        // With both places set the digits come from the weight text in the line's remark, not from
        // its quantity.
        const bool inCatties =
            parameters.is(param::scaleReadsCatties, '1') && parameters.is(param::scaleAnswersInText, '1');
        return digitBytes(
            inCatties ? weightDigits(current->rem) : fixed(current->tradeqty, 13, decimals.quantity).trimmed(), '2');
    }
    default: return std::nullopt;
    }
}

} // namespace zf::touch
