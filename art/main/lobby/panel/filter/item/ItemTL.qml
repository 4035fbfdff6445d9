FilterCaption { emblem: "TL"; english: "Baccarat VIP"; chinese: "贵宾百家乐"; vietnamese: "Baccarat VIP" }
