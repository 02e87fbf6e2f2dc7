/*
 * Opens the maker's website and turns an Error from that into a message, so that callers needn't
 * catch it.
 */
#include "shell/maker.h"

#include "core/error.h"
#include "platform/desktop.h"
#include "services/messages.h"

namespace zf::maker {

const char* const website = ZF_MAKER_WEBSITE;
const char* const mail = ZF_MAKER_MAIL;
const char* const telephone = ZF_MAKER_TELEPHONE;

void visitWebsite()
{
    try {
        desktop().openWebAddress(website);
    } catch (const Error&) {
        msgbox("W網路無法連接或網路未設定完成,請洽硬體管理人員");
    }
}

} // namespace zf::maker
