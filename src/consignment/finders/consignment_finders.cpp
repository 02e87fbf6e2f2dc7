#include "consignment/windows.h"
#include "framework/finders/finders.h"
#include "framework/finders/listing.h"
#include "schema/views.h"

namespace zf {
namespace {

ListColumn customerName()
{
    return {"客戶名稱", CellSource::lookedUp(ctm::ctmno, ctm::ctmname)};
}

} // namespace

void consignment::registerFinders()
{
    registerWindow(PickList{.name = "seekcabinet",
                            .caption = "寄櫃瀏覽視窗",
                            .view = views::cabinet_sv,
                            .columns = {{"上櫃單號", cabinet::cabino},
                                        {"上櫃日期", cabinet::datadate},
                                        {"客戶代號", cabinet::ctmno},
                                        customerName(),
                                        {"出庫倉庫", cabinet::stno}}});
    registerWindow(PickList{
        .name = "seekupob",
        .caption = "上櫃退貨查詢",
        .view = views::upob_sv,
        .columns = {{"退回單號", upob::upno}, {"日期", upob::tradedate}, {"客戶代號", upob::ctmno}, customerName()}});
    registerWindow(PickList{.name = "seekupoi",
                            .caption = "寄售銷貨資料查詢",
                            .view = views::upoi_sv,
                            .columns = {{"寄售銷貨單號", upoi::upno},
                                        {"建檔日期", upoi::tradedate},
                                        {"客戶代號", upoi::ctmno},
                                        customerName(),
                                        {"銷貨單號", upoi::tradeno}}});
    registerWindow(ResultList{.name = "lookcab",
                              .caption = "上櫃單據瀏覽",
                              .columns = {{"上櫃單號", cabinet::cabino},
                                          {"上櫃日期", cabinet::datadate},
                                          {"客戶代號", cabinet::ctmno},
                                          {"客戶名稱", ctm::ctmname},
                                          {"出貨倉庫", cabinet::stno}},
                              .result = cabinet::cabino},
                   {.sample = [] { return Opening{.argument = Listing(db().select(cabinet::table, {}, {}))}; }});
}

} // namespace zf
