FilterCaption { emblem: "ALL"; english: "All Games"; chinese: "全部游戏"; vietnamese: "Tất cả" }
