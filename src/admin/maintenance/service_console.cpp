#include "admin/maintenance/commands.h"
#include "admin/maintenance/windows.h"
#include "core/clock.h"
#include "framework/window.h"
#include "services/procedures/sql_back_end.h"
#include "services/product.h"

#include <QLabel>

namespace zf {
namespace {

/// The parameter strings in the order of their keys, 1 to 9 and A.
constexpr std::string_view stringKeys = "123456789A";
constexpr int lastPosition = 400;

Pieces menuEntries()
{
    Pieces entries;
    for (size_t index = 0; index < stringKeys.size(); ++index) {
        const QString suffix = index == 0 ? QString() : QChar(Settings::strings[index]);
        entries.push_back(bilingual("[%1].設定參數", "[%1].set param").arg(stringKeys[index]) + suffix);
    }
    entries.insert(entries.end(),
                   {bilingual("[B].設定變數", "[B].set var"), bilingual("[C].執行指令", "[C].run command"),
                    bilingual("[G].暫存路徑", "[G].temp path"), bilingual("[I ].軟體版本", "[I].soft ver"),
                    bilingual("[J ].Sql通道測試", "[J].Sql conn test"), bilingual("[K].選擇頁數", "[K].Select page"),
                    bilingual("[0 ].結束作業", "[0].quit")});
    return entries;
}

Piece inRed(Piece piece)
{
    piece.widget->setStyleSheet("color: #c00000");
    return piece;
}

QString dateAndTime()
{
    const QDateTime now = clock::now();
    return bilingual("系統日期:", "System date:") + now.toString("yyyyMMdd") + bilingual("   時間:", "   time:") +
           now.toString("hh:mm:ss");
}

/// Null when no setting that a technician may change has that name.
const Global* findGlobal(const QString& name)
{
    const auto found = std::ranges::find(allGlobals(), name.toLower().toStdString(), &Global::name);
    return found == allGlobals().end() || found->guarded ? nullptr : &*found;
}

/// One question at a time, as on a text terminal: Enter answers it, Esc goes back to the menu.
class ServiceConsole : public Window {
public:
    explicit ServiceConsole(const Opening& opening)
        : Window(opening, {.caption = bilingual("參數設定管理系統", "Parameter settings management system"),
                           .firmColour = false,
                           .standardStart = false})
    {
        setPalette(QPalette(Qt::black, Qt::cyan));
        setFont(QFont(QStringList{"新細明體", font().family()}, 12));
        choice_.onKey(Qt::Key_Return, [this] { choose(); });
        onKey(Qt::Key_Escape, [this] { backToMenu(choice_.text()); });

        Pieces prompts{choice_};
        for (Input* field :
             {&position_, &character_, &name_, &value_, &secret_, &command_, &server_, &database_, &user_, &password_})
            prompts.emplace_back(field);
        prompts.emplace_back(Stretch{});
        const QString rule(140, u'-');
        setBody(Column{Form(3, menuEntries()), Stretch{}, inRed(rule), Row(prompts), inRed(rule),
                       inRed(label("clock", {}).showing(dateAndTime))});
    }

private:
    void closeRequested() override { finish(); }

    Input& prompt(const QString& name, const QString& caption, FieldType type, int shownWidth)
    {
        Input& field = input(name, caption, {type}).width(shownWidth).replacedByTyping();
        field.onKey(Qt::Key_Return, [this] {
            const Action answered = answered_; // A copy, since it asks the next question.
            answered();
        });
        field.visibleWhen([this, &field] { return std::ranges::count(shown_, &field) > 0; });
        return field.editableWhen([this, &field] { return asked_ == &field; });
    }

    /// Leaves `beside`, an earlier answer, on the screen.
    void ask(Input& field, const Value& offered, Action answered, Input* beside = nullptr)
    {
        shown_ = {&field, beside};
        answered_ = std::move(answered);
        field.setValue(offered);
        turnTo(field);
    }

    void backToMenu(const QString& offered = "0")
    {
        shown_.clear();
        choice_.setValue(offered);
        turnTo(choice_);
    }

    void turnTo(Input& field)
    {
        focusPath().abandon();
        asked_ = &field;
        refresh();
        field.focus();
    }

    void choose()
    {
        const QString key = choice_.text().toUpper();
        const char letter = key.isEmpty() ? ' ' : key[0].toLatin1();
        backToMenu(key);
        if (const size_t index = stringKeys.find(letter); index != std::string_view::npos)
            return askPosition(Settings::strings[index]);

        switch (letter) {
        case 'B': return ask(name_, {}, [this] { askVariable(name_.text().trimmed()); });
        case 'C': return askCommand({});
        case 'G':
            return askValue(setting::temporaryFolder, bilingual("暫存檔案路徑改為:", "Temp file path to:"),
                            bilingual("暫存檔路徑設定完成", "Temp file path set complete"));
        case 'I':
            msgbox(bilingual("S軟體版本:", "SVersion of the software:") + product::version + u'#' +
                   settings().text(setting::programCode));
            return;
        case 'J': return askServer();
        case 'K':
            settings().update([](Settings& changed) { changed.set(param::askPageRange, true); });
            msgbox(bilingual("S頁數選擇設定完成", "SPages to select settings to complete"));
            return;
        case '0': return finish();
        }
    }

