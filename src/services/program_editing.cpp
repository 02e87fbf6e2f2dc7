#include "services/program_editing.h"

#include "platform/paths.h"
#include "script/program_editor.h"
#include "services/messages.h"

namespace zf {

void editAndCompile(const QString& storedPath)
{
    editProgram(resolvePath(storedPath));
    msgbox("S請按確定鈕開始編譯程式!");
}

} // namespace zf
