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
};

QString declaration(std::string_view field)
{
    const QString text = QString::fromUtf8(field.data(), std::ssize(field));
    const bool isText = text.contains("TEXT");
    return text + (isText ? " NOT NULL DEFAULT ''" : " NOT NULL DEFAULT 0");
}

} // namespace

TileTest::TileTest()
    : server(std::make_unique<Database>(path("server.db"), "server", Database::Open::Create)), localData(db()),
      serverData(*server), screenFile(path("scr2.db")), host(localData, screenFile), serverHost(serverData, screenFile)
{
    QString goodsColumns = "_id INTEGER PRIMARY KEY, goodno TEXT(20) NOT NULL DEFAULT '', "
                           "goodname TEXT(40) NOT NULL DEFAULT '', gbarcode TEXT(25) NOT NULL DEFAULT '', "
                           "unit TEXT(4) NOT NULL DEFAULT '', cost SCALED_INT(14,4) NOT NULL DEFAULT 0, "
                           "scost SCALED_INT(14,4) NOT NULL DEFAULT 0, gw SCALED_INT(8,3) NOT NULL DEFAULT 0, "
                           "discrate SCALED_INT(10,4) NOT NULL DEFAULT 0, "
                           "listprice SCALED_INT(14,4) NOT NULL DEFAULT 0";
    for (int level = 1; level <= 5; ++level)
        goodsColumns += QString(", listprice%1 SCALED_INT(14,4) NOT NULL DEFAULT 0").arg(level);
    for (const std::string_view field : tileGoodsFields) {
        db().execute(Sql::trusted("ALTER TABLE goods ADD COLUMN " + declaration(field)));
        goodsColumns += ", " + declaration(field);
    }
    server->execute(Sql::trusted("CREATE TABLE st_goods (" + goodsColumns + ")"));
    server->execute("CREATE TABLE st_ctm (_id INTEGER PRIMARY KEY, ctmno TEXT(10) NOT NULL DEFAULT '', "
                    "outside INT NOT NULL DEFAULT 0, discrate SCALED_INT(10,4) NOT NULL DEFAULT 0)");
    touch::SecondScreen(screenFile).create();
    host.clock = serverHost.clock = QDateTime(today(), QTime(10, 30));
}

TileTest::~TileTest() = default;

void TileTest::set(char string, int position, const QString& text)
{
    settings().write(string, position, static_cast<int>(text.size()), text);
}

void TileTest::add(Database& database, std::string_view table, const Fields& fields)
{
    std::vector<Sql> names;
    std::vector<Sql> values;
    for (const auto& [name, value] : fields) {
        names.push_back(Sql::name(name));
        values.push_back(Sql("?", value));
    }
    database.execute("INSERT INTO" + Sql::name(table) + "(" + listOf(names) + ") VALUES (" + listOf(values) + ")");
}

void TileTest::addGoods(const Fields& fields)
{
    add(db(), "goods", fields);
    add(*server, "st_goods", fields);
}

void TileTest::addCustomer(const Fields& fields)
{
    add(db(), "ctm", fields);
    add(*server, "st_ctm", fields);
}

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

QString TileTest::screenSummary() const
{
    Database file(screenFile, "scr2");
    const Record row = file.queryOne("SELECT * FROM scr2_data");
    return QStringList{row.value("scr_line1").toText(), row.value("scr_line2").toText(),
                       row.value("itemcount").toText(), row.value("tamount").toDecimal().toString()}
        .join(u'|');
}

Records FailingData::select(std::string_view table, const Sql& condition, const Sql& order)
{
    if (left_-- <= 0)
        throw touch::RemoteFailure("the connection dropped");
    return data_.select(table, condition, order);
}

} // namespace zf::test
