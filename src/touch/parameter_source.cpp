/*
 * Turns the text at a parameter's place into a flag or a number, and reads that text from the
 * installation's settings.
 */
#include "touch/parameter_source.h"

#include "services/settings/settings.h"

namespace zf::touch {

char ParameterSource::flag(const Parameter& parameter) const
{
    const QString text = read(parameter.string, parameter.position, 1);
    // A character outside Latin-1 comes out as the null character, not as a blank.
    return text.isEmpty() ? ' ' : text.at(0).toLatin1();
}

int ParameterSource::number(const Parameter& parameter) const
{
    return static_cast<int>(
        Decimal::leading(read(parameter.string, parameter.position, parameter.width).trimmed()).toInteger());
}

QString InstallationParameters::read(char string, int position, int width) const
{
    return settings().read(string, position, width);
}

} // namespace zf::touch
