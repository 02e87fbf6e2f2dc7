#pragma once

#include "master/parties/party.h"

#include <QPoint>

#include <chrono>
#include <optional>

namespace zf {

class Window;

/// The argument of `opentel1` to `opentel4`: who calls on that line, as the poll matched the number.
struct RingingLine {
    /// Where the pop-up goes; centred without one.
    std::optional<QPoint> topLeft;
    /// "客戶", "廠商" or "未知來電"
    QString kind = "未知來電";
    QString code;
    QString number;
    QString name;
    QString address;
    QString contact;
};

/// What the clerk typed to find a caller. Each value that is not blank must hold: the code equal, the name, the
/// telephone (in `tel1`, `tel2` or `tellist`, dashes and all) and the address contained. Nothing typed finds nobody.
struct CallerSearch {
    QString code;
    QString name;
    QString telephone;
    QString address;
};
Records searchParties(const Party& party, const CallerSearch& typed);

/// How long a read or a write of the dial host's shared tables may take.
inline constexpr std::chrono::seconds dialHostPatience{10};

/// Asks the dial host, beside the window, to ring the number from this station, without its dashes; tells the user
/// when the host's tables are missing. A blank number is not rung.
void dial(Window& window, const QString& number);

} // namespace zf
