/*
 * Turns the text of expressions, masks and templates into trees of Term; nothing is evaluated
 * here. The Parser splits a text into tokens once, then descends through the levels of binding,
 * its methods sharing one position in the tokens. Template::parse cuts a text at its braces and
 * hands each value to parseExpression and what follows a bar to parseMask. Text that does not
 * parse ends in a LayoutFault that carries the source, by which its place in the file can be
 * found.
 */
#include "report/layout/expression.h"

#include <QRegularExpression>

#include <map>

namespace zf::report {
namespace {

using Op = Term::Op;

// The fewest and the most arguments a function takes, both included. named() checks them before it
// makes the term.
struct Function {
    Op op;
    size_t fewest;
    size_t most;
};

// The names are in lower case because the parser lowers a name before it looks here.
const std::map<QString, Function> functions{
    {"if", {Op::If, 2, 3}},           {"choose", {Op::Choose, 2, 99}},    {"empty", {Op::Empty, 1, 1}},
    {"round", {Op::Round, 1, 2}},     {"int", {Op::Int, 1, 1}},           {"abs", {Op::Abs, 1, 1}},
    {"min", {Op::Min, 2, 2}},         {"max", {Op::Max, 2, 2}},           {"val", {Op::Val, 1, 1}},
    {"str", {Op::Str, 1, 2}},         {"trim", {Op::Trim, 1, 1}},         {"left", {Op::Left, 2, 2}},
    {"mid", {Op::Mid, 3, 3}},         {"contains", {Op::Contains, 2, 2}}, {"join", {Op::Join, 2, 99}},
    {"year", {Op::Year, 1, 1}},       {"month", {Op::Month, 1, 1}},       {"day", {Op::Day, 1, 1}},
    {"roc", {Op::Roc, 1, 1}},         {"first", {Op::First, 1, 1}},       {"last", {Op::Last, 1, 1}},
    {"sum", {Op::Sum, 1, 1}},         {"sumonce", {Op::SumOnce, 2, 2}},   {"count", {Op::Count, 0, 1}},
    {"total", {Op::Total, 1, 1}},     {"pagesum", {Op::PageSum, 1, 1}},   {"countonce", {Op::CountOnce, 1, 1}},
    {"running", {Op::Running, 1, 2}},
};

/// From the weakest binding to the strongest.
const std::vector<std::map<QString, Op>> binaryLevels{
    {{"or", Op::Or}},
    {{"and", Op::And}},
    {{"=", Op::Equal},
     {"==", Op::Equal},
     {"!=", Op::Unequal},
     {"<>", Op::Unequal},
     {"<", Op::Less},
     {"<=", Op::LessOrEqual},
     {">", Op::Greater},
     {">=", Op::GreaterOrEqual}},
    {{"+", Op::Add}, {"-", Op::Subtract}},
    {{"*", Op::Multiply}, {"/", Op::Divide}},
};
// The index of the comparisons in binaryLevels, to be changed along with it if a level is added
// before them. A "not" is read at this level: "not a = b" is not (a = b), while "not a and b" is
// (not a) and b.
constexpr size_t comparisonLevel = 2;

Expression make(Term term)
{
    return std::make_shared<const Term>(std::move(term));
}

bool isName(const QString& token)
{
    return !token.isEmpty() && (token[0].isLetter() || token[0] == u'_');
}

class Parser {
public:
    explicit Parser(const QString& source) : source_(source)
    {
        // The order of the alternatives matters: operators of two characters must come before the
        // single character at the end. That last one also picks up characters that fit nothing
        // else, so that they reach the parser instead of vanishing. Quoted text keeps its quotes,
        // by which 'and' differs from the operator.
        static const QRegularExpression token(R"('[^']*'|"[^"]*"|\d+(?:\.\d+)?|[\p{L}_][\p{L}\d_]*|[<>!=]=|<>|\S)");
        for (const QRegularExpressionMatch& match : token.globalMatch(source))
            tokens_ << match.captured();
    }

    Expression whole()
    {
        Expression result = binary(0);
        // Tokens left over, as in "1 2", mean that the text is more than one expression.
        if (at_ < tokens_.size())
            fail();
        return result;
    }

private:
    [[noreturn]] void fail(const QString& reason = "運算式有誤") const { throw LayoutFault(reason, source_); }

    // Past the end this is empty, which matches no operator, so callers need not test for the end.
    // Lower case lets AND or If be written in any case.
    QString peek() const { return tokens_.value(at_).toLower(); }

    bool take(const QString& token)
    {
        const bool found = peek() == token;
        at_ += found;
        return found;
    }

    void expect(const QString& token)
    {
        if (!take(token))
            fail();
    }

    Expression binary(size_t level)
    {
        if (level == binaryLevels.size())
            return primary();
        if (level == comparisonLevel && take("not"))
            return make({.op = Op::Not, .operands = {binary(level)}});

        Expression left = binary(level + 1);
        // The loop groups from the left: 10 - 4 - 3 is (10 - 4) - 3. The right operand is read one
        // level deeper, so that it does not swallow the next operator of this level.
        for (const auto& operators = binaryLevels[level]; operators.contains(peek());) {
            const Op op = operators.at(peek());
            ++at_;
            left = make({.op = op, .operands = {left, binary(level + 1)}});
        }
        return left;
    }

    Expression primary()
    {
        const QString token = tokens_.value(at_++);
        // The sign binds more strongly than the operators between two operands: -2 * 3 is (-2) *
        // 3.
        if (token == "-")
            return make({.op = Op::Negate, .operands = {primary()}});
        if (token == "(") {
            Expression inner = binary(0);
            expect(")");
            return inner;
        }
        // The size rules out a lone quote, which is the token that an unclosed text leaves. There
        // is no escape for a quote; a text that contains one kind has to stand in the other.
        if (token.size() >= 2 && (token[0] == u'\'' || token[0] == u'"'))
            return make({.constant = token.sliced(1, token.size() - 2)});
        if (isName(token))
            return named(token.toLower());
        const auto number = Decimal::parse(token);
        if (!number)
            fail();
        return make({.constant = *number});
    }

    // The arguments are read before it is known what the name stands for. A dot after them makes
    // it a field of a related table, with one key at most, as in "customer(id).name". Without
    // brackets or a dot it is a plain name, even when a function is called the same.
    Expression named(const QString& name)
    {
        if (name == "true" || name == "false")
            return make({.constant = name == "true"});
        const bool called = take("(");
        std::vector<Expression> operands = called ? arguments() : std::vector<Expression>();
        if (take(".")) {
            const QString field = tokens_.value(at_++).toLower();
            if (!isName(field) || operands.size() > 1)
                fail();
            return make({.op = Op::Related, .name = field, .table = name, .operands = operands});
        }
        if (!called)
            return make({.op = Op::Name, .name = name});

        const auto function = functions.find(name);
        if (function == functions.end())
            fail("沒有函數 " + name);
        if (operands.size() < function->second.fewest || operands.size() > function->second.most)
            fail(name + " 的參數個數不對");
        return make({.op = function->second.op, .operands = operands});
    }

    // Expects the opening bracket to be taken already, and takes the closing one. When the text
    // ends after an argument, the missing comma fails and so ends the loop.
    std::vector<Expression> arguments()
    {
        std::vector<Expression> list;
        while (!take(")")) {
            if (!list.empty())
                expect(",");
            list.push_back(binary(0));
        }
        return list;
    }

    QString source_;
    QStringList tokens_;
    qsizetype at_ = 0;
};

/// The first `wanted` that is not in quotes.
qsizetype findUnquoted(QStringView text, QChar wanted, qsizetype from)
{
    // The count of quotes starts afresh, so the search must begin outside quoted text.
    bool quoted = false;
    for (qsizetype at = from; at < text.size(); ++at) {
        quoted ^= text[at] == u'\'';
        if (!quoted && text[at] == wanted)
            return at;
    }
    return -1;
}

} // namespace

Expression parseExpression(const QString& source)
{
    return Parser(source).whole();
}

Expression parseMask(const QString& source)
{
    static const QRegularExpression picture(R"(^9[9,]*(\.9+)?$)");
    static const std::map<QString, QString> firmsMasks{
        {"qty", "cqtydec"}, {"price", "cpridec"}, {"amount", "camodec"}, {"discount", "_discountdec"}};

    const QString mask = source.trimmed();
    // Pictures are tested first, because 9 alone is a picture here and not the number nine. A 2
    // does not fit and goes on as an expression, which gives a number of decimals.
    if (picture.match(mask).hasMatch())
        return make({.constant = mask});
    return parseExpression(firmsMasks.contains(mask) ? firmsMasks.at(mask) : mask);
}

Template Template::parse(const QString& source)
{
    Template result{source};
    for (qsizetype at = 0; at < source.size();) {
        const qsizetype open = source.indexOf(u'{', at);
        // Text before the next brace becomes a literal, or all the rest when indexOf finds no
        // brace and gives -1. "合計 {sum(amount)|amount} 元" makes three pieces. An empty source
        // makes none, which is how a missing title is told.
        if (open != at) {
            result.pieces.push_back({source.mid(at, open < 0 ? -1 : open - at)});
            at += result.pieces.back().literal.size();
            continue;
        }
        // The search starts at the brace, so an apostrophe in the text before it does not count. A
        // closing brace in single quotes is passed over: {'}'} is a value of one brace.
        const qsizetype close = findUnquoted(source, u'}', open);
        if (close < 0)
            throw LayoutFault("缺少 }", source);
        const QString inside = source.sliced(open + 1, close - open - 1);
        const qsizetype bar = findUnquoted(inside, u'|', 0);
        result.pieces.push_back({.value = parseExpression(bar < 0 ? inside : inside.first(bar)),
                                 .mask = bar < 0 ? nullptr : parseMask(inside.sliced(bar + 1))});
        at = close + 1;
    }
    return result;
}

} // namespace zf::report
