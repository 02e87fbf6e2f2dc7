/*
 * Builds the ordering buttons, the grid panels that hold them and the pager, and does the page
 * arithmetic for their lists. A button is a column of labels that let mouse events through, so a
 * left release inside its frame reaches the button itself and runs onTouch. Clearing hides a
 * button and empties its keys, and none of the setters shows it again, so whoever fills it must.
 * The pager shares the last button's cell, and the page count reserves that place.
 */
#include "touch/orders/order_button.h"

#include "services/look.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace zf::touch {
namespace {

void paintText(std::initializer_list<QLabel*> texts, const QColor& colour)
{
    for (QLabel* text : texts) {
        // Changing a copy of the palette keeps the label's other colour roles.
        QPalette palette = text->palette();
        palette.setColor(QPalette::WindowText, colour);
        text->setPalette(palette);
    }
}

} // namespace

OrderButton::OrderButton(QWidget* parent)
    : FilledTile(parent), gname_(new QLabel(this)), gnote_(new QLabel(this)), gprice_(new QLabel(this)),
      chkbox1_(new QCheckBox(this)), selimg_(new QLabel(this)), image1_(new QLabel(this))
{
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    // By default Qt leaves a child widget's background unpainted; the Window colour given to
    // setBack needs this.
    setAutoFillBackground(true);
    gname_->setWordWrap(true);
    gname_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(image1_, 0, Qt::AlignHCenter);
    layout->addWidget(chkbox1_);
    layout->addWidget(gname_);
    layout->addWidget(gnote_);
    layout->addWidget(gprice_);
    // Without this the check box would take the presses that land on it, and they would not run
    // onTouch.
    for (QWidget* part : std::initializer_list<QWidget*>{gname_, gnote_, gprice_, chkbox1_, image1_})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    gnote_->setAlignment(Qt::AlignCenter);
    gprice_->setAlignment(Qt::AlignCenter);
    gnote_->hide();
    gprice_->hide();
    chkbox1_->hide();
    image1_->hide();
    selimg_->setPixmap(icon("tselect").pixmap(20, 20));
    selimg_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The mark is outside the layout and floats over the corner, so showing it moves no other
    // part.
    selimg_->move(2, 2);
    selimg_->hide();
    setMinimumSize(80, 48);
}

void OrderButton::clear(const PanelLook& look)
{
    clearKeepingLook();
    // A colour setting of 0 changes nothing later on, so without this a reused button would keep
    // the colour of its earlier row.
    paintText({gname_, gnote_, gprice_}, Qt::black);
    setCaptionFont(look.fontName, look.fontSize);
    setBack(look.back);
}

// pmode, pimgmk, pselmk, onTouch and the pictures stay as they are; code that puts the button to
// another use must set them itself.
void OrderButton::clearKeepingLook()
{
    hide();
    gname_->clear();
    ptsmenuno.clear();
    ptskno = 0;
    ptsgno = 0;
    pgoodno.clear();
    pgoodname.clear();
    pprice = {};
    ptsgsno.clear();
    ppkno = 0;
    pselect = false;
    pqty = 0;
    ptasteno.clear();
    // Going through the setters hides the two lines as well as emptying them.
    setPriceText({});
    setNoteText({});
    chkbox1_->setChecked(false);
}

void OrderButton::setCaption(const QString& caption)
{
    gname_->setText(caption);
}

QString OrderButton::caption() const
{
    return gname_->text();
}

void OrderButton::setCaptionColour(int colour)
{
    if (colour != 0)
        paintText({gname_}, colourFromSetting(colour));
}

QColor OrderButton::captionColour() const
{
    return gname_->palette().color(QPalette::WindowText);
}

void OrderButton::setBack(const QColor& colour)
{
    QPalette own = palette();
    own.setColor(QPalette::Window, colour);
    setPalette(own);
}

QColor OrderButton::back() const
{
    return palette().color(QPalette::Window);
}

void OrderButton::setCaptionFont(const QString& name, int size)
{
    QFont font = gname_->font();
    font.setFamily(name);
    // QFont accepts no point size of 0 or less, so such a size keeps the present one.
    if (size > 0)
        font.setPointSize(size);
    gname_->setFont(font);
}

QFont OrderButton::captionFont() const
{
    return gname_->font();
}

// "Serif,14," gives the family Serif at 14 points. In "Serif,," the size part is empty, toInt
// gives 0, and the family changes while the size stays.
void OrderButton::applyFontText(const QString& fontText)
{
    const QString text = fontText.trimmed();
    if (!text.contains(u','))
        return;
    const QString name = text.section(u',', 0, 0).trimmed();
    if (name.isEmpty())
        return;
    setCaptionFont(name, text.section(u',', 1, 1).trimmed().toInt());
}

