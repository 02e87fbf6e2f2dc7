#include "services/reports/list/list_procedures.h"

#include "core/big5.h"
#include "core/mask.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "script/script_host.h"
#include "services/messages.h"
#include "services/procedures/tool_procedures.h"
#include "services/reports/report_programs.h"
#include "services/settings/settings.h"

#include <QScopeGuard>

namespace zf {
namespace {

std::shared_ptr<SpreadsheetList> running;

/// A function of the program, a shared procedure or a program file; "*" is the usual row.
ListHook hookNamedBy(const QString& variable, const ListHook& usual = {})
{
    const QString name = ScriptHost::running().global(variable).toText().trimmed();
    if (name.isEmpty() || name == "*")
        return name.isEmpty() ? ListHook() : usual;
    return [name](SpreadsheetList& list) {
        if (SelectedRows* selected = SelectedRows::current())
            selected->position = list.state.current;
        if (ScriptHost& host = ScriptHost::running(); !host.call(name))
            host.runFile(programPath(name));
    };
}

/// Nothing, after a message, when a column is malformed.
std::optional<ListDefinition> programsDefinition()
{
    const auto variable = [](const QString& name) { return ScriptHost::running().global(name); };
    ListDefinition list{.title = variable("cfunction").toText(),
                        .titleColumn = variable("nmidcol").to<int>(),
                        .hasCaptions = variable("ncontentline").to<int>() > 0,
                        .lineType = variable("nlinetype").to<int>(),
                        .groupedColumns = variable("cSubmark").to<int>(),
                        .stopWhen = variable("cEndstatus").toText(),
                        .inPlaceOfFirm = hookNamedBy("cTitleprg"),
                        .inPlaceOfTitle = hookNamedBy("cFuncprg"),
                        .inPlaceOfHeadLines = hookNamedBy("cHeadprg"),
                        .inPlaceOfCaptions = hookNamedBy("cContentprg"),
                        .beforeRow = hookNamedBy("cPlistprg"),
                        .afterRow = hookNamedBy("cListprg"),
                        .afterGroup = hookNamedBy("cSubtotprg", &SpreadsheetList::writeSubtotal),
                        .atEnd = hookNamedBy("cEndprg", &SpreadsheetList::writeTotal)};
    for (int line = 1; line <= variable("nheadline").to<int>(); ++line)
        list.headLines << variable("cHead" + QString::number(line)).toText();
    for (int number = 1; number <= variable("nfieldn").to<int>(); ++number) {
        const QString spec = variable("cFldtype" + QString::number(number)).toText();
        const std::optional<SheetColumn> column = SheetColumn::parse(spec);
        if (!column) {
            msgbox("D" + bilingual("W欄位設定格式錯誤!", "WField is set to the malformed!") + spec);
            return {};
        }
        list.columns.push_back(*column);
    }
    return list;
}

Scriptable::Property flagOf(bool& flag, const QString& off)
{
    return {[&flag, off] { return flag ? QString("1") : off; }, [&flag](const Value& v) { flag = v.toText() == "1"; }};
}

/// Arrays with one entry to a column, counted from 1.
void defineArrays(ScriptHost& host, SpreadsheetList& list)
{
    std::map<QString, Scriptable> arrays;
    for (size_t index = 0; const SheetColumn& column : list.definition.columns) {
        const int number = static_cast<int>(index) + 1;
        const QString size = zeroPadded(column.font.size, 2);
        const std::map<QString, Value> entries{
            {"aFname", column.field},
            {"aFtype", QString(column.kind)},
            {"aFdec", QString::number(column.decimals)},
            {"aFstyle", column.font.code},
            {"aFsize", size},
            {"aFspace", zeroPadded(column.spacing, 2)},
            {"aFcap", column.caption},
            {"aFColwidth", column.width > 0 ? QString::number(column.width).rightJustified(4, u'0') : "8.38"},
            {"aFcapstyle", column.font.code},
            {"aFcapsize", size},
            {"afcol", column.kind == u'X' ? 0 : number}};
        for (const auto& [name, value] : entries)
            arrays[name].properties[QString::number(number)].get = [value = value] { return value; };
        arrays["asubsum"].expose(QString::number(number), list.state.groupSums[index]);
        arrays["atotsum"].expose(QString::number(number), list.state.sums[index++]);
    }
    for (auto& [name, array] : arrays) {
        array.owner = running;
        host.define(name, std::move(array));
    }
}

void defineState(ScriptHost& host, SpreadsheetList& list)
{
    constexpr int usualRowsPerPage = 60;
    SpreadsheetList::State& state = list.state;
    Scriptable globals{.owner = running};
    globals.expose("nrow", state.row);
    globals.expose("npgrow", state.rowsSinceTitle);
    globals.expose("npage", state.page);
    globals.expose("ncounter", state.count);
    globals.expose("nsubcounter", state.countInGroup);
    globals.expose("nsubno", state.groupsClosed);
    globals.expose("csavedata", state.rowText);
    globals.properties["csubprint"] = flagOf(state.beginsGroup, "0");
    globals.properties["cexitmark"] = flagOf(state.stopping, "");
    host.addGlobals(std::move(globals));
    host.define("nejectrow", settings().number(param::listRowsPerPage).orElse(usualRowsPerPage));

    Scriptable sheet{.owner = running};
    sheet.methods["setcell"] = [&list](const Arguments& a) {
        return list.book.at(std::max(a.integer(0), 1), std::max(a.integer(1), 1)).value = a[2];
    };
    host.define("omyexcel", std::move(sheet));
}

/// False when the definition is at fault.
bool beginList()
{
    std::optional<ListDefinition> definition = programsDefinition();
    if (!definition)
        return false;
    const SelectedRows* selected = SelectedRows::current();
    running =
        std::make_shared<SpreadsheetList>(std::move(*definition), sourceOf(selected ? selected->report : Report()));
    running->state.current = selected ? selected->position : 0;
    defineState(ScriptHost::running(), *running);
    defineArrays(ScriptHost::running(), *running);
    return true;
}

void endList()
{
    if (const auto list = std::exchange(running, nullptr))
        list->state.stopping = false;
    for (const char* name : {"cTitleprg", "cFuncprg", "cHeadprg", "cContentprg", "cSubtotprg", "cSubmark", "cEndprg"})
        ScriptHost::running().setGlobal(name, "");
}

/// A step on the running list, at the row that the program has moved to.
void registerStep(const QString& name, const std::function<void(SpreadsheetList&, const Arguments&)>& step)
{
    registerCommand(name, [step](const Arguments& arguments) {
        SpreadsheetList& list = runningList();
        const SelectedRows* selected = SelectedRows::current();
        const int resumeAt = std::exchange(list.state.current, selected ? selected->position : 0);
        step(list, arguments);
        list.state.current = resumeAt;
    });
}

} // namespace

SpreadsheetList& runningList()
{
    if (!running)
        throw Error("沒有進行中的 Excel 清單");
    return *running;
}

void runProgramsList()
{
    if (!beginList())
        return;
    const std::shared_ptr<SpreadsheetList> list = running;
    const auto end = qScopeGuard(endList);
    list->run();
    if (SelectedRows* selected = SelectedRows::current())
        selected->position = list->state.current;
}

void registerListProcedures()
{
    using List = SpreadsheetList;
    registerCommand("eprint", [](const Arguments&) { runProgramsList(); });
    registerCommand("excelon", [](const Arguments&) { beginList(); });
    registerCommand("exceloff", [](const Arguments&) {
        const std::shared_ptr<List> list = running;
        const auto end = qScopeGuard(endList);
        runningList().finish();
    });
    registerStep("listtitle", [](List& list, const Arguments&) { list.writeTitle(); });
    registerStep("listdata", [](List& list, const Arguments& a) {
        list.writeRow(a.text(1), a.size() > 2 ? a.integer(2) : 1, a.integer(0));
    });
    registerStep("eprint_s", [](List& list, const Arguments&) { list.writeSubtotal(); });
    registerStep("eprint_e", [](List& list, const Arguments&) { list.writeTotal(); });
    registerStep("eprint_l", [](List& list, const Arguments&) {
        list.writeRow("#@#10,11,ctmname#@#@#@#@#@#", 2, static_cast<int>(list.definition.columns.size()));
    });
    for (const char* name : {"excelopen", "wordopen"})
        registerCommand(name, [](const Arguments& a) { desktop().openDocument(resolvePath(a.text(0).trimmed())); });
}

} // namespace zf
