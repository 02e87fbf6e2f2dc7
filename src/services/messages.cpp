/*
 * Shows texts to the user, either in a box that asks for an answer or in a single small notice
 * window. msgbox() turns a letter into a Message for showMessage(), which refuses waiting messages
 * while a transaction or statement is open, fills in defaults, and then tries the interceptor, the
 * log, and the box or notice, in that order. Progress and lock waits use Notice directly, so they
 * bypass the interceptor and replace the text it held.
 */
#include "services/messages.h"

#include "services/installation.h"
#include "services/look.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace zf {
namespace {

std::function<Answer(const Message&)> interceptor;
QPointer<QWidget> messageOwner;

bool hasScreen()
{
    // False too when there is no application object or only a QCoreApplication, where creating a
    // widget would abort the program.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

void keepPainted()
{
    // Keys and clicks stay queued, but timers and other events do run here and can call back into
    // the program.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

/// The one small window for passing texts. It never takes the focus.
class Notice : public QFrame {
public:
    static void present(const QString& text, std::optional<int> percent = {})
    {
        if (!hasScreen())
            return;
        if (!instance_)
            instance_ = new Notice;
        instance_->display(text, percent);
    }

    static void waitForKey()
    {
        // present() must have come first, so that instance_ exists. The loop runs until
        // eventFilter() quits it.
        QEventLoop loop;
        instance_->waiting_ = &loop;
        loop.exec();
    }

    static void dismiss()
    {
        if (instance_)
            instance_->hide();
    }

private:
    Notice() : QFrame(nullptr, Qt::ToolTip | Qt::WindowTransparentForInput)
    {
        setObjectName("notice");
        setFrameShape(QFrame::Box);
        label_->setTextFormat(Qt::PlainText);
        bar_->setTextVisible(false);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(24, 14, 24, 14);
        column->setSizeConstraint(QLayout::SetFixedSize);
        column->addWidget(label_);
        column->addWidget(bar_);
        // The window lets input through, so the keys and clicks that end a notice are caught on
        // the whole application.
        qApp->installEventFilter(this);
        // Without a parent nothing else deletes it, and a widget has to go before the QApplication
        // does.
        connect(qApp, &QCoreApplication::aboutToQuit, this, &QObject::deleteLater);
    }

    void display(const QString& text, std::optional<int> percent)
    {
        stays_ = false;
        label_->setText(text);
        bar_->setVisible(percent.has_value());
        bar_->setValue(percent.value_or(0));
        // The new size is needed below for centring. A window with top 100 and height 900 puts the
        // notice at y = 400.
        adjustSize();
        const QWidget* window = QApplication::activeWindow();
        const QRect area = window ? window->frameGeometry() : screen()->availableGeometry();
        move(area.center().x() - width() / 2, area.top() + area.height() / 3);
        show();
        repaint();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonPress)
            return false;
        // The key or click that ends the wait is swallowed, so it does nothing in the window
        // beneath. stays_ then keeps the notice up until another text or dismiss() comes.
        if (waiting_) {
            std::exchange(waiting_, nullptr)->quit();
            stays_ = true;
            return true;
        }
        if (!stays_)
            hide();
        return false;
    }

    static inline QPointer<Notice> instance_;
    QLabel* label_ = new QLabel;
    QProgressBar* bar_ = new QProgressBar;
    QEventLoop* waiting_ = nullptr;
    bool stays_ = false;
};

// Needs at least one button, each with an entry in the table below: None would make at() throw, as
// would the Notice icon, which has no picture.
Answer showBox(const Message& message)
{
    struct Button {
        QMessageBox::StandardButton standard;
        const char* chinese;
        const char* english;
    };
    static const std::map<Answer, Button> buttons{
        {Answer::Ok, {QMessageBox::Ok, "確定", "OK"}},
        {Answer::Cancel, {QMessageBox::Cancel, "取消", "Cancel"}},
        {Answer::Abort, {QMessageBox::Abort, "中止(&A)", "&Abort"}},
        {Answer::Retry, {QMessageBox::Retry, "重試(&R)", "&Retry"}},
        {Answer::Ignore, {QMessageBox::Ignore, "略過(&I)", "&Ignore"}},
        {Answer::Yes, {QMessageBox::Yes, "是(&Y)", "&Yes"}},
        {Answer::No, {QMessageBox::No, "否(&N)", "&No"}},
    };
    static constexpr std::array pictures{"message-information", "message-warning", "message-stop", "message-question"};

    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    if (!parent && messageOwner && messageOwner->isVisible())
        parent = messageOwner;
    QMessageBox box(QMessageBox::NoIcon, message.title, {}, QMessageBox::NoButton, parent);
    constexpr QSize pictureSize(40, 40);
    box.setIconPixmap(
        icon(pictures.at(static_cast<size_t>(message.icon))).pixmap(pictureSize, box.devicePixelRatioF()));
    box.setTextFormat(Qt::PlainText);
    box.setText(message.text);
    for (const Answer answer : message.buttons) {
        const Button& button = buttons.at(answer);
        box.addButton(button.standard)->setText(bilingual(button.chinese, button.english));
    }
    box.setDefaultButton(buttons.at(message.preferred).standard);

    const int pressed = box.exec();
    // Qt reports a standard button, which is mapped back to its answer. A result that fits none of
    // the buttons counts as the last one.
    const auto found =
        std::ranges::find(message.buttons, pressed, [](Answer a) { return int{buttons.at(a).standard}; });
    return found == message.buttons.end() ? message.buttons.back() : *found;
}

} // namespace

Answer showMessage(Message message)
{
    const bool waits = !message.buttons.empty();
    if (waits && transactionIsOpen())
        throw Error("交易進行中無法顯示訊息: " + message.text);
    // A half-read statement would hold up every other workstation's commit while the user reads.
    if (waits && statementIsOpen())
        throw Error("讀取資料中無法顯示訊息: " + message.text);
    // The pairs go first, since otherwise "\r\n" would become two line breaks.
    message.text.replace("\r\n", "\n").replace(u'\r', u'\n');
    if (message.title.isEmpty())
        message.title = bilingual("訊息視窗", "Message window");
    if (waits && message.preferred == Answer::None)
        message.preferred = message.buttons.front();

    if (interceptor)
        return interceptor(message);
    // With nobody to ask, the last button is the answer: {Yes, No, Cancel} gives Cancel.
    if (!hasScreen()) {
        qWarning().noquote() << message.text;
        return waits ? message.buttons.back() : Answer::None;
    }
    if (message.icon != Message::Icon::Notice) {
        Notice::dismiss();
        return showBox(message);
    }
    Notice::present(message.text);
    if (waits)
        Notice::waitForKey();
    return Answer::None;
}

Answer msgbox(const QString& text)
{
    using enum Answer;
    using Icon = Message::Icon;
    const auto box = [&](Icon icon, const char* title, std::vector<Answer> buttons) {
        return showMessage({icon, text.sliced(1).trimmed(), bilingual(title, "Message window"), std::move(buttons)});
    };
    // The letter may be small, and it is cut off: "yDelete?" asks "Delete?" with Yes and No. An
    // empty text or an unknown letter shows nothing and gives None.
    switch (text.isEmpty() ? ' ' : text[0].toUpper().toLatin1()) {
    case 'S': return box(Icon::Information, "訊息視窗", {Ok});
    case 'W': return box(Icon::Stop, "警示視窗", {Ok});
    case 'X': return box(Icon::Stop, "警示視窗", {Ok, Cancel});
    case 'Y': return box(Icon::Question, "選擇視窗", {Yes, No});
    case 'Z': return box(Icon::Question, "選擇視窗", {Yes, No, Cancel});
    case 'R': return box(Icon::Question, "訊息視窗", {Retry, Cancel});
    case 'I': return box(Icon::Question, "訊息視窗", {Abort, Retry, Ignore});
    case 'D': box(Icon::Notice, "", {Ok}); break;
    case 'C': box(Icon::Notice, "", {}); break;
    }
    return None;
}

// The outer window is kept and put back, so these objects can be nested as long as they end in
// reverse order.
MessagesBelongTo::MessagesBelongTo(QWidget* window) : outer_(std::exchange(messageOwner, window)) {}

MessagesBelongTo::~MessagesBelongTo()
{
    messageOwner = outer_;
}

void interceptMessages(std::function<Answer(const Message&)> answer)
{
    interceptor = std::move(answer);
}

void clearNotice()
{
    Notice::dismiss();
}

QString bilingual(const QString& chinese, const QString& english)
{
    // The settings are read only once an installation is open; until then the texts are Chinese.
    return installationIsOpen() && settings().on(param::englishMessages) ? english : chinese;
}

bool guarded(const std::function<void()>& step)
{
    // Only std::exception is caught. The kind shown depends on the database, because showMessage()
    // throws for W inside a transaction or a reading, and that error would leave this handler.
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        // Painting can fail while a transaction or a statement is waiting for its lock.
        msgbox((transactionIsOpen() || statementIsOpen() ? "C" : "W") + QString::fromUtf8(error.what()));
        return false;
    }
}

