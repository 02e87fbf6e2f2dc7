#pragma once

#include "data/record.h"
#include "report/layout/layout.h"

#include <QHash>
#include <QSet>

namespace zf::report {

/// By name, in any case.
using Variables = std::map<QString, Value>;

/// What a layout runs over.
struct Source {
    Records rows;
    Variables variables;
    Record master;
    DateStyle dateStyle = DateStyle::YearFirstDotted;
    /// The row of a table with that key; an empty row when there is none.
    std::function<Record(const Field& key, const Value& value)> lookUp;
};

struct RowRange {
    int begin = 0;
    int end = 0;

    friend bool operator==(const RowRange&, const RowRange&) = default;
};

/// Where in the report something is evaluated.
struct Position {
    int row = 0;
    /// The rows that sum() adds up here.
    RowRange scope;
    RowRange pageRows;
    int page = 0;
    /// 0 while the pages are still being counted.
    int pages = 0;
};

/// A value as it is printed.
struct Shown {
    QString text;
    bool isNumber = false;
};

/// Gives a layout's expressions their values. Source and definitions must outlive it.
class Evaluator {
public:
    explicit Evaluator(const Source& source, const std::map<QString, Template>& definitions = noDefinitions);

    Value value(const Expression& expression, const Position& at) { return value(*expression, at); }
    /// True also when there is no condition.
    bool holds(const Expression& condition, const Position& at)
    {
        return !condition || !value(condition, at).isEmpty();
    }
    bool differsFromRow(int other, const Expression& key, const Position& at);

    Shown show(const Template& text, const Position& at, const Expression& mask = {}, bool blankZero = false);

    const QSet<QString>& unsetNames() const { return unsetNames_; }

private:
    using Getter = std::function<Value(const Position&)>;
    static inline const std::map<QString, Template> noDefinitions;

    Value value(const Term& term, const Position& at);
    Value call(const Term& term, const Position& at);
    Value aggregate(const Term& term, const Position& at);
    Value related(const Term& term, const Position& at);
    Value named(const QString& name, const Position& at);
    Getter bind(const QString& name);
    Getter bindDefinition(const QString& name, const Template& definition);
    QString format(const Value& value, const Expression& mask, const Position& at);

    Position atRow(int row) const { return {row, {0, source_.rows.size()}}; }
    const std::vector<Decimal>& runningSums(const Term& term);
    Decimal overDistinct(const Term& term, RowRange rows);

    const Source& source_;
    const std::map<QString, Template>& definitions_;
    Variables variables_;
    /// What is read when there are no rows.
    Record blankRow_;
    std::unordered_map<QString, Getter> getters_;
    std::unordered_map<const Term*, std::vector<Decimal>> runningSums_;
    std::unordered_map<const Term*, std::pair<RowRange, Decimal>> lastDistinct_;
    QSet<QString> beingDefined_;
    QSet<QString> unsetNames_;
};

} // namespace zf::report
