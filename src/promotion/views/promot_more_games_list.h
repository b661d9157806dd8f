#pragma once

#include <functional>

#include "engine/core/component.h"

namespace PromotSystem {

/// The full-screen list of the maker's other games.
class PromotMoreGamesList : public engine::Component {
 public:
  static engine::Ref<PromotMoreGamesList> Instance();

  bool readyToShow() { return false; }
  bool InShowingPromotMoregameList() const { return false; }

  void InitWithCheckTimeout() {}
  /// Exactly one of the callbacks runs: `success` if the list was shown.
  void ShowAndCheckAfterTimeout(std::function<void()> success, std::function<void()> fail,
                                bool checkAllowMoreGames, bool checkSplash);
  void ShowAndCheckRightNow(std::function<void()> success, std::function<void()> fail,
                            bool checkAllowMoreGames);
  void ShowAndCheck(std::function<void()> success, std::function<void()> fail, bool forceTimeOut,
                    bool checkAllowMoreGames, bool checkSplash);
};

}  // namespace PromotSystem
