/*
 * Creates promoted-game views from templates and keeps their cards filled. CheckInfoState asks the
 * subclass whether a game is ready and which one, passes it to the cards through DisplayInfo, and
 * shows or hides itemRoot to match. The game held by detailItem stands for the whole view when the
 * next one is chosen or compared.
 */
#include "promotion/views/promot_item.h"

#include "engine/content/templates.h"
#include "engine/core/core.h"
#include "promotion/core/promot_system_managers.h"
#include "promotion/net/promot_debug.h"

namespace PromotSystem {

COMPONENT(PromotItem, RotatingView, FIELDS(isOfferWallRewardItem, detailItem, additionDetailItems));
COMPONENT(PromotInterstital, PromotItem);
COMPONENT(PromotFullScreenInterstital, PromotItem);
COMPONENT(PromotVideo, PromotItem);
COMPONENT(PromotItem_UnSpecialItem, PromotItem, FIELDS(resourceTypes));

PromotedGames& PromotItem::Games() { return PromotSystemManagers::Instance()->games; }

engine::Ref<engine::Component> PromotItem::Create(const std::type_info& type) {
  // The template name is the class name without its namespace: PromotSystem::PromotBanner becomes
  // PromotBanner.
  const std::string name = engine::Split(engine::TypeName(type), "::").back();
  const auto fail = [&](const char* reason) {
    PromotDebug::LogError(fmt::format("Can't find target item:({0}). ({1})", name, reason));
    return nullptr;
  };
  if (!engine::HasTemplate(name)) return fail("there is no such template");
  const ObjectRef made = engine::Spawn(name);
  made->KeepAcrossScenes();
  for (Component* component : made->ComponentList()) {
    // The match is on the exact class, so a component of a derived class is not accepted.
    if (typeid(*component) == type) return component;
  }
  // The object has already been set to outlive scenes, so a failed creation must remove it or it
  // would stay behind.
  made->Destroy();
  return fail("the template has no such component");
}

void PromotItem::CheckInfoState() {
  const GamePtr game = IsPromotInfoReady() ? GetPromotInfo(detailItem->gameInfo) : nullptr;
  const bool ready = game != nullptr;
  // Without a game the cards are cleared on every check, whatever NoteCheck answers.
  if (NoteCheck(ready, game == detailItem->gameInfo) || !ready) DisplayInfo(game);
  SetActive(itemRoot, ready);
}

void PromotItem::DisplayInfo(const GamePtr& game) {
  for (const auto& card : Cards()) {
    if (game) {
      card->FillInfo(game);
      // Arming comes after filling, because it looks at the card's new record and arms nothing for
      // an empty one.
      card->SendDisplayedPromotEvent(/*checkSendCondition=*/true);
    } else {
      card->ClearInfo();
    }
  }
}

void PromotItem::SetOfferWallRewardItemFlag() {
  for (const auto& card : Cards()) card->isOfferWallRewardItem = isOfferWallRewardItem;
}

std::vector<engine::Ref<PromotDetailFillItem>> PromotItem::Cards() const {
  auto cards = additionDetailItems;
  cards.insert(cards.begin(), detailItem);
  // Unset entries are removed here so that callers can use each card without a null check.
  std::erase(cards, nullptr);
  return cards;
}

}  // namespace PromotSystem
