/*
 * Paints the launcher's street and, in front of it, a footer and the panels with their titles and
 * arrows. Layout is kept in units of a 1280 by 660 picture; inPixels() turns it into pixels from
 * the widget's present size, so a resize needs no stored geometry to be updated. Widgets given to
 * place() are only recorded, and resizeEvent() gives them geometry, font and icon size, so one
 * placed after a resize waits for the next.
 */
#include "shell/launcher/scene.h"

#include "core/files.h"
#include "platform/paths.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

namespace zf {
namespace {

constexpr QSize whole{1280, 660};
constexpr QRect streetArea{0, 46, 1280, 150};
constexpr QRect footer{0, 604, 1280, 56};
constexpr QColor ground{0xee, 0xea, 0xdd};
constexpr QColor edge{0xd5, 0xd0, 0xbf};
constexpr auto streetFile = ":/launcher/street.svg";

void paintSky(QPainter& painter, QRectF area)
{
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, {0xcd, 0xe6, 0xf0});
    sky.setColorAt(1, {0xf4, 0xf8, 0xf2});
    painter.fillRect(area, sky);
}

} // namespace

Backdrop::Backdrop() : street_(QString(streetFile)), own_(resolvePath("\\apptools\\jpg\\appbk.jpg")) {}

QPixmap Backdrop::view(QRect part, QSize size)
{
    // Sized in device pixels: at a ratio of 2, a request for 520 by 130 gives 1040 by 260.
    QPixmap picture(size * qApp->devicePixelRatio());
    QPainter painter(&picture);
    // A new pixmap has undefined content, so the sky must cover it all before the drawing goes on
    // top.
    paintSky(painter, picture.rect());
    QSvgRenderer street{QString(streetFile)};
    street.setViewBox(part);
    street.render(&painter);
    return picture;
}

QRectF Backdrop::inPixels(QRectF area) const
{
    // The axes scale separately: at 1920 by 660, x grows by 1.5 and y by 1. The 1.0 keeps the
    // division from being done in integers.
    return QTransform::fromScale(1.0 * width() / whole.width(), 1.0 * height() / whole.height()).mapRect(area);
}

double Backdrop::scale() const
{
    const QRectF unit = inPixels({0, 0, 1, 1});
    // The smaller factor, so that text and icons fit their stretched areas both ways.
    return std::min(unit.width(), unit.height());
}

void Backdrop::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Null when the file is absent or can't be read; the street is then drawn instead.
    if (!own_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        return painter.drawPixmap(rect(), own_);
    }
    // At 1280 by 1320 this runs from 92 to 392. The houses keep their height of 150, so the top
    // moves down to 242 and the sky shows above them.
    QRectF street = inPixels(streetArea);
    painter.fillRect(rect(), ground);
    paintSky(painter, {0, 0, street.width(), street.bottom()});
    // A tall window gets more sky, not taller houses.
    street.setTop(std::max(street.top(), street.bottom() - street.width() * streetArea.height() / streetArea.width()));
    street_.render(&painter, street);
}

Scene::Scene(std::vector<Panel> panels) : panels_(std::move(panels))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(whole * 0.6);
    setStyleSheet(readFile(":/launcher/launcher.qss"));
}

void Scene::place(QWidget* widget, QRect area, int textSize, int iconSize)
{
    widget->setParent(this);
    placed_.push_back({widget, area, textSize, iconSize});
}

QSize Scene::sizeHint() const
{
    return whole;
}

QFont Scene::fontOfSize(int size) const
{
    QFont scaled = font();
    // At the minimum size the factor is 0.6, which makes text of 15 units 9 pixels high.
    scaled.setPixelSize(qRound(size * scale()));
    return scaled;
}

void Scene::resizeEvent(QResizeEvent*)
{
    for (const auto& [widget, area, textSize, iconSize] : placed_) {
        widget->setGeometry(inPixels(area).toRect());
        widget->setFont(fontOfSize(textSize));
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setIconSize(QSize(iconSize, iconSize) * scale());
    }
}

void Scene::paintEvent(QPaintEvent* event)
{
    // The backdrop's painter has ended when this returns; a widget can't have two active at once.
    Backdrop::paintEvent(event);
    QPainter painter(this);
    const QRectF bar = inPixels(footer);
    painter.fillRect(bar, QColor(0xfb, 0xfa, 0xf6));
    painter.setPen(edge);
    painter.drawLine(bar.topLeft(), bar.topRight());

    painter.setRenderHint(QPainter::Antialiasing);
    for (const Panel& panel : panels_)
        paintPanel(painter, panel);
}

void Scene::paintPanel(QPainter& painter, const Panel& panel) const
{
    QPainterPath card;
    card.addRoundedRect(inPixels(panel.area), 8 * scale(), 8 * scale());
    // Stroked before it is filled, so the white hides the inner half of the line.
    painter.strokePath(card, QPen(edge, 2));
    painter.fillPath(card, Qt::white);

    const QRectF title = inPixels({panel.area.topLeft(), QSize(panel.area.width(), Panel::titleHeight)});
    QPainterPath band;
    band.addRect(title);
    // The intersection gives the band the card's rounded top corners and a straight lower edge.
    painter.fillPath(card.intersected(band), panel.colour);
    QFont heading = fontOfSize(15);
    heading.setBold(true);
    heading.setLetterSpacing(QFont::PercentageSpacing, 115);
    painter.setFont(heading);
    painter.setPen(Qt::white);
    painter.drawText(title, Qt::AlignCenter, panel.title);

    painter.setPen(QPen(panel.colour, 2 * scale(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int index = 0; const Spot& spot : panel.spots) {
        const QRectF cell = inPixels(panel.cell(index++));
        // The arrow to the right straddles the cell's edge, reaching an eighth of its width to
        // either side.
        const QPointF side(cell.right(), cell.top() + cell.height() * 0.38);
        const QPointF foot(cell.center().x(), cell.bottom());
        if (spot.arrowRight)
            paintArrow(painter, {side - QPointF(cell.width() / 8, 0), side + QPointF(cell.width() / 8, 0)});
        if (spot.arrowDown)
            paintArrow(painter, {foot - QPointF(0, 4 * scale()), foot + QPointF(0, 6 * scale())});
    }
}

void Scene::paintArrow(QPainter& painter, QLineF line) const
{
    painter.drawLine(line);
    // Both strokes start at the tip and point backwards: for a line to the right, at 140 and 220
    // degrees.
    for (const int turn : {140, -140})
        painter.drawLine(QLineF::fromPolar(6 * scale(), line.angle() + turn).translated(line.p2()));
}

} // namespace zf
