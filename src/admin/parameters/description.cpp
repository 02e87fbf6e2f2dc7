/*
 * Turns parameters, globals and table fields into the controls of a window description. Each
 * builder fills in kind, name, place and captions through control(), and the modifiers then return
 * altered copies, so calls can be chained. Description::controls() flattens the finished
 * description for a Draft, which finds its values by control name.
 */
#include "admin/parameters/description.h"

namespace zf::editor {
namespace {

using Kind = Control::Kind;

Control control(Kind kind, std::string_view name, Control::Place place, QStringList captions = {})
{
    Control made;
    made.kind = kind;
    made.name = QString::fromUtf8(name.data(), std::ssize(name));
    made.place = std::move(place);
    made.captions = std::move(captions);
    return made;
}

Control control(Kind kind, const Parameter& parameter, QStringList captions = {})
{
    return control(kind, parameter.name, parameter, std::move(captions));
}

// Works on its own copy, so the original control stays unchanged. T is deduced from the member and
// from the value, and the two must agree exactly.
template <class T>
Control with(Control control, T Control::*member, T value)
{
    control.*member = std::move(value);
    return control;
}

} // namespace

Control Control::masked(QString digits) const
{
    return with(*this, &Control::mask, std::move(digits));
}

Control Control::taking(int bytes) const
{
    return with(*this, &Control::width, bytes);
}

// Replaces any earlier rule. As orElse() also goes through here, only the last of the two in a
// chain takes effect.
Control Control::tidied(std::function<QString(const QString&)> rule) const
{
    return with(*this, &Control::tidy, std::move(rule));
}

Control Control::orElse(const QString& fallback) const
{
    return tidied(
        [=](const QString& text) { return text.isEmpty() || text.startsWith("0000000000") ? fallback : text; });
}

Control Control::needing(QString window) const
{
    return with(*this, &Control::needs, std::move(window));
}

Control options(const Switch& parameter, QStringList captions)
{
    return control(Kind::Options, parameter, std::move(captions));
}

Control noYes(const Switch& parameter)
{
    return options(parameter, {"否", "是"});
}

// The reverse of noYes(): here 是 is stored as 0 and 否 as 1, so swapping the two builders inverts a
// setting.
Control yesNo(const Switch& parameter)
{
    return options(parameter, {"是", "否"});
}

// A Draft shows `least` when the stored number is zero.
Control spinner(const Parameter& parameter, int least, int most)
{
    return with(with(control(Kind::Spinner, parameter), &Control::least, least), &Control::most, most);
}

Control check(const Switch& parameter, const QString& caption)
{
    return control(Kind::Check, parameter, {caption});
}

Control box(const Parameter& parameter)
{
    return control(Kind::Box, parameter).taking(parameter.width);
}

Control box(const Parameter& slice, int number)
{
    Control made = box(slice);
    // Slices share their parameter's name, and a Draft keeps one entry for each name. Number 2 of
    // `abc` becomes `abc_2`.
    made.name += u'_' + QString::number(number);
    return made;
}

Control box(const Global& global, int width)
{
    return control(Kind::Box, global.name, global).taking(width);
}

Control box(const TextField& field)
{
    return control(Kind::Box, field.name, field).taking(field.type.width);
}

Control colour(const Global& global, const QString& sample)
{
    return control(Kind::Colour, global.name, global, {sample});
}

Control button(QString name, const QString& caption, PageAction action)
{
    // The place stays empty, so a Draft keeps no value for a button.
    Control made = control(Kind::Button, {}, {}, {caption});
    made.name = std::move(name);
    made.action = std::move(action);
    return made;
}

// The pointers lead into this description and hold only while it lives and its vectors are
// unchanged. Notes and buttons are included.
std::vector<const Control*> Description::controls() const
{
    std::vector<const Control*> all;
    for (const Page& page : pages) {
        for (const Group& group : page.bands | std::views::join) {
            for (const Row& row : group.rows) {
                for (const Control& control : row.controls)
                    all.push_back(&control);
            }
        }
    }
    return all;
}

} // namespace zf::editor
