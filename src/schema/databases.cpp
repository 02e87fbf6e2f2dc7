/*
 * Describes the six databases as data: one function for each returns a Schema with its name, its
 * tables with their indexes, and its views. schemas() gathers them once in a fixed order, and
 * opening, building and checking a data folder all walk that list, as does findTable. A table
 * declared with ZF_TABLE therefore belongs to no database, and cannot be found by name, until it
 * is entered here. Entries hold the addresses of the constant tables and views, which last as long
 * as the program.
 */
#include "schema/databases.h"

#include "schema/views.h"

namespace zf {
namespace {

using namespace views;

// Gives the bare flag in an index entry a readable name. Two indexes carry it, outpn on outp and
// wkmsgn on wkmsg, so in those tables a second row with the same tradeno is refused. The other
// indexes only speed up reading.
constexpr bool unique = true;

// clang-format off
Schema salesAndStock()
{
    // The order of fields in an index decides which searches it serves, as it can be entered only
    // from its first field. obitem_by_goods finds the lines of an article, or of an article and
    // one customer in date order, but not those of a date alone; obitem_by_date is there for that,
    // and opitem has the same pair. Tables entered without a list, such as gkind, get no index
    // from here.
    return {"st", {
        {&ctm::table, {{"ctmm", ctm::ctmname}, {"ctmt", ctm::tel1}, {"ctmid", ctm::idno}, {"ctmad", ctm::addressc},
            {"ctmn", ctm::ctmno}}},
        {&sales::table, {{"salesn", sales::salesno}}},
        {&addr::table, {{"addr_by_node", addr::serno}, {"addr_by_parent", {addr::fatherno, addr::serno}}}},
        {&goods::table, {{"goodn", goods::goodno}, {"goodna", goods::goodname}, {"goodbc", goods::gbarcode},
            {"goods_by_group", {goods::gitemno, goods::line_no}}}},
        {&gkind::table},
        {&sup::table, {{"supn", sup::supno}, {"supid", sup::idno}}},
        {&dgoods::table, {{"dgoodsg", {dgoods::stno, dgoods::goodno}}, {"dgoodsn", dgoods::goodno}}},
        {&stock::table, {{"stockn", stock::stno}}},
        {&currency::table, {{"curtypen", currency::curtype}}},
        {&sig::table, {{"sign", sig::signo}}},
        {&quot::table, {{"quotn", quot::quotno}, {"quot_by_date", quot::datadate}, {"quot_by_customer", quot::ctmno}}},
        {&qitem::table, {{"qitemn", {qitem::quotno, qitem::goodno}},
            {"qitem_by_goods", {qitem::goodno, qitem::ctmno, qitem::datadate}}}},
        {&sitem::table, {{"sitemn", sitem::salcno}, {"sitemng", {sitem::salcno, sitem::goodno}},
            {"sitemngp", {sitem::salcno, sitem::goodno, sitem::shipdate}}}},
        {&phrase::table},
        {&stseqno::table},
        {&oseqno::table, {{"oseqno_by_period", oseqno::seqno}}},
        {&obitem::table, {{"obitemn", obitem::tradeno}, {"obitemng", {obitem::tradeno, obitem::line_no}},
            {"obitem_by_goods", {obitem::goodno, obitem::ctmno, obitem::tradedate}},
            {"obitem_by_date", obitem::tradedate}}},
        {&outback::table, {{"outbd", outback::tradedate}, {"outbn", outback::tradeno},
            {"outback_by_customer", {outback::ctmno, outback::monthsec}}}},
        {&obseqno::table, {{"obseqno_by_period", obseqno::seqno}}},
        {&cashin::table, {{"cashind", cashin::datadate}, {"cashinn", cashin::cashino},
            {"cashin_by_customer", cashin::ctmno}}},
        {&cashtra::table, {{"cashtran", cashtra::cashino}, {"cashtra_by_slip", cashtra::tradeno}}},
        {&cashtrb::table, {{"cashtrbn", cashtrb::cashino}, {"cashtrb_by_return", cashtrb::tradeno}}},
        {&chiseqno::table, {{"chiseqno_by_period", chiseqno::seqno}}},
        {&prepo::table, {{"prepon", prepo::prepono}, {"prepod", prepo::datadate},
            {"prepo_by_supplier", prepo::supno}}},
        {&poitem::table, {{"poitemn", poitem::prepono}, {"poitemng", {poitem::prepono, poitem::goodno}}}},
        {&inp::table, {{"inpd", inp::tradedate}, {"inpn", inp::tradeno},
            {"inp_by_supplier", {inp::supno, inp::monthsec}}}},
        {&ipitem::table, {{"ipitemn", ipitem::tradeno}, {"ipitemng", {ipitem::tradeno, ipitem::line_no}},
            {"ipitem_by_goods", {ipitem::goodno, ipitem::supno, ipitem::tradedate}}}},
        {&iseqno::table, {{"iseqno_by_period", iseqno::seqno}}},
        {&inpback::table, {{"inpbd", inpback::tradedate}, {"inpbn", inpback::tradeno},
            {"inpback_by_supplier", {inpback::supno, inpback::monthsec}}}},
        {&ibitem::table, {{"ibitemn", ibitem::tradeno}, {"ibitemng", {ibitem::tradeno, ibitem::line_no}},
            {"ibitem_by_goods", ibitem::goodno}}},
        {&ibseqno::table, {{"ibseqno_by_period", ibseqno::seqno}}},
        {&cashotra::table, {{"cashotran", cashotra::cashino}, {"cashotra_by_purchase", cashotra::tradeno}}},
        {&cashotrb::table, {{"cashotrbn", cashotrb::cashino}, {"cashotrb_by_return", cashotrb::tradeno}}},
        {&cashout::table, {{"cashoutd", cashout::datadate}, {"cashoutn", cashout::cashino},
            {"cashout_by_supplier", cashout::supno}}},
        {&gunit::table, {{"gunitn", gunit::line_no}, {"gunitu", gunit::unit}}},
        {&unitchg::table, {{"unitcp", unitchg::punit1}, {"unitcn", unitchg::line_no}}},
        {&useritem::table, {{"useritem_by_user", {useritem::logno, useritem::funno}}}},
        {&usermark::table},
        {&sgoods::table, {{"sgoodsn", sgoods::tradeno}}},
        {&sgitem::table, {{"sgitemn", sgitem::tradeno}, {"sgitem_by_goods", sgitem::goodno}}},
        {&sizegroup::table, {{"sgroupn", sizegroup::sgroupno}}},
        {&scolor::table, {{"ctcolorn", scolor::colorno}, {"ctcolorc", scolor::cspec}}},
        {&capcr10::table},
        {&gitem::table, {{"gitemn", gitem::gitemno}}},
        {&outp::table, {{"outpd", outp::tradedate}, {"outpr", outp::recpno}, {"outpn", outp::tradeno, unique},
            {"outp_by_customer", {outp::ctmno, outp::monthsec}}}},
        {&opitem::table, {{"opitemn", {opitem::tradeno, opitem::goodno}},
            {"opitemng", {opitem::tradeno, opitem::line_no}},
            {"opitem_by_goods", {opitem::goodno, opitem::ctmno, opitem::tradedate}},
            {"opitem_by_date", opitem::tradedate}}},
        {&possch::table, {{"posschn", possch::schno}}},
        {&badrecp::table, {{"badrecpn", badrecp::recpno}}},
        {&recpseq::table, {{"recpseqd", recpseq::datadate}, {"recpseqn", recpseq::tradeno}}},
        {&rphead::table, {{"rpheadn", rphead::monthno}}},
        {&rphitem::table, {{"rphitemn", rphitem::monthno}}},
        {&tsclasslog::table},
    }, {
        &addr_sv, &ctm_sv, &sales_sv, &goods_sv, &sup_sv, &stock_v, &cur_v, &sig_sv, &quot_v, &qitem_v, &quot_sv,
        &outp_v, &opitem_v, &phrase_v, &phrase_sv, &gkind_v, &outpback_v, &outpback_sv, &cashin_v, &cashtra_v,
        &cashtrb_v, &cashin_sv, &prepo_v, &poitem_v, &prepo_sv, &inp_v, &ipitem_v, &inp_sv, &inpback_v, &ibitem_v,
        &inpback_sv, &cashout_v, &cashotra_v, &cashotrb_v, &cashout_sv, &goods_uv, &gunit_v, &unitchg_v, &gunit_sv,
        &useritem_v, &usermark_sv, &usermark_v, &sales_v, &ctm_uv, &stock_sv, &obitem_v, &sgoods_v, &sgoods_sv,
        &sgitem_v, &sizegroup_v, &sizegroup_sv, &color_v, &ct_capcr10_v, &ct_capcr10_sv, &gitem_sv, &gitem_v, &goods_v,
        &kind_cv, &color_sv, &possch_sv, &possch_v, &badrecp_sv, &cashin_tv, &cashtra_tv, &opitem_tv, &outp_sv,
    }};
}

// In accitemi, itemno and accdate come first, so the lines of one account for a span of dates lie
// together in date order. The fields accno, line_no and the row id then fix the order of lines
// that share a date. The amounts and the memo are carried along only to be read from the index; a
// book that reads one more column goes back to the table for every line unless that column is
// added here too.
Schema generalLedger()
{
    // The row id is no declared column, so its Field is made by hand, and its last argument must
    // be the name of the table that the index is on. The tables of closed periods repeat the plain
    // indexes of the open ones but not accitemi. As hitemsn leaves out itemyear, a search by
    // account number meets that account once for each year kept.
    return {"ga", {
        // The books read an account's lines by date through the last index alone.
        {&acitem::table, {{"accitemn", acitem::accno}, {"accitemd", acitem::accdate}, {"accitemdb", acitem::dbtno},
            {"accitemi", {acitem::itemno, acitem::accdate, acitem::accno, acitem::line_no,
                Field(rowIdName, type::integer(), "acitem"), acitem::pricea, acitem::priceb, acitem::memo}}}},
        {&items::table, {{"itemsn", items::itemno}}},
        {&totst::table, {{"totstd", totst::datadate}}},
        {&seqno::table, {{"seqn", seqno::seqno}}},
        {&kind::table, {{"kindn", kind::kindno}}},
        {&hacc::table, {{"haccn", hacc::accno}, {"haccd", hacc::accdate}}},
        {&hacitem::table, {{"hacitemn", hacitem::accno}, {"hacitemd", hacitem::accdate},
            {"hacitemdb", hacitem::dbtno}}},
        {&hitems::table, {{"hitemsn", hitems::itemno}}},
        {&htotst::table, {{"htotstd", htotst::datadate}}},
        {&cashacc::table, {{"cashaccn", cashacc::accno}, {"cashaccd", cashacc::accdate}}},
        {&cacitem::table, {{"cacitemn", cacitem::accno}, {"cacitemd", cacitem::accdate},
            {"cacitemdb", cacitem::dbtno}}},
        {&acc::table, {{"accn", acc::accno}, {"accd", acc::accdate}}},
        {&company::table, {{"titlen", company::titleno}, {"companyn", company::titleno}}},
    }, {
        &acc_sv, &acc_v, &accitem_v, &items_sv, &items_v, &totst_v, &items1_sv, &kind_sv, &cashacc_v, &cashacc_sv,
        &cacitem_v, &hacc_sv, &hacc_v, &hacitem_v,
    }};
}

Schema posting()
{
    // Eighteen of these tables come in threes, such as inpacc, inpacc1 and inpacc2, and each is
    // indexed by tranno, so one number is found quickly in all three. A template and its lines
    // meet through modelno in the same way. dbsource and tseqno need no index for their size:
    // buildDatabases starts them with eleven rows and one.
    return {"sg", {
        {&cashiac1::table, {{"cashi1n", cashiac1::tranno}}},
        {&cashiac2::table, {{"cashi2n", cashiac2::tranno}}},
        {&cashiacc::table, {{"cashiacn", cashiacc::tranno}}},
        {&cashoac1::table, {{"casho1n", cashoac1::tranno}}},
        {&cashoac2::table, {{"casho2n", cashoac2::tranno}}},
        {&cashoacc::table, {{"cashoacn", cashoacc::tranno}}},
        {&ctmitem::table, {{"ctmitemn", ctmitem::ctmno}}},
        {&dbsource::table},
        {&inpacc::table, {{"inpaccn", inpacc::tranno}}},
        {&inpacc1::table, {{"inpac1n", inpacc1::tranno}}},
        {&inpacc2::table, {{"inpac2n", inpacc2::tranno}}},
        {&inpbacc::table, {{"inpbaccn", inpbacc::tranno}}},
        {&inpbacc1::table, {{"inpbac1n", inpbacc1::tranno}}},
        {&inpbacc2::table, {{"inpbac2n", inpbacc2::tranno}}},
        {&model::table, {{"modeln", model::modelno}}},
        {&modeli::table, {{"modelin", modeli::modelno}}},
        {&outbacc::table, {{"outbaccn", outbacc::tranno}}},
        {&outbacc1::table, {{"outbac1n", outbacc1::tranno}}},
        {&outbacc2::table, {{"outbac2n", outbacc2::tranno}}},
        {&outpacc::table, {{"outpaccn", outpacc::tranno}}},
        {&outpacc1::table, {{"outpac1n", outpacc1::tranno}}},
        {&outpacc2::table, {{"outpac2n", outpacc2::tranno}}},
        {&supitem::table, {{"supitemn", supitem::supno}}},
        {&tseqno::table},
    }, {
        &ctmitem_v, &supitem_v, &model_v, &modeli_v, &model_sv, &cashiac1_v, &cashiac2_v, &cashiacc_v, &cashiacc_sv,
        &cashoac1_v, &cashoac2_v, &cashoacc_v, &cashoacc_sv, &inpacc_v, &inpacc_sv, &inpacc1_v, &inpacc2_v, &inpbacc_v,
        &inpbacc_sv, &inpbacc1_v, &inpbacc2_v, &outbacc_v, &outbacc_sv, &outbacc1_v, &outbacc2_v, &outpacc_v,
        &outpacc_sv, &outpacc1_v, &outpacc2_v,
    }};
}

Schema customerService()
{
    // A service event can be looked up by its own number, gsno, customer or article, and each has
    // an index of its own because none of these searches can use an index that begins with another
    // field. Of the three number tables, buildDatabases gives a first row to crseqno alone.
    return {"cr", {
        {&svevent::table, {{"traden", svevent::tradeno}, {"gsn", svevent::gsno}, {"ctmn", svevent::ctmno},
            {"goodn", svevent::goodno}}},
        {&crseqno::table},
        {&sveseqno::table},
        {&wkmsg::table, {{"wkmsgn", wkmsg::tradeno, unique}, {"wkmsgd", wkmsg::tradedate}}},
        {&crwkseqno::table},
    }, {
        &svevent_sv, &svevent_tv, &wkmsg_sv, &wkmsg_tv,
    }};
}

Schema consignment()
{
    // Line tables are indexed by the number of their document and then by line_no, so the lines of
    // one document are read in order without sorting. upoitem has a second index that ends in
    // pkno, to reach a single line by its key. cgoodscg finds what one customer holds of one
    // article, but it is not unique and does not keep a second such row out.
    return {"cs", {
        {&cabinet::table, {{"cabinetn", cabinet::cabino}}},
        {&cabitem::table, {{"cabitemn", {cabitem::cabino, cabitem::line_no}}}},
        {&cabitembl::table, {{"cabitembl_by_placement", cabitembl::cabino}}},
        {&upob::table, {{"upobn", upob::upno}}},
        {&upitem::table, {{"upobcg", {upitem::upno, upitem::line_no}}}},
        {&upoi::table, {{"upoin", upoi::upno}}},
        {&upoitem::table, {{"upoitemn", {upoitem::upno, upoitem::line_no}},
            {"upoitemnk", {upoitem::upno, upoitem::pkno}}}},
        {&cgoods::table, {{"cgoodscg", {cgoods::ctmno, cgoods::goodno}}}},
        {&cs_dsorder::table, {{"dsordern", cs_dsorder::dsno}}},
        {&cs_dsitem::table, {{"dsitemnk", {cs_dsitem::dsno, cs_dsitem::dpkno}}}},
        {&csseqno::table},
        {&cbseqno::table},
        {&upseqno::table},
        {&upoiseqno::table},
    }, {
        &cabinet_v, &cabitem_v, &cabitembl_v, &upob_v, &upitem_v, &upoi_v, &upoitem_v, &cabinet_sv, &upob_sv, &upoi_sv,
        &upoitem_sv, &upoitem_sv2,
    }};
}

Schema cashBook()
{
    // There is no third list, so this database has no views. Its index cashin has the name of a
    // table in st, which does not clash because the two lie in different files; goodn and ctmn
    // likewise stand in both st and cr.
    return {"rc", {
        {&cash::table, {{"cashn", cash::tradeno}}},
        {&cashi::table, {{"cashin", cashi::tradeno}}},
        {&costi::table, {{"itemn", costi::itemno}}},
    }};
}
// clang-format on

} // namespace

const std::vector<Schema>& schemas()
{
    // Built on the first call and kept until the program ends, so the reference stays valid and
    // every caller sees the same list. C++ makes that first call safe between threads. Sales and
    // stock must stay in front, because openDatabases makes the main connection from the first
    // entry and attaches the rest.
    static const std::vector all{salesAndStock(),   generalLedger(), posting(),
                                 customerService(), consignment(),   cashBook()};
    return all;
}

const Table* findTable(const QString& name)
{
    // Outside spaces and capitals are forgiven: " CTM " finds ctm. The stored name is compared as
    // it stands, so a table declared with a capital letter would not be found.
    const QString wanted = name.trimmed().toLower();
    for (const Schema& schema : schemas()) {
        // Only tables are searched, so the name of a view such as ctm_sv gives null. Because table
        // names are unique across the databases, the first match is the only one.
        for (const Schema::Entry& entry : schema.tables) {
            if (entry.table->nameText() == wanted)
                return entry.table;
        }
    }
    return nullptr;
}

} // namespace zf
