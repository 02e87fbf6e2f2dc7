/*
 * Has the Zint library encode the data and turns its vector drawing into bars measured in modules,
 * with a quiet zone on either side.
 */
#include "report/engine/barcode.h"

#include <zint.h>

namespace zf::report {

std::optional<Barcode> encodeBarcode(Content kind, const QString& data)
{
    constexpr double quietZone = 10;
    // The library draws two units to a module.
    constexpr double unitsPerModule = 2;

    const QByteArray bytes = data.trimmed().toUtf8();
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    // An EAN of 8 or 13 characters brings its check digit, which the library verifies; for other
    // lengths, such as 12, the library works it out.
    const bool hasCheckDigit = bytes.size() == 8 || bytes.size() == 13;
    symbol->symbology = kind == Content::Code39    ? BARCODE_CODE39
                        : kind == Content::Code128 ? BARCODE_CODE128
                        : hasCheckDigit            ? BARCODE_EANX_CHK
                                                   : BARCODE_EANX;
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;
    symbol->output_options = BARCODE_NO_QUIET_ZONES;
    // Warnings have codes below ZINT_ERROR and still give a barcode.
    if (ZBarcode_Encode_and_Buffer_Vector(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                                          static_cast<int>(bytes.size()), 0) >= ZINT_ERROR)
        return {};

    // A drawing 190 units wide has 95 modules, and 115 with both quiet zones.
    Barcode barcode{.width = symbol->vector->width / unitsPerModule + 2 * quietZone};
    barcode.text =
        kind == Content::Ean ? QString::fromUtf8(reinterpret_cast<const char*>(symbol->text)) : data.trimmed();
    for (const zint_vector_rect* bar = symbol->vector->rectangles; bar; bar = bar->next)
        barcode.bars.push_back({quietZone + bar->x / unitsPerModule, bar->width / unitsPerModule});
    return barcode;
}

} // namespace zf::report
