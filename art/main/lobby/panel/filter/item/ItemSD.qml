FilterCaption { emblem: "SD"; english: "Sedie"; chinese: "色碟"; vietnamese: "Xóc Đĩa" }
