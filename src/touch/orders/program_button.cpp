#include "touch/orders/program_button.h"

#include "core/error.h"
#include "script/script_host.h"
#include "services/messages.h"
#include "services/reports/report_programs.h"

namespace zf::touch {

ProgramButton::ProgramButton(const QString& name, QWidget* parent) : QPushButton("Command1", parent)
{
    setObjectName(name);
    connect(this, &QPushButton::clicked, this, [this] { run(); });
}

QString ProgramButton::programName() const
{
    return objectName().trimmed() + "_click";
}

void ProgramButton::run()
{
    const QString name = programName();
    try {
        ScriptHost host;
        host.runFile(programPath(name));
    } catch (const Error&) {
        // A program that is missing and one that fails are the same to the clerk: it needs writing.
        msgbox("W程式檔" + name + "未建立,請先建立!");
    }
}

} // namespace zf::touch
