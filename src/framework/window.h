#pragma once

#include "framework/controls/button.h"
#include "framework/controls/editors.h"
#include "framework/controls/grid.h"
#include "framework/focus_path.h"
#include "framework/layout.h"
#include "framework/registry.h"
#include "platform/web_client.h"
#include "services/look_up.h"
#include "services/messages.h"
#include "services/settings/settings.h"
#include "services/work_beside.h"

#include <QDialog>

#include <chrono>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <stop_token>
#include <type_traits>

class QTimer;

namespace zf {

class ScriptHost;
struct JobBeside;
struct HeldClick;

/// The numbers are those that programs see as `pcondflag`.
enum class Mode { New = 1, Browse = 2, Edit = 3, Deleting = 4, Undoing = 7 };

/// The base of every window. A subclass makes its controls, as members or in its constructor, and ends the constructor
/// with setBody(); the registry then starts and shows it.
///
/// Controls are bound to data, and the window refreshes them after every step of the user: a hook changes the data and
/// is done. Each step is guarded, so a hook may throw.
///
/// What a device, a timer or a network answer has to do is posted, and runs as a step of its own between the user's:
/// never inside another step of the window, a save, a lock wait or the reading of a statement, however many event
/// loops those run.
class Window : public QDialog {
public:
    struct Traits {
        QString caption;
        /// Dialogs and reports are always open for typing.
        Mode mode = Mode::Edit;
        bool modal = true;
        /// 1 to 4 are the launcher's anchors; any other centres the window.
        int placement = 0;
        /// Whether it takes the firm's window colour.
        bool firmColour = true;
        /// Whether its start runs the field-name program and is logged.
        bool standardStart = true;
        /// Whether a standard start is logged; a dialog that opens with every sale may run its program unlogged.
        bool logsOpening = true;
        bool maximisable = true;
        /// It opens filling the screen.
        bool maximised = false;
    };

    Window(const Opening& opening, const Traits& traits);
    ~Window() override;

    QString name() const { return opening_.name; }
    QString caption() const { return windowTitle(); }
    const Opening& opening() const { return opening_; }
    const Rights& rights() const { return rights_; }
    /// Those of its menu position anew, once another user has taken over the program, as at a shift log-in.
    void takeRightsAgain();

    Mode mode() const { return mode_; }
    bool isEditing() const { return mode_ == Mode::New || mode_ == Mode::Edit; }
    /// Leaves the current field unchecked.
    void setMode(Mode mode);

    // Controls. The name is what programs and tests find them by.

    /// A line of text, a number or a date, as the binding's type says. The caption may be empty.
    Input& input(const QString& name, const QString& caption, Binding binding);
    Input& memo(const QString& name, const QString& caption, Binding binding, int lines = 3);
    Input& combo(const QString& name, const QString& caption, Binding binding, Choices choices);
    Input& listBox(const QString& name, const QString& caption, Binding binding, Choices choices);
    Input& checkBox(const QString& name, const QString& caption, Binding binding = {type::logical});
    /// The value is the option's number, from 1.
    Input& options(const QString& name, const QString& caption, const QStringList& options,
                   Binding binding = {type::integer(), 1}, Qt::Orientation direction = Qt::Horizontal);
    /// One option to a line, each followed by its note.
    Input& optionsWithNotes(const QString& name, const QString& caption, const QStringList& options,
                            const QStringList& notes, Binding binding = {type::integer(), 1});
    /// For a list too long for one line: so many options to a row.
    Input& optionsInRows(const QString& name, const QString& caption, const QStringList& options, Binding binding,
                         int across);
    Input& spinner(const QString& name, const QString& caption, Binding binding, int lowest, int highest);
    Label& label(const QString& name, const QString& text);
    /// One whose caption is a single character, only dots or empty is small.
    Button& button(const QString& name, const QString& caption, Action action);
    Grid& grid(const QString& name, Cursor& rows);
    Pages& pages(const QString& name);
    /// The usual pair at the foot of a dialog, `okbtn` and `quitbtn`. Quitting cancels the window.
    Piece okAndQuit(Action ok, const QString& okCaption = {}, const QString& quitCaption = {});

    template <class SomeControl, class... Parts>
    SomeControl& add(Parts&&... parts)
    {
        return adopt(std::make_unique<SomeControl>(*this, std::forward<Parts>(parts)...));
    }
    template <class SomeControl>
    SomeControl& adopt(std::unique_ptr<SomeControl> control)
    {
        return static_cast<SomeControl&>(*controls_.emplace_back(std::move(control)));
    }

    /// By name or by a path of names, "form1.pchoice_x1.xendno"; null when there is none.
    Control* findControl(const QString& path) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    /// Once.
    void setBody(const Piece& body);
    /// When Enter should not follow the layout.
    void setEnterOrder(const Piece& order) { focus_.setOrder(order.controls); }
    /// Where one of F5 to F12 goes. At first F5 is `fgetkey1`, F6 `xbrowse1` and F7 `getkey1`.
    void setFocusKey(Qt::Key key, const QString& controlPath) { focusKeys_.at(key - Qt::Key_F5) = controlPath; }
    /// A key for the whole window, unless the field takes it for itself.
    void onKey(Qt::Key key, Action action) { keys_[key] = std::move(action); }

