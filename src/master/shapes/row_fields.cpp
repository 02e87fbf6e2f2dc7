#include "master/shapes/row_fields.h"

namespace zf {

Piece withCalendarButton(Input& date)
{
    Window& window = date.window();
    const auto choose = [&] {
        if (const auto day = window.open("appcalendar", {.argument = date.date()}).as<QDate>())
            date.setValue(*day);
    };
    return Row{date, window.button(date.name() + "_calendar", "", choose).icon("calendar").tip("萬年曆").whileEditing(),
               Stretch{}};
}

} // namespace zf
