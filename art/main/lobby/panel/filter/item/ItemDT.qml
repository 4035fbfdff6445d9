FilterCaption { emblem: "DT"; english: "Dragon Tiger"; chinese: "龙虎"; vietnamese: "Rồng Hổ" }
