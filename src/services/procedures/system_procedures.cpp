/*
 * Registers the procedures through which programs reach the workstation and its services: mail,
 * fax, printers, shortcuts, sounds, Chinese script conversion and facts about the system. Most are
 * thin wrappers that turn numbered arguments into a call on a platform object, resolving paths on
 * the way. Two do more: the table conversion rewrites stored rows under exclusive use, and the fax
 * commands share one object that remembers the connection and document between calls.
 */
#include "core/big5.h"
#include "platform/chinese_script.h"
#include "platform/fax.h"
#include "platform/keyboard.h"
#include "platform/mail_client.h"
#include "platform/paths.h"
#include "platform/shortcuts.h"
#include "platform/sound.h"
#include "schema/databases.h"
#include "services/installation.h"
#include "services/messages.h"
#include "services/procedures/mail_sending.h"
#include "services/procedures/system_name.h"
#include "services/procedures/tool_procedures.h"
#include "services/reports/printers.h"
#include "services/search_path.h"
#include "services/work_beside.h"

#include <QApplication>
#include <QPageSetupDialog>

namespace zf {
namespace {

// Blank stays empty, so that an attachment or icon that was left out is not resolved into some
// path.
QString pathUnlessBlank(const QString& stored)
{
    return isBlank(stored) ? QString() : resolvePath(stored);
}

void composeMail(const Arguments& arguments)
{
    const auto given = [&](int index) { return isBlank(arguments.text(index)) ? QString() : arguments.text(index); };
    mailClient().compose({given(0), given(1), given(2), pathUnlessBlank(given(3))});
}

Value sendMail(const Arguments& arguments)
{
    SmtpAccount account = defaultMailAccount();
    // With more than five arguments the caller's own user and password replace those of the
    // default account; the rest of that account still applies.
    if (arguments.size() > 5) {
        account.user = arguments.text(5);
        account.password = arguments.text(6);
    }
    const OutgoingMail mail{
        .from = arguments.text(0), .to = arguments.text(1), .subject = arguments.text(2), .body = arguments.text(3)};
    return sendMailAndTell(account, mail, arguments.text(4));
}

void makeShortcut(const Arguments& arguments)
{
    shortcuts().putOnDesktop(
        {.name = arguments.text(0).trimmed(),
         .description = bilingual("帳房ERP執行捷徑 2005.05.10", "Zhangfang ERP run path 2005.05.10"),
         .target = resolvePath(arguments.text(1)),
         .icon = pathUnlessBlank(arguments.text(2)),
         .workingFolder = resolvePath(arguments.text(3))});
}

void chooseOutputPrinter(const Arguments&)
{
    // The parameter chooses between two dialogs: when off, Qt's page setup works directly on the
    // current printer; when on, choosePrinter takes over.
    if (!settings().on(param::printerDialog))
        QPageSetupDialog(&currentPrinter(), QApplication::activeWindow()).exec();
    else
        choosePrinter();
}

void convertTexts(const Table& table, QString (*convert)(const QString&))
{
    // Each row is updated from the pair of its stored and its converted form; fields that are not
    // text keep their values.
    for (const Record& stored : db().select(table)) {
        Record changed = stored;
        for (const Field& field : table.fields) {
            if (field.type.kind == Value::Kind::Text)
                changed.set(field, convert(stored.value(field).toText()));
        }
        db().update(table, stored, changed);
    }
}

/// Stored text is Unicode, so "GB2", which only changes the code page, has nothing to do.
void convertTable(const Arguments& arguments)
{
    const Table* table = findTable(arguments.text(0).trimmed());
    if (!table)
        throw Error("找不到資料表 " + arguments.text(0));
    // "BIG" converts to traditional and "GB" to simplified characters; any other target returns
    // without touching the table. An unknown table is an Error even then, because it is looked up
    // first.
    const QString target = arguments.text(1).trimmed().toUpper();
    if (target != "BIG" && target != "GB")
        return;
    const auto convert = [&] { convertTexts(*table, target == "BIG" ? toTraditional : toSimplified); };
    // The whole table is converted in one transaction, and only while this program has the
    // installation to itself; when that cannot be had, nothing is converted and the Error names
    // the table.
    if (!installation().exclusively([&] { db().transaction(convert); }))
        throw Error(bilingual("檔案使用中", "File in use") + u'(' + table->nameText() + u')');
}

/// A fax goes in steps, each of which leaves its number in the program's `npassokmark`, negative when it has failed.
/// The fax service is a server in the network: each step that reaches it waits beside the program's window.
class FaxSteps {
public:
    static void registerAll()
    {
        // One object serves every program of the run, and being static it can be used by the
        // registered functions without being captured.
        static FaxSteps steps;
        const auto step = [](int number, bool (FaxSteps::*take)(const Arguments&)) {
            // The number's sign carries the outcome: setting the document leaves 2 when done and
            // -2 when it was refused or an Error was thrown.
            return [=](const Arguments& arguments) {
                bool done = false;
                try {
                    done = (steps.*take)(arguments);
                } catch (const Error&) { // The status is all that a program is told.
                }
                arguments.caller->setVariable("npassokmark", done ? number : -number);
            };
        };
        registerCommand("MSFaxon", step(1, &FaxSteps::connect));
        registerCommand("MSFaxSetdoc", step(2, &FaxSteps::setDocument));
        registerCommand("MSFaxsend", step(3, &FaxSteps::send));
        registerCommand("MSFaxoff", [](const Arguments&) {
            // The state is cleared before the service is called, so the steps start afresh even
            // when disconnecting fails. This command leaves npassokmark alone, and an Error from
            // it reaches the caller.
            steps = {};
            waitBeside(faxService, [] { fax().disconnect(); });
        });
    }

private:
    static inline const Beside faxService{.deadline = std::chrono::seconds(60), .late = "傳真服務沒有回應"};

