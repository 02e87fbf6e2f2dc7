#pragma once

#include "framework/window.h"

namespace zf {

/// A dialog that asks for one code, such as that of the record to copy from.
struct CodePrompt {
    QString name;
    QString caption;
    QString label;
    Lookup lookup;
    /// Asks for a code that is not on file yet.
    bool newCode = false;
    /// Without it a blank code closes the dialog like quitting.
    QString blankMessage;
};

void registerWindow(const CodePrompt& prompt);

/// Opens the prompt and reads the record of the code given: none when the user quits, or when another workstation
/// has deleted it since the prompt found it.
std::optional<Record> askStored(Window& window, const QString& prompt, const Field& code);

} // namespace zf
