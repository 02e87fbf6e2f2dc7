/*
 * Sends label rows to the label service that the firm has chosen. Each row is first reduced to
 * plain label texts and a copy count; then one branch per service drives a printer library, fills
 * a label designer's document, writes a text file for an outside program, or runs a report. The
 * library services also offer their functions to the firm's own label program, which then issues
 * the printer calls itself. Widths, printer name, label size and service are read from the
 * settings at the time of use.
 */
#include "inventory/labels/label_output.h"

#include "core/big5.h"
#include "core/files.h"
#include "core/mask.h"
#include "platform/desktop.h"
#include "platform/label_devices.h"
#include "platform/paths.h"
#include "services/messages.h"
#include "services/reports/report_runner.h"
#include "services/settings/settings.h"
#include "services/temporary.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace zf {
namespace {

// These fields have fixed widths; the name and barcode fields are functions instead, because their
// widths come from settings.
constexpr TextField goodno{"goodno", type::text(20)};
constexpr TextField spec{"spec", type::text(100)};
constexpr TextField desc2{"desc2", type::text(100)};
constexpr DecimalField listprice{"listprice", type::decimal(14, 4)};
constexpr IntegerField count{"nw", type::integer(4)};

// A width of zero or less counts as not set: a setting of 0 gives the fallback, 30 gives 30.
int widthOf(const Parameter& parameter, int fallback)
{
    const int width = static_cast<int>(settings().number(parameter).toInteger());
    return width > 0 ? width : fallback;
}

TextField goodname()
{
    return {"goodname", type::text(widthOf(param::labelNameLength, 20))};
}
TextField gbarcode()
{
    return {"gbarcode", type::text(widthOf(param::labelBarcodeLength, 20))};
}

/// What a row says on its label.
struct Label {
    QString code;
    QString name;
    QString barcode;
    QString price;
    QString spec;
    QString description;
    // The printer libraries and designers take this number as it is; the text files take the
    // four-digit form, where 12 becomes 0012, 12000 becomes 9999 and a negative count 0000.
    int copies;

