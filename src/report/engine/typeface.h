#pragma once

#include "report/layout/look.h"

#include <QFont>
#include <QFontMetricsF>

#include <map>
#include <tuple>
#include <unordered_map>

namespace zf::report {

/// A look's font, measured without regard to any device, so that a line breaks on paper where it does on the screen.
class Typeface {
public:
    /// The font's pixels are this fine; a painter is scaled to them.
    static constexpr double unitsPerMillimetre = 10 / Look::millimetresPerPoint;

    static const Typeface& of(const Look& look);
    explicit Typeface(const QFont& font) : font_(font), metrics_(font) {}

    /// A font is used by one thread: while one of these lives, its thread measures and paints with fonts of its own,
    /// which end with it. Any thread but the windows' declares one before it paints.
    class OfThisThread {
    public:
        OfThisThread();
        ~OfThisThread();
        OfThisThread(const OfThisThread&) = delete;
        OfThisThread& operator=(const OfThisThread&) = delete;

    private:
        friend Typeface;
        std::map<std::tuple<double, bool, bool, QString>, Typeface> known_;
        OfThisThread* previous_;
    };

    const QFont& font() const { return font_; }
    double widthOf(QStringView text) const;
    /// Broken at its own line ends and wherever it is wider than `width`. At least one line.
    QStringList wrapped(const QString& text, double width) const;
    /// How many characters of the text fit.
    qsizetype fitting(QStringView text, double width) const;

private:
    double widthOf(QChar character) const;

    QFont font_;
    QFontMetricsF metrics_;
    /// Shaping each text just to measure it would double the time of a long report.
    mutable std::unordered_map<char16_t, double> widths_;
};

} // namespace zf::report
