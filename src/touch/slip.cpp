#include "touch/slip.h"

#include <algorithm>

namespace zf::touch {

SlipLine* Slip::line(int pkno)
{
    const int index = indexOf(pkno);
    return index < 0 ? nullptr : &lines[index];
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
    return highest + 1;
}

} // namespace zf::touch
