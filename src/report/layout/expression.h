#pragma once

#include "core/error.h"
#include "core/value.h"

#include <memory>
#include <vector>

namespace zf::report {

/// Something wrong in a layout. `culprit` is the text at fault, by which its line is found.
class LayoutFault : public Error {
public:
    LayoutFault(const QString& reason, QString culprit) : Error(reason + ": " + culprit), culprit(std::move(culprit)) {}

    QString culprit;
};

struct Term;
/// Null when the layout gives none.
using Expression = std::shared_ptr<const Term>;

struct Term {
    // clang-format off
    enum class Op {
        Constant, Name, Related,
        Negate, Add, Subtract, Multiply, Divide,
        Equal, Unequal, Less, LessOrEqual, Greater, GreaterOrEqual, Not, And, Or,
        If, Choose, Empty, Round, Int, Abs, Min, Max, Val, Str, Trim, Left, Mid, Contains, Join, Year, Month, Day, Roc,
        First, Last, Sum, SumOnce, Count, CountOnce, Total, PageSum, Running,
    };
    // clang-format on

    Op op = Op::Constant;
    Value constant;
    /// In lower case.
    QString name;
    /// Of a Related field, whose one operand, if any, is the key.
    QString table;
    std::vector<Expression> operands;
};

/// Throws LayoutFault.
Expression parseExpression(const QString& source);

/// A picture such as "9,999.99", one of the firm's masks by its name, or an expression that gives a picture or a number
/// of decimals.
Expression parseMask(const QString& source);

/// A text with values in braces: "合計 {sum(amount)|amount} 元".
struct Template {
    struct Piece {
        QString literal;
        Expression value;
        Expression mask;
    };

    /// As it was written, for the designer.
    QString source;
    std::vector<Piece> pieces;

    static Template parse(const QString& source);
    static Template of(Expression value, const QString& source) { return {source, {{.value = std::move(value)}}}; }

    /// Null unless the text is one value and nothing else; such a text keeps its kind.
    Expression soleValue() const { return pieces.size() == 1 ? pieces.front().value : nullptr; }
};

} // namespace zf::report
