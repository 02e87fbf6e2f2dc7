/*
 * Offers two windows for ringing out: a plain list of one party's numbers, and a keypad with a
 * search of customers and suppliers. Both show their numbers through the same grid set-up, where a
 * button rings the current row. In the keypad window, keys and search results end up in one number
 * field, which its own button rings, while the chosen party's numbers go to the list. Either way
 * the number leaves through dial().
 */
#include "core/big5.h"
#include "framework/finders/listing.h"
#include "framework/window.h"
#include "master/parties/hand_over.h"
#include "schema/master_tables.h"
#include "service/calls/calls.h"
#include "service/windows.h"

namespace zf {
namespace {

constexpr TextField telephone{"tel", type::text(30)};
constexpr TextField remark{"rem", type::text(30)};

void fill(Cursor& list, const QStringList& numbers)
{
    // Replaces the earlier numbers instead of adding to them, and ends on the first row so that it
    // is the current one.
    list.clear();
    for (const QString& number : numbers)
        list.append().set(telephone, number);
    list.moveTo(0);
}

/// The numbers of one party, each rung by its own button.
class NumberListWindow : public Window {
public:
    explicit NumberListWindow(const Opening& opening)
        : Window(opening, {.caption = "電話撥號群組視窗", .mode = Mode::Browse})
    {
        // The opening must carry a QStringList, which is why the registration below gives a sample
        // of one.
        fill(numbers_, opening.argumentAs<QStringList>());
        numberList(*this, list_, numbers_);
        setBody(Column{list_, Row{Stretch{}, button("quitbtn", "", [this] { finish(); }).icon("quit").cancels()}});
    }

    // Static, so that the keypad window can set up its own grid with it. The button keeps
    // references to the window and the cursor, so both must live as long as the grid; it reads the
    // number when pressed, not now.
    static void numberList(Window& window, Grid& list, Cursor& numbers)
    {
        list.column("電話", telephone).width(24);
        list.buttonColumn("撥號", [&window, &numbers] { dial(window, numbers[telephone]); });
        list.withoutButtons().rows(8);
    }

private:
    // Declared before the grid, which is built on it.
    Cursor numbers_{Shape{telephone, remark}};
    Grid& list_ = grid("xbrowse1", numbers_);
};

/// A keypad, and a search of the customers and suppliers whose numbers it lists to be rung.
class DiallingWindow : public Window {
public:
    explicit DiallingWindow(const Opening& opening) : Window(opening, {.caption = "電話撥號視窗"})
    {
        NumberListWindow::numberList(*this, list_, numbers_);
        Pieces keypad;
        // Splitting on an empty separator gives one piece per character, plus empty ones at the
        // ends that are skipped. The twelve keys then fall into rows of three: 123, 456, 789 and
        // *0#.
        const QStringList keys = QString("123456789*0#").split(QString(), Qt::SkipEmptyParts);
        for (qsizetype first = 0; first < keys.size(); first += 3) {
            Pieces row{Stretch{}};
            for (const QString& key : keys.mid(first, 3)) {
                // The two signs get names in words; a digit is appended, so 5 becomes `key5`.
                const QString name = key == "*" ? "keystar" : key == "#" ? "keyhash" : "key" + key;
                // The key is captured by copy, since the loop variable is gone when the button is
                // pressed.
                row.push_back(button(name, key, [this, key] { press(key); }));
            }
            row.push_back(Stretch{});
            keypad.push_back(Row(row));
        }
        setBody(Column{
            Row{Column{Group{Form{{dialled_}}}, Column(keypad),
                       Row{Stretch{}, button("scmdbtn4", "撥號", [this] { dialTyped(); }).icon("phone"),
                           button("scmdbtn3", "清除", [this] { clear(); }), Stretch{}},
                       Stretch{}},
                Column{Group{Form{{code_}, {name_}, {phone_}, {address_}}},
                       Row{button("scmdbtn1", "查客戶", [this] { search(customers(), "lookctm"); }).icon("query"),
                           button("scmdbtn2", "查廠商", [this] { search(suppliers(), "looksup"); }).icon("query"),
                           Stretch{}},
                       list_}},
            Row{Stretch{}, button("quitbtn", "離開", [this] { leave(); }).cancels()}});
    }

private:
    void started() override { dialled_.focus(); }

    void press(const QString& key)
    {
        // Trimmed first, so that a key never lands behind trailing blanks: "02 " and 2 give "022".
        // The cursor then goes to the end for further typing.
        dialled_.setValue(dialled_.text().trimmed() + key);
        dialled_.focusAtEnd();
    }

    void dialTyped()
    {
        if (!isBlank(dialled_.text()))
            dial(*this, dialled_.text().trimmed());
    }

    void clear()
    {
        // Empties the search terms as well as the number to ring; the listed numbers go below.
        for (Input* field : {&code_, &name_, &phone_, &address_, &dialled_})
            field->setValue({});
        numbers_.clear();
    }

    void search(const Party& party, const QString& browse)
    {
        // The order must follow the members of CallerSearch: code, name, telephone, address.
        Records found = searchParties(party, {code_.text(), name_.text(), phone_.text(), address_.text()});
        if (found.empty())
            return void(msgbox("S查無資料"));
        const Outcome chosen = open(browse, {.argument = Listing(std::move(found))});
        // The picker hands back just a key, so the record is read again by it. A closed picker or
        // a blank key gives an empty Record, and the one test below then covers these and a record
        // that is not found.
        const Record row = chosen && !isBlank(chosen.key) ? db().find(party.code, chosen.key) : Record();
        if (!row.isStored())
            return;
        // The mobile number is offered for ringing first; the party's numbers go to the list.
        dialled_.setValue(row.value(ctm::mobtel));
        if (const QStringList numbers = dialNumbers(row); !numbers.isEmpty())
            fill(numbers_, numbers);
    }

    void leave()
    {
        // Lets the caller poll go on, and leaves its marks of busy lines as they are.
        callerPoll().paused = false;
        finish();
    }

    // Must come before the grid that is built on it.
    Cursor numbers_{Shape{telephone, remark}};
    Grid& list_ = grid("xbrowse1", numbers_);
    Input& dialled_ = input("getkey5", "撥出號碼", {telephone.type}).width(20);
    Input& code_ = input("fgetkey1", "代        號", {ctm::ctmno.type});
    Input& name_ = input("getkey1", "名　　稱", {ctm::ctmname.type}).width(24);
    Input& phone_ = input("getkey2", "電        話", {ctm::tel1.type});
    Input& address_ = input("getkey3", "公司地址", {ctm::addressc.type}).width(30);
};

} // namespace

void service::registerDialling()
{
    registerWindow<DiallingWindow>("phonecall");
    registerWindow<NumberListWindow>("callout", {.sample = [] {
                                         return Opening{.argument = QStringList{"02-2391-0101", "0912-345-678"}};
                                     }});
}

} // namespace zf
