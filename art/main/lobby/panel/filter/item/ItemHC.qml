FilterCaption { emblem: "HC"; english: "Fish Prawn Crab"; chinese: "鱼虾蟹"; vietnamese: "Bầu Cua" }
