/*
 * Provides four small windows, a calendar, a calculator, the help and a picture chooser, with the
 * arithmetic behind the calculator. Where a window takes an argument or key, its constructor reads
 * it from the Opening, and the calendar and picture windows hand their result back through
 * finish(). registerAccessories() ties the windows to the names they are opened by, so it has to
 * run before askDate(). Calculator keeps the number being typed apart from the running total; its
 * window sends both the pad and the keyboard to Calculator::press() and shows what display()
 * returns.
 */
#include "framework/accessories/accessories.h"

#include "core/files.h"
#include "framework/controls/composites.h"
#include "framework/window.h"
#include "services/messages.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringTokenizer>
#include <QTextBrowser>
#include <QTextTable>

namespace zf {
namespace {

class CalendarWindow : public Window {
public:
    explicit CalendarWindow(const Opening& opening) : Window(opening, {.caption = bilingual("萬年曆", "Calendar")})
    {
        // Null when the opener passed no date; the working date is selected then.
        const auto start = opening.argumentAs<QDate>();
        calendar_->setLocale(QLocale(bilingual("zh_TW", "en_US")));
        calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        calendar_->setSelectedDate(start.isNull() ? workingDate() : start);
        // Shared by the OK button and by activating a day, so both return the selected date.
        const auto choose = [this] { finish(Outcome::of(calendar_->selectedDate())); };
        connect(calendar_, &QCalendarWidget::activated, this, choose);
        setBody(Column{calendar_, okAndQuit(choose)});
        // The calendar's inner view has the keyboard focus, so a filter on the calendar itself
        // would not see the keys.
        calendar_->findChild<QAbstractItemView*>()->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The days take any letter for the start of a typed date, also one with Alt that presses a button.
        if (event->type() == QEvent::KeyPress)
            if (const auto& key = static_cast<const QKeyEvent&>(*event); key.modifiers().testFlag(Qt::AltModifier))
                return handleKey(key);
        return Window::eventFilter(watched, event);
    }

    void started() override
    {
        setMode(Mode::Browse);
        calendar_->setFocus();
    }

    QCalendarWidget* calendar_ = new QCalendarWidget;
};

class CalculatorWindow : public Window {
public:
    explicit CalculatorWindow(const Opening& opening)
        : Window(opening, {.caption = "計算機", .mode = Mode::Browse, .modal = false})
    {
        // The display is a computed binding: it cannot be typed into and follows the calculator at
        // each refresh.
        Input& display = input("display", "", [this] { return calculator_.display(); });
        display.widget()->setProperty("alignment", Qt::AlignRight);
        auto* keys = new QGridLayout;
        keys->setSpacing(3);
        // Four keys to a row, in the order of the string. "=" is the nineteenth, place 18, so it
        // starts at row 4, column 2 and spans columns 2 and 3.
        for (int place = 0; const char key : std::string_view("C<%/789*456-123+0.=")) {
            const QString face = key == '<' ? "←" : key == '*' ? "×" : key == '/' ? "÷" : QString(key);
            Button& pad =
                button(QString("key%1").arg(place), key == '.' ? "．" : face, [this, key] { calculator_.press(key); });
            pad.widget()->setMinimumSize(52, 36);
            // So that "=" fills both its cells, as the pad's last row needs.
            pad.widget()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            keys->addWidget(pad.widget(), place / 4, place % 4, 1, key == '=' ? 2 : 1);
            ++place;
        }
        Piece pad;
        pad.layout = keys;
        setBody(Column{display, pad, button("quitbtn", "離開", [this] { finish(); }).icon("cancel").cancels()});
    }

private:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Qt's key codes below 0x80 equal the ASCII characters, with letters in upper case, so the
        // C key clears whether or not Shift is held. Enter, Backspace and Delete have codes far
        // above that and are translated first. A key that stays '\0' is left to the window.
        const char key = isEnter(*event)                     ? '='
                         : event->key() == Qt::Key_Backspace ? '<'
                         : event->key() == Qt::Key_Delete    ? 'C'
                         : event->key() < 0x80               ? static_cast<char>(event->key())
                                                             : '\0';
        if (key == '\0')
            return Window::keyPressEvent(event);
        step([&] { calculator_.press(key); });
    }

