#include "support/CasinoFixture.h"

namespace orvane::test {

CasinoFixture::~CasinoFixture() {
    platform::Clip::discard(&casino);
    settle();
}

void CasinoFixture::startAgainst(const QString& host) {
    casino.setBackground(0x070B14);
    casino.initCasino({QJsonObject{{"rtmp", libs::Crypt::encode(host)}}, startUp});
    settle();
}

QString CasinoFixture::shown(const QString& key) {
    const QString text = bag().hash.lookupString(key);
    // A key without an entry comes back exactly as it was spelt, in either case.
    if (bag().hash.lookupString(key.toUpper()) != bag().hash.lookupString(key.toLower()))
        throw std::runtime_error("Not in the language file: " + key.toStdString());
    return text;
}

} // namespace orvane::test
