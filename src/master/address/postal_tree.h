#pragma once

#include "data/record.h"

namespace zf {

// The table `addr` holds cities, their districts and the districts' roads; each place names its parent's serial.

/// In the order of their serials. The cities have a blank parent.
Records placesUnder(const QString& parent);

/// Corrects the name, postal code and note of the places whose serial is on file, and adds the others under `parent`.
/// One transaction.
void savePlaces(const Records& places, const QString& parent);

/// Whether the rows of a file can be converted, or imported.
bool isPostalTable(const Shape& shape);
bool isPostalTree(const Shape& shape);

/// Derives the three levels from the post office's table of road segments. Nothing when a place's parent is not found,
/// as happens when a name is too long for its field.
std::optional<Records> postalTreeOf(const Records& postalTable);

/// One transaction.
void replacePostalTree(const Records& tree);

/// The three-digit code that a composed address begins with, if any.
QString postalCodeOf(const QString& address);

} // namespace zf