    Calculator calculator_;
};

/// The help is the user guide: each of its sections is a topic, and a section whose heading ends in an anchor
/// (`## 銷貨單 <a id="CH13"></a>`) is the one that a window's help button names.
struct HelpTopic {
    // Empty when the heading has no anchor.
    QString anchor;
    QString title;
    // Markdown that starts with the title as a first-level heading.
    QString text;
};

std::vector<HelpTopic> helpTopics()
{
    // Captures the id and matches only at the end of the line, together with the spaces around the
    // anchor, so the whole match can be chopped off.
    static const QRegularExpression anchor(R"re(\s*<a id="([^"]+)"></a>\s*$)re");
    std::vector<HelpTopic> topics;
    const auto guide = QString::fromUtf8(readFile(":/help/user-guide.md"));
    for (const QStringView line : QStringTokenizer(guide, u'\n')) {
        // The first line opens a topic even if it is no heading, so back() below has one to append
        // to. A "### " line does not match "## " and stays in the text of its section.
        if (line.startsWith(u"## ") || topics.empty()) {
            QString heading = line.toString();
            const auto found = anchor.match(heading);
            // Without an anchor the captured length is 0 and nothing is chopped. The example above
            // becomes "## 銷貨單"; its first space is at 2, so the title is taken from 3, and the
            // anchor is CH13. A line without a space gives index -1, hence the whole line as
            // title.
            heading.chop(found.capturedLength());
            const QString title = heading.sliced(heading.indexOf(u' ') + 1).trimmed();
            topics.push_back({found.captured(1), title, "# " + title + '\n'});
        } else {
            topics.back().text.append(line).append(u'\n');
        }
    }
    return topics;
}

/// Plain markdown gives each cell a box of its own.
void tidyTables(const QTextDocument& page)
{
    // Visits the tables directly under the root frame; one nested inside another frame keeps its
    // look.
    for (QTextFrame* frame : page.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            // format() returns a copy, so the changes take effect only through setFormat().
            QTextTableFormat format = table->format();
            format.setCellSpacing(0);
            format.setBorderBrush(QColor(0xb8, 0xb8, 0xb8));
            format.setCellPadding(4);
            table->setFormat(format);
        }
    }
}

class HelpWindow : public Window {
public:
    explicit HelpWindow(const Opening& opening)
        : Window(opening, {.caption = "操作說明", .mode = Mode::Browse, .modal = false}), topic_(opening.key)
    {
        contents_->setObjectName("contents");
        contents_->setFixedWidth(220);
        contents_->installEventFilter(this);
        page_->setObjectName("topic");
        // Otherwise the browser would try to load the link itself. A link to "#CH13" has the
        // fragment "CH13", which turnTo() looks up.
        page_->setOpenLinks(false);
        // The row is used as an index into topics_, so the list must keep the order of topics_.
        // New markdown replaces the tables too, so they are tidied after each change.
        connect(contents_, &QListWidget::currentRowChanged, page_, [this](int row) {
            page_->setMarkdown(topics_[static_cast<std::size_t>(row)].text);
            tidyTables(*page_->document());
        });
        connect(page_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { turnTo(link.fragment()); });
        for (const HelpTopic& topic : topics_)
            contents_->addItem(topic.title);
        setBody(
            Column{Row{contents_, Stretch{page_}},
                   Row{Stretch{}, button("quitbtn", "離開", [this] { finish(); }).icon("cancel").key('C').cancels()}});
        resize(920, 620);
    }

private:
    void started() override
    {
        // Without a topic the first section opens silently; an unknown topic opens it too, but
        // with a message.
        if (!turnTo(topic_) && !topic_.isEmpty())
            msgbox("W說明裡沒有這一節:" + topic_);
        contents_->setFocus();
    }

    /// The arrows choose the section and the page keys read on in it, so the hands stay where they are.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == contents_ && event->type() == QEvent::KeyPress) {
            const int key = static_cast<const QKeyEvent*>(event)->key();
            if (key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
                page_->verticalScrollBar()->triggerAction(key == Qt::Key_PageDown ? QScrollBar::SliderPageStepAdd
                                                                                  : QScrollBar::SliderPageStepSub);
                return true;
            }
        }
        return Window::eventFilter(watched, event);
    }

