/*
 * Makes the button that lets a user edit a window's program file and then has the script host
 * check it. A press first tests the right and the file, then opens the editor, and a failure in
 * editing or checking is shown as a message.
 */
#include "framework/adjust_spot.h"

#include "platform/paths.h"
#include "script/program_editor.h"
#include "script/script_host.h"

#include <QFile>

namespace zf {
namespace {

void adjust(Window& window, const AdjustTexts& texts)
{
    const QString stored = "prg\\" + window.programName() + ".prg";
    const QString path = resolvePath(stored);
    const auto say = [&](QString text) { msgbox(text.replace("%1", stored)); };
    // The right is asked only when the caller gave a text for its refusal and the login is on.
    if (!texts.withoutRight.isEmpty() && settings().on(param::loginRequired) && !window.rights().allow(Right::Adjust))
        return say(texts.withoutRight);
    if (!QFile::exists(path))
        return say(texts.missing);
    try {
        editProgram(path);
        say(texts.beforeCompiling);
        // Read after the editor returns, so the edited text is checked.
        ScriptHost::check(readProgram(path), stored);
    } catch (const Error& error) {
        say(texts.faulty + u'\n' + error.message());
    }
}

} // namespace

Button& addAdjustSpot(Window& window, AdjustTexts texts)
{
    // The lambda owns the texts but only refers to the window.
    return window.button("adjustbtn", "", [&window, texts = std::move(texts)] { adjust(window, texts); })
        .icon("adjust")
        .tip("調整劃面")
        .visible(QFile::exists(resolvePath("sysinit.set")));
}

} // namespace zf
