/*
 * Builds a pair of fields for the two ends of a range and fills them from the file, from given
 * values or from a query window. With a lookup, both ends are code fields, and a setting decides
 * whether a partial code passes.
 */
#include "framework/controls/range.h"

#include "framework/window.h"

namespace zf {

Range::Range(Window& window, const QString& name, const QString& caption, FieldType type, const QString& toCaption)
    : Compound(window, name), from(window.adopt(makeLine(window, "xbeginno", {}, type, this))),
      to(window.adopt(makeLine(window, "xendno", {}, type, this)))
{
    const auto copy = [this] { to.setValue(from.value()); };
    Label& fromLabel = window.add<Label>("slabel1", caption, this).onRightClick(copy);
    Label& toLabel = window.add<Label>("slabel2", toCaption, this).onRightClick(copy);
    Piece both = Row{from, toLabel, to.onRightClick(copy)};
    both.caption = fromLabel.widget();
    holding(both);
}

Range::Range(Window& window, const QString& name, const QString& caption, const Lookup& lookup)
    : Range(window, name, caption, lookup.key.type)
{
    for (Input* end : {&from, &to}) {
        end->lookUp(lookup);
        if (!settings().on(param::checkCodesByQuery))
            continue;
        // With this parameter the beginning of a code will do.
        end->onUnknownCode([end, key = lookup.key] {
            // Runs only for a code that is not on file: typing A0 passes when A01 exists, and a
            // text that begins no code is refused with the message.
            const bool begins = db().exists(Table{key.table}, startsWith(key, end->text()));
            if (!begins)
                sayCodeIsUnknown();
            return begins;
        });
    }
}

Range& Range::startingWithAllOf(const Field& field)
{
    return startingWith(db().smallest(field), db().largest(field));
}

Range& Range::startingWith(const Value& first, const Value& last)
{
    from.setValue(first);
    to.setValue(last);
    return *this;
}

Range& Range::tip(const QString& text)
{
    from.tip(text);
    to.tip(text);
    return *this;
}

Range& Range::withQuery(const QString& finder)
{
    for (Input* end : {&from, &to}) {
        // On the second field this takes the place of the copying set in the constructor; the
        // labels keep theirs. A query without a result leaves the field as it was.
        end->onRightClick([=, this] {
            if (const Outcome found = window().open(finder))
                end->setValue(found.key);
        });
    }
    return *this;
}

} // namespace zf
