/*
 * Wraps the default web in one that counts live transfers, and builds the fixture's waiting
 * helpers on that count. Connect has to run before a request is counted, because RequestsUnderWay
 * casts the run's web back to the counting type. StartUp and Settle then run frames through
 * WaitFor until the count has stayed low for several checks in a row.
 */
#include "promotion/promotion_test.h"

#include <chrono>
#include <thread>

#include "engine/core/core.h"
#include "engine/net/web.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"

namespace PromotSystem {
namespace {

using namespace std::chrono_literals;

/// The real network, with a count of the requests that have not been collected or abandoned.
class CountingWeb final : public engine::Web {
 public:
  std::unique_ptr<engine::Transfer> Start(engine::WebRequest request) override {
    return std::make_unique<Counted>(real_->Start(std::move(request)), token_);
  }
  // The web holds one reference to the token and each living transfer one more: with two transfers
  // use_count is 3 and the result 2. A finished transfer still counts until its owner destroys it.
  int UnderWay() const { return static_cast<int>(token_.use_count()) - 1; }

 private:
  struct Counted final : engine::Transfer {
    Counted(std::unique_ptr<Transfer> real, std::shared_ptr<int> token)
        : real(std::move(real)), token(token) {}
    bool Finished() const override { return real->Finished(); }
    engine::WebReply TakeReply() override { return real->TakeReply(); }

    std::unique_ptr<Transfer> real;
    std::shared_ptr<int> token;
  };

  std::unique_ptr<Web> real_ = CreateDefault();
  std::shared_ptr<int> token_ = std::make_shared<int>();
};

}  // namespace

void PromotionTest::Connect() {
  engine::ApplySettings(engine::ParseYaml(server.Settings()));
  engine::Provide<engine::Web>(std::make_unique<CountingWeb>());
}

std::vector<std::string> PromotionTest::Ids(const GameList& games) {
  std::vector<std::string> ids;
  for (const GamePtr& game : games) ids.push_back(game->game_id);
  return ids;
}

void PromotionTest::Install(const std::string& gameId) {
  engine::TheDevice().installedPackages.insert("com.maker." + gameId);
}

void PromotionTest::Promote(const std::vector<std::string>& ids) {
  server.Answer(kListPath, R"("inner_games":)" + server.Games(ids));
}

void PromotionTest::StartUp() {
  Manager().Init("Asia/Hong Kong", "English");
  Settle();
}

void PromotionTest::Relaunch() {
  // Settings and web are set on the current run, so Connect has to come after Restart.
  Restart();
  Connect();
}

void PromotionTest::WaitFor(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  // At this rate a frame is about a microsecond of game time, so a long real wait hardly moves the
  // game's timers.
  const int usualFps = std::exchange(fps, 1'000'000);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error("waited in vain\n" + engine::Join(log, "\n"));
    Frames();
    std::this_thread::sleep_for(200us);
  }
  fps = usualFps;
}

void PromotionTest::WaitForRequests(const std::string& pathStart, int count) {
  WaitFor([&] { return server.Count(pathStart) >= count; });
}

void PromotionTest::Settle(int held) {
  constexpr int kQuietFrames = 5;  // one reply may start the next request a frame or two later
  for (;;) {
    int quiet = 0;
    WaitFor([&] {
      // One busy check sets the tally back to zero; six quiet checks in a row end the wait.
      const bool busy = RequestsUnderWay() > held || Manager().downloads.CachedReadsUnderWay() > 0;
      quiet = busy ? 0 : quiet + 1;
      return quiet > kQuietFrames;
    });
    // A page that is due would start a request after the quiet spell, so run until it has been
    // asked for, then wait again.
    if (!Manager().pages.WillAskForNextPage()) return;
    RunUntil([] { return !Manager().pages.WillAskForNextPage(); });
  }
}

int PromotionTest::RequestsUnderWay() const {
  return static_cast<CountingWeb&>(engine::RunState<engine::Web>()).UnderWay();
}

}  // namespace PromotSystem
