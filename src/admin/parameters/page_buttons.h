#pragma once

#include "admin/parameters/description.h"

/// What the buttons on the parameter pages do.
namespace zf::editor {

/// Always starts from the stored colour, and goes back to it when cancelled.
void chooseWindowColour(Window& window, Draft& draft);
/// Takes effect at once, and is stored with whatever is stored next.
void chooseLineColour(Window& window, Draft& draft);
void pickDefaultColours(Window& window, Draft& draft);
/// Opens the layout that the box names now, saved or not.
void designReceiptLayout(Draft& draft, const Parameter& layout);
/// The print dialog, from the printer that the box names now; printing to a file there gives the file.
void chooseTillPrinter(Window& window, Draft& draft);
/// With the stored account, not that on the page.
void showMessageBalance(Window& window, Draft& draft);

} // namespace zf::editor
