/*
 * Registers the windows that find a customer or supplier: pick lists for code fields, query
 * windows, result lists and browses. A query window turns its criteria into a code at once, or
 * into rows from findParties() that go on to the result list named in its PartyQuery. Column
 * helpers take a Party, so both kinds share captions and widths. The registered names are what
 * lookups, cards and queries use to open these windows.
 */
#include "framework/finders/finders.h"
#include "master/lookups.h"
#include "master/parties/party.h"
#include "master/shapes/criteria.h"
#include "master/shapes/joining.h"
#include "master/windows.h"
#include "schema/views.h"

namespace zf {
namespace {

constexpr int nameWidth = 26;
constexpr int telephoneWidth = 14;
constexpr int addressWidth = 36;

// Describes one query window; `party` refers to one of the static descriptions in party.cpp, so a
// copy of this struct stays valid.
struct PartyQuery {
    const Party& party;
    Lookup lookup;
    QString caption;
    QString resultList;
    /// As document windows have it: one criterion at a time, and the list however few were found.
    bool forDocuments = false;
};

// Asks for a code, a uniform number, or a telephone, name or address, and finishes with what
// search() makes of them.
class PartyQueryWindow : public Window {
public:
    PartyQueryWindow(const Opening& opening, const PartyQuery& query)
        : Window(opening, {.caption = query.caption}), query_(query)
    {
        // For documents, all five inputs are handed to lockEachOther(), which leaves one criterion
        // at a time. Otherwise several can be filled, and the order of tests in search() and
        // findParties() decides which one counts.
        if (query.forDocuments)
            lockEachOther({&asCodeCriterion(code_, query.lookup), &number_, &telephone_, &name_, &address_});
        else
            code_.lookUp(query.lookup);
        setBody(Column{
            Group{Form(1, {code_, number_, telephone_, name_.width(40), address_.width(40)})},
            Row{Stretch{},
                button("okbtn", bilingual("確定", "OK"), [this] { finish(search()); }).icon("ok").key('O').confirms(),
                // Quitting leaves the caller's blank code, which tells it from a list that was quit.
                button("quitbtn", bilingual("離開", "Quit"), [this] { finish(Outcome::blank()); })
                    .icon("cancel")
                    .key('C')
                    .cancels()}});
    }

private:
    Outcome search()
    {
        // A code wins over a uniform number and is returned as typed, without a look into the
        // table. A uniform number that belongs to nobody ends like Quit, with a blank outcome.
        if (!code_.isEmpty() || !number_.isEmpty()) {
            const QString code = code_.isEmpty() ? partyWithUniformNumber(query_.party, number_.text()) : code_.text();
            return code.isEmpty() ? Outcome::blank() : Outcome::chosen(code);
        }
        // Must come before the search, since findParties() given nothing would match on any
        // address.
        if (telephone_.isEmpty() && name_.isEmpty() && address_.isEmpty())
            return Outcome::blank();

        // The order of the values is that of the members of PartyCriteria: telephone, name,
        // address.
        const Records found = findParties(query_.party, {telephone_.text(), name_.text(), address_.text()});
        return query_.forDocuments ? showResults(*this, query_.resultList, Listing(found))
                                   : onlyOrChosen(*this, found, query_.party.code, query_.resultList);
    }

