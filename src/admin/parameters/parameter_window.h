#pragma once

namespace zf {

/// `setstmark`, `advmark`, `setgamark` and `settitle`. The argument, an int, is the page to open at, from 1.
void registerParameterWindows();

} // namespace zf
