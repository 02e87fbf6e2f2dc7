#pragma once

#include <array>
#include <span>
#include <string_view>

namespace zf {

/// A setting at a fixed place of one of the twenty parameter strings.
struct Parameter {
    enum class Kind {
        Switch, ///< One character. A blank is not '0', so readers get the character itself.
        Text,
        Number, ///< Written as text.
        Secret, ///< Its place stays blank; the text is kept encrypted.
    };

    std::string_view name;
    /// What follows "_xsysmark" in the string's name; '1' is `_xsysmark` itself.
    char string;
    /// In Big5 bytes, from 1.
    int position;
    int width;
    Kind kind;
    /// In a new installation.
    std::string_view first;
};

struct Switch : Parameter {};

namespace param {

#define ZF_SWITCH(name, string, position, first)                                                                       \
    inline constexpr Switch name{{#name, string, position, 1, Parameter::Kind::Switch, first}};
#define ZF_FIELD(kind, name, string, from, to, first)                                                                  \
    inline constexpr Parameter name{#name, string, from, to - from + 1, Parameter::Kind::kind, first};
#include "services/settings/parameters.inc"
#undef ZF_SWITCH
#undef ZF_FIELD

} // namespace param

std::span<const Parameter> allParameters();

/// A field of a master or a document that the firm switches on and names itself.
struct UserField {
    Switch shown;
    Parameter caption;
};
using UserFields = std::array<UserField, 5>;

namespace param {

#define ZF_USER_FIELD(owner, n) (UserField{owner##UserFieldShown##n, owner##UserFieldCaption##n})
#define ZF_USER_FIELDS(owner)                                                                                          \
    inline constexpr UserFields owner##UserFields{ZF_USER_FIELD(owner, 1), ZF_USER_FIELD(owner, 2),                    \
                                                  ZF_USER_FIELD(owner, 3), ZF_USER_FIELD(owner, 4),                    \
                                                  ZF_USER_FIELD(owner, 5)};
ZF_USER_FIELDS(customer)
ZF_USER_FIELDS(supplier)
ZF_USER_FIELDS(goods)
ZF_USER_FIELDS(slip)
#undef ZF_USER_FIELDS
#undef ZF_USER_FIELD

} // namespace param

/// A setting of its own in the settings file.
struct Global {
    std::string_view name;
    bool secret = false;
};

namespace setting {

#define ZF_GLOBAL(name, stored) inline constexpr Global name{stored};
#define ZF_SECRET_GLOBAL(name, stored) inline constexpr Global name{stored, true};
#include "services/settings/globals.inc"
#undef ZF_GLOBAL
#undef ZF_SECRET_GLOBAL

} // namespace setting

std::span<const Global> allGlobals();

} // namespace zf
