/*
 * Turns a Windows version text into a short product name with the word size behind it, by taking
 * the first entry of an ordered table that fits.
 */
#include "services/procedures/system_name.h"

#include <algorithm>

namespace zf {

QString systemName(const OperatingSystem& system)
{
    struct Name {
        const char* version;
        const char* name;
        bool workstationOnly = false;
    };
    // Order matters because a version need only contain the entry's text: "5.01" also contains
    // "5.0", and "3.95" also contains "3.", so the longer ones come first. A server skips the
    // workstation entries, and "6.01" then gives WIN2008R2.
    static constexpr Name names[] = {
        {"6.02", "WIN8", true}, {"6.01", "WIN7", true}, {"6.01", "WIN2008R2"}, {"6.00", "VISTA", true},
        {"6.00", "WIN2008"},    {"5.02", "WIN2003"},    {"5.01", "WINXP"},     {"5.0", "WIN2000"},
        {"NT", "WINNT"},        {"4.0", "WIN95"},       {"3.9", "WIN95"},      {"4.1", "WIN98"},
        {"4.9", "WINME"},       {"3.", "WIN31"},
    };
    const auto found = std::ranges::find_if(names, [&](const Name& name) {
        return system.version.contains(name.version) && !(name.workstationOnly && system.isServer);
    });
    return QString(found == std::end(names) ? "(Unknown)" : found->name) + (system.is64Bit ? " (64-bit)" : " (32-bit)");
}

} // namespace zf
