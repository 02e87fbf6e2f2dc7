/*
 * Passes slow device work to the waiting routine registered by the windows, or runs it on the
 * calling thread while none is registered, and keeps for each thread the stop token by which such
 * work learns that it was given up.
 */
#include "services/work_beside.h"

#include "core/error.h"
#include "data/database.h"

namespace zf {
namespace {

std::function<void(const Beside&, std::function<void()>)>& windowsWait()
{
    static std::function<void(const Beside&, std::function<void()>)> wait;
    return wait;
}

thread_local std::stop_token jobHere;

} // namespace

std::stop_token stopOfJobHere()
{
    return jobHere;
}

// The token that stood before is kept, so that when one `JobHere` lives inside another, the outer
// job gets its own back.
JobHere::JobHere(std::stop_token stop) : previous_(std::exchange(jobHere, std::move(stop))) {}

JobHere::~JobHere()
{
    jobHere = std::move(previous_);
}

void detail::waitBeside(const Beside& how, std::function<void()> work)
{
    // Every other workstation would wait for the device as well.
    if (transactionIsOpen())
        throw Error("交易進行中無法等候裝置: " + how.late);
    if (statementIsOpen())
        throw Error("讀取資料中無法等候裝置: " + how.late);
    if (windowsWait())
        windowsWait()(how, std::move(work));
    else
        work();
}

void onWaitBeside(std::function<void(const Beside& how, std::function<void()> work)> wait)
{
    windowsWait() = std::move(wait);
}

} // namespace zf
