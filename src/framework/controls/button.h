#pragma once

#include "framework/controls/control.h"
#include "framework/layout.h"

class QAbstractButton;
class QBoxLayout;
class QTabWidget;

namespace zf {

/// Before its action runs, the field that has the focus is checked as if it were left, and may refuse.
class Button : public ControlOf<Button> {
public:
    enum class Face { Push, Tool };

    Button(Window& window, const QString& name, const QString& caption, Action action, Face face = Face::Push,
           Control* whole = nullptr);

    Button& icon(const QString& name);
    /// Alt and this letter press it.
    Button& key(char letter);
    /// Enabled in new and edit mode only.
    Button& whileEditing();
    /// Enter stops here on its way through the fields. Other buttons are reached by Tab.
    Button& confirms();
    /// Esc presses it, and the field that has the focus is not checked.
    Button& cancels();
    /// The field that has the focus is left alone.
    Button& withoutCheck();
    Button& onClick(Action action);
    Button& onRightClick(Action action);

    /// As the user would; nothing happens while it is disabled or hidden.
    void press();
    char accessKey() const { return key_; }
    /// What the tip of a picture with an access key shows, which names the key; empty when the tip as set will do.
    QString shownKeyTip() const;
    bool isCancel() const { return cancels_; }

    void setCaption(const QString& caption) override;
    Scriptable scriptable() override;
    bool canTakeFocus() const override;
    bool stopsEnter() const override { return confirms_; }
    void takeFocus() override;
    bool handleKey(const QKeyEvent& key) override;

private:
    void run(const Action& action);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QAbstractButton* button_;
    Action action_;
    Action rightClick_;
    char key_ = 0;
    bool confirms_ = false;
    bool cancels_ = false;
    bool checks_ = true;
};

/// A row of buttons with pictures.
class Bar : public ControlOf<Bar> {
public:
    Bar(Window& window, const QString& name);

    struct Command {
        const char* name;
        const char* icon;
        char key;
        const char* caption;
        const char* englishCaption;
        const char* tip = "";
        const char* englishTip = "";
    };
    Button& add(const Command& command, Action action);
    /// In front of the button of that name, for a window's own command among the usual ones.
    Button& insert(const Command& command, Action action, const QString& before);
    void addGap();
    void add(QWidget* widget);
    /// It must have one of that name.
    Button& operator[](const QString& name) const;

    std::vector<Control*> stops() override { return {}; }

private:
    QBoxLayout* row_;
};

/// A text that a program can change, or that follows the data.
class Label : public ControlOf<Label> {
public:
    Label(Window& window, const QString& name, const QString& text, Control* whole = nullptr);

    /// Asked at every refresh.
    Label& showing(std::function<QString()> text);
    Label& onRightClick(Action action);

    void setCaption(const QString& caption) override;
    void refresh() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QLabel* label_;
    std::function<QString()> text_;
    Action rightClick_;
};

/// Several controls that are placed, shown and enabled as one.
class Compound : public ControlOf<Compound> {
public:
    using ControlOf::ControlOf;

    Compound& holding(const Piece& piece);
    std::vector<Control*> stops() override { return stops_; }
    bool canTakeFocus() const override;
    Control& focusTarget() override;

private:
    std::vector<Control*> stops_;
};

/// Pages behind tabs. Enter goes on from one page to the next.
class Pages : public ControlOf<Pages> {
public:
    Pages(Window& window, const QString& name);

    Pages& add(const QString& title, const Piece& content);
    int current() const;
    /// As a click on its tab.
    void turnTo(int page);
    QTabWidget& tabs() const { return *tabs_; }

    std::vector<Control*> stops() override;
    Scriptable scriptable() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QTabWidget* tabs_;
    std::vector<std::vector<Control*>> pageStops_;
};

} // namespace zf
