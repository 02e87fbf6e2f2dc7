/*
 * Measures text in millimetres and breaks it into lines, with a font made from a look.
 * Typeface::of keeps one typeface for each size, weight, slant and family, in the map of the
 * current thread's OfThisThread object or else in the windows' map. A text's width is the sum of
 * its characters' widths, which suits a font set without kerning and shaping. Line breaking rests
 * on that sum.
 */
#include "report/engine/typeface.h"

#include <QFontDatabase>
#include <QTextBoundaryFinder>

#include <map>
#include <utility>

namespace zf::report {
namespace {

QFont fontOf(const Look& look)
{
    QStringList families{"Noto Sans CJK TC", "Microsoft JhengHei"};
    if (QFontDatabase::hasFamily(look.font))
        families.prepend(look.font);
    QFont font(families);
    font.setPixelSize(qRound(look.size * Look::millimetresPerPoint * Typeface::unitsPerMillimetre));
    font.setBold(look.bold);
    font.setItalic(look.italic);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));
    return font;
}

thread_local Typeface::OfThisThread* ownFonts = nullptr;

} // namespace

// Remembers the one before it, so these objects may be nested but must be destroyed in reverse
// order on their own thread.
Typeface::OfThisThread::OfThisThread() : previous_(std::exchange(ownFonts, this)) {}

Typeface::OfThisThread::~OfThisThread()
{
    ownFonts = previous_;
}

const Typeface& Typeface::of(const Look& look)
{
    // The windows' fonts are never destroyed: they must not outlive the application object.
    static auto& windows = *new std::map<std::tuple<double, bool, bool, QString>, Typeface>;
    auto& known = ownFonts ? ownFonts->known_ : windows;
    const std::tuple key{look.size, look.bold, look.italic, look.font};
    const auto found = known.find(key);
    // A std::map does not move its entries, so the reference stays valid as others are added.
    return found != known.end() ? found->second : known.try_emplace(key, fontOf(look)).first->second;
}

double Typeface::widthOf(QChar character) const
{
    const auto [entry, isNew] = widths_.try_emplace(character.unicode());
    if (isNew) {
        // Each half of a surrogate pair counts as half a square, so the pair is one full character
        // wide.
        const double units = character.isSurrogate() ? font_.pixelSize() / 2.0 : metrics_.horizontalAdvance(character);
        entry->second = units / unitsPerMillimetre;
    }
    return entry->second;
}

double Typeface::widthOf(QStringView text) const
{
    double width = 0;
    for (const QChar character : text)
        width += widthOf(character);
    return width;
}

qsizetype Typeface::fitting(QStringView text, double width) const
{
    qsizetype count = 0;
    while (count < text.size() && (width -= widthOf(text[count])) >= 0)
        ++count;
    // Steps back by one rather than split a surrogate pair.
    return count > 0 && count < text.size() && text[count].isLowSurrogate() ? count - 1 : count;
}

QStringList Typeface::wrapped(const QString& text, double width) const
{
    QStringList lines;
    for (QString rest : QString(text).replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n')) {
        for (qsizetype fits = fitting(rest, width); fits < rest.size() && rest.size() > 1;
             fits = fitting(rest, width)) {
            QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, rest.left(fits + 2));
            // Starting one beyond the fitting count lets the search find a break exactly at that
            // count. Without any break the text is cut where it stops fitting, after at least one
            // character, so the loop always advances.
            breaks.setPosition(fits + 1);
            const qsizetype between = breaks.toPreviousBoundary();
            const qsizetype cut = between > 0 ? between : std::max<qsizetype>(fits, 1);
            lines << rest.first(cut);
            rest = rest.sliced(cut);
        }
        lines << rest;
    }
    return lines;
}

} // namespace zf::report
