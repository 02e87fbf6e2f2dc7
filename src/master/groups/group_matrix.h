#pragma once

#include "data/record.h"

namespace zf {

class Window;

/// Opens `addsizecolor`, and gives the group a line for each ticked colour and size that it lacks.
void addLinesByMatrix(Window& opener, const Record& group, Records& lines);

} // namespace zf
