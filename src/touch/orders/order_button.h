#pragma once

#include "core/decimal.h"
#include "touch/tiles/tile_parts.h"

#include <QColor>
#include <QFrame>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPixmap;
class QPushButton;

namespace zf::touch {

/// The caption font and back colour that a cleared button of a panel shows.
struct PanelLook {
    QString fontName;
    int fontSize = 12;
    QColor back;
};

/// One ordering button: a word-wrapping caption over which the touch area lies, and the keys of what it stands for.
class OrderButton : public FilledTile {
public:
    explicit OrderButton(QWidget* parent = nullptr);

    /// Hidden, without caption, keys or price, in the panel's default look.
    void clear(const PanelLook& look);
    /// The same, keeping the look it has.
    void clearKeepingLook();
    void setCaption(const QString& caption);
    QString caption() const;
    /// A caption colour of 0 leaves the one the button has.
    void setCaptionColour(int colour);
    QColor captionColour() const;
    void setBack(const QColor& colour);
    QColor back() const;
    void setCaptionFont(const QString& name, int size);
    QFont captionFont() const;
    /// "name,size," sets both; a text without a comma, or without a name, changes neither.
    void applyFontText(const QString& fontText);
    /// The price line under the caption, hidden while empty.
    void setPriceText(const QString& text);
    QString priceText() const;
    /// The quantity line of an option item, hidden while empty.
    void setNoteText(const QString& text);
    QString noteText() const;
    /// The chosen mark of an option item, which other buttons do not show.
    void showChosen(bool chosen);
    bool showsChosen() const;
    /// The selection picture of a taste.
    void showSelected(bool selected);
    bool showsSelected() const;
    /// The window's own picture for the button, hidden until a refresh shows it; nothing hides it again.
    void setPicture(const QPixmap& picture);
    void showPicture();
    bool showsPicture() const;
    /// The colour and the font family of the price and quantity lines; a colour of 0 leaves the one they have.
    void setFiguresColour(int colour);
    QColor figuresColour() const;
    void setFiguresFamily(const QString& family);
    QFont figuresFont() const;

    QString ptsmenuno;
    int ptskno = 0;
    int ptsgno = 0;
    QString pgoodno;
    QString pgoodname;
    Decimal pprice;
    /// Of the option groups and items: the group, the item's key, whether it is chosen and how many, and which kind
    /// of option it is (0 size, 1 seasoning, 2 set-meal item).
    QString ptsgsno;
    int ppkno = 0;
    bool pselect = false;
    int pqty = 0;
    int pmode = 0;
    /// Of a taste: its code.
    QString ptasteno;
    /// The button shows its picture; an item button with one may ask for the quantity.
    bool pimgmk = false;
    /// A taste button shows its selection picture.
    bool pselmk = false;

    /// What a touch on the button does.
    std::function<void()> onTouch;
    /// Touches the button as a finger would.
    void touch();

protected:
    /// A turned page puts other goods, kinds or tastes on the same buttons.
    QStringList standsFor() const override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* gname_;
    QLabel* gnote_;
    QLabel* gprice_;
    QCheckBox* chkbox1_;
    QLabel* selimg_;
    QLabel* image1_;
};

/// The back and next buttons that stand in the place of a panel's last button.
class Pager : public QFrame {
public:
    explicit Pager(QWidget* parent = nullptr);
    /// Which panel it pages; 0 pages none.
    int ppmode = 0;
    std::function<void()> onBack;
    std::function<void()> onNext;
    QPushButton& backButton() const { return *back_; }
    QPushButton& nextButton() const { return *next_; }

private:
    QPushButton* back_;
    QPushButton* next_;
};

/// N buttons in a grid, the last place taken by the pager while the list needs more than one page.
class ButtonPanel : public QFrame {
public:
    ButtonPanel(int buttons, int columns, QWidget* parent = nullptr);
    int size() const { return int(buttons_.size()); }
    /// Button 1 to N.
    OrderButton& button(int number) const { return *buttons_.at(number - 1); }
    Pager& pager() const { return *pager_; }
    /// Clears every button and hides the pager.
    void clear(const PanelLook& look);

private:
    std::vector<OrderButton*> buttons_;
    Pager* pager_;
};

/// T for R rows on a panel of N buttons: ceiling(R / (N − 1)), 0 without rows.
int pageCount(int rows, int buttons);

/// Where a panel's list stands: its page count T and current page C.
struct Paging {
    int pages = 0;
    int current = 1;
};

/// Moves the current page one back or on, never before the first or past the last; the page to show.
int turnPage(Paging& paging, bool forward);

} // namespace zf::touch
