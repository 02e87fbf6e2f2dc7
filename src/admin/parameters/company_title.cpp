/*
 * Describes the window for the company's name, addresses and contact details as one page with a
 * single group of text boxes.
 */
#include "admin/parameters/description.h"

namespace zf::editor {

const Description& companyTitle()
{
    using namespace setting;
    // Static, as a Draft keeps a reference to the description and pointers to its controls. The
    // row with the blank label continues the English address above it.
    static const Group fields{.rows = {
                                  {"公司名稱", {box(companyName, 60)}},
                                  {"公司地址", {box(companyAddress, 70)}},
                                  {"英文名稱", {box(companyEnglishName, 70)}},
                                  {"英文地址", {box(companyEnglishAddress1, 70)}},
                                  {"", {box(companyEnglishAddress2, 70)}},
                                  {"公司電話", {box(companyTelephone)}},
                                  {"傳真", {box(companyFax)}},
                                  {"電子信箱", {box(companyMail, 70)}},
                                  {"公司網址 ", {box(companyWebsite, 70)}},
                              }};
    static const Description description{
        .pages = {{{}, {{fields}}}}, .savedMessage = "S更新完成", .boxesKeepTheirText = true};
    return description;
}

} // namespace zf::editor
