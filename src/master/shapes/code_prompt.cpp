/*
 * Asks for one code in a small dialog and hands it back as the window's outcome. A CodePrompt
 * describes each such dialog; askStored() opens one by name and turns the code chosen into its
 * record.
 */
#include "master/shapes/code_prompt.h"

namespace zf {
namespace {

class CodePromptWindow : public Window {
public:
    CodePromptWindow(const Opening& opening, const CodePrompt& prompt)
        : Window(opening, {.caption = prompt.caption, .mode = prompt.newCode ? Mode::New : Mode::Edit})
    {
        Input& code = input("fgetkey1", prompt.label, prompt.lookup.key.type).width(20);
        // newCode decides whether the field is set up as a primary key or as a search for a stored
        // code.
        prompt.newCode ? code.primaryKey(prompt.lookup) : code.lookUp(prompt.lookup);
        // Holds its own copy of the message, since it runs after the constructor has returned.
        const auto answer = [this, &code, blankMessage = prompt.blankMessage] {
            if (!code.isEmpty())
                return finish(Outcome::chosen(code.text()));
            if (blankMessage.isEmpty())
                return finish(Outcome::blank());
            msgbox(blankMessage);
            code.focus();
        };
        setBody(Column{Group{code}, okAndQuit(answer)});
    }
};

} // namespace

void registerWindow(const CodePrompt& prompt)
{
    registerDescribed<CodePromptWindow>(prompt.name, prompt);
}

std::optional<Record> askStored(Window& window, const QString& prompt, const Field& code)
{
    const Outcome chosen = window.open(prompt);
    if (!chosen)
        return std::nullopt;
    Record stored = db().find(code, chosen.key);
    return stored.isStored() ? std::optional(std::move(stored)) : std::nullopt;
}

} // namespace zf
