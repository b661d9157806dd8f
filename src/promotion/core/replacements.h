#pragma once

#include <string>

#include "promotion/net/replies.h"

namespace PromotSystem {

class PromotSystemManagers;

/// Promotes other games in place of the promoted ones that the player already has.
class Replacements {
 public:
  explicit Replacements(PromotSystemManagers& manager) : manager_(manager) {}

  GameList promotGames_Installed;  ///< still to be replaced

  /// Takes the games it needs off the head of a page and asks for their media. False when it took none.
  bool ChooseFrom(GameList& page);
  /// Whether media for replacements have been asked for and not yet answered.
  bool IsFetching() const { return mediaRequestsUnderWay_ > 0; }
  void Reset();

 private:
  void RequestAdditionResourceFromServer(const GameList& chosen);
  void RequestAdditionResourceSuccess(const PromotResponseBodyPromotResources& AdditionGames);
  void RequestAdditionResourceFail(const std::string& failInfo);
  void Promote(const PromotResponseGameIDResource& media);
  /// The game at the index goes back among the others, and its installed game is no longer replaced.
  void GiveBack(int index);
  void Forget(int index);
  int GetAdditionGameIndex(const std::string& gameId) const;

  PromotSystemManagers& manager_;
  GameList promotGames_Addition;  ///< each replaces the installed game at the same index
  int mediaRequestsUnderWay_ = 0;
};

}  // namespace PromotSystem
