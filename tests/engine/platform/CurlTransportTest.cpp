/*
 * Sends real requests to small local servers and checks what the transport hands back. A request
 * is posted, answered in the background, and delivered only when the caller polls. The tests cover
 * a good answer, failures that must carry an error text, time limits, and cancelling.
 */
#include "engine/platform/CurlTransport.h"

#include <gmock/gmock.h>

#include <optional>

#include "tests/support/LocalServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Waits for the answer without delivering it, which the check before poll() proves, and then lets
// poll() run the callback on this thread. If none came, value() throws and the test fails.
HttpResponse fetch(CurlTransport& transport, const std::string& url) {
    std::optional<HttpResponse> answer;
    transport.post({url, "date"}, [&, caller = std::this_thread::get_id()](const auto& response) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        answer = response;
    });
    transport.waitForAnswer(60s);
    EXPECT_FALSE(answer) << "answered outside poll()";
    transport.poll();
    return answer.value();
}

TEST(CurlTransportTest, PostsWithNoBodyAndAnswersOnTheCallersThread) {
    const LocalServer server("2031-04-05");
    CurlTransport transport;
    const HttpResponse response = fetch(transport, server.url());
    EXPECT_TRUE(response.succeeded) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "2031-04-05");
    EXPECT_EQ(response.tag, "date");
    EXPECT_THAT(server.requests(),
                ElementsAre(AllOf(StartsWith("POST / "), HasSubstr("Content-Length: 0"))));
}

TEST(CurlTransportTest, ReportsEveryKindOfFailure) {
    const HttpLimits limits;
    const LocalServer refusing("2031-04-05", 503);
    const LocalServer endless(std::string(limits.bodyBytes * 4, '1'));
    CurlTransport transport(limits);
    // In turn: an error status, a body four times the limit, an absent server, a scheme other than
    // HTTP, and an empty address.
    for (const std::string& url : {refusing.url(), endless.url(), LocalServer::absentUrl(),
                                   std::string("file:///etc/passwd"), std::string()}) {
        const HttpResponse response = fetch(transport, url);
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_NE(response.error, "") << url;
        EXPECT_EQ(response.tag, "date") << url;
        EXPECT_LE(response.body.size(), limits.bodyBytes) << url;
    }
}

TEST(CurlTransportTest, GivesUpOnASilentServer) {
    LocalServer silent("2031-04-05");
    silent.hold();
    CurlTransport transport({.time = 50ms});
    EXPECT_THAT(fetch(transport, silent.url()).error, HasSubstr("Timeout"));
}

TEST(CurlTransportTest, ASilentServerHoldsUpNeitherOtherRequestsNorTheExit) {
    LocalServer silent("never");
    silent.hold();
    const LocalServer prompt("2031-04-05");
    const auto heldByCallback = std::make_shared<int>();

    CurlTransport transport({.time = 24h});
    transport.post({silent.url(), ""}, [heldByCallback](const auto&) { ADD_FAILURE(); });
    EXPECT_EQ(fetch(transport, prompt.url()).body, "2031-04-05");

    transport.cancelAll();
    // Only the test's own pointer is left, so cancelling has destroyed the callback and what it
    // captured.
    EXPECT_EQ(heldByCallback.use_count(), 1);
    // Still pending when the transport is destroyed. With a limit of 24 hours, a destructor that
    // waited for the answer would hang the test.
    transport.post({silent.url(), ""}, [](const auto&) { ADD_FAILURE(); });
}

}  // namespace
}  // namespace engine
