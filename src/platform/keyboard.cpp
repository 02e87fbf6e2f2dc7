/*
 * Switches between English and phonetic input, through the Windows API or else the command of an
 * input method framework.
 */
#include "platform/keyboard.h"

#include "core/error.h"
#include "platform/launch.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace zf {
namespace {

bool switchLayout(bool phonetic)
{
#ifdef Q_OS_WIN
    return LoadKeyboardLayoutW(phonetic ? L"00000404" : L"00000409", KLF_ACTIVATE) != nullptr;
#else
    // Whichever input method framework is running.
    const QString state = phonetic ? "-o" : "-c";
    // A missing or failing command gives false, so the next framework is tried; the first success
    // ends the search.
    return launch("fcitx5-remote", {state}) || launch("fcitx-remote", {state}) ||
           launch("ibus", {"engine", phonetic ? "chewing" : "xkb:us::eng"});
#endif
}

class SystemKeyboard : public Keyboard {
public:
    void activate(Layout layout) override
    {
        if (!switchLayout(layout == Layout::Phonetic))
            throw Error("此電腦沒有可切換的輸入法");
    }
};

} // namespace

Keyboard& keyboard()
{
    return facility<Keyboard, SystemKeyboard>();
}

void loadKeyboardLayouts()
{
    // The last activation decides what stays active. An Error from the first leaves the phonetic
    // layout untouched.
    keyboard().activate(Keyboard::Layout::English);
    keyboard().activate(Keyboard::Layout::Phonetic);
}

} // namespace zf
