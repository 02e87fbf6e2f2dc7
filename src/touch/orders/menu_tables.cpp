/*
 * Creates the ordering tables by turning short column lists into CREATE TABLE statements.
 * definitions() describes the menu and promotion tables, perTable() and perArea() the two shapes
 * of tstable. Each description goes through create(), which asks OrderData for the table's actual
 * name and lets withDefaults() complete the columns. A table that exists is left alone, so
 * creation can be repeated, but a changed column list does not reach a table already there.
 */
#include "touch/orders/menu_tables.h"

namespace zf::touch {
namespace {

struct Definition {
    std::string_view table;
    // The columns are parted by a comma and one blank, exactly what withDefaults() splits on.
    QString columns;
};

// styled("tsm", "tsmcolor") gives "tsmcolor INT, tsmfont TEXT(40), tsmbcolor INT". There is no
// comma at either end, so the caller supplies those it needs.
QString styled(const char* prefix, const QString& colour)
{
    return colour + " INT, " + prefix + "font TEXT(40), " + prefix + "bcolor INT";
}

/// A promotion's dates and hours.
const QString window = "begdate DATE_TEXT, enddate DATE_TEXT, beghour INT, begmin INT, endhour INT, endmin INT";

/// day1 (Monday) to day7, day8 not on holidays, day9 also on holidays, day10 refuses on other days.
QString days(int count)
{
    // days(2) gives "day1 INT, day2 INT". promotion1 takes all ten flags, while promotion2,
    // promotion4 and promotion5 stop at day8.
    QStringList flags;
    for (int day = 1; day <= count; ++day)
        flags << QString("day%1 INT").arg(day);
    return flags.join(", ");
}

// Sizes such as SCALED_INT(14,4) must be written without a blank after their comma, or
// withDefaults() would cut the column in two. When pieces are joined with styled(), window or
// days(), the separator has to be written by hand on the side where the list goes on.
std::vector<Definition> definitions()
{
    // The look that an option item can bring along, shared by tststm and tststgi so that one
    // styling routine can read either row.
    const QString item = "bbackcolor INT, gfontname TEXT(40), gfontcolor INT";
    return {
        {"tsmenu", "tsmno TEXT(10), tsmname TEXT(40), " + styled("tsm", "tsmcolor") + ", showmk INT, tindex INT"},
        {"tsmmk", "tsmno TEXT(10), pkno INT, mkdname TEXT(40), line_no SCALED_INT(7,1), " + styled("tsk", "tskcolor") +
                      ", tstqty INT"},
        {"tsmmg", "tsmno TEXT(10), kpkno INT, pkno INT, goodno TEXT(20), goodname2 TEXT(100), "
                  "listprice SCALED_INT(14,4), cost SCALED_INT(14,4), line_no SCALED_INT(7,1), " +
                      styled("tsg", "tsgcolor") +
                      ", pakmark INT, tstqty INT, sizeqty INT, pakqty INT, stopmark INT, kbmark INT, nosmark INT, "
                      "notdis INT, mkdname TEXT(40)"},
        {"tsmmgs", "tsmno TEXT(10), kpkno INT, gpkno INT, pkno INT, sizename TEXT(40), listprice SCALED_INT(14,4), "
                   "line_no SCALED_INT(7,1)"},
        {"tsmmgt", "tsmno TEXT(10), kpkno INT, gpkno INT, gtstno TEXT(20), line_no SCALED_INT(7,1)"},
        {"tsmmkt", "tsmno TEXT(10), kpkno INT, gtstno TEXT(20), line_no SCALED_INT(7,1)"},
        {"tstst", "gtstno TEXT(20), gtstname TEXT(40)"},
        {"tststm", "gtstno TEXT(20), pkno INT, tstname TEXT(60), addprice SCALED_INT(14,4), oneflag INT, maxflag INT, "
                   "line_no SCALED_INT(7,1), " +
                       item + ", dflag INT"},
        {"tsmmgp", "tsmno TEXT(10), kpkno INT, gpkno INT, gtstno TEXT(20), pkname TEXT(60), line_no SCALED_INT(7,1)"},
        // One table for both layouts: the price rule of a set-meal group, or a content of a set-meal menu item.
        {"tststg", "gtstno TEXT(20), addmark INT, taddpri SCALED_INT(14,4), tsmno TEXT(10), pkno INT, "
                   "goodname TEXT(100), saleprice SCALED_INT(14,4), gtsmno TEXT(10), igpkno INT"},
        {"tststgi", "gtstno TEXT(20), pkno INT, pkgoodname TEXT(60), goodno TEXT(20), addprice SCALED_INT(14,4), "
                    "oneflag INT, maxflag INT, qtyflag INT, minflag INT, pkqty INT, dflag INT, "
                    "line_no SCALED_INT(7,1), " +
                        item},
        {"tsmenui", "tsmno TEXT(10), pkno INT, goodname TEXT(100), goodno TEXT(20), saleprice SCALED_INT(14,4), "
                    "cost SCALED_INT(14,4), stopmk INT, tiindex INT, goodtype INT, chkqty INT, "
                    "avaqty SCALED_INT(13,3), probdate DATE_TEXT, proedate DATE_TEXT, proprice SCALED_INT(14,4), "
                    "nodismk INT, mebprice SCALED_INT(14,4), olistprice SCALED_INT(14,4), weightmk INT, " +
                        styled("tsg", "tsgcolor")},
        {"taste", "tasteno TEXT(10), taname TEXT(40), taprice SCALED_INT(14,4), stopmk INT, ubermk INT, pandamk INT, "
                  "tindex INT, " +
                      styled("tst", "tstcolor")},
        {"tsfset", "tsmno TEXT(10), pkno INT, fsetno TEXT(10)"},
        {"flavor", "fsetno TEXT(10), maxqty INT, minqty INT"},
        {"promotion3", "tsmno TEXT(10), gpkno INT, gsize TEXT(40), " + window +
                           ", promprice SCALED_INT(14,4), "
                           "promdis SCALED_INT(10,4)"},
        {"promotion1", "tsmno TEXT(10), gpkno INT, gsize TEXT(40), " + window + ", " + days(10) +
                           ", promprice SCALED_INT(14,4), promdis SCALED_INT(10,4)"},
        {"promotion2", "tsmno TEXT(10), gpkno INT, tsmno2 TEXT(10), gpkno2 INT, tradeqty SCALED_INT(13,3), "
                       "tradeqty2 SCALED_INT(13,3), " +
                           window + ", " + days(8) + ", promprice SCALED_INT(14,4), promdis SCALED_INT(10,4)"},
        {"promotion4", "tsmno TEXT(10), gpkno INT, dstype INT, setamo SCALED_INT(14,4), " + window + ", " + days(8) +
                           ", promprice SCALED_INT(14,4), promdis SCALED_INT(10,4), discrate SCALED_INT(10,4), "
                           "disprice SCALED_INT(14,4)"},
        {"promotion5", "promno TEXT(10), line_no SCALED_INT(7,1), tsmno TEXT(10), gpkno INT, tsmno2 TEXT(10), "
                       "gpkno2 INT, tradeqty SCALED_INT(13,3), tradeqty2 SCALED_INT(13,3), " +
                           window + ", " + days(8) +
                           ", bommark INT, promprice SCALED_INT(14,4), promdis SCALED_INT(10,4), "
                           "goodname2 TEXT(100), mkdname TEXT(40), saleprice SCALED_INT(14,4)"},
        {"holitem", "holdate DATE_TEXT"},
        // The second layout's pairings, on the host's own tables only.
        {"promo", "promono TEXT(10), tsmno TEXT(10), pkno INT, promtype INT, pbdate DATE_TEXT, pedate DATE_TEXT, "
                  "pbtime TEXT(5), petime TEXT(5), forhere INT, togo INT, delivery INT, mtsmno TEXT(10), mpkno INT, "
                  "promt2 INT, mprice SCALED_INT(14,4), mdis SCALED_INT(14,4)"},
    };
}

/// Each column as the product declares its own: never null, blank or 0 when not given.
QString withDefaults(const QString& columns)
{
    // Relies on the comma-and-blank separator: "line_no SCALED_INT(7,1), tstqty INT" falls into
    // two columns, since the comma inside the brackets has no blank after it.
    QStringList declared;
    for (const QString& column : columns.split(", ")) {
        // DATE_TEXT contains TEXT as well, so dates also start out blank and not as 0.
        const bool text = column.contains("TEXT");
        // "tindex INT" becomes "tindex INT NOT NULL DEFAULT 0", and "tsmno TEXT(10)" gets '' as
        // its default. An insert may therefore name just the columns it knows.
        declared << column + (text ? " NOT NULL DEFAULT ''" : " NOT NULL DEFAULT 0");
    }
    return declared.join(", ");
}

// Table and column names cannot be bound as SQL parameters, so the statement is put together as
// text. A name from nameOf() must hold no double quote, because it is placed between two of them.
void create(Database& database, const OrderData& names, std::string_view table, const QString& columns)
{
    const QString name = QString::fromStdString(names.nameOf(table));
    // _id is written here and not in the column lists, so it stays clear of the default clauses.
    database.execute(Sql::trusted("CREATE TABLE IF NOT EXISTS \"" + name + "\" (_id INTEGER PRIMARY KEY, " +
                                  withDefaults(columns) + ")"));
}

// The layout with one row for each table. Only the server's version has paylock, added at the end.
QString perTable(bool remote)
{
    QString columns = "areano TEXT(10), pkno INT, line_no SCALED_INT(6,1), tableno TEXT(20), tablename TEXT(40), "
                      "tbtype INT, tbpamt INT, tbcolor INT, tbfont TEXT(40), tbtop SCALED_INT(14,4), "
                      "tbleft SCALED_INT(14,4), tbwidth SCALED_INT(14,4), tbheight SCALED_INT(14,4), "
                      "acttop SCALED_INT(14,4), actleft SCALED_INT(14,4), actwidth SCALED_INT(14,4), "
                      "actheight SCALED_INT(14,4), mpkno INT, mtableno TEXT(20), sonmark INT, appmark INT, "
                      "tablebind INT, btableno TEXT(20), nowcond TEXT(10), intime TEXT(5), inpeople INT, "
                      "tamount SCALED_INT(14,4), prncond INT, usetime INT, savemark INT, opmark INT, opuser TEXT(40)";
    return remote ? columns + ", paylock INT" : columns;
}

// The layout with one row for each area, its tables spread over numbered slots. Six columns a slot
// make 2 + 25 * 6 = 152 columns; the server's two more make 2 + 25 * 8 = 202.
QString perArea(bool remote)
{
    QStringList columns = {"areano TEXT(10)", "usetime INT"};
    for (int slot = 1; slot <= 25; ++slot) {
        // slotColumn() forms each name from family and slot, so the naming rule is not repeated
        // here.
        const auto column = [slot](std::string_view family, const char* type) {
            return QString::fromStdString(slotColumn(family, slot)) + " " + type;
        };
        columns << column("tabno", "TEXT(20)") << column("ttime", "TEXT(5)") << column("tmqty", "INT")
                << column("tamo", "SCALED_INT(14,4)") << column("btrem", "TEXT(20)") << column("tabcolor", "INT");
        if (remote)
            columns << column("opuser", "TEXT(40)") << column("serqty", "INT");
    }
    return columns.join(", ");
}

} // namespace

// Only a server is asked for its layout; the host's own tables get one row a table unless the
// caller uses the other overload.
void createRestaurantTables(Database& database, const OrderData& names)
{
    createRestaurantTables(database, names, names.remote() ? names.layout() : TableLayout::PerTable);
}

// The layout changes tstable alone. Whether the names are remote is a separate question that adds
// the server's columns, so tstable can take four shapes; the other three tables are the same in
// all of them.
void createRestaurantTables(Database& database, const OrderData& names, TableLayout layout)
{
    const bool remote = names.remote();
    create(database, names, "tstable", layout == TableLayout::PerArea ? perArea(remote) : perTable(remote));
    create(database, names, "tsarea", "areano TEXT(10), imaxno INT");
    create(database, names, "toutp", "deskno TEXT(20), tradeno TEXT(20)");
    create(database, names, "psusermark", "logno TEXT(10), salesno TEXT(10)");
}

// The tables declare no references to each other, so their order does not matter. No transaction
// is opened here; a caller that wants all tables or none has to provide it.
void createMenuTables(Database& database, const OrderData& names)
{
    for (const Definition& definition : definitions())
        create(database, names, definition.table, definition.columns);
}

} // namespace zf::touch
