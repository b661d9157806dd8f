/*
 * Runs web transfers against a loopback server inside the test process, and checks SHA-1 and MD5
 * against known digests. A test shapes a request with To, which adds the server's CA file, and Get
 * starts it and polls until it ends. The server answers through Serve, whose /slow path blocks on
 * a future that the fixture's destructor releases.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <thread>

#include "engine/net/digest.h"
#include "engine/net/web.h"
#include "support/loopback_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class WebTest : public testing::Test {
 protected:
  // This body runs before the members are destroyed, so a handler still waiting in Serve is freed
  // while server and awake exist.
  ~WebTest() override { wake.set_value(); }

  test::HttpReply Serve(const test::HttpRequest& request) {
    if (request.path == "/slow") awake.wait();
    if (request.path == "/denied") return {"why", 403};
    if (request.path == "/moved") return {"", 302, request.query.at("to")};
    return {request.method + ":" + request.body};
  }

  WebRequest To(const std::string& path) const {
    return {.url = server.Url(path), .caFile = server.CaFile()};
  }

  // Sets no deadline of its own, so a request to /slow needs a timeout to get back from here.
  WebReply Get(WebRequest request) {
    const auto transfer = web->Start(std::move(request));
    while (!transfer->Finished()) std::this_thread::sleep_for(1ms);
    return transfer->TakeReply();
  }

  std::promise<void> wake;
  std::shared_future<void> awake = wake.get_future();
  test::LoopbackServer server{[this](const test::HttpRequest& request) { return Serve(request); }};
  std::unique_ptr<Web> web = Web::CreateDefault();
};

TEST_F(WebTest, GetsPostsAndFollowsRedirects) {
  EXPECT_EQ(Get(To("/moved?to=/echo")).body, "GET:");
  WebRequest post = To("/echo");
  post.json = R"({"a":"b c"})";
  const WebReply reply = Get(post);
  EXPECT_EQ(reply.error, "");
  EXPECT_EQ(reply.body, R"(POST:{"a":"b c"})");
}

TEST_F(WebTest, AnErrorStatusGivesItsNumberAndKeepsItsBody) {
  const WebReply reply = Get(To("/denied"));
  EXPECT_THAT(reply.error, HasSubstr("403"));
  EXPECT_EQ(reply.body, "why");
}

TEST_F(WebTest, RefusesOtherSchemesAndUntrustedServers) {
  const std::string file = "file://" + server.CaFile();
  // In turn: a file address, a redirect to one, the server without its CA file, and no address.
  for (const WebRequest& request :
       {WebRequest{file}, To("/moved?to=" + file), WebRequest{server.Url("/echo")}, WebRequest{""}}) {
    const WebReply reply = Get(request);
    EXPECT_NE(reply.error, "") << request.url;
    EXPECT_EQ(reply.body, "") << request.url;
  }
}

TEST_F(WebTest, BoundsSizeAndTime) {
  WebRequest large = To("/echo");
  // The reply "GET:" is 4 bytes long, one over this limit.
  large.maxBytes = 3;
  EXPECT_THAT(Get(large).error, HasSubstr("too long"));
  WebRequest slow = To("/slow");
  slow.timeoutSeconds = 0.1f;
  EXPECT_THAT(Get(slow).error, HasSubstr("Timeout"));
}

TEST_F(WebTest, AHangingRequestHoldsUpNeitherOthersNorQuitting) {
  const auto hanging = web->Start(To("/slow"));
  EXPECT_EQ(Get(To("/echo")).error, "");
  // A reset that waited for /slow would hang here, as wake is set only in the destructor.
  web.reset();
  EXPECT_FALSE(hanging->Finished());
}

TEST(DigestTest, KnownAnswers) {
  EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace
}  // namespace engine
