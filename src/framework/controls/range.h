#pragma once

#include "framework/controls/button.h"
#include "framework/controls/input.h"

namespace zf {

/// From and to, as `xbeginno` and `xendno`. A right-click on the second, or on a label, makes it the same as the first.
class Range : public Compound {
public:
    Range(Window& window, const QString& name, const QString& caption, FieldType type, const QString& toCaption = "至");
    Range(Window& window, const QString& name, const QString& caption, const Lookup& lookup);

    /// From the smallest to the largest value of the field on file.
    Range& startingWithAllOf(const Field& field);
    Range& startingWith(const Value& first, const Value& last);
    /// A right-click on either field takes the code from this query window.
    Range& withQuery(const QString& finder);
    /// On both fields.
    Range& tip(const QString& text);

    /// Both ends included.
    Sql covers(const Field& field) const { return between(field, from.value(), to.value()); }
    bool covers(const Value& value) const { return from.value() <= value && value <= to.value(); }

    Input& from;
    Input& to;
};

} // namespace zf
