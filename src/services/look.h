#pragma once

#include <QColor>
#include <QIcon>

class QApplication;

namespace zf {

/// The one style, palette and font of the program, and Qt's own dialogs in Chinese.
void applyLook(QApplication& application);

/// One of assets/icons, without its ending: icon("print").
QIcon icon(const QString& name);

namespace palette {

inline constexpr QColor ink{0x22, 0x2b, 0x33};
inline constexpr QColor accent{0x1d, 0x5c, 0x7a};
inline constexpr QColor hint{0x6a, 0x72, 0x78};
inline constexpr QColor currentRow{128, 255, 255};
inline constexpr QColor marked{0xff, 0xf3, 0xc4};

} // namespace palette

/// Settings keep a colour as red + 256 green + 65536 blue.
QColor colourFromSetting(int stored);
int colourAsSetting(const QColor& colour);

} // namespace zf
