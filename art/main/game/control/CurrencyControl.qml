import QtQuick
import Orvane

// Centred on its place.
Item {
    CurrencyIcon { objectName: "CAD" }
    CurrencyIcon { objectName: "CNY" }
    CurrencyIcon { objectName: "EUR" }
    CurrencyIcon { objectName: "GBP" }
    CurrencyIcon { objectName: "HKD" }
    CurrencyIcon { objectName: "IDR" }
    CurrencyIcon { objectName: "INR" }
    CurrencyIcon { objectName: "JPY" }
    CurrencyIcon { objectName: "KRW" }
    CurrencyIcon { objectName: "MYR" }
    CurrencyIcon { objectName: "PHP" }
    CurrencyIcon { objectName: "SGD" }
    CurrencyIcon { objectName: "THB" }
    CurrencyIcon { objectName: "TWD" }
    CurrencyIcon { objectName: "USD" }
    CurrencyIcon { objectName: "VND" }
}