void OrderButton::setPriceText(const QString& text)
{
    gprice_->setText(text);
    gprice_->setVisible(!text.isEmpty());
}

QString OrderButton::priceText() const
{
    return gprice_->text();
}

void OrderButton::setNoteText(const QString& text)
{
    gnote_->setText(text);
    gnote_->setVisible(!text.isEmpty());
}

QString OrderButton::noteText() const
{
    return gnote_->text();
}

void OrderButton::showChosen(bool chosen)
{
    chkbox1_->show();
    chkbox1_->setChecked(chosen);
}

bool OrderButton::showsChosen() const
{
    return chkbox1_->isChecked();
}

void OrderButton::showSelected(bool selected)
{
    selimg_->setVisible(selected);
    // Siblings created later lie above, as image1_ does, so the mark has to be lifted over them.
    selimg_->raise();
}

bool OrderButton::showsSelected() const
{
    // isHidden tells the mark's own setting; isVisible would also be false while the button or a
    // panel around it is not showing.
    return !selimg_->isHidden();
}

void OrderButton::setPicture(const QPixmap& picture)
{
    image1_->setPixmap(picture);
}

void OrderButton::showPicture()
{
    image1_->show();
}

bool OrderButton::showsPicture() const
{
    return !image1_->isHidden();
}

void OrderButton::setFiguresColour(int colour)
{
    if (colour != 0)
        paintText({gnote_, gprice_}, colourFromSetting(colour));
}

QColor OrderButton::figuresColour() const
{
    return gprice_->palette().color(QPalette::WindowText);
}

void OrderButton::setFiguresFamily(const QString& family)
{
    for (QLabel* figures : {gnote_, gprice_}) {
        QFont font = figures->font();
        font.setFamily(family);
        figures->setFont(font);
    }
}

QFont OrderButton::figuresFont() const
{
    return gprice_->font();
}

void OrderButton::touch()
{
    // Calling an empty std::function throws, so a button without an action ignores the touch.
    if (onTouch)
        onTouch();
}

// pselect, pqty and pprice are left out, so choosing an item or changing its quantity leaves this
// list as it was.
QStringList OrderButton::standsFor() const
{
    return {caption(), ptsmenuno, QString::number(ptskno), QString::number(ptsgno),
            pgoodno,   ptsgsno,   QString::number(ppkno),  ptasteno};
}

void OrderButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the pressed widget even when the finger has slid off it; the
    // position test lets sliding off cancel the touch.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        touch();
}

Pager::Pager(QWidget* parent)
    : QFrame(parent), back_(new QPushButton(icon("appback"), "上頁", this)),
      next_(new QPushButton(icon("appnext"), "下頁", this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(back_);
    layout->addWidget(next_);
    // The handler is looked up at the click, so onBack can be set or replaced after construction;
    // the same holds for onNext.
    connect(back_, &QPushButton::clicked, this, [this] {
        if (onBack)
            onBack();
    });
    connect(next_, &QPushButton::clicked, this, [this] {
        if (onNext)
            onNext();
    });
}

ButtonPanel::ButtonPanel(int buttons, int columns, QWidget* parent) : QFrame(parent), pager_(new Pager(this))
{
    // pageCount divides by buttons - 1, so a panel of one button would have no page size.
    Q_ASSERT(buttons >= 2);
    auto* layout = new QGridLayout(this);
    for (int number = 1; number <= buttons; ++number) {
        auto* button = new OrderButton(this);
        buttons_.push_back(button);
        // With 4 columns, button 5 goes to row 1, column 0, counted from 0.
        layout->addWidget(button, (number - 1) / columns, (number - 1) % columns);
    }
    // The pager stands where the last button would.
    layout->addWidget(pager_, (buttons - 1) / columns, (buttons - 1) % columns);
    // The pager was created before the buttons and so lies beneath them: button N must stay hidden
    // while the pager shows.
    pager_->hide();
}

void ButtonPanel::clear(const PanelLook& look)
{
    for (OrderButton* button : buttons_)
        button->clear(look);
    pager_->hide();
}

// Rounds up in whole numbers: 25 rows on 12 buttons give (25 + 10) / 11 = 3 pages. 12 rows on 12
// buttons already count as 2, since the last place is reserved. One button would divide by zero.
int pageCount(int rows, int buttons)
{
    const int perPage = buttons - 1;
    return (rows + perPage - 1) / perPage;
}

// At either end the page stays put. With 0 pages, current keeps its starting value of 1 in both
// directions.
int turnPage(Paging& paging, bool forward)
{
    if (forward && paging.current < paging.pages)
        ++paging.current;
    else if (!forward && paging.current > 1)
        --paging.current;
    return paging.current;
}

} // namespace zf::touch
