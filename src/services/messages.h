#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

namespace zf {

/// The numbers are those that programs get.
enum class Answer { None, Ok, Cancel, Abort, Retry, Ignore, Yes, No };

/// The first letter is the kind, the rest the message:
///
///     S information     Y yes, no              I abort, retry, ignore
///     W stop            Z yes, no, cancel      D a notice that waits for a key, and stays
///     X stop, cancel    R retry, cancel        C a notice that goes with the next key
///
/// Only kind C may be shown inside a transaction or while a statement is being read; the others throw there.
Answer msgbox(const QString& text);

inline bool confirm(const QString& question)
{
    return msgbox(question) == Answer::Yes;
}

struct Message {
    enum class Icon { Information, Warning, Stop, Question, Notice };

    Icon icon = Icon::Information;
    QString text;
    /// "訊息視窗" when left out.
    QString title;
    /// None for a notice that doesn't wait.
    std::vector<Answer> buttons{Answer::Ok};
    /// The first button when left out.
    Answer preferred = Answer::None;
};

/// For the few boxes whose icon, title or default button no kind of msgbox() has.
Answer showMessage(Message message);

/// While it lives, a message box that no modal window is open for belongs to this window when Qt knows no active one,
/// as for a moment after a dialog has closed: so the keyboard comes back to the window once the box goes.
class MessagesBelongTo {
public:
    explicit MessagesBelongTo(QWidget* window);
    ~MessagesBelongTo();
    MessagesBelongTo(const MessagesBelongTo&) = delete;
    MessagesBelongTo& operator=(const MessagesBelongTo&) = delete;

private:
    QPointer<QWidget> outer_;
};

/// Tests answer the messages themselves. An empty function brings the real boxes back.
void interceptMessages(std::function<Answer(const Message&)> answer);

void clearNotice();

/// The shared windows and procedures have their texts in English too, for firms that ask for it.
QString bilingual(const QString& chinese, const QString& english);

/// Runs a step of the user's. A failure is told and does not end the program; then the result is false.
bool guarded(const std::function<void()>& step);

/// Shows how far a long step is, once it has lasted a moment, and keeps the windows painted. Keys and clicks wait.
class Progress {
public:
    /// A total of 0 is not known.
    explicit Progress(QString text, qint64 total = 0);
    ~Progress();

    void advance(qint64 steps = 1);
    void setText(const QString& text);

private:
    QString text_;
    qint64 total_;
    qint64 done_ = 0;
    QElapsedTimer sinceShown_;
    bool shown_ = false;
};

/// From now on a wait for another workstation's lock shows a notice and keeps the windows painted.
void showLockWaits();

} // namespace zf
