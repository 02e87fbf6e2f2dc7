#pragma once

namespace zf {

/// `getgoods`, which finds a goods code by the maker's number, the barcode, the name or the kind, and its list
/// `lookgetg`.
void registerGoodsQuery();

} // namespace zf
