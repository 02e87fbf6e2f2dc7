#pragma once

#include "data/record.h"

namespace zf {

inline constexpr int coloursPerPickerRow = 10;

/// Empty when the colour is not on file.
QString colourName(const QString& code);

/// Ends the transaction that saves the colours: numbers the new ones and lays the picker's table out anew. It works on
/// what is stored, so two workstations never give the same number.
void finishSavingColours();

} // namespace zf