    void store(const std::function<void(Settings&)>& change, const QString& message)
    {
        settings().update(change);
        msgbox("S" + message);
        backToMenu();
    }

    void askPosition(char string)
    {
        ask(position_, 1, [=, this] {
            const int position = position_.integer();
            if (position < 1 || position > lastPosition) {
                msgbox(bilingual("C請輸入 1 到 400", "CPlease enter 1 to 400"));
                return askPosition(string);
            }
            const auto replace = [=, this](Settings& changed) {
                changed.write(string, position, 1, character_.text());
            };
            ask(
                character_, settings().read(string, position, 1), [=, this] { store(replace, "參數設定完成"); },
                &position_);
        });
    }

    void askVariable(const QString& name)
    {
        if (name.isEmpty())
            return finish();
        if (const Global* global = findGlobal(name))
            return askValue(*global, name + replaced(), bilingual("變數設定完成", "Completion variable set"));
        msgbox(bilingual("W沒有此設定變數: ", "WThere is no such setting: ") + name);
        backToMenu();
    }

    void askValue(const Global& global, const QString& caption, const QString& message)
    {
        Input& field = global.secret ? secret_ : value_;
        field.setCaption(caption);
        ask(field, settings().text(global).trimmed(), [=, this, &field] {
            store([&](Settings& changed) { changed.set(global, field.text().trimmed()); }, message);
        });
    }

    void askCommand(const QString& last)
    {
        ask(command_, last, [this] {
            const QString command = command_.text();
            if (command_.isEmpty())
                return backToMenu("C");
            attempt([&] { commands_.run(command); });
            askCommand(command);
        });
    }

    void askServer()
    {
        const auto askPassword = [this] {
            ask(
                password_, {}, [this] { testConnection(); }, &user_);
        };
        const auto askUser = [=, this] { ask(user_, {}, askPassword, &password_); };
        database_.setValue("ZFERP");
        password_.setValue({});
        ask(
            server_, {}, [=, this] { ask(database_, "ZFERP", askUser, &server_); }, &database_);
    }

    void testConnection()
    {
        if (server_.isEmpty())
            return finish();
        msgbox(bilingual("C連結登入SQL SERVER 中...........", "CConnect SQL SERVER............"));
        const auto typed = [](const Input& field) { return field.text().trimmed(); };
        SqlBackEnd& backEnd = sqlBackEnd();
        backEnd.current = backEnd.connect(SqlLogin{typed(server_), typed(database_), typed(user_), typed(password_)});
        password_.setValue({});
        msgbox(backEnd.current < 0
                   ? bilingual("S通道無法建立,測試失敗", "Sconnection can not be established,Test fails")
                   : bilingual("S通道測試成功", "SConnection test is successful"));
        backToMenu();
    }

    static QString replaced() { return bilingual("改為:", "Replaced:"); }

    Input& choice_ = input("choice", bilingual("功能選擇<0->K>:", "function select<0->K>:"), {type::text(1), "0"})
                         .width(2)
                         .replacedByTyping()
                         .editableWhen([this] { return asked_ == &choice_; });
    Input& position_ =
        prompt("position", bilingual("輸入參數<1-400>:", "Input parameters<1-400>:"), type::integer(3), 4);
    Input& character_ = prompt("character", replaced(), type::text(1), 2);
    Input& name_ = prompt("variable", bilingual("輸入變數名稱:", "Enter variable name:"), type::text(30), 30);
    Input& value_ = prompt("value", replaced(), type::memo, 30);
    Input& secret_ = prompt("secret", replaced(), type::memo, 30).password();
    Input& command_ = prompt("command", bilingual("指令:", "Command:"), type::text(250), 40);
    Input& server_ = prompt("server", "Server:", type::text(40), 15);
    Input& database_ = prompt("dbc", "Dbc:", type::text(40), 15);
    Input& user_ = prompt("uid", "Uid:", type::text(40), 15);
    Input& password_ = prompt("pwd", "Pwd:", type::text(40), 15).password();

    Input* asked_ = &choice_;
    std::vector<Input*> shown_;
    Action answered_;
    TypedCommands commands_;
};

} // namespace

void registerServiceConsole()
{
    registerWindow<ServiceConsole>("apptool");
}

} // namespace zf
