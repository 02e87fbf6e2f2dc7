#pragma once

#include "data/table.h"

// ZF_TABLE(stock, (stno, text(10)) (stname, text(20))) makes the namespace `stock` with the constants `stock::table`,
// `stock::stno` and `stock::stname`. A name that is a C++ keyword is written with an underscore behind it.
#define ZF_TABLE(name, fields)                                                                                         \
    namespace name {                                                                                                   \
    inline constexpr std::string_view tableName = #name;                                                               \
    ZF_END_SEQUENCE(ZF_CONSTANT_A fields)                                                                              \
    inline constexpr Field allFields[] = {ZF_END_SEQUENCE(ZF_ENTRY_A fields)};                                         \
    inline constexpr Table table{tableName, allFields};                                                                \
    }

namespace zf {

constexpr std::string_view storedName(std::string_view identifier)
{
    return identifier.substr(0, identifier.size() - identifier.ends_with('_'));
}

} // namespace zf

// clang-format off

// Two macros that name each other walk along (a)(b)(c); the name left over at the end is pasted into nothing.
#define ZF_CONSTANT(name, kind) inline constexpr FieldOf name{storedName(#name), type::kind, tableName};
#define ZF_CONSTANT_A(name, kind) ZF_CONSTANT(name, kind) ZF_CONSTANT_B
#define ZF_CONSTANT_B(name, kind) ZF_CONSTANT(name, kind) ZF_CONSTANT_A
#define ZF_CONSTANT_A_END
#define ZF_CONSTANT_B_END
#define ZF_ENTRY_A(name, kind) name, ZF_ENTRY_B
#define ZF_ENTRY_B(name, kind) name, ZF_ENTRY_A
#define ZF_ENTRY_A_END
#define ZF_ENTRY_B_END
#define ZF_END_SEQUENCE(...) ZF_PASTE_END(__VA_ARGS__)
#define ZF_PASTE_END(...) __VA_ARGS__##_END

// Numbered series: ZF_1_TO_3(amt, date) is (amt1, date) (amt2, date) (amt3, date).
#define ZF_2_TO_3(n, t) (n##2, t) (n##3, t)
#define ZF_2_TO_4(n, t) ZF_2_TO_3(n, t) (n##4, t)
#define ZF_2_TO_5(n, t) ZF_2_TO_4(n, t) (n##5, t)
#define ZF_2_TO_8(n, t) ZF_2_TO_5(n, t) (n##6, t) (n##7, t) (n##8, t)
#define ZF_2_TO_9(n, t) ZF_2_TO_8(n, t) (n##9, t)
#define ZF_2_TO_10(n, t) ZF_2_TO_9(n, t) (n##10, t)
#define ZF_1_TO_3(n, t) (n##1, t) ZF_2_TO_3(n, t)
#define ZF_1_TO_4(n, t) (n##1, t) ZF_2_TO_4(n, t)
#define ZF_1_TO_5(n, t) (n##1, t) ZF_2_TO_5(n, t)
#define ZF_1_TO_8(n, t) (n##1, t) ZF_2_TO_8(n, t)
#define ZF_1_TO_9(n, t) (n##1, t) ZF_2_TO_9(n, t)
#define ZF_0_TO_9(n, t) (n##0, t) ZF_1_TO_9(n, t)
#define ZF_1_TO_14(n, t) ZF_1_TO_9(n, t) (n##10, t) ZF_1_TO_4(n##1, t)
#define ZF_1_TO_15(n, t) ZF_1_TO_14(n, t) (n##15, t)
#define ZF_1_TO_20(n, t) ZF_1_TO_9(n, t) ZF_0_TO_9(n##1, t) (n##20, t)

// A number table keeps the last date-based number of each period.
#define ZF_NUMBER_TABLE(name) ZF_TABLE(name, (seqno, text(10)))
// clang-format on
