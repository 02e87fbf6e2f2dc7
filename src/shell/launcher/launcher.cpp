/*
 * Builds the main screen, with its function spots, service bar, custom buttons and incoming-call
 * panel, and then watches for calls on a timer. A tick runs `pollDialHost` or `pollBox`, which
 * hand the slow device read to `readBeside`; what it found comes back as a step of the window, in
 * `takeStatus` or `openPopUps`. `lastRead_` keeps a second read from starting while one is in
 * flight. The state in `callerPoll()` is shared with code beyond this class, and together with
 * `holding_` it makes the dial host's poll wait for an open card.
 */
#include "shell/launcher/launcher.h"

#include "admin/maintenance/backup.h"
#include "framework/adjust_spot.h"
#include "master/parties/hand_over.h"
#include "platform/caller_id_box.h"
#include "platform/dial_host.h"
#include "script/script_host.h"
#include "service/calls/calls.h"
#include "services/callers.h"
#include "services/look.h"
#include "services/menus/positions.h"
#include "services/product.h"
#include "shell/illustration.h"
#include "shell/main_window.h"
#include "shell/maker.h"
#include "shell/menu_builder.h"

#include <QScopeGuard>
#include <QStyle>
#include <QToolButton>

namespace zf {
namespace {

// `tellRefusal` is false for a window that opens by itself on a poll's tick, where the user
// pressed nothing and a refusal would answer no question.
void openIfAllowed(const QString& window, MenuPosition position, Opening opening, bool tellRefusal = true)
{
    if (session().rightsAt(position).allow(Right::Use))
        openWindow(window, std::move(opening));
    else if (tellRefusal)
        msgbox("S 使用權限不足,不可使用此功能");
}

/// A spot of the service bar that belongs to an optional module.
struct ModuleSpot {
    const char* name;
    const char* caption;
    const char* picture;
    const char* module;
    const char* window;
    bool (*isOn)();
};

// Taking the setting as a template argument gives each module a plain function, whose address fits
// the constant table below. The setting is read at each call, so a module switched on later needs
// no new launcher.
template <const YesNo& module>
bool isSwitchedOn()
{
    return settings().on(module);
}

constexpr ModuleSpot moduleSpots[] = {
    {"Shape25", "待辦", "to-do", "待辦精靈", "wkregistry", isSwitchedOn<param::toDoModule>},
    {"Shape26", "郵件", "mail", "郵件精靈", "addmail", isSwitchedOn<param::mailModule>},
    {"Shape27", "簡訊", "text-message", "簡訊精靈", "addmsg2", isSwitchedOn<param::textMessageModule>},
    {"Shape28", "來電", "calls", "來電精靈", "registry", isSwitchedOn<param::callerModuleOn>},
};

void openModule(const ModuleSpot& spot)
{
    if (spot.isOn())
        openWindow(spot.window);
    else
        msgbox(QString("S%1模組尚未啟動,請至「精靈參數設定」啟動").arg(spot.module));
}

/// The box answers from the computer's own port, at once when it is working.
constexpr std::chrono::seconds callerIdBoxPatience{5};

// The cast is unchecked, so this is only for buttons made with `Face::Tool`, as `spot` makes them.
QToolButton& faceOf(const Button& button)
{
    return static_cast<QToolButton&>(*button.widget());
}

} // namespace

QString launcherName(Edition edition)
{
    return edition == Edition::Combined ? "funstga8x6" : "funst8x6";
}

Launcher::Launcher(const Opening& opening, Edition edition)
    : Window(opening, {.mode = Mode::Browse, .modal = false}), edition_(edition), scene_(new Scene(panelsOf(edition)))
{
    addHeading();
    addCredits();
    addCustomPictures();
    addCallerPanel();

    // Enter goes through the function spots first, then the service bar, then the custom buttons.
    // The logo, the adjustment spot and the call panel are left out, and so the arrow keys do not
    // reach them either.
    Pieces order = functionSpots();
    const Pieces services = serviceBar();
    const Pieces custom = customButtonRow();
    setBody(Column{scene_, Row(custom)});
    layout()->setContentsMargins({});
    // Counts on `setBody` having put the column in as the layout's first item, so it has to come
    // after that call.
    layout()->itemAt(0)->layout()->setSpacing(0);

    order.insert(order.end(), services.begin(), services.end());
    order.insert(order.end(), custom.begin(), custom.end());
    Piece stops;
    // Each piece must hold at least one control, as `front` on an empty list is undefined.
    for (const Piece& piece : order)
        stops.controls.push_back(piece.controls.front());
    setEnterOrder(stops);
    for (const auto& [key, direction] : {std::pair{Qt::Key_Right, QPoint(1, 0)},
                                         {Qt::Key_Left, QPoint(-1, 0)},
                                         {Qt::Key_Down, QPoint(0, 1)},
                                         {Qt::Key_Up, QPoint(0, -1)}})
        onKey(key, [this, direction, stops = stops.controls] { moveToward(direction, stops); });
    startCallerPoll();
}

void Launcher::moveToward(QPoint direction, const std::vector<Control*>& spots)
{
    Control* current = focusPath().current();
    if (!current)
        return;
    const auto centreOf = [this](const Control& spot) {
        return spot.widget()->mapTo(this, spot.widget()->rect().center());
    };
    // For ↓ the direction is (0, 1). A spot 30 to the right and 100 below has 100 ahead and 30
    // aside, a distance of 160; one straight below at 150 has a distance of 150 and is taken,
    // though it is further down.
    const QPoint from = centreOf(*current);
    // The nearest spot that lies that way, a step aside counting double, so that ↓ keeps to its column.
    Control* nearest = nullptr;
    int least = std::numeric_limits<int>::max();
    for (Control* spot : spots) {
        const QPoint offset = centreOf(*spot) - from;
        const int ahead = QPoint::dotProduct(offset, direction);
        const int aside = std::abs(QPoint::dotProduct(offset, QPoint(direction.y(), direction.x())));
        // Keeps out what lies behind or almost level. For ↓, a spot 200 aside must lie more than
        // 50 below to count. What lies behind has a negative `ahead` and always fails.
        if (spot == current || !spot->canTakeFocus() || ahead <= aside / 4)
            continue;
        // On equal distances the spot that comes first in the Enter order stays chosen.
        if (const int distance = ahead + 2 * aside; distance < least) {
            least = distance;
            nearest = spot;
        }
    }
    if (nearest)
        nearest->focus();
}

Button& Launcher::spot(const QString& name, const QString& caption, const QString& picture, Action action)
{
    Button& button = add<Button>(name, caption, std::move(action), Button::Face::Tool);
    // A name that starts with a colon is a full resource path; any other is a launcher drawing, so
    // `mail` becomes `:/launcher/mail.svg`.
    faceOf(button).setIcon(QIcon(picture.startsWith(u':') ? picture : ":/launcher/" + picture + ".svg"));
    faceOf(button).setCursor(Qt::PointingHandCursor);
    return button.confirms();
}

Pieces Launcher::functionSpots()
{
    Pieces spots;
    for (const Panel& panel : scene_->panels()) {
        for (int index = 0; const Spot& shown : panel.spots) {
            // The action keeps a reference to the scene's own spot, so the panels must stay
            // unchanged in place for as long as the button lives.
            Button& button = spot(shown.name, shown.caption, shown.picture, [this, &shown] {
                // Pressed from the keyboard, the pointer may be anywhere.
                const QWidget* face = findControl(shown.name)->widget();
                showPopupMenu(shown.opens, face->underMouse()
                                               ? std::nullopt
                                               : std::optional(face->mapToGlobal(face->rect().bottomLeft())));
            });
            // `opens` names either a bar of the main menu, which opens its window, or a popup
            // menu. A name that is neither has no entry for `at` to find below. The bar's address
            // is kept in the actions, so the menu has to outlive the buttons.
            if (const MenuBar* bar = findBar(mainMenu(edition_), shown.opens)) {
                button.onClick([this, bar] { openFunction(*bar); }).tip(bar->prompt.simplified());
                button.enabledWhen([bar] { return isRegistered(bar->windowToOpen()); });
            } else {
                // A popup of windows none of which is built would offer nothing but grey bars.
                button.enabledWhen([&popup = popupMenus().at(shown.opens)] {
                    return std::ranges::any_of(popup, [](const MenuBar& bar) { return isRegistered(bar.window); });
                });
            }
            QRect area(0, 0, 112, 74);
            // A spot's place in its panel's list decides its cell, so reordering the list moves
            // the buttons on the picture.
            area.moveCenter(panel.cell(index++).center());
            scene_->place(button.widget(), area, 15, 44);
            spots.push_back(button);
        }
    }
    return spots;
}

void Launcher::openFunction(const MenuBar& bar) const
{
    // Without a login a window gets no position, and so every right; only the sales slip is always told its own.
    const bool told = settings().on(param::loginRequired) || bar.position == position::salesSlips;
    // The right is checked against the bar's position in both cases; only what the window itself
    // is told differs.
    openIfAllowed(bar.windowToOpen(), bar.position, told ? Opening{.position = bar.position} : Opening());
}

Pieces Launcher::serviceBar()
{
    const auto about = [] { openWindow("versview", {.position = MenuPosition{7, 13}}); };
    Pieces spots{
        spot(edition_ == Edition::Combined ? "Shape1" : "Shape6", "啟動", ":/icons/app.svg", about).tip("軟體版本說明"),
        spot("Shape24", "客服", "support", {}).tip(QString("客服電話 ") + maker::telephone),
    };
    for (const ModuleSpot& module : moduleSpots) {
        // The captured reference outlasts the loop because `module` refers to an element of the
        // static table; a copy made in the loop would dangle once the button is pressed.
        spots.push_back(spot(module.name, module.caption, module.picture, [&] { openModule(module); }).enabledWhen([&] {
            // A module that is switched off stays pressable, because the press tells where to
            // switch it on. One that is on, but whose window is not registered, is disabled.
            return !module.isOn() || isRegistered(module.window);
        }));
    }
    const auto backUp = [] {
        // The program ends only after the backup reports success; otherwise it stays open.
        if (backUpWeekday())
            endProgram();
    };
    spots.push_back(spot("Shape29", "備份", "backup", backUp).tip("備份資料後結束系統"));
    spots.push_back(spot("Shape08", "結束", "exit", endProgram).tip("結束系統作業"));

    // Each spot is 60 wide and the step is 62, which leaves a gap of 2. The eighth and last starts
    // at 764 + 7 × 62 = 1198 and ends at 1258.
    for (QRect area(764, 606, 60, 53); const Piece& piece : spots) {
        scene_->place(piece.widget, area, 13, 26);
        area.translate(62, 0);
    }
    return spots;
}

Pieces Launcher::customButtonRow()
{
    Pieces buttons;
    const int count = edition_ == Edition::Combined ? customButtons : 7;
    for (int index = 0; index < count; ++index) {
        // The command is read when the button is pressed, not here, so a script may set it after
        // the launcher is built. Index 0 belongs to `mainscrudf1` and `pcmd1`.
        const auto run = [this, index] { runCommand(commands_[index].trimmed()); };
        buttons.push_back(button(QString("mainscrudf%1").arg(index + 1), "Command1", run).visible(false));
    }
    return buttons;
}

void Launcher::runCommand(const QString& command)
{
    try {
        scriptHost().run(command, programName());
    } catch (const Error&) {
        msgbox("W程式檔" + command + "未建立,請先建立!");
    }
}

void Launcher::addHeading()
{
    Button& logo = spot("logo", "", ":/icons/app.svg", maker::visitWebsite).tip(maker::website);
    faceOf(logo).setToolButtonStyle(Qt::ToolButtonIconOnly);
    scene_->place(logo.widget(), {18, 6, 42, 42}, 15, 36);
    Label& company = label("company", "").showing([] { return settings().text(setting::companyName); });
    // The firm's own banner takes up most of this strip, so the name gives way to it under the
    // same setting.
    company.visible(!settings().on(param::customPictures));
    scene_->place(company.widget(), {68, 6, 1100, 40}, 24);

    Button& adjust = addAdjustSpot(*this, {"S按確定編譯程式%1", "S欄位名稱及程式調整檔(%1),不存在"});
    scene_->place(adjust.widget(), {1226, 8, 34, 34}, 15, 24);
}

void Launcher::addCredits()
{
    const auto credit = [this](const QString& name, const QString& text, QRect area) {
        QWidget* shown = label(name, text).widget();
        shown->setProperty("credit", true);
        scene_->place(shown, area, 13);
    };
    credit("system", QString("系統:") + product::chineseName + editionName(edition_), {22, 610, 170, 22});
    credit("version", QString("Ver ") + product::version, {196, 610, 150, 22});
    credit("maker", QString("設計:") + product::chineseName + u' ' + product::name, {22, 632, 170, 22});
    credit("telephone", QString("電話:") + maker::telephone, {196, 632, 150, 22});
}

void Launcher::addCustomPictures()
{
    // The folder may be stored with or without its last backslash: `pics` and `pics\` both give
    // `pics\` before the file name. An empty folder stays empty, since a lone backslash would
    // point to the root.
    QString folder = settings().text(param::pictureFolder).trimmed();
    if (!folder.isEmpty() && !folder.endsWith(u'\\'))
        folder += u'\\';
    const bool wanted = settings().on(param::customPictures);

    auto& banner = add<Illustration>("banner").visible(wanted);
    auto& logo = add<Illustration>("logobox");
    if (wanted)
        banner.load(folder + settings().text(param::titlePicture).trimmed());
    // The logo is shown only once its file has loaded, and `&&` keeps the file from being looked
    // for when the firm's pictures are off. The banner's visibility does not depend on its file.
    logo.visible(wanted && logo.load(folder + settings().text(param::logoPicture).trimmed()));
    scene_->place(banner.widget(), {128, 0, 1024, 71});
    scene_->place(logo.widget(), {580, 74, 120, 120});
}

void Launcher::addCallerPanel()
{
    Button& panel = spot("Shape41", "", "calls", [this] { openCaller(); });
    panel.visibleWhen([this] { return !callerNumber_.isEmpty(); }).enabledWhen([this] { return callerOpens_; });
    faceOf(panel).setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    faceOf(panel).unsetCursor();
    scene_->place(panel.widget(), {350, 611, 400, 42}, 17, 30);
}

void Launcher::showCaller(const QString& number, const QString& name)
{
    // The panel's conditions read the number and `callerOpens_`, so both are set before `refresh`.
    // The panel is found by name, so `addCallerPanel` must have run.
    callerNumber_ = number.trimmed();
    callerOpens_ = findCaller(callerNumber_) || isRegistered("tunknow");
    findControl("Shape41")->setCaption("來電:" + callerNumber_ + "  " + name);
    refresh();
}

void Launcher::openCaller(bool asked)
{
    // Looked up again at the press rather than kept from `showCaller`, so that a card added since
    // then can be found.
    if (const auto caller = findCaller(callerNumber_))
        openIfAllowed(caller->window, caller->position, {.position = caller->position, .key = caller->code}, asked);
    else
        openWindow("tunknow", {.key = callerNumber_});
}

void Launcher::startCallerPoll()
{
    // Starts from a clean state: a pause or a busy line left from before would keep the new poll
    // from reading.
    callerPoll() = {};
    const char mode = settings().flag(param::callerModule);
    // The message-board mode watches the dial host too, from either launcher.
    if (mode == '0')
        return;
    // Mode 2 watches the box; every other mode except 0, which has already returned, watches the
    // dial host.
    if (mode != '2')
        return startTicking([this] { pollDialHost(); });
    // The box is made ready beside the launcher, and watched once it is.
    const auto notReady = "來電顯示設備未正確連接,無法啟動來電精靈功能";
    // The window handle is fetched in the capture, on the window's own thread, since the work
    // itself must not touch a widget. An Error from the box becomes `false`, so that a refusal is
    // told in the same words as a deadline that passed. No ticking starts in either case.
    aside(
        {.deadline = callerIdBoxPatience, .late = notReady, .holdsInput = false},
        [handle = (mainWindow() ? mainWindow() : this)->winId()] {
            try {
                callerIdBox().start(handle);
                return true;
            } catch (const Error&) {
                return false;
            }
        },
        [this, notReady](bool ready) {
            if (ready)
                startTicking([this] { pollBox(); });
            else
                msgbox(QString("W") + notReady);
        });
}

void Launcher::startTicking(Action poll)
{
    every(callerPollInterval, std::move(poll));
}

template <class Work, class Then>
void Launcher::readBeside(const Beside& how, Work work, Then then)
{
    // Shared with the job, so that work stuck on its device still has a flag to write to after
    // this read has been replaced or the launcher has gone. `working` is written beside and is
    // therefore atomic; `taken` is touched only in the window's steps.
    auto read = std::make_shared<Read>();
    lastRead_ = read;
    // Taken, or given up. Before that a poll would find the same call again, on a line of the box not yet cleared.
    const auto taken = [read] { read->taken = true; };
    aside(
        how,
        [read, work = std::move(work)]() mutable {
            // The guard drops the flag on a throw as well; otherwise one failed read would stop
            // polling for good.
            const auto returned = qScopeGuard([&] { read->working = false; });
            return work();
        },
        [then = std::move(then), taken](auto&&... found) {
            // Marks this read, not `lastRead_`, as taken once `then` has finished. If `then`
            // started another read, that one is already the last and stays in flight. The pack may
            // be empty, as for work that returns nothing.
            const auto done = qScopeGuard(taken);
            then(std::forward<decltype(found)>(found)...);
        },
        taken);
}

bool Launcher::isReading() const
{
    // With a deadline of five seconds, a read stuck for twenty counts as taken after five but as
    // working until twenty, and the ticks in between start nothing. Before the first read the
    // pointer is null and the answer is false.
    return lastRead_ && (lastRead_->working || !lastRead_->taken);
}

void Launcher::pollDialHost()
{
    // A share whose server has gone away keeps its reader for long: no read starts until the last has ended, given up
    // or not, so that stuck reads do not gather; nor until what it found has been taken.
    if ((holding_ && callerPoll().paused) || isReading())
        return;
    // The settings and the session are read here and captured by value, because the work runs
    // beside the window.
    const QString folder = settings().text(param::dialHostFolder);
    readBeside(
        {.deadline = dialHostPatience,
         .late = "撥號主機的狀態檔沒有回應,請檢查 " + folder.trimmed(),
         .holdsInput = false},
        [folder, extension = session().telephoneExtension]() -> StatusRead {
            // An Error is carried back as a value instead of ending the job, so that `takeStatus`
            // can hold back repeated messages.
            try {
                return {.call = dialHost().waitingCall(folder, extension)};
            } catch (const Error& error) {
                return {.failure = error.message()};
            }
        },
        [this](const StatusRead& read) { takeStatus(read); });
}

void Launcher::takeStatus(const StatusRead& read)
{
    CallerPoll& poll = callerPoll();
    // A card that the last read opened may still be up.
    if (holding_ && poll.paused)
        return;
    if (read.failure) {
        // A bad file stays bad for many ticks: one message is enough, and another box each second would bury the
        // launcher.
        if (!std::exchange(statusUnreadable_, true))
            msgbox("W" + *read.failure);
        return;
    }
    statusUnreadable_ = false;
    // Three answers are told apart: no value leaves the panel as it is, an empty text ends the
    // call and hides the panel, and a number shows it.
    const std::optional<QString>& number = read.call;
    if (!number)
        return;
    if (number->isEmpty()) {
        poll.paused = false;
        showCaller({}, {});
    } else {
        // A call brings a program that was put away back up.
        if (QWidget* main = mainWindow(); main && main->isMinimized())
            main->showMaximized();
        const auto caller = findCaller(*number);
        showCaller(*number, caller ? caller->name : "未知來電");
        if (settings().on(param::answerCallsAtOnce))
            openCaller(false);
    }
    // Nothing in this class sets `paused` to true; a card opened just above may have done so,
    // which is why it is read last.
    holding_ = poll.paused;
}

void Launcher::pollBox()
{
    // A box that stops answering holds its reader as a dead share does.
    if (isReading())
        return;
    const int lines = std::clamp(settings().flag(param::callerLines) - '0', 0, 4);
    std::vector<int> asked;
    for (int line = 0; line < lines; ++line) {
        if (!callerPoll().lineBusy.at(line))
            asked.push_back(line);
    }
    const Beside box{.deadline = callerIdBoxPatience, .late = "來電顯示設備沒有回應", .holdsInput = false};
    readBeside(
        box,
        [asked] {
            // Lines that were not asked keep an empty text, which `openPopUps` skips.
            std::array<QString, 4> numbers;
            for (const int line : asked)
                numbers.at(line) = callerIdBox().waitingNumber(line);
            return numbers;
        },
        [this, box](const std::array<QString, 4>& numbers) {
            // The lines are cleared once their pop-ups are up; till then the next read waits.
            const std::vector<int> ringing = openPopUps(numbers);
            // Only the lines that brought a number are cleared, so a call that has since come in
            // on another line is left for the next tick.
            if (!ringing.empty()) {
                readBeside(
                    box,
                    [ringing] {
                        for (const int line : ringing)
                            callerIdBox().clear(line);
                    },
                    [] {});
            }
        });
}

std::vector<int> Launcher::openPopUps(const std::array<QString, 4>& numbers)
{
    std::vector<int> ringing;
    for (int line = 0; line < int(numbers.size()); ++line) {
        // A copy, since one trailing character may be cut off: `1234#` becomes `1234`, and both
        // the lookup and the pop-up get the shortened number.
        QString number = numbers.at(line);
        if (number.isEmpty())
            continue;
        // The box may end the number with a mark of its own.
        if (const QChar last = number.back(); last < u'0' || last > u'9')
            number.chop(1);
        RingingLine call{.topLeft = popUpCorner(line), .number = number};
        if (const auto caller = findCaller(number)) {
            // The window of the card found tells the two kinds apart: `ctm` is a customer, and any
            // other is put down as a supplier.
            call.kind = caller->window == "ctm" ? "客戶" : "廠商";
            call.code = caller->code;
            call.name = caller->name;
            call.address = caller->address;
            call.contact = caller->contact;
        }
        openWindow(QString("opentel%1").arg(line + 1), {.argument = call});
        ringing.push_back(line);
    }
    return ringing;
}

QPoint Launcher::popUpCorner(int line) const
{
    // The pop-ups' size in characters, by which they stand in from the launcher's right and lower edges.
    const int across = line % 2 == 1 ? width() - qRound(43.75 * fontMetrics().horizontalAdvance(u'0')) : 0;
    const int down = line >= 2 ? height() - qRound(9.84 * fontMetrics().height()) : 0;
    return mapToGlobal(QPoint(across, down));
}

void Launcher::fixAnchors() const
{
    // In characters from the launcher's corner. A window's title bar lies above its anchor.
    const QPointF anchors[] = {{0, 0}, {edition_ == Edition::Combined ? 0.8 : 0, 3.75}, {10.63, 4.8}, {0, 10}};
    const QPoint corner = mapToGlobal(QPoint(0, style()->pixelMetric(QStyle::PM_TitleBarHeight)));
    const auto inPixels = QTransform::fromScale(fontMetrics().horizontalAdvance(u'0'), fontMetrics().height());
    // The presets are numbered from 1 in the order of the array. With digits 8 wide and a font 16
    // high, the third, (10.63, 4.8), lies 85 right of and 77 below the corner after rounding.
    for (int preset = 1; const QPointF anchor : anchors)
        setWindowAnchor(preset++, corner + inPixels.map(anchor).toPoint());
}

bool Launcher::event(QEvent* event)
{
    // The base class handles the event first. The anchors are screen positions taken from the
    // launcher's own, so they go stale with each move and have to be worked out again.
    const bool handled = Window::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::WindowActivate)
        fixAnchors();
    // The window that has just closed may have changed the settings.
    if (event->type() == QEvent::WindowActivate)
        refresh();
    return handled;
}

Scriptable Launcher::scriptable()
{
    Scriptable object = Window::scriptable();
    // The names run from `pcmd1` to `pcmd11` in every edition; where only seven buttons are made,
    // the last four commands have no button to run them.
    for (int number = 1; QString & command : commands_)
        object.expose(QString("pcmd%1").arg(number++), command);
    return object;
}

} // namespace zf
