#include "framework/accessories/accessories.h"

#include "core/files.h"
#include "framework/controls/composites.h"
#include "framework/window.h"

#include <QCalendarWidget>
#include <QDir>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTextBrowser>

namespace zf {
namespace {

class CalendarWindow : public Window {
public:
    explicit CalendarWindow(const Opening& opening) : Window(opening, {.caption = bilingual("萬年曆", "Calendar")})
    {
        const auto start = opening.argumentAs<QDate>();
        calendar_->setLocale(QLocale(bilingual("zh_TW", "en_US")));
        calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        calendar_->setSelectedDate(start.isNull() ? workingDate() : start);
        const auto choose = [this] { finish(Outcome::of(calendar_->selectedDate())); };
        connect(calendar_, &QCalendarWidget::activated, this, choose);
        setBody(Column{calendar_, okAndQuit(choose)});
    }

private:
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
        Input& display = input("display", "", [this] { return calculator_.display(); });
        display.widget()->setProperty("alignment", Qt::AlignRight);
        auto* keys = new QGridLayout;
        keys->setSpacing(3);
        for (int place = 0; const char key : std::string_view("C<%/789*456-123+0.=")) {
            const QString face = key == '<' ? "←" : key == '*' ? "×" : key == '/' ? "÷" : QString(key);
            Button& pad =
                button(QString("key%1").arg(place), key == '.' ? "．" : face, [this, key] { calculator_.press(key); });
            pad.widget()->setMinimumSize(52, 36);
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

/// The topics are the files of assets/help, each headed by its title.
class HelpWindow : public Window {
public:
    explicit HelpWindow(const Opening& opening)
        : Window(opening, {.caption = "操作說明", .mode = Mode::Browse, .modal = false})
    {
        auto* topics = new QListWidget;
        auto* page = new QTextBrowser;
        page->setObjectName("topic");
        topics->setFixedWidth(220);
        connect(topics, &QListWidget::currentItemChanged, page,
                [page](const QListWidgetItem* topic) { page->setMarkdown(topic->data(Qt::UserRole).toString()); });
        for (const QFileInfo& file : QDir(":/help").entryInfoList({"*.md"})) {
            const auto text = QString::fromUtf8(readFile(file.filePath()));
            auto* topic = new QListWidgetItem(text.section(u'\n', 0, 0).remove(u'#').trimmed(), topics);
            topic->setData(Qt::UserRole, text);
            if (topics->count() == 1 || file.baseName().compare(opening.key, Qt::CaseInsensitive) == 0)
                topics->setCurrentItem(topic);
        }
        setBody(
            Column{Row{topics, Stretch{page}},
                   Row{Stretch{}, button("quitbtn", "離開", [this] { finish(); }).icon("cancel").key('C').cancels()}});
        resize(920, 620);
    }
};

class PhotoWindow : public Window {
public:
    explicit PhotoWindow(const Opening& opening) : Window(opening, {.caption = "照片"})
    {
        auto& photo = add<PictureField>("getimage1", Binding(type::memo, opening.key), "*.jpg *.jpeg *.png *.bmp");
        photo.picture.size(640, 480);
        setBody(Column{photo, okAndQuit([this, &photo] { finish(Outcome::chosen(photo.path.text().trimmed())); })});
    }
};

} // namespace

void Calculator::finishPending()
{
    if (typed_.isEmpty())
        return;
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
    if (key == 'C' || !error_.isEmpty())
        *this = {};
    try {
        if (key == '<') {
            typed_.chop(1);
        } else if (key == '%') {
            typed_ = (Decimal::leading(display()) / 100).toString();
        } else if (std::string_view("+-*/=").find(key) != std::string_view::npos) {
            finishPending();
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
    return !error_.isEmpty() ? error_ : !typed_.isEmpty() ? typed_ : total_.rounded(10).toString();
}

void registerAccessories()
{
    registerWindow<CalendarWindow>("appcalendar");
    registerWindow<CalculatorWindow>("appcalculator");
    registerWindow<HelpWindow>("apphelp");
    registerWindow<PhotoWindow>("showphoto");
}

} // namespace zf
