/*
 * Sets the appearance of the whole application once: style, font, palette, style sheet, icon and
 * Qt's own translations. It also finds icons in the resources and converts colours between QColor
 * and the integer kept in settings.
 */
#include "services/look.h"

#include "core/files.h"
#include "services/product.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyle>
#include <QTranslator>

namespace zf {

void applyLook(QApplication& application)
{
    QApplication::setApplicationName(product::name);
    QApplication::setStyle("Fusion");

    QFont font;
    font.setFamilies({"Noto Sans CJK TC", "Microsoft JhengHei UI"});
    font.setPixelSize(14);
    QApplication::setFont(font);

    QPalette colours(QColor(0xf6, 0xf4, 0xec), QColor(0xf1, 0xef, 0xe6));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        colours.setColor(role, palette::ink);
        // Must follow the line above, which sets the role for all colour groups, the disabled one
        // included.
        colours.setColor(QPalette::Disabled, role, QColor(0x9a, 0x9c, 0x98));
    }
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::AlternateBase, QColor(0xf8, 0xf7, 0xf2));
    colours.setColor(QPalette::Highlight, palette::accent);
    colours.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(colours);
    application.setStyleSheet(QString::fromUtf8(readFile(":/look.qss")));
    QApplication::setWindowIcon(icon("app"));

    auto* qtTexts = new QTranslator(&application);
    // When the translation cannot be loaded, nothing is installed and Qt's own texts stay in
    // English.
    if (qtTexts->load("qtbase_zh_TW", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
}

QIcon icon(const QString& name)
{
    // An empty name gives a null icon instead of a path to a file without a name.
    return name.isEmpty() ? QIcon() : QIcon(":/icons/" + name + ".svg");
}

QColor colourFromSetting(int stored)
{
    // Red is the lowest byte: 12907519 is 0xC4F3FF and gives red 255, green 243, blue 196. Higher
    // bits are ignored.
    return {stored & 0xFF, stored >> 8 & 0xFF, stored >> 16 & 0xFF};
}

int colourAsSetting(const QColor& colour)
{
    // Alpha is not kept, so a translucent colour comes back opaque.
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

} // namespace zf
