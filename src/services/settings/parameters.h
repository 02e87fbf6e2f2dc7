#pragma once

#include "schema/first_rows.h"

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

    /// The field number `index`, from 0, of a parameter that is a row of equally wide fields.
    constexpr Parameter slice(int index, int sliceWidth) const
    {
        return {name, string, position + index * sliceWidth, sliceWidth, kind, {}};
    }
};

struct Switch : Parameter {};

/// A switch that is only on or off. It is tested against one character, so a blank or any character that no editor
/// writes falls to one side; which side is declared once, with the switch, and every reader asks `Settings::on()`.
struct YesNo : Switch {
    enum class Reading {
        OnIf,  ///< on only at `mark`
        OffIf, ///< off only at `mark`
    };

    Reading reading;
    char mark;

    constexpr bool isOn(char stored) const { return (stored == mark) == (reading == Reading::OnIf); }
    /// What an editor writes for `on`.
    constexpr char written(bool on) const
    {
        const char other = mark == '0' ? '1' : '0';
        return on == (reading == Reading::OnIf) ? mark : other;
    }
};

namespace param {

#define ZF_SWITCH(name, string, position, first)                                                                       \
    inline constexpr Switch name{{#name, string, position, 1, Parameter::Kind::Switch, first}};
#define ZF_FIELD(kind, name, string, from, to, first)                                                                  \
    inline constexpr Parameter name{#name, string, from, to - from + 1, Parameter::Kind::kind, first};
#define ZF_YES_NO(name, string, position, first, reading, mark)                                                        \
    inline constexpr YesNo name{{{#name, string, position, 1, Parameter::Kind::Switch, first}}, reading, mark};
#define ZF_ON_IF(name, string, position, first, mark)                                                                  \
    ZF_YES_NO(name, string, position, first, YesNo::Reading::OnIf, mark)
#define ZF_OFF_IF(name, string, position, first, mark)                                                                 \
    ZF_YES_NO(name, string, position, first, YesNo::Reading::OffIf, mark)
#define ZF_SHARED_SWITCH(...) ZF_SWITCH(__VA_ARGS__, "")
#define ZF_SHARED_FIELD(...) ZF_FIELD(__VA_ARGS__, "")
#define ZF_SHARED_ON_IF(name, string, position, mark) ZF_ON_IF(name, string, position, "", mark)
#define ZF_SHARED_OFF_IF(name, string, position, mark) ZF_OFF_IF(name, string, position, "", mark)
#include "services/settings/parameters.inc"
#undef ZF_SWITCH
#undef ZF_FIELD
#undef ZF_YES_NO
#undef ZF_ON_IF
#undef ZF_OFF_IF
#undef ZF_SHARED_SWITCH
#undef ZF_SHARED_FIELD
#undef ZF_SHARED_ON_IF
#undef ZF_SHARED_OFF_IF

} // namespace param

/// Those that own their positions; no two of them overlap.
std::span<const Parameter> allParameters();

/// A field of a master or a document that the firm switches on and names itself.
struct UserField {
    YesNo shown;
    Parameter caption;
};
using UserFields = std::array<UserField, 5>;

/// A size code and what is printed for it.
struct SizePair {
    Parameter code;
    Parameter printed;
};

struct ReceiptPrinterParameters {
    Parameter name;
    Parameter copies;
    Parameter layout;
};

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

/// The goods' user fields 6 to 15.
inline constexpr auto extraGoodsUserFields = [] {
    std::array<UserField, 10> fields{};
    for (int i = 0; i < 10; ++i)
        fields[i] = {YesNo{{extraGoodsFieldsShown.slice(i, 1)}, YesNo::Reading::OnIf, '1'},
                     extraGoodsFieldCaptions.slice(i, 8)};
    return fields;
}();

inline constexpr auto sizePairs = [] {
    std::array<SizePair, 14> pairs{};
    for (int i = 0; i < 8; ++i)
        pairs[i] = {sizeCodes1.slice(i, 3), printedSizes1.slice(i, 3)};
    for (int i = 0; i < 6; ++i)
        pairs[8 + i] = {sizeCodes2.slice(i, 3), printedSizes2.slice(i, 3)};
    return pairs;
}();

inline constexpr std::array dealerPriceCaptions{dealerPriceCaption1, dealerPriceCaption2, dealerPriceCaption3,
                                                dealerPriceCaption4, dealerPriceCaption5};

inline constexpr std::array<ReceiptPrinterParameters, 4> receiptPrinters{{
    {receiptPrinterName1, receiptCopies1, receiptLayout1},
    {receiptPrinterName2, receiptCopies2, receiptLayout2},
    {receiptPrinterName3, receiptCopies3, receiptLayout3},
    {receiptPrinterName4, receiptCopies4, receiptLayout4},
}};

} // namespace param

/// A setting of its own in the settings file.
struct Global {
    std::string_view name;
    bool secret = false;
    /// Only the login reads it and only its own editors write it: neither programs nor the service console reach it.
    bool guarded = false;
};

namespace setting {

#define ZF_GLOBAL(name, stored) inline constexpr Global name{stored};
#define ZF_SECRET_GLOBAL(name, stored) inline constexpr Global name{stored, true};
#define ZF_GUARDED_GLOBAL(name, stored) inline constexpr Global name{stored, false, true};
#include "services/settings/globals.inc"
#undef ZF_GLOBAL
#undef ZF_SECRET_GLOBAL
#undef ZF_GUARDED_GLOBAL

} // namespace setting

std::span<const Global> allGlobals();

} // namespace zf
