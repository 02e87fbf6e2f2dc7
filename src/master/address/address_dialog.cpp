/*
 * Composes an address from lists and buttons. The three place buttons go down the postal tree from
 * city to district to road, each choice narrowing the next list through the serials in `city_` and
 * `district_`, and the character buttons add numerals and words. `addressButton` opens the dialog
 * as `getaddr` and appends what it returns to a field. `pickPlace` is the chooser behind the place
 * buttons and can be called from other windows.
 */
#include "master/address/address_dialog.h"

#include "framework/finders/finders.h"
#include "master/address/postal_tree.h"
#include "master/shapes/criteria.h"
#include "master/windows.h"
#include "schema/master_tables.h"

namespace zf {
namespace {

class AddressDialog : public Window {
public:
    explicit AddressDialog(const Opening& opening) : Window(opening, {.caption = "地址輸入法"})
    {
        const Row levels{level("citybtn", "縣   市", '1', [this] { appendPlace({}, city_); }),
                         level("districtbtn", "鄉鎮市區", '2', [this] { appendPlace(city_, district_); }),
                         level("roadbtn", "路 村 街", '3', [this] { appendRoad(); })};
        setBody(Column{text_.width(60), levels,
                       Group{Column{words("縣市鄉鎮區村里街路段巷弄號樓室之"), words("一二三四五六七八九十佰仟零拾萬"),
                                    words("0123456789")}},
                       okAndQuit([this] { finish(Outcome::chosen(text_.text())); })});
    }

private:
    Button& level(const QString& name, const QString& caption, char key, const Action& pick)
    {
        // The capture copies `pick`, which is a reference to a temporary of the constructor and
        // would be gone by the time the button is pressed.
        return button(name, caption,
                      [=, this] {
                          pick();
                          text_.focusAtEnd();
                      })
            .key(key);
    }

    Piece words(const QString& characters)
    {
        Pieces buttons;
        for (const QChar word : characters) {
            // The count runs on through the three rows, which keeps the button names apart: the
            // first row is `word1` to `word16`, the second goes on from `word17` and the digits
            // end at `word41`.
            Button& key = button(QString("word%1").arg(++wordCount_), word, [=, this] {
                append(word);
                text_.focusAtEnd();
            });
            key.widget()->setStyleSheet("min-width: 34px; max-width: 34px; padding: 4px 0;");
            // Tab would have to go through forty of them.
            buttons.emplace_back(key.widget());
        }
        return Row(buttons);
    }

    // Both parts are trimmed, so blanks that fill up a stored name leave no gap in the address.
    void append(const QString& more) { text_.setValue(text_.text().trimmed() + more.trimmed()); }

    void appendPlace(const QString& parent, QString& remembered)
    {
        // Closing the list without a choice changes neither the text nor the remembered serial.
        if (const auto place = pickPlace(*this, parent)) {
            append((*place)[addr::name]);
            remembered = (*place)[addr::serno];
        }
    }

    void appendRoad()
    {
        if (const auto road = pickPlace(*this, district_)) {
            // The postal code belongs to the road, so it is known only now and goes in front of
            // the text already composed. It is filled to the width of its field before the address
            // follows.
            const QString postalCode = (*road)[addr::areano].leftJustified(addr::areano.type.width);
            text_.setValue(postalCode + text_.text().trimmed() + (*road)[addr::name].trimmed());
        }
    }

    Input& text_ = input("stextbox1", "", type::memo);
    QString city_;
    QString district_;
    int wordCount_ = 0;
};

} // namespace

Button& addressButton(Input& address, const QString& name, Input* postalCode)
{
    // The button keeps a reference to the field and the pointer to the postal code, so both inputs
    // must live as long as it does.
    const auto compose = [&address, postalCode] {
        const QString composed = address.window().open("getaddr").key;
        // The code is read from the newly composed part, not from the whole field, and one already
        // entered is kept.
        if (postalCode && postalCode->isEmpty())
            postalCode->setValue(postalCodeOf(composed));
        address.setValue(address.text().trimmed() + composed);
        address.focusAtEnd();
    };
    // Without a name, a field called `addr1` gets the button `addr1_compose`.
    return address.window()
        .button(name.isEmpty() ? address.name() + "_compose" : name, "...", compose)
        .tip("按此鈕將出現地址輸入法")
        .whileEditing();
}

std::optional<Record> pickPlace(Window& opener, const QString& parent)
{
    return showResults(opener, "seekcity1", Listing(placesUnder(parent))).as<Record>();
}

void master::registerAddressDialog()
{
    registerWindow<AddressDialog>("getaddr");
    registerWindow(
        ResultList{
            .name = "seekcity1",
            .caption = "縣市資料瀏覽",
            .columns = {{"縣市名稱", addr::name},
                        {"備註", [](const Record& place) { return place[addr::scoop].trimmed(); }, {}, 36}},
            .result = addr::name,
            .onQuit = Outcome::Kind::Cancelled,
        },
        sampleListing(addr::table));
}

} // namespace zf
