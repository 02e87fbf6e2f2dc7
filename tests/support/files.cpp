/*
 * Puts a relative path behind the tests directory that is compiled in.
 */
#include "support/files.h"

namespace zf::test {

QString fixturePath(const QString& relative)
{
    return ZF_TESTS "/" + relative;
}

} // namespace zf::test
