FilterCaption { emblem: "RO"; english: "Roulette"; chinese: "轮盘"; vietnamese: "Roulette" }
