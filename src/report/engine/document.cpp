/*
 * Keeps the looks that marks refer to by number, cuts out ranges of pages and sorts the marks of a
 * page into lines.
 */
#include "report/engine/document.h"

namespace zf::report {

Align Document::alignOf(const Mark& mark) const
{
    const Align align = lookOf(mark).align;
    return align != Align::ByKind ? align : mark.isNumber ? Align::Right : Align::Left;
}

int Document::add(const Look& look)
{
    // Looks are only appended, so numbers already given to marks stay valid.
    const auto place = std::ranges::find(looks, look) - looks.begin();
    if (place == std::ssize(looks))
        looks.push_back(look);
    return static_cast<int>(place);
}

Document Document::excerpt(int first, int last) const
{
    // All looks go along, because the copied marks keep their numbers. Of 5 pages, 0 to 99 gives
    // all five and 4 to 2 gives none.
    Document part{title, printer, looks, {}, pictures};
    for (int number = std::max(first, 1); number <= std::min(last, pageCount()); ++number)
        part.pages.push_back(pages[number - 1]);
    return part;
}

std::vector<std::vector<const Mark*>> linesOf(const Page& page, Blanks blanks)
{
    // Items placed by hand are seldom exactly level.
    constexpr double level = 1.5;

    std::vector<const Mark*> marks;
    for (const Mark& mark : page.marks) {
        if (blanks == Blanks::Kept || (!mark.text.isEmpty() && mark.content != Content::Picture))
            marks.push_back(&mark);
    }
    std::ranges::stable_sort(marks, {}, [](const Mark* mark) { return mark->box.top(); });

    std::vector<std::vector<const Mark*>> lines;
    for (const Mark* mark : marks) {
        // Measured from the line's first mark, so that small steps cannot add up: tops at 10, 11
        // and 11.6 make two lines.
        if (lines.empty() || mark->box.top() - lines.back().front()->box.top() > level)
            lines.emplace_back();
        lines.back().push_back(mark);
    }
    for (auto& line : lines)
        std::ranges::stable_sort(line, {}, [](const Mark* mark) { return mark->box.left(); });
    return lines;
}

} // namespace zf::report
