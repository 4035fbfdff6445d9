/*
 * Posts a form to a server in the same process and has the handler echo what it decoded, so that
 * the answer's body shows the result.
 */
#include "practice/HttpServer.h"

#include "platform/net/HttpRequest.h"
#include "support/Fixtures.h"

namespace orvane::practice {
namespace {

TEST(HttpServer, AnswersAFormPostWithItsFieldsDecoded) {
    HttpServer server([](const HttpCall& call) {
        return HttpReply{call.method + ' ' + call.path().toUtf8() + ' ' + call.field("name").toUtf8()};
    });
    std::optional<platform::HttpAnswer> answer;
    platform::HttpRequest request(1024);

    // A literal plus has to arrive as a plus, although form encoding also writes a space that way.
    request.post(server.url("/greet?format=json"), {{"other", "1"}, {"name", "a+b & ç=%"}},
                 [&](const auto& received) { answer = received; });

    ASSERT_TRUE(test::eventually([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->error, "");
    EXPECT_EQ(QString(answer->body), "POST /greet a+b & ç=%");
}

} // namespace
} // namespace orvane::practice