    QString priceLabel() const { return "售價" + price; }
    /// "0000" to "9999".
    QString fourDigitCount() const { return zeroPadded(std::clamp(copies, 0, 9999), 4); }
};

/// A printer command takes the text as it stands, so what it carries must not end or change the command.
QString withoutControls(QString text)
{
    // Carriage return, line feed, tab and escape are among the characters dropped. A line break
    // inside a barcode would otherwise split the command it is appended to in printGodex.
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return text;
}

// Name and barcode are read by field name, as their types vary with the settings. The values are
// listed in the order of Label's members, so a member added or moved there must be matched here.
std::vector<Label> labelsOf(const Records& rows)
{
    std::vector<Label> labels;
    for (const Record& row : rows)
        labels.push_back({row[goodno].trimmed(), row.value("goodname").toText().trimmed(),
                          withoutControls(row.value("gbarcode").toText().trimmed()),
                          row[listprice].toString(priceDecimals()), row[spec].trimmed(), row[desc2].trimmed(),
                          row[count]});
    return labels;
}

// The text is encoded as Big5, and each line ends in CR LF, the last one included.
void writeLines(const QString& path, const QStringList& lines)
{
    QByteArray content;
    for (const QString& line : lines)
        content += big5::encode(line) + "\r\n";
    writeFile(path, content);
}

QString labelFile(const QString& name)
{
    return QDir(temporaryFolder()).filePath(name);
}

void startLabelProgram(const QString& stored, const QStringList& arguments)
{
    // The stored path is resolved for the check and the start, but the message shows it as stored.
    // The check turns a program that is not installed into an error the user can act on.
    const QString program = resolvePath(stored);
    if (!QFile::exists(program))
        throw Error("找不到標籤程式 " + stored + ",請先安裝");
    desktop().startProgram(program, arguments);
}

// The files of the label programs.

QString quoted(const QString& text)
{
    // Quotes inside the text are doubled, as CSV expects: 5" pipe becomes "5"" pipe".
    return u'"' + QString(text).replace(u'"', "\"\"") + u'"';
}

/// The programs that read it know no quotes, so a comma or a line break inside a value would move the columns.
QString plain(const QString& text)
{
    QString flat = text;
    // Quotes vanish while commas and line breaks become spaces, so A,"B" is written as A B.
    flat.replace(u'"', "").replace(u',', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
    return flat;
}

// Barcode, name and count are quoted and the price is not. A count of 3 is written as "0003".
QString writeCsv(const std::vector<Label>& labels)
{
    QStringList lines{"gbarcode,goodname,listprice,pnw"};
    for (const Label& label : labels)
        lines << QStringList{quoted(label.barcode), quoted(label.name), label.price, quoted(label.fourDigitCount())}
                     .join(u',');
    const QString path = labelFile("barcode.CSV");
    writeLines(path, lines);
    return path;
}

// The values must come in the order and number of the header, since nothing here compares the two.
// Each value passes through plain before joining, so the commas left in a line are the separators.
QString writePlainCsv(const QStringList& header, const std::vector<Label>& labels,
                      const std::function<QStringList(const Label&)>& values)
{
    QStringList lines{header.join(u',')};
    for (const Label& label : labels) {
        QStringList fields = values(label);
        for (QString& field : fields)
            field = plain(field);
        lines << fields.join(u',');
    }
    const QString path = labelFile("barcode.CSV");
    writeLines(path, lines);
    return path;
}

// Writes lines of fixed columns without separators, so the reader finds a value by its position
// alone. With no widths set, barcode 20, name 20, price 10 and count 4 make a line of 54. Changing
// a width setting moves the columns after it, and the label set-up that reads the file must agree.
void printSato(const Records& rows)
{
    const int barcodeWidth = gbarcode().type.width;
    const int nameWidth = goodname().type.width;
    const int priceWidth = widthOf(param::labelPriceLength, 10);
    QStringList lines;
    for (const Label& label : labelsOf(rows))
        lines << big5::padRight(label.barcode, barcodeWidth) + big5::padRight(label.name, nameWidth) +
                     big5::padLeft(label.price, priceWidth) + label.fourDigitCount();
    const QString path = labelFile("barcode.txt");
    writeLines(path, lines);
    // On the search path, where the maker's set-up puts it.
    desktop().startProgram("HTCLE", {"GLABEL.INI", QDir::toNativeSeparators(path)});
}

bool wideLabels()
{
    return settings().on(param::wideLabels);
}

QString printerName()
{
    const QString name = settings().text(param::labelPrinter).trimmed();
    // Both callers ask for the name before loading their library, so a blank setting stops the run
    // before a port is opened.
    if (name.isEmpty())
        throw Error("參數設定之條碼機名稱位設定!");
    return name;
}

// One print file spans the whole run: it is created before the first label and closed after the
// last. Within it, each label places its texts and barcode and then asks for its copies, so the
// print call has to stay last in the loop.
void printArgox(const std::vector<Label>& labels)
{
    const auto printer = labelDevices().library("WINPPLA.dll");
    printer->call("A_CreatePrn", {1, "bacode.prn"});
    printer->call("A_Set_Darkness", {10});
    for (const Label& label : labels) {
        printer->call("A_Prn_Text_TrueType_W", {60, 62, 25, 11, "Arial", 1, 10, 0, 0, 0, "AB1", label.priceLabel(), 1});
        printer->call("A_Prn_Text_TrueType", {8, 9, 25, "Arial", 1, 10, 0, 0, 0, "AB2", label.code, 1});
        printer->call("A_Prn_Text_TrueType", {8, 1, 20, "Arial", 1, 10, 0, 0, 0, "AB3", label.name, 1});
        printer->call("A_Prn_Barcode", {10, 22, 1, 65, 2, 6, 30, 78, 0, label.barcode});
        printer->call("A_Print_Out", {1, 1, label.copies, 1});
    }
    printer->call("A_ClosePrn");
}

void printGodex(const std::vector<Label>& labels)
{
    const QString name = printerName();
    const auto printer = labelDevices().library("ezweb.dll");
    // The port stays open for the whole run, while each label is a job of its own.
    printer->call("openport", {name});
    for (const Label& label : labels) {
        printer->call("beginjob", {30, 5, 2, 0, 3, 0});
        // Set-up commands are sent again for each label. The last one, ^L, opens the label's
        // content, and the E further down closes it, so whatever is to appear on the label belongs
        // between the two.
        for (const char* command :
             {"^Q30,3", "^W50", "^H10", "^S4", "^AT", "^C1", "^R0", "~Q+0", "^O0", "^D0", "^E12", "~R200", "^L"})
            printer->call("sendcommand", {QString(command)});
        printer->call("sendcommand", {"^P" + QString::number(label.copies)});
        // The barcode is the tail of a raw command, whereas the name, code and price travel as
        // separate arguments of a text call that names a Windows font.
        printer->call("sendcommand", {"BA,24,126,2,4,58,0,1," + label.barcode});
        printer->call("ecTextOut", {26, 94, 28, "細明體", label.name});
        printer->call("ecTextOut", {24, 60, 28, "細明體", label.code});
        printer->call("ecTextOut", {218, 26, 28, "細明體", label.priceLabel()});
        printer->call("sendcommand", {"E"});
        printer->call("endjob");
    }
    printer->call("closeport");
}

void printTsc(const std::vector<Label>& labels)
{
    const QString name = printerName();
    const auto printer = labelDevices().library("tsclib.dll");
    // Most of this library's functions take their numbers as strings, so 32 is passed as "32". The
    // windowsfont calls do not go through this helper, because that function takes its positions
    // as integers.
    const auto texts = [](std::initializer_list<QVariant> values) {
        QVariantList all;
        for (const QVariant& value : values)
            all << value.toString();
        return all;
    };
    printer->call("openport", {name});
    for (const Label& label : labels) {
        // The two label sizes differ in layout as well as in measurements: the standard one prints
        // code, name and price once, the wide one twice, around the barcode. The specification
        // appears on the wide one alone.
        if (!wideLabels()) {
            printer->call("setup", texts({32, 25, 2, 10, 0, 0, 0}));
            printer->call("clearbuffer");
            printer->call("barcode", texts({24, 126, 39, 80, 1, 0, 2, 4, label.barcode}));
            printer->call("windowsfont", {26, 96, 50, 0, 0, 0, "細明體", label.name});
            printer->call("windowsfont", {24, 60, 50, 0, 0, 0, "細明體", label.code});
            printer->call("windowsfont", {218, 26, 50, 0, 0, 0, "細明體", label.priceLabel()});
        } else {
            printer->call("setup", texts({35, 25, 2, 10, 0, 2, 0}));
            // Clears the previous label's image from the printer's buffer, which would otherwise
            // print under this one.
            printer->call("clearbuffer");
            // Prints one set of texts, with code and specification on one line and name and price
            // on the next. The calls below use heights 5 and 30, then 150 and 175, leaving the
            // space between for the barcode placed at 65.
            const auto half = [&](int codeY, int nameY) {
                printer->call("windowsfont", {10, codeY, 25, 0, 0, 0, "Arial", label.code + "   " + label.spec});
                printer->call("windowsfont", {10, nameY, 25, 0, 0, 0, "Arial", label.name});
                printer->call("windowsfont", {150, nameY, 25, 0, 0, 0, "Arial", label.priceLabel()});
            };
            half(5, 30);
            printer->call("barcode", texts({10, 65, 128, 75, 0, 0, 2, 2, label.barcode}));
            half(150, 175);
        }
        printer->call("printlabel", texts({1, label.copies}));
    }
    printer->call("closeport");
}

// The padding added on the left is trimmed off again, so a short price such as 25.00 comes out
// unchanged.
QString designerPrice(const Label& label)
{
    return big5::padLeft(label.price, widthOf(param::labelPriceLength, 10)).trimmed();
}

// The document is opened once and its named items are overwritten for each label before printing.
// The label file must therefore contain items called gbarcode, goodname and listprice.
void printLabelView(const std::vector<Label>& labels)
{
    const auto designer = labelDevices().automation("Lblvw.Document");
    designer->call("Open", {QDir::toNativeSeparators(resolvePath("rpt\\glabel.lbl")), true});
    for (const Label& label : labels) {
        designer->call("Labels.Item(gbarcode).Value", {label.barcode});
        designer->call("Labels.Item(goodname).Value", {label.name});
        designer->call("Labels.Item(listprice).Value", {designerPrice(label)});
        designer->call("PrintLabel", {label.copies});
    }
}

void printBrother(const std::vector<Label>& labels)
{
    const auto designer = labelDevices().automation("bpac.Document");
    designer->call("Open", {QDir::toNativeSeparators(resolvePath("rpt\\lplabelg3.lbx"))});
    // The labels are queued between StartPrint and EndPrint as one print job; the document is
    // closed after that.
    designer->call("StartPrint", {"", 1});
    for (const Label& label : labels) {
        // The layout holds the barcode in two objects, and both must get the new text, or one
        // would still show the previous label's.
        for (const char* object : {"gbarcode", "gbarcodec"})
            designer->call(QString("GetObject(%1).Text").arg(object), {label.barcode});
        designer->call("GetObject(goodname).Text", {label.name});
        designer->call("GetObject(listprice).Text", {designerPrice(label)});
        designer->call("PrintOut", {label.copies, 16});
    }
    designer->call("EndPrint");
    designer->call("Close");
}

// The functions are those offered to the firm's program, a wider set than the print routines here
// call themselves.
struct LabelLibrary {
    QString file;
    std::vector<QString> functions;
};

// The file names must agree with those that the print routines load. A service that prints through
// a report, a designer or a text file has no library and gives nothing.
std::optional<LabelLibrary> libraryOf(LabelService service)
{
    switch (service) {
    case LabelService::Argox:
        return LabelLibrary{"WINPPLA.dll",
                            {"A_CreatePrn", "A_Prn_Text_TrueType", "A_Prn_Text_TrueType_W", "A_Prn_Text",
                             "A_Prn_Barcode", "A_Get_Graphic", "A_Set_Darkness", "A_Print_Out", "A_ClosePrn"}};
    case LabelService::Godex:
        return LabelLibrary{"ezweb.dll",
                            {"openport", "beginjob", "sendcommand", "intloadimage", "extloadimage", "closeport",
                             "endjob", "getjobcount", "ecTextOut", "ectextoutr", "ectextdownload", "putimage",
                             "downloadimage", "ectextoutfine"}};
    case LabelService::Tsc:
        return LabelLibrary{"tsclib.dll",
                            {"openport", "closeport", "sendcommand", "setup", "downloadpcx", "barcode", "printerfont",
                             "clearbuffer", "printlabel", "formfeed", "nobackfeed", "windowsfont"}};
    default: return std::nullopt;
    }
}

} // namespace

Scriptable labelPrinterFunctions()
{
    Scriptable functions;
    const auto library = libraryOf(static_cast<LabelService>(settings().flag(param::labelService)));
    if (!library)
        return functions;
    // Loaded at the first call, so that a program that prints otherwise runs without the library.
    const auto printer = std::make_shared<std::unique_ptr<LabelDriver>>();
    // All the functions share one holder, so the first call loads the driver and later calls,
    // whichever function they name, reach the same one. A port opened by one call is thus open for
    // the next.
    for (const QString& function : library->functions) {
        const Procedure call = [printer, file = library->file, function](const Arguments& arguments) {
            QVariantList passed;
            // Numbers are passed as integers and anything else as text, so a script has to give a
            // number where the library expects an integer.
            for (const Value& argument : arguments)
                passed << (argument.isNumber() ? QVariant(argument.toInteger()) : QVariant(argument.toText()));
            if (!*printer)
                *printer = labelDevices().library(file);
            (*printer)->call(function, passed);
            // The script gets an empty value; what the library returned is not passed on.
            return Value();
        };
        // Each function is stored under its lower-case name and as the library spells it, so both
        // a_createprn and A_CreatePrn are found. For a name already in lower case the two entries
        // are one.
        functions.methods[function.toLower()] = call;
        functions.methods[function] = call;
    }
    return functions;
}

Shape labelShape()
{
    // The barcode window picks the barcode field by its third place, so the order matters as well
    // as the names.
    return Shape{goodno, goodname(), gbarcode(), listprice, count, spec, desc2};
}

void printLabels(const Records& rows)
{
    const std::vector<Label> labels = labelsOf(rows);
    // The setting's character is itself the enum value: the enumerators run on from '0', so '3'
    // selects Argox. Inserting a service in the middle would change the meaning of settings
    // already stored.
    switch (static_cast<LabelService>(settings().flag(param::labelService))) {
    case LabelService::BarcodeFont: runReport({.layout = "lplabelg2", .rows = rows}, {OutputMode::Preview}); break;
    case LabelService::LabelView: printLabelView(labels); break;
    case LabelService::Sato: printSato(rows); break;
    case LabelService::Argox: printArgox(labels); break;
    case LabelService::Godex: printGodex(labels); break;
    // Writes the file and shows its path; no program is started.
    case LabelService::Csv: msgbox("W轉檔完成,檔名:" + QDir::toNativeSeparators(writeCsv(labels))); break;
    case LabelService::Tsc: printTsc(labels); break;
    case LabelService::Brother: printBrother(labels); break;
    case LabelService::Wincode: {
        // The file is written and its path shown before the program is looked for, so the file is
        // there even when the start fails. The program's arguments name the layout for the label
        // size, not the file.
        const QString path = writePlainCsv(
            {"gbarcode", "goodname", "listprice", "spec", "desc2", "pnw"}, labels, [](const Label& label) {
                return QStringList{label.barcode, label.name,        label.price,
                                   label.spec,    label.description, label.fourDigitCount()};
            });
        msgbox("W轉檔完成,檔名:" + QDir::toNativeSeparators(path));
        startLabelProgram("C:\\Program Files (x86)\\WINCODE Technology\\WinLabel\\WinLabel.exe",
                          {"-s", "-F", wideLabels() ? "rpt\\gbarcodeh.wlf" : "rpt\\gbarcode.wlf"});
        break;
    }
    case LabelService::Sbarcode: {
        // This service's columns begin with the goods code and leave out the second description,
        // and its program is given the path of the file.
        const QString path = writePlainCsv({"goodno", "gbarcode", "goodname", "listprice", "spec", "pnw"}, labels,
                                           [](const Label& label) {
                                               return QStringList{label.code,  label.barcode, label.name,
                                                                  label.price, label.spec,    label.fourDigitCount()};
                                           });
        msgbox("S轉檔完成,檔名:" + QDir::toNativeSeparators(path));
        startLabelProgram("c:\\SBParser1.8\\SBParser.exe", {"kt:1", QDir::toNativeSeparators(path),
                                                            wideLabels() ? "RPT\\sbarcodeh.txt" : "RPT\\sbarcode.txt"});
        break;
    }
    }
}

} // namespace zf
