/*
 * Builds a firm's database and a second one standing for its server, with the tables and columns
 * the sales tiles read, and sets a host window on each so that a test can try a touch against
 * both. The short column lists become full table definitions through `tableWithDefaults` and
 * `declaration`, so a row need name only the fields a test cares about. What the hosts write to
 * their shared second-screen file is read back as joined text. `FailingData` wraps a data source
 * and breaks it after a chosen number of queries.
 */
#include "tile_fixture.h"

#include "services/settings/settings.h"

namespace zf::test {
namespace {

/// The goods fields that the tiles read and this product's goods table lacks.
constexpr std::string_view tileGoodsFields[] = {
    "stax SCALED_INT(14,4)",
    "notaxmk INT",
    "staxmk INT",
    "shmark INT",
    "zmark INT",
    "bommark INT",
    "weightmk INT",
    "gdrate1 SCALED_INT(10,4)",
    "gdrate2 SCALED_INT(10,4)",
    "gdrate3 SCALED_INT(10,4)",
    "gdrate4 SCALED_INT(10,4)",
    "gdrate5 SCALED_INT(10,4)",
    "pqty SCALED_INT(13,3)",
    "pgoodno TEXT(20)",
    "bpdate DATE_TEXT",
    "epdate DATE_TEXT",
    "promprice SCALED_INT(14,4)",
    "peoplemk INT",
    "listprice6 SCALED_INT(14,4)",
    "listprice7 SCALED_INT(14,4)",
    "listprice8 SCALED_INT(14,4)",
    "listprice9 SCALED_INT(14,4)",
    "limitprice SCALED_INT(14,4)",
    "wgw SCALED_INT(8,3)",
    "cobmk INT",
    "pgmark INT",
    "taremk INT",
    "ctmno TEXT(10)",
    "btradeno TEXT(10)",
    "bedate DATE_TEXT",
    "gpmark INT",
    "nodismk INT",
    "unitp TEXT(10)",
    "probdate DATE_TEXT",
    "proedate DATE_TEXT",
    "proprice SCALED_INT(14,4)",
    "maxqty1 SCALED_INT(13,3)",
    "maxqty2 SCALED_INT(13,3)",
    "maxqty3 SCALED_INT(13,3)",
    "maxqty4 SCALED_INT(13,3)",
    "maxqty5 SCALED_INT(13,3)",
    "maxqty6 SCALED_INT(13,3)",
    "maxqty7 SCALED_INT(13,3)",
    "maxqty8 SCALED_INT(13,3)",
    "maxqty9 SCALED_INT(13,3)",
    "maxqty10 SCALED_INT(13,3)",
    "mprice1 SCALED_INT(14,4)",
    "mprice2 SCALED_INT(14,4)",
    "mprice3 SCALED_INT(14,4)",
    "mprice4 SCALED_INT(14,4)",
    "mprice5 SCALED_INT(14,4)",
    "mprice6 SCALED_INT(14,4)",
    "mprice7 SCALED_INT(14,4)",
    "mprice8 SCALED_INT(14,4)",
    "mprice9 SCALED_INT(14,4)",
    "mprice10 SCALED_INT(14,4)",
    "wunit TEXT(4)",
    "wgprice SCALED_INT(14,4)",
    "effdays INT",
    "pointtype INT",
    "pointqty SCALED_INT(13,3)",
    "repeat INT",
    "tunitqty SCALED_INT(13,3)",
    "prmark INT",
};

/// The tables of the sales tile, which this product has none of, on either side.
const QString salesTileTables[] = {
    "endsales (goodno TEXT(20), gmark INT, besdate DATE_TEXT, eesdate DATE_TEXT)",
    "cgitem (goodno TEXT(20), ctmno TEXT(10), saleprice SCALED_INT(14,4), edate DATE_TEXT)",
    "bom (prodno TEXT(20))",
    "promo (promono TEXT(10), goodno TEXT(20), promtype INT, pbdate DATE_TEXT, pedate DATE_TEXT, pbtime TEXT(5), "
    "petime TEXT(5), promorem TEXT(100), goodno2 TEXT(20), promt2 INT, mprice SCALED_INT(14,4), mdis SCALED_INT(14,4))",
    "bitem (prodno TEXT(20), goodno TEXT(20), bomqty SCALED_INT(13,3), line_no SCALED_INT(7,1))",
    "promotion1 (goodno TEXT(20), begdate DATE_TEXT, enddate DATE_TEXT, beghour INT, begmin INT, endhour INT, "
    "endmin INT, day1 INT, day2 INT, day3 INT, day4 INT, day5 INT, day6 INT, day7 INT, day8 INT, day9 INT, day10 INT, "
    "promprice SCALED_INT(14,4), promdis SCALED_INT(10,4))",
    "promotion2 (goodno TEXT(20), goodno2 TEXT(20), tradeqty SCALED_INT(13,3), tradeqty2 SCALED_INT(13,3), "
    "begdate DATE_TEXT, enddate DATE_TEXT, beghour INT, begmin INT, endhour INT, endmin INT, day1 INT, day2 INT, "
    "day3 INT, day4 INT, day5 INT, day6 INT, day7 INT, day8 INT, promprice SCALED_INT(14,4), "
    "promdis SCALED_INT(10,4))",
};

/// The bills of materials of process goods and their makes, which the tiles read from the host's own tables only.
const QString materialsTables[] = {
    "prbitem (goodno TEXT(20), pkno INT, mkno TEXT(10), mkspec TEXT(250), mkqty SCALED_INT(13,3))",
    "makei (mkno TEXT(10), mkname TEXT(40))",
};

// Completes a column with a default that suits its type, so that it can be added to a goods table
// already holding rows and left out of an insert.
QString declaration(std::string_view field)
{
    const QString text = QString::fromUtf8(field.data(), std::ssize(field));
    // DATE_TEXT contains TEXT too, so "bpdate DATE_TEXT" starts blank while "notaxmk INT" starts
    // at 0. The whole text is searched, so a numeric column must not have TEXT in its name.
    const bool isText = text.contains("TEXT");
    return text + (isText ? " NOT NULL DEFAULT ''" : " NOT NULL DEFAULT 0");
}

/// Each column as the product declares its own: never null, blank or 0 when not given.
QString tableWithDefaults(const QString& definition)
{
    const QString name = definition.section(u' ', 0, 0);
    QStringList columns;
    // Taking everything after the first bracket keeps the brackets of the types, and chopping one
    // character drops the one that closes the table: "bom (prodno TEXT(20))" leaves "prodno
    // TEXT(20)". The split needs a comma and a space, which keeps SCALED_INT(14,4) whole.
    for (const QString& column : definition.section(u'(', 1).chopped(1).split(", "))
        columns << declaration(column.toStdString());
    return name + " (_id INTEGER PRIMARY KEY, " + columns.join(", ") + ")";
}

} // namespace

// The order of the members matters: the server database must be open before `serverData` refers to
// it, and the data sources and the screen path must be ready before the hosts take them. The first
// host uses its data as its local tables too; the server's host is given `localData` for those.
TileTest::TileTest()
    : server(std::make_unique<Database>(path("server.db"), "server", Database::Open::Create)), localData(db()),
      serverData(*server), screenFile(path("scr2.db")), host(localData, screenFile),
      serverHost(serverData, screenFile, &localData)
{
    // The firm's goods table exists already and is only extended, while the server's is created
    // whole. This text collects each tile field as it is added locally, so both tables end up with
    // them.
    QString goodsColumns = "_id INTEGER PRIMARY KEY, goodno TEXT(20) NOT NULL DEFAULT '', "
                           "goodname TEXT(40) NOT NULL DEFAULT '', gbarcode TEXT(25) NOT NULL DEFAULT '', "
                           "unit TEXT(4) NOT NULL DEFAULT '', cost SCALED_INT(14,4) NOT NULL DEFAULT 0, "
                           "scost SCALED_INT(14,4) NOT NULL DEFAULT 0, gw SCALED_INT(8,3) NOT NULL DEFAULT 0, "
                           "discrate SCALED_INT(10,4) NOT NULL DEFAULT 0, "
                           "listprice SCALED_INT(14,4) NOT NULL DEFAULT 0, kindno TEXT(10) NOT NULL DEFAULT '', "
                           "quantity SCALED_INT(13,3) NOT NULL DEFAULT 0, safeqty SCALED_INT(13,3) NOT NULL DEFAULT 0, "
                           "photopath TEXT(50) NOT NULL DEFAULT '', stopmark INT NOT NULL DEFAULT 0, "
                           "spec TEXT(100) NOT NULL DEFAULT ''";
    // The tile fields begin at listprice6; a level named in both places would be declared twice.
    for (int level = 1; level <= 5; ++level)
        goodsColumns += QString(", listprice%1 SCALED_INT(14,4) NOT NULL DEFAULT 0").arg(level);
    for (const std::string_view field : tileGoodsFields) {
        db().execute(Sql::trusted("ALTER TABLE goods ADD COLUMN " + declaration(field)));
        goodsColumns += ", " + declaration(field);
    }
    server->execute(Sql::trusted("CREATE TABLE st_goods (" + goodsColumns + ")"));
    server->execute("CREATE TABLE st_ctm (_id INTEGER PRIMARY KEY, ctmno TEXT(10) NOT NULL DEFAULT '', "
                    "outside INT NOT NULL DEFAULT 0, discrate SCALED_INT(10,4) NOT NULL DEFAULT 0)");
    for (const QString& table : salesTileTables) {
        db().execute(Sql::trusted("CREATE TABLE " + tableWithDefaults(table)));
        server->execute(Sql::trusted("CREATE TABLE st_" + tableWithDefaults(table)));
    }
    for (const QString& table : materialsTables)
        db().execute(Sql::trusted("CREATE TABLE " + tableWithDefaults(table)));
    // What the product keeps in tables of its own, the server keeps beside the others.
    server->execute(Sql::trusted("CREATE TABLE st_" + tableWithDefaults("opitem (goodno TEXT(20), ctmno TEXT(10), "
                                                                        "tradedate DATE_TEXT, "
                                                                        "saleprice SCALED_INT(14,4))")));
    QString tiers = "goods2 (goodno TEXT(20)";
    // Both %1 marks take the same number, so tier 3 adds maxqty3 and mprice3. The table's bracket
    // stays open until the statement below.
    for (int tier = 1; tier <= 10; ++tier)
        tiers += QString(", maxqty%1 SCALED_INT(13,3), mprice%1 SCALED_INT(14,4)").arg(tier);
    server->execute(Sql::trusted("CREATE TABLE st_" + tableWithDefaults(tiers + ")")));
    touch::SecondScreen(screenFile).create();
    // A fixed 10:30 keeps results that depend on the hour the same whenever the tests run.
    host.clock = serverHost.clock = QDateTime(today(), QTime(10, 30));
    host.working = serverHost.working = today();
}

// Members go in reverse order: the host windows first, then the data sources they refer to, then
// the server's database.
TileTest::~TileTest() = default;

// The text's own length is the number of places written: "10" at 199 covers 199 and 200, and a
// single space blanks one place.
void setParameter(char string, int position, const QString& text)
{
    settings().write(string, position, static_cast<int>(text.size()), text);
}

void TileTest::set(char string, int position, const QString& text)
{
    setParameter(string, position, text);
}

// Names and placeholders are gathered in one pass, so each value meets its own column. Values are
// bound, not written into the statement, so quotes in a text need no escaping.
void insertRow(Database& database, std::string_view table, const Fields& fields)
{
    std::vector<Sql> names;
    std::vector<Sql> values;
    for (const auto& [name, value] : fields) {
        names.push_back(Sql::name(name));
        values.push_back(Sql("?", value));
    }
    database.execute("INSERT INTO" + Sql::name(table) + "(" + listOf(names) + ") VALUES (" + listOf(values) + ")");
}

void TileTest::add(Database& database, std::string_view table, const Fields& fields)
{
    insertRow(database, table, fields);
}

// Each field must be a column of both tables, since the same row goes to either side.
void TileTest::addGoods(const Fields& fields)
{
    add(db(), "goods", fields);
    add(*server, "st_goods", fields);
}

// Besides _id, only ctmno, outside and discrate can be given, as the server's table has no other
// columns.
void TileTest::addCustomer(const Fields& fields)
{
    add(db(), "ctm", fields);
    add(*server, "st_ctm", fields);
}

// Opens the file anew at each call, so the rows are those stored and not a host's view of its
// slip. Lines marked deleted are listed too, told apart by the last column.
QStringList TileTest::screenLines() const
{
    Database file(screenFile, "scr2");
    QStringList rows;
    for (const Record& row : file.query("SELECT * FROM scr2_datai ORDER BY _id")) {
        rows << QStringList{row.value("pkno").toText(), row.value("goodname2").toText(),
                            row.value("tradeqty").toDecimal().toString(), row.value("saleprice").toDecimal().toString(),
                            row.value("delmark").toText()}
                    .join(u'|');
    }
    return rows;
}

// Joins "scr_line1|scr_line2|itemcount|tamount"; an empty second line leaves two bars side by
// side.
QString TileTest::screenSummary() const
{
    Database file(screenFile, "scr2");
    const Record row = file.queryOne("SELECT * FROM scr2_data");
    return QStringList{row.value("scr_line1").toText(), row.value("scr_line2").toText(),
                       row.value("itemcount").toText(), row.value("tamount").toDecimal().toString()}
        .join(u'|');
}

// With two good queries the counter reads 2, 1 and then 0, so the third query throws. It keeps
// falling, so later ones throw as well; starting at 0 fails the very first.
Records FailingData::select(std::string_view table, const Sql& condition, const Sql& order)
{
    if (left_-- <= 0)
        throw touch::RemoteFailure("the connection dropped");
    return data_.select(table, condition, order);
}

} // namespace zf::test
