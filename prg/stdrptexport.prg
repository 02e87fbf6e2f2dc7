// 匯出程式 (JavaScript)。按「資料匯出」時執行。
// 目前的作法:把報表的全部資料寫成 CSV 檔,再用試算表開啟。

var file = cursor.copyToCsv();
excelopen(file, 1);

// 逐筆讀取或修改資料 (只影響這次匯出,不會改到帳上的資料):
//
//   for (cursor.go(1); !cursor.eof(); cursor.skip()) {
//       cursor.goodno = cursor.goodno.toUpperCase();
//   }
//
// 改成有表頭、小計與總計的 Excel 清單:
//
//   cfunction = "銷貨明細";   nmidcol = 2;        // 標題,及它所在的欄
//   nheadline = 0;   ncontentline = 1;            // 說明列數 (cHead1 …);是否印欄名
//   nlinetype = 3;                                // 0 無線 1 直線 2 橫線 3 格線
//   nfieldn = 3;                                  // 欄數
//   // 種類 (C 一般, S 合計, X 隱藏),小數位數,欄寬,字型,字級,間距,欄名,欄位或運算式
//   cFldtype1 = "C,0,0012,21,10,01,客戶代號,ctmno";
//   cFldtype2 = "C,0,0020,21,10,01,貨品代號,goodno";
//   cFldtype3 = "S,0,0012,21,10,01,金額,tradeqty * saleprice";
//   cSubmark = "1";   cSubtotprg = "*";   cEndprg = "*";   // 依第一欄小計,並印總計
//   eprint();
