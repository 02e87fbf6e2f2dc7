#include "service/records/numbering.h"

#include "schema/service_tables.h"

namespace zf {

const Numbering::Kind messageNumbering{.scheme = param::messageRecordNumbering,
                                       .head = param::messageRecordHead,
                                       .key = svevent::tradeno,
                                       .serialCounter = crseqno::sveventno,
                                       .periodCounter = sveseqno::seqno,
                                       .lastScheme = Numbering::Scheme::Monthly,
                                       .otherwise = Numbering::Scheme::Monthly};

const Numbering::Kind toDoNumbering{.scheme = param::toDoNumbering,
                                    .head = param::toDoHead,
                                    .key = wkmsg::tradeno,
                                    .serialCounter = crseqno::wkmsgno,
                                    .periodCounter = crwkseqno::seqno,
                                    .lastScheme = Numbering::Scheme::Monthly,
                                    .otherwise = Numbering::Scheme::Monthly};

} // namespace zf
