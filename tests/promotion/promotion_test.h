#pragma once

#include <functional>
#include <string>
#include <vector>

#include "promotion/core/promot_system_managers.h"
#include "support/promotion_server.h"
#include "support/world_test.h"

namespace PromotSystem {

inline constexpr const char* kFlagPath = "/game/promote/enable";
inline constexpr const char* kListPath = "/game/promote/active/list";
inline constexpr const char* kPagePath = "/game/promote/inactive/list";

/// A world whose promotion settings point at a server on loopback. Waiting for it takes next to no game time.
class PromotionTest : public test::WorldTest {
 protected:
  PromotionTest() { Connect(); }

  static PromotSystemManagers& Manager() { return *PromotSystemManagers::Instance(); }
  static std::vector<std::string> Ids(const GameList& games);
  static void Install(const std::string& gameId);

  /// The server promotes these games, each with an icon.
  void Promote(const std::vector<std::string>& ids);
  /// Initialises the manager and waits for all that follows.
  void StartUp();
  /// Quits and starts a new run with the same preferences and cache.
  void Relaunch();

  void WaitFor(const std::function<bool()>& condition);
  void WaitForRequests(const std::string& pathStart, int count);
  /// Runs frames until no more than `held` requests are under way, no cached file is being read and no page
  /// is about to be asked for.
  void Settle(int held = 0);
  int RequestsUnderWay() const;

  test::PromotionServer server;

 private:
  void Connect();
};

}  // namespace PromotSystem
