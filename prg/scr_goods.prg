// 視窗 goods 的欄位名稱調整程式 (JavaScript),在視窗開啟時執行。ooKey 就是該視窗,例如:
//
// ooKey.caption = "新的視窗標題";
// ooKey.getkey1.label1.caption = "新的欄位名稱";
// ooKey.xbrowse1.grid1.column3.header1.caption = "新的欄名";
// ooKey.pfocus_f8 = "form1.getkey2";
// ooKey.pshortcut1 = "右鍵選單的項目@msgbox('S您好')";
