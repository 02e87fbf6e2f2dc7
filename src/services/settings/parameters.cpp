/*
 * Builds the two lookup tables by including the same lists that declare the constants, with macros
 * that now yield only names. Shared entries expand to nothing, which leaves one owner for each
 * position.
 */
#include "services/settings/parameters.h"

namespace zf {

std::span<const Parameter> allParameters()
{
#define ZF_SWITCH(name, ...) param::name,
#define ZF_FIELD(kind, name, ...) param::name,
#define ZF_ON_IF(name, ...) param::name,
#define ZF_OFF_IF(name, ...) param::name,
#define ZF_SHARED_SWITCH(...)
#define ZF_SHARED_FIELD(...)
#define ZF_SHARED_ON_IF(...)
#define ZF_SHARED_OFF_IF(...)
    // Static, because the returned span only points into it.
    static constexpr Parameter all[] = {
#include "services/settings/parameters.inc"
    };
    return all;
}

std::span<const Global> allGlobals()
{
#define ZF_GLOBAL(name, stored) setting::name,
#define ZF_SECRET_GLOBAL(name, stored) setting::name,
#define ZF_GUARDED_GLOBAL(name, stored) setting::name,
    static constexpr Global all[] = {
#include "services/settings/globals.inc"
    };
    return all;
}

} // namespace zf