    /// Each window that this one opens gives the focus to `control` on closing, wherever it was before.
    void takesFocusBackIn(Control& control) { focusBack_ = &control; }
    /// Opens another window, with this one as its opener.
    Outcome open(const QString& name, Opening opening = {});
    /// The window's own adjust window, or else the general one.
    void openAdjustWindow();
    void finish(Outcome outcome = {});
    bool isFinished() const { return finished_; }
    const Outcome& outcome() const { return outcome_; }
    /// Logs the leaving of the window, as the quit buttons of the bars do.
    void logExit(const QString& number, const QString& button) const;

    /// Shows the data in the controls. Rarely needed, since every step ends with it.
    void refresh();
    /// One step of the user: guarded, and followed by a refresh.
    void step(const Action& action);
    /// The window whose step runs now, the innermost where one runs inside another's; null between steps.
    static Window* stepping();
    /// Guarded only. False when it failed, and the user was told.
    bool attempt(const Action& action) { return guarded(action); }

    /// Runs `work` as a step once the window is between steps; posted steps run in the order posted.
    void post(Action work);
    /// A timer whose ticks are posted. While one waits to run, the next is dropped, so a slow tick does not pile up.
    QTimer& every(std::chrono::milliseconds interval, Action tick);
    /// Runs `work` beside the window, which meanwhile paints, ticks and hears Esc, and gives its result to `then` as
    /// the window's next step. A failure of either, or the deadline passing first, is told as any step's, and then
    /// `failed` runs in that step, for the window to take up its course again. `work` captures values only: once given
    /// up it may outlive the window, and it leaves the windows, the settings and the databases alone. `then` and
    /// `failed` run only while the window lives. The window's jobs run one at a time, in order. Work that takes a
    /// `std::stop_token` sees it requested once the job is given up: it then sends nothing more to its device.
    /// Without `then` and `failed` the job only tells its failure; one started inside a modal window that a step of
    /// this window opened, as a print from a preview, runs at once and tells it inside that modal window.
    template <class Work, class Then = Action>
    void aside(const Beside& how, Work work, Then then = {}, Action failed = {});
    /// What `waitBeside()` does for a step of this window: runs `work` beside it, in turn with its other jobs, and
    /// returns once it has ended, meanwhile painting and hearing Esc; throws what `work` throws, or `how.late`.
    void waitAside(const Beside& how, std::function<void()> work);
    /// Whether a job that holds the user's input is queued, runs or has its result on its way: keys, buttons, mouse
    /// presses, drags, the wheel and input-method text then wait, and are replayed once it is over.
    bool isHoldingInput() const;
    /// Whether the step now running is input that a job held, being replayed.
    bool isReplayingHeldInput() const { return replaying_; }
    /// Whether a job runs beside the window, waits for its turn there, or has a result that waits to be taken.
    bool hasWorkBeside() const;
    /// Whether the step that takes a job's result has opened a modal window, which waits for the user; the jobs behind
    /// it wait for the same.
    bool resultWaitsForUser() const;
    /// Keeps `replay` for when the job that holds the input has ended, behind the input held before it.
    void holdInput(Action replay);
    /// Asks for a web page and returns at once; `use` gets the answer as a posted step.
    void fetch(const QUrl& address, std::chrono::milliseconds patience, std::function<void(const WebAnswer&)> use);

    /// "scr_ctm", unless a program has named another.
    QString programName() const;
    /// What the field-name program sees as `ooKey`.
    virtual Scriptable scriptable();

    // For the registry and the controls.

