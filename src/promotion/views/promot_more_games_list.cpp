#include "promotion/views/promot_more_games_list.h"

#include "engine/core/core.h"
#include "shell/util/singletons.h"

namespace PromotSystem {

COMPONENT(PromotMoreGamesList, engine::Component);

engine::Ref<PromotMoreGamesList> PromotMoreGamesList::Instance() {
  return shell::TemplateSingleton<PromotMoreGamesList>("PromotMoreGamesList");
}

void PromotMoreGamesList::ShowAndCheckAfterTimeout(std::function<void()>, std::function<void()> fail, bool,
                                                   bool) {
  fail();
}

void PromotMoreGamesList::ShowAndCheckRightNow(std::function<void()> success, std::function<void()> fail,
                                               bool checkAllowMoreGames) {
  ShowAndCheck(std::move(success), std::move(fail), true, checkAllowMoreGames, false);
}

void PromotMoreGamesList::ShowAndCheck(std::function<void()>, std::function<void()> fail, bool, bool, bool) {
  if (fail) fail();
}

}  // namespace PromotSystem
