/*
 * Loads XML and pictures through the real loaders, from the app's folder and from a small local
 * web server, and checks the single event each load reports. The fixture holds the served files by
 * path and records what was asked; a path it does not hold gets a 404. The tests cover malformed
 * input, address escaping, limits on pictures and the effect of a policy file.
 */
#include "libs/core/ext/LoadIMG.h"
#include "libs/core/ext/LoadXML.h"
#include "practice/HttpServer.h"
#include "support/Fixtures.h"

#include <QBuffer>
#include <QTemporaryDir>

namespace orvane::test {
namespace {

using namespace libs;
using practice::HttpReply;

QByteArray picture(QSize size, const char* format = "PNG") {
    // One bit per pixel keeps even the 4097 by 4096 picture near 2 MB in memory.
    QImage image(size, QImage::Format_Mono);
    image.fill(1);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

class Loaders : public ClockTest {
protected:
    template <typename Loader>
    EventLoad load(const QString& location) {
        std::optional<EventLoad> result;
        auto loader = std::make_unique<Loader>();
        QObject::connect(loader.get(), &Loader::loaded, [&](const EventLoad& event) {
            // Copies the event first, then destroys the loader inside its own signal, which a
            // loader must survive.
            result = event;
            loader.reset();
        });
        loader->initLoad(location);
        // A result during initLoad would reach the caller before the call has returned.
        EXPECT_FALSE(result) << "The result came too soon";
        EXPECT_TRUE(eventually([&] { return result.has_value(); }));
        return result.value();
    }

    QHash<QString, HttpReply> files{{"/a.png", {picture({3, 2})}}};
    QStringList asked;
    practice::HttpServer web{[this](const practice::HttpCall& call) {
        asked.append(call.target.toString(QUrl::FullyEncoded));
        return files.value(call.path(), {.status = 404});
    }};
};

TEST_F(Loaders, XmlComesFromTheAppsFolderOrTheWeb) {
    files["/a.xml"] = {R"(<a><b c="d"/></a>)"};
    EXPECT_EQ(load<LoadXML>("assets/language.xml").xmlContent.name, "languages");
    EXPECT_EQ(load<LoadXML>(web.url("/a.xml")).xmlContent.children.at(0).attribute("c"), "d");
}

TEST_F(Loaders, MissingOrMalformedXmlIsAnError) {
    files["/cut"] = {"<a><b/>"};
    files["/two"] = {"<a/><b/>"};
    // This one is well-formed; its 100,000 nested elements are what should get it refused.
    files["/deep"] = {QByteArray("<a>").repeated(100'000) + QByteArray("</a>").repeated(100'000)};
    for (const QString& location :
         {QString("assets/none.xml"), web.url("/cut"), web.url("/two"), web.url("/deep")})
        EXPECT_EQ(load<LoadXML>(location).type, "ERROR") << qPrintable(location);
}

TEST_F(Loaders, APictureAddressIsEscapedAsAWhole) {
    files["/é %20.jpg"] = {picture({5, 4}, "JPEG")};
    EXPECT_EQ(load<LoadIMG>(web.url("/") + "é %20.jpg?a=b&c").bmpImage.size(), QSize(5, 4));
    // The percent sign is escaped too, so a literal %20 becomes %2520, while the query keeps its ?
    // and &.
    EXPECT_EQ(asked.last(), "/%C3%A9%20%2520.jpg?a=b&c");
}

TEST_F(Loaders, OnlyBoundedPicturesFromTheWebAreLoaded) {
    const QTemporaryDir folder;
    const QString local = folder.filePath("a.png");
    // The file must exist and be readable, or the refusals below would prove nothing.
    ASSERT_TRUE(QImage::fromData(picture({3, 2})).save(local));
    files["/moved"] = {.status = 302, .location = web.url("/a.png").toUtf8()};
    files["/local"] = {.status = 302, .location = "file://" + local.toUtf8()};
    files["/wide"] = {picture({4097, 4096})};
    // A valid picture with padding behind it: it exceeds maxBytes by its length, not by its
    // content.
    files["/long"] = {picture({3, 2}) + QByteArray(LoadIMG::maxBytes, 0)};
    files["/svg"] = {R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)"};

    EXPECT_EQ(load<LoadIMG>(web.url("/moved")).bmpImage.size(), QSize(3, 2));
    for (const QString& address : {local, "file://" + local, web.url("/local"), web.url("/wide"),
                                   web.url("/long"), web.url("/svg"), web.url("/none")})
        EXPECT_EQ(load<LoadIMG>(address).type, "ERROR") << qPrintable(address);
}

TEST_F(Loaders, OnlyAPolicyThatAllowsNobodyRefusesPictures) {
    // An entry for any domain is enough to allow pictures. A reply that is no policy, or comes
    // with a 404, refuses nothing.
    const std::pair<HttpReply, QString> cases[] = {
        {{"<cross-domain-policy/>"}, "ERROR"},
        {{R"(<cross-domain-policy><allow-access-from domain="a.example"/></cross-domain-policy>)"},
         "COMPLETE"},
        {{"<html/>"}, "COMPLETE"},
        {{.body = "<cross-domain-policy/>", .status = 404}, "COMPLETE"},
    };
    for (const auto& [policy, result] : cases) {
        files["/policy.xml"] = policy;
        // The policy is shared by all LoadIMG objects and outlasts a load. The refusing case comes
        // first, so the later ones also show that a refusal is lifted, and pictures end up
        // allowed.
        LoadIMG::loadPolicyFile(web.url("/policy.xml"));
        EXPECT_EQ(load<LoadIMG>(web.url("/a.png")).type, result) << policy.body.constData();
    }
}

} // namespace
} // namespace orvane::test
