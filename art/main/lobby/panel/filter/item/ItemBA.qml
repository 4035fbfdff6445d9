FilterCaption { emblem: "BA"; english: "Baccarat"; chinese: "百家乐"; vietnamese: "Baccarat" }
