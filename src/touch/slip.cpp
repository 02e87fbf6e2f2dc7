/*
 * Finds lines of the slip in memory by key or by the current index. The pointers it gives lead
 * into `lines`, so adding or removing lines can leave them dangling.
 */
#include "touch/slip.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace zf::touch {

SlipLine* Slip::line(int pkno)
{
    const int index = indexOf(pkno);
    return index < 0 ? nullptr : &lines[index];
}

const SlipLine* Slip::currentLine() const
{
    return current >= 0 && current < std::ssize(lines) ? &lines[current] : nullptr;
}

SlipLine* Slip::currentLine()
{
    return const_cast<SlipLine*>(std::as_const(*this).currentLine());
}

int Slip::indexOf(int pkno) const
{
    const auto found = std::ranges::find(lines, pkno, &SlipLine::pkno);
    return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
}

Decimal Slip::nextLineNo() const
{
    Decimal highest;
    for (const SlipLine& line : lines)
        highest = std::max<Decimal>(highest, line.line_no);
    // The fraction is kept: after 2.5 comes 3.5, not 3.
    return highest + 1;
}

} // namespace zf::touch
