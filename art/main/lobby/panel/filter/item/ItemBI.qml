FilterCaption { emblem: "BI"; english: "Insurance"; chinese: "保险百家乐"; vietnamese: "Bảo Hiểm" }
