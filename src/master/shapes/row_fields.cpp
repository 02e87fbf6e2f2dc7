/*
 * Puts a calendar button beside a date field; closing the calendar without choosing a day leaves
 * the date alone.
 */
#include "master/shapes/row_fields.h"

#include "framework/accessories/accessories.h"

namespace zf {

Piece withCalendarButton(Input& date)
{
    Window& window = date.window();
    const auto choose = [&] {
        if (const auto day = askDate(window, date.date()))
            date.setValue(*day);
    };
    return Row{date, window.button(date.name() + "_calendar", "", choose).icon("calendar").tip("萬年曆").whileEditing(),
               Stretch{}};
}

} // namespace zf
