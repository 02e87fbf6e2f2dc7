#pragma once

#include "support/firm.h"
#include "support/stand_ins.h"
#include "tile_host_window.h"

#include "touch/tile_data.h"

namespace zf::touch {

template <int places>
void PrintTo(const Rounded<places>& number, std::ostream* out)
{
    *out << number.toString().toStdString();
}

} // namespace zf::touch

namespace zf::test {

using Fields = std::vector<std::pair<std::string_view, Value>>;

/// Each line of the slip as the columns chosen, joined by '|'.
template <class Columns>
QStringList slipRows(const touch::Slip& slip, Columns columns)
{
    QStringList rows;
    for (const touch::SlipLine& line : slip.lines)
        rows << columns(line).join(u'|');
    return rows;
}

/// Sets places of a parameter string: setParameter('6', 32, "1").
void setParameter(char string, int position, const QString& text);

/// One row of the fields, in a table that the tiles or buttons read.
void insertRow(Database& database, std::string_view table, const Fields& fields);

/// A firm whose goods carry the fields that the tiles read, a server with the same goods under `st_` names, a
/// second-screen file, and a host window on each.
class TileTest : public FirmTest {
protected:
    TileTest();
    ~TileTest() override;

    /// Sets places of a parameter string: set('6', 32, "1").
    static void set(char string, int position, const QString& text);
    static void add(Database& database, std::string_view table, const Fields& fields);
    /// A goods in the local table and on the server.
    void addGoods(const Fields& fields);
    void addCustomer(const Fields& fields);

    /// What the tiles wrote to the second screen: "pkno|goodname2|tradeqty|saleprice|delmark".
    QStringList screenLines() const;
    QString screenSummary() const;

    /// The displays' ports, which outlive the host windows that keep one open.
    RecordingSerialPorts ports;
    std::unique_ptr<Database> server;
    touch::LocalTileData localData;
    touch::ServerTileData serverData;
    QString screenFile;
    TileHostWindow host;
    TileHostWindow serverHost;
};

/// The server's tables that fail from a given query on, as when the connection drops mid-touch.
class FailingData : public touch::TileData {
public:
    FailingData(touch::TileData& data, int goodQueries) : data_(data), left_(goodQueries) {}
    bool remote() const override { return true; }
    Records select(std::string_view table, const Sql& condition, const Sql& order) override;

private:
    touch::TileData& data_;
    int left_;
};

} // namespace zf::test