    void start();
    FocusPath& focusPath() { return focus_; }
    bool handleKey(const QKeyEvent& key);
    /// Whether `event`, a mouse press, a move of its button or its release, the wheel, a context menu or input-method
    /// text for `target`, one of this window's widgets, waits for a job; it is then kept, to be replayed in its turn.
    /// A click is replayed only onto what stood at its place when it was made; else it is refused.
    bool holdEvent(QWidget& target, const QEvent& event);
    bool hasCancelButton() const { return cancelButton() != nullptr; }
    /// Where a control's widgets wait until a layout takes them.
    QWidget* backstage() const { return backstage_; }
    bool isPlaced(const QWidget& widget) const { return !backstage_->isAncestorOf(&widget); }
    /// Whether the field shows what the window put in for a new record, not yet typed over: entering it selects that,
    /// as it selects what entering fills in, so that typing replaces it.
    virtual bool showsFirstValue(const Input&) const { return false; }

protected:
    /// After the field-name program, before the window shows. Unless this moves the focus, it goes to the first field.
    virtual void started() {}
    /// The system's request to close. By default it presses the button that cancels or quits, if that is enabled.
    virtual void closeRequested();
    /// The one in which the field-name program has run.
    ScriptHost& scriptHost();
    void setKey(const QString& key) { opening_.key = key; }

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    void reject() override {}
    bool isBetweenSteps() const;
    void runPosted();
    void schedulePosted(std::chrono::milliseconds delay);
    void runFieldNameProgram();
    void place();
    Button* findButton(const std::function<bool(const Button&)>& wanted) const;
    Button* cancelButton() const;
    bool handleWindowKey(const QKeyEvent& key);
    /// Ctrl+Tab and Ctrl+PgDn: the next page of the frame in focus, or of the first; false when the window has none.
    bool turnPage(int by);
    using WorkBeside = std::function<void(std::stop_token given)>;
    std::shared_ptr<JobBeside> queueAside(const Beside& how, WorkBeside work);
    void startAside(const Beside& how, WorkBeside work, Action then, Action failed);
    void startNextAside();
    /// While a job holds the input, and then until what was held has been replayed.
    bool inputWaits() const;
    /// The one whose work runs now; null when none does.
    std::shared_ptr<JobBeside> runningJob() const;
    void runAside(const std::shared_ptr<JobBeside>& job);
    void giveUpAside(const std::shared_ptr<JobBeside>& job);
    void hearEnd(const std::shared_ptr<JobBeside>& job, std::exception_ptr failure);
    void endAside(const std::shared_ptr<JobBeside>& job, std::exception_ptr failure);
    void tellAtOnce(const std::shared_ptr<JobBeside>& job, std::exception_ptr failure,
                    std::function<QString()> givenUp);
    /// The window's side of the jobs, which goes with the window and not with a job's thread.
    void leaveJobs();
    /// A key that a job holds, or its Esc, which gives up the job that runs.
    bool holdKey(const QKeyEvent& key);
    void replayHeldInput();

    Opening opening_;
    Rights rights_;
    Mode mode_;
    Control* focusBack_ = nullptr;
    int placement_;
    bool standardStart_;
    bool logsOpening_;
    bool maximised_;
    QWidget* backstage_ = new QWidget(this);
    std::vector<std::unique_ptr<Control>> controls_;
    FocusPath focus_{*this};
    std::array<QString, 8> focusKeys_{"form1.fgetkey1", "form1.xbrowse1.grid1", "form1.getkey1"};
    std::map<int, Action> keys_;
    std::array<QString, 5> shortcuts_;
    QString programOverride_;
    std::unique_ptr<ScriptHost> scriptHost_;
    Outcome outcome_;
    bool started_ = false;
    bool finished_ = false;
    int stepping_ = 0;
    /// The modal window that was on top when the outermost step began.
    const QWidget* modalAtStep_ = nullptr;
    std::deque<Action> posted_;
    bool postedScheduled_ = false;
    /// In the order queued, until each result has been taken.
    std::deque<std::shared_ptr<JobBeside>> besides_;
    std::deque<Action> heldInput_;
    bool replaying_ = false;
    /// A mouse press was held and its button is down: its moves and its release go with it.
    bool clickHeld_ = false;
    /// The last click held, with which its press, moves, release, double click and menu are replayed or refused.
    std::shared_ptr<HeldClick> lastClick_;
};

/// The sound with which a window refuses a key or a click.
void soundRefusal();
/// Tests hear it here. An empty function brings the real sound back.
void interceptRefusalSound(std::function<void()> hear);

/// `waitBeside()` for the windows: beside the window whose step asks; outside any step, at once.
void waitBesideTheStep(const Beside& how, std::function<void()> work);

/// At the program's end: a job that still runs, as an invoice being printed, may finish within its deadline and is
/// given up then; a job given up already is not waited for, however long its device hangs.
void endWorkBeside();
/// Until the work of every job has returned, given up or not: for tests, whose stand-ins must outlive the calls.
void waitForWorkBeside();

template <class Work, class Then>
void Window::aside(const Beside& how, Work work, Then then, Action failed)
{
    constexpr bool takesToken = std::is_invocable_v<Work&, std::stop_token>;
    const auto call = [](Work& work, std::stop_token given) -> decltype(auto) {
        if constexpr (takesToken)
            return work(std::move(given));
        else
            return work();
    };
    using Result = decltype(call(work, {}));
    if constexpr (std::is_void_v<Result>) {
        startAside(
            how, [work = std::move(work), call](std::stop_token given) mutable { call(work, std::move(given)); },
            std::move(then), std::move(failed));
    } else {
        // Written beside, and read here only after the job has ended and said so under its lock.
        auto result = std::make_shared<std::optional<Result>>();
        startAside(
            how,
            [work = std::move(work), call, result](std::stop_token given) mutable {
                result->emplace(call(work, std::move(given)));
            },
            [then = std::move(then), result] { then(std::move(**result)); }, std::move(failed));
    }
}

} // namespace zf
