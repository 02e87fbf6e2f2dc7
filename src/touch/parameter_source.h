#pragma once

#include "core/decimal.h"
#include "services/settings/parameters.h"

#include <QString>

namespace zf::touch {

/// Where the tiles read their parameter positions. Several of them lie inside fields that this product uses for other
/// settings, so they are read by place, never through the product's declarations of those places.
class ParameterSource {
public:
    virtual ~ParameterSource() = default;
    /// `width` Big5 bytes of the parameter string `string` ('1' is `_xsysmark`) from `position` on; fewer past its end.
    virtual QString read(char string, int position, int width) const = 0;

    /// The character at the place, a blank when there is none.
    char flag(const Parameter& parameter) const;
    bool is(const Parameter& parameter, char value) const { return flag(parameter) == value; }
    /// The number that the places hold, 0 when they hold none.
    int number(const Parameter& parameter) const;
};

/// The installation's own settings.
class InstallationParameters : public ParameterSource {
public:
    QString read(char string, int position, int width) const override;
};

/// A place of a parameter string that this product gives no name of its own, because a setting of its own lies there.
constexpr Parameter place(char string, int position, int width = 1)
{
    return {"", string, position, width, Parameter::Kind::Switch, {}};
}

} // namespace zf::touch
