/*
 * Sets up the fields that each firm may name and show for itself. A field that is switched off
 * still gets its control, which is then hidden.
 */
#include "master/user_fields.h"

#include "core/big5.h"
#include "master/shapes/row_fields.h"
#include "schema/master_tables.h"

namespace zf {

Input& asUserField(Input& field, const UserField& parameters)
{
    if (const QString caption = settings().text(parameters.caption); !isBlank(caption))
        field.setCaption(caption);
    return field.visible(settings().on(parameters.shown));
}

Pieces userFieldInputs(Window& window, Cursor& row, const UserFields& parameters)
{
    const RowFields field(window, row);
    Pieces inputs;
    for (int index = 0; index < std::ssize(parameters); ++index) {
        // Index 0 gives "自定(C1)" on udcname1, index 4 "自定(C5)" on udcname5. The caption holds
        // unless asUserField() finds one in the settings.
        Input& input = field(QString("自定(C%1)").arg(index + 1), ctm::udcname1.plus(index));
        inputs.emplace_back(asUserField(input.width(10), parameters[index]));
    }
    return inputs;
}

} // namespace zf