Progress::Progress(QString text, qint64 total) : text_(std::move(text)), total_(total)
{
    sinceShown_.start();
}

Progress::~Progress()
{
    // A step that never showed itself leaves another's notice alone.
    if (shown_)
        Notice::dismiss();
}

void Progress::advance(qint64 steps)
{
    done_ += steps;
    // The first showing waits 300 ms and later ones 100 ms, but the steps are counted every time.
    if (!sinceShown_.hasExpired(shown_ ? 100 : 300))
        return;
    shown_ = true;
    // With 50 of 200 done the bar stands at 25. A total of 0 would divide by zero, so it shows the
    // count alone.
    if (total_ > 0)
        Notice::present(QString("%1  %2 / %3").arg(text_).arg(done_).arg(total_), done_ * 100 / total_);
    else
        Notice::present(done_ > 0 ? QString("%1  %2").arg(text_).arg(done_) : text_);
    keepPainted();
    sinceShown_.restart();
}

void Progress::setText(const QString& text)
{
    text_ = text;
    advance(0);
}

void showLockWaits()
{
    Database::onWaiting([](bool waiting, const QString& place) {
        if (!waiting)
            return Notice::dismiss();
        Notice::present(bilingual("目前檔案被鎖定,請重試", "The current file is locked, please try again") + u'\n' +
                        place);
        keepPainted();
    });
}

} // namespace zf