    // Must stay declared before the inputs, whose initializers read their captions and types from
    // it.
    PartyQuery query_;
    Input& code_ = input("fgetkey1", query_.party.word + "代號", query_.party.code.type);
    Input& number_ = input("getkey1", "統一編號", ctm::idno.type);
    Input& telephone_ = input("getkey2", "電        話", ctm::tel1.type);
    Input& name_ = input("getkey3", query_.party.word + "名稱", query_.party.name.type);
    Input& address_ = input("getkey4", "公司地址", ctm::addressc.type);
};

ListColumn telephone(const QString& caption, const Field& field)
{
    return {caption, field, {}, telephoneWidth};
}

ListColumn address(const QString& caption, const Field& field)
{
    return {caption, field, {}, addressWidth};
}

ListColumns codeAndName(const Party& party)
{
    // Takes the word apart to space it like the other headings, so it needs two characters: "客戶"
    // gives "客  戶  名  稱".
    const QString spaced = QString("%1  %2  名  稱").arg(party.word[0]).arg(party.word[1]);
    return {{party.word + "代號", party.code}, {spaced, party.name, {}, nameWidth}};
}

ListColumns resultColumns(const Party& party)
{
    // The `ctm` fields serve suppliers as well, as their columns have the same names.
    return codeAndName(party) + ListColumns{telephone("電      話", ctm::tel1),
                                            {"統一編號", ctm::idno},
                                            address("公  司  地  址", ctm::addressc)};
}

ListColumns deliveryAddresses()
{
    return {address("送 貨 地 址 1", ctm::addresss), address("送 貨 地 址 2", ctm::addresss2),
            address("送 貨 地 址 3", ctm::addresss3)};
}

/// It has a button for a new customer, which a field-name program can show.
class CustomerResultWindow : public ListWindow {
public:
    explicit CustomerResultWindow(const Opening& opening)
        : ListWindow(opening, "客戶資料瀏覽視窗", columns(), ctm::ctmno, Outcome::Kind::Blank)
    {
        // The rows come from the window that opened this one; the list runs no query of its own.
        list.show(opening.argumentAs<Listing>());
        // Once shown, the button closes the list with whatever the quick add returns, so a new
        // customer is passed on as if chosen here.
        setBody(button("scmdbtn1", "新 增", [this] { finish(open("newctm")); }).icon("new").visible(false));
    }

private:
    // Static because it is called for the base constructor's arguments, before this object's own
    // members exist.
    static ListColumns columns()
    {
        return resultColumns(customers()) + deliveryAddresses() +
               ListColumns{address("發票地址", ctm::addressr), telephone("電話二", ctm::tel2),
                           telephone("傳真一", ctm::fax1), telephone("傳真二", ctm::fax2),
                           telephone("行動電話", ctm::mobtel)};
    }
};

// Builds the browse that a card opens. The kinds differ in the party, the delivery columns and the
// search caption; the other fields are named through `ctm` for both.
Browse browseOf(const Party& party, const QString& name, const ListColumns& delivery, const QString& searchCaption)
{
    const ListColumns before{telephone("電      話", ctm::tel1),
                             telephone("傳       真", ctm::fax1),
                             {"統一編號", ctm::idno},
                             address("公司地址", ctm::addressc),
                             address("發票地址", ctm::addressr)};
    const ListColumns after{{"聯絡人", ctm::attention, {}, 10},
                            telephone("行動電話", ctm::mobtel),
                            {"付款方式", &paymentSummary, {}, 12},
                            {"結帳日", ctm::debtday},
                            {"E-MAIL", ctm::email, {}, 28}};
    return {
        .name = name,
        .caption = party.word + "基本資料瀏覽",
        .selection = "SELECT * FROM" + Sql(party.table),
        .columns = codeAndName(party) + before + delivery + after,
        .sorts = {{party.word + "代號", party.code},
                  {party.word + "名稱", party.name},
                  {"統一編號", ctm::idno},
                  {"電話", ctm::tel1},
                  {"傳真", ctm::fax1},
                  {"公司地址", ctm::addressc}},
        .result = party.code,
        .searchCaption = searchCaption,
    };
}

// `ctmsfmt` and `lookctmbrs` are the query and browse named in customerKind(), and `seekctm` is
// the window of lookups::customer.
void registerCustomerFinders()
{
    registerWindow(PickList{
        .name = "seekctm",
        .caption = "客戶查詢視窗",
        .view = views::ctm_sv,
        .columns = codeAndName(customers()) + ListColumns{{"*", ctm::outside},
                                                          {"聯 絡 人", ctm::attention, {}, 10},
                                                          telephone("電     話", ctm::tel1),
                                                          telephone("傳     真", ctm::fax1),
                                                          address("公  司  地  址", ctm::addressc)},
    });
    registerDescribed<PartyQueryWindow>("ctmsfmt",
                                        PartyQuery{customers(), lookups::customer, "客戶主檔查詢視窗", "lookctm"});
    // Leads to the same result list as `ctmsfmt`, but shows it even for a single match.
    registerDescribed<PartyQueryWindow>(
        "outpcsfmt", PartyQuery{customers(), lookups::customer, "客戶資料查詢視窗", "lookctm", true});
    // A class of its own, unlike the plain ResultList below, because of its button for a new
    // customer and its additional columns.
    registerWindow<CustomerResultWindow>("lookctm", sampleListing(ctm::table));
    registerWindow(
        ResultList{"lookcsales", "客戶資料瀏覽視窗", resultColumns(customers()) + deliveryAddresses(), ctm::ctmno},
        sampleListing(ctm::table));
    registerWindow(browseOf(customers(), "lookctmbrs", deliveryAddresses(), "速查"));
}

// Suppliers have one query window here, in the manner of documents, and their result list needs no
// class of its own.
void registerSupplierFinders()
{
    registerWindow(PickList{
        .name = "seeksup",
        .caption = "廠商選擇視窗",
        .view = views::sup_sv,
        .columns = codeAndName(suppliers()) + ListColumns{{"聯絡人", sup::attention, {}, 10},
                                                          telephone("電      話", sup::tel1),
                                                          telephone("傳    真", sup::fax1),
                                                          address("公  司  地  址", sup::addressc)},
    });
    registerDescribed<PartyQueryWindow>("supssfmt",
                                        PartyQuery{suppliers(), lookups::supplier, "廠商資料查詢", "looksup", true});
    // Ends as Cancelled where `lookctm` is given Blank, so callers can get different outcomes from
    // the two lists.
    registerWindow(
        ResultList{"looksup", "廠商資料瀏覽視窗", resultColumns(suppliers()), sup::supno, Outcome::Kind::Cancelled},
        sampleListing(sup::table));
    // Suppliers show only the first of the three delivery addresses.
    registerWindow(browseOf(suppliers(), "looksupbrs", {deliveryAddresses().front()}, "速        查"));
}

} // namespace

void master::registerPartyFinders()
{
    registerCustomerFinders();
    registerSupplierFinders();
}

} // namespace zf
