#pragma once

#include "framework/window.h"
#include "services/menus/menu.h"
#include "shell/launcher/scene.h"

#include <atomic>
#include <memory>
#include <optional>

namespace zf {

/// The picture of the firm's business that stays behind all other windows.
class Launcher : public Window {
public:
    Launcher(const Opening& opening, Edition edition);

    /// The incoming-call panel; an empty number hides it.
    void showCaller(const QString& number, const QString& name);

private:
    static constexpr int customButtons = 11;

    Button& spot(const QString& name, const QString& caption, const QString& picture, Action action);
    Pieces functionSpots();
    Pieces serviceBar();
    Pieces customButtonRow();
    void addHeading();
    void addCredits();
    void addCustomPictures();
    void addCallerPanel();

    /// To the spot that lies in the direction of an arrow.
    void moveToward(QPoint direction, const std::vector<Control*>& spots);
    void openFunction(const MenuBar& bar) const;
    /// Without the use right, a refusal is told when the user asked, and otherwise nothing opens.
    void openCaller(bool asked = true);
    void runCommand(const QString& command);
    /// What a read of the dial host's status table found, or why it could not be read.
    struct StatusRead {
        std::optional<QString> call;
        std::optional<QString> failure;
    };

    /// The box, when it is the one watched, is first made ready beside the launcher.
    void startCallerPoll();
    void startTicking(Action poll);
    /// A read of the dial host or the box beside the launcher, which takes what was found as a step of its own. It is
    /// the last read until that step starts another, as the box's clear.
    template <class Work, class Then>
    void readBeside(const Beside& how, Work work, Then then);
    /// Whether the last read is in flight: until what it found has been taken, and its work has returned, also once
    /// it has been given up.
    bool isReading() const;
    void pollDialHost();
    void takeStatus(const StatusRead& read);
    void pollBox();
    /// For each line with a number; returns those lines.
    std::vector<int> openPopUps(const std::array<QString, 4>& numbers);
    QPoint popUpCorner(int line) const;
    void fixAnchors() const;

    Scriptable scriptable() override;
    bool event(QEvent* event) override;

    Edition edition_;
    Scene* scene_;
    QString callerNumber_;
    /// Whether a card or, for a number on no card, the unknown caller's window can be opened for it.
    bool callerOpens_ = false;
    /// A card that a tick opened is still open, and the poll waits for it.
    bool holding_ = false;
    /// The last poll could not read the dial host's status table, and said so; the next to read it well forgets that.
    bool statusUnreadable_ = false;
    struct Read {
        /// Dropped beside, as the work returns.
        std::atomic<bool> working = true;
        bool taken = false;
    };
    std::shared_ptr<Read> lastRead_;
    std::array<QString, customButtons> commands_;
};

/// Of the caller-identification poll. Tests shorten it.
inline std::chrono::milliseconds callerPollInterval{1000};

/// `funstga8x6` or `funst8x6`
QString launcherName(Edition edition);

} // namespace zf