    // Selects the row and leaves it to currentRowChanged to show the text. Returns false, on the
    // first section, when the anchor is empty or unknown. The empty one is ruled out separately
    // because it would match a section that has no anchor.
    bool turnTo(const QString& anchor)
    {
        const auto found = std::ranges::find(topics_, anchor, &HelpTopic::anchor);
        const bool known = !anchor.isEmpty() && found != topics_.end();
        contents_->setCurrentRow(known ? static_cast<int>(found - topics_.begin()) : 0);
        return known;
    }

    QString topic_;
    std::vector<HelpTopic> topics_ = helpTopics();
    QListWidget* contents_ = new QListWidget;
    QTextBrowser* page_ = new QTextBrowser;
};

class PhotoWindow : public Window {
public:
    explicit PhotoWindow(const Opening& opening) : Window(opening, {.caption = "照片"})
    {
        // The path lives in the control itself and starts as the opening's key; OK returns it
        // trimmed.
        auto& photo = add<PictureField>("getimage1", Binding(type::memo, opening.key), "*.jpg *.jpeg *.png *.bmp");
        photo.picture.size(640, 480);
        setBody(Column{photo, okAndQuit([this, &photo] { finish(Outcome::chosen(photo.path.text().trimmed())); })});
    }
};

} // namespace

// Applies the waiting operator to the typed number. For 2 + 3 * 4 = the total goes 2, 5, 20, since
// operators have no precedence. With no operator yet, or after "=", the entry replaces the total.
void Calculator::finishPending()
{
    // Nothing was typed since the last operator, so a second operator only takes the place of the
    // first, and one pressed after "=" goes on from the result.
    if (typed_.isEmpty())
        return;
    // Emptied before the arithmetic, so a failed operation leaves no entry behind.
    const Decimal entry = Decimal::leading(std::exchange(typed_, {}));
    switch (pending_) {
    case '+': total_ += entry; break;
    case '-': total_ -= entry; break;
    case '*': total_ *= entry; break;
    case '/': total_ /= entry; break;
    default: total_ = entry;
    }
}

void Calculator::press(char key)
{
    constexpr int mostDigits = 14;
    // After an error any key starts afresh and is then handled as usual, so a 5 begins a new
    // number. 'C' matches no branch below and just clears.
    if (key == 'C' || !error_.isEmpty())
        *this = {};
    try {
        if (key == '<') {
            // Works on the entry alone: a total on display is not shortened, and chopping an empty
            // entry does nothing.
            typed_.chop(1);
        } else if (key == '%') {
            // Takes what is displayed, entry or total, and makes a hundredth of it the new entry.
            // 200 + 5 % = therefore adds 0.05 and gives 200.05.
            typed_ = (Decimal::leading(display()) / 100).toString();
        } else if (std::string_view("+-*/=").find(key) != std::string_view::npos) {
            // The earlier operator has to be applied before the new one overwrites it.
            finishPending();
            // '=' is stored like an operator, but finishPending() has no case for it, so the next
            // number typed replaces the total.
            pending_ = key;
        } else if (typed_.size() < mostDigits &&
                   ((key >= '0' && key <= '9') || (key == '.' && !typed_.contains(key)))) {
            typed_ += QChar(key);
        }
    } catch (const Error& error) {
        error_ = error.message();
    }
}

QString Calculator::display() const
{
    // An error comes before the entry and the entry before the total. Rounding to 10 places is for
    // show; total_ keeps its own precision.
    return !error_.isEmpty() ? error_ : !typed_.isEmpty() ? typed_ : total_.rounded(10).toString();
}

void registerAccessories()
{
    // helpBar() and askDate() open these windows by the same names, so a name has to change in
    // both places.
    registerWindow<CalendarWindow>("appcalendar");
    registerWindow<CalculatorWindow>("appcalculator");
    registerWindow<HelpWindow>("apphelp", {.sample = [] { return Opening{.key = "CH13"}; }});
    registerWindow<PhotoWindow>("showphoto");
}

std::optional<QDate> askDate(Window& opener, QDate shown)
{
    return opener.open("appcalendar", {.argument = shown}).as<QDate>();
}

} // namespace zf
