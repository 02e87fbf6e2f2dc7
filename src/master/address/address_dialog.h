#pragma once

#include "framework/window.h"

namespace zf {

/// The "..." button that appends an address composed in `getaddr` to the field: `Row{address, addressButton(address)}`.
/// It also fills a postal code that is still blank. Without a name it is called after the field.
Button& addressButton(Input& address, const QString& name = {}, Input* postalCode = nullptr);

/// Lets the user choose one of the places under that serial, or a city when it is blank.
std::optional<Record> pickPlace(Window& opener, const QString& parent);

} // namespace zf