    bool connect(const Arguments& arguments)
    {
        *this = {};
        // Only the part before the first blank names the server, so "fax1 office" means "fax1";
        // without an argument it is this computer. The flag is set after the call has returned, so
        // a failed attempt stays unconnected.
        const QString server = (arguments.empty() ? computerName() : arguments.text(0)).trimmed().section(u' ', 0, 0);
        waitBeside(faxService, [server] { fax().connect(server); });
        connected_ = true;
        return true;
    }

    bool setDocument(const Arguments& arguments)
    {
        // Clearing first means that a refused document cannot leave the previous one to be sent.
        // Without a connection the step fails with no message of its own.
        document_.clear();
        if (arguments[0].isEmpty())
            msgbox("W未設定傳真文件檔!");
        else if (connected_)
            document_ = resolvePath(arguments.text(0));
        return !document_.isEmpty();
    }

    bool send(const Arguments& a)
    {
        if (a.size() < 2)
            msgbox("W未設定傳真號碼!");
        // No test of the connection is needed: a document is accepted only while connected, and
        // connecting anew clears it.
        if (a.size() < 2 || document_.isEmpty())
            return false;
        const FaxJob job{document_, a.text(0), a.text(1), a.text(2), a.text(3)};
        // The job is copied into the call, which may outlast this function when it is given up.
        // The variable njobno is set only when the service has answered.
        a.caller->setVariable("njobno", waitBeside(faxService, [job] { return fax().send(job); }));
        return true;
    }

    bool connected_ = false;
    QString document_;
};

} // namespace

void registerSystemProcedures()
{
    registerCommand("appmail", composeMail);
    registerProcedure("SendMailByGmail", sendMail);
    FaxSteps::registerAll();
    registerCommand("getPrn", chooseOutputPrinter);
    registerCommand("genlnk", makeShortcut);
    registerCommand("bellbox", [](const Arguments& a) {
        // A sound is looked for along the search path first; when it is not there, the name is
        // resolved as an ordinary path.
        const QString found = findOnSearchPath(a.text(0));
        playSound(found.isEmpty() ? resolvePath(a.text(0)) : found);
    });

    registerProcedure("big2gb",
                      [](const Arguments& a) { return a[1].toLogical() ? toSimplified(a.text(0)) : a.text(0); });
    registerProcedure("gb2big", [](const Arguments& a) { return toTraditional(a.text(0)); });
    registerCommand("setdb_code", convertTable);
    // The conversions load their dictionaries themselves; this only does so ahead of time.
    registerCommand("decl_winapi", [](const Arguments&) { toTraditional(toSimplified({})); });
    registerCommand("decl_activekb", [](const Arguments&) { loadKeyboardLayouts(); });
    sharedLibrary().properties["_xkeyboard"] = {[] { return screenKeyboardProgram(); }};

    registerProcedure("getOS", [](const Arguments&) { return systemName(operatingSystem()); });
    registerProcedure("ISTS", [](const Arguments&) { return isRemoteSession(); });
}

} // namespace zf
