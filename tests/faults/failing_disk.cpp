/*
 * Replaces the C library's writing calls and makes chosen ones fail. Each replacement asks
 * mustFail() about the descriptor written to, then either returns -1 or passes the call to the
 * real function found by next(). The constructor and destructor of FailingDisk set and clear the
 * shared state that mustFail() reads and counts in.
 */
#include "failing_disk.h"

#include <QDir>

#include <cerrno>
#include <dlfcn.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace zf::test {
namespace {

struct Armed {
    std::string folder;
    int nth = 0;
    FailingDisk::Failure failure{};
    // Counts writes under the folder only, across all the replaced calls together.
    int seen = 0;
    bool failed = false;
};

// Written by the test's own thread only; the program under test writes from it too.
Armed* armed = nullptr;

bool isUnderFolder(int fd)
{
    char link[64];
    char target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    if (length <= 0)
        return false;
    // readlink() adds no terminating zero, so the length it returned bounds the text.
    const std::string_view path(target, static_cast<size_t>(length));
    return path.starts_with(armed->folder);
}

/// Whether this write is to fail; then errno says how.
bool mustFail(int fd)
{
    // The null check must come first, because isUnderFolder() reads through armed.
    if (!armed || !isUnderFolder(fd))
        return false;
    ++armed->seen;
    // With nth 3, Full fails writes 3, 4, 5 and on, while Broken fails write 3 and lets 4 through.
    const bool fails =
        armed->failure == FailingDisk::Failure::Full ? armed->seen >= armed->nth : armed->seen == armed->nth;
    if (!fails)
        return false;
    armed->failed = true;
    errno = armed->failure == FailingDisk::Failure::Full ? ENOSPC : EIO;
    return true;
}

template <typename Function>
Function* next(const char* name)
{
    // RTLD_NEXT searches after this object; a default lookup could find the replacement itself and
    // recurse without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

// The folder must exist, since canonicalPath() is empty otherwise. The added slash keeps a sibling
// such as "/tmp/ab" from matching "/tmp/a". One object at a time: they share one pointer.
FailingDisk::FailingDisk(const QString& folder, int nth, Failure failure)
{
    // The links in /proc name the real folder.
    armed = new Armed{QDir(folder).canonicalPath().toStdString() + '/', nth, failure};
}

FailingDisk::~FailingDisk()
{
    delete std::exchange(armed, nullptr);
}

bool FailingDisk::failed() const
{
    // Valid only while the object lives, as the destructor deletes the state.
    return armed->failed;
}

} // namespace zf::test

using zf::test::mustFail;
using zf::test::next;

// These take the place of the C library's calls for the whole program.
extern "C" {

ssize_t write(int fd, const void* buffer, size_t size)
{
    static auto* real = next<ssize_t(int, const void*, size_t)>("write");
    return mustFail(fd) ? -1 : real(fd, buffer, size);
}

ssize_t pwrite64(int fd, const void* buffer, size_t size, off64_t offset)
{
    static auto* real = next<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
    return mustFail(fd) ? -1 : real(fd, buffer, size, offset);
}

ssize_t pwrite(int fd, const void* buffer, size_t size, off_t offset)
{
    static auto* real = next<ssize_t(int, const void*, size_t, off_t)>("pwrite");
    return mustFail(fd) ? -1 : real(fd, buffer, size, offset);
}

ssize_t writev(int fd, const iovec* parts, int count)
{
    static auto* real = next<ssize_t(int, const iovec*, int)>("writev");
    return mustFail(fd) ? -1 : real(fd, parts, count);
}

// The destination decides; reading from the folder is not a write to it.
ssize_t sendfile(int to, int from, off_t* offset, size_t size)
{
    static auto* real = next<ssize_t(int, int, off_t*, size_t)>("sendfile");
    return mustFail(to) ? -1 : real(to, from, offset, size);
}

ssize_t sendfile64(int to, int from, off64_t* offset, size_t size)
{
    static auto* real = next<ssize_t(int, int, off64_t*, size_t)>("sendfile64");
    return mustFail(to) ? -1 : real(to, from, offset, size);
}

ssize_t copy_file_range(int from, off64_t* fromOffset, int to, off64_t* toOffset, size_t size, unsigned flags)
{
    static auto* real = next<ssize_t(int, off64_t*, int, off64_t*, size_t, unsigned)>("copy_file_range");
    return mustFail(to) ? -1 : real(from, fromOffset, to, toOffset, size, flags);
}

} // extern "C"
