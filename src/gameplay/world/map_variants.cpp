/*
 * Switches children on or off so that a single scene object can serve several maps. Variants are
 * matched by a number used as the child's name, scenery by the key stored with the player.
 */
#include "gameplay/world/map_variants.h"

#include "engine/core/core.h"
#include "shell/data/progress.h"
#include "shell/scenes/scene_changer.h"

namespace gameplay {

COMPONENT(MapVariant, engine::Component);
COMPONENT(MapScenery, engine::Component);

void ShowChosenVariant(const engine::Object& parent) {
  constexpr int kVariants = 4;
  for (int variant = 0; variant < kVariants; ++variant) {
    // A prop may lack some variants. If the chosen one is missing, the rest are still hidden and
    // nothing shows.
    if (const auto child = parent.Child(std::to_string(variant)))
      child->SetActive(variant == shell::SceneChanger::index());
  }
}

void MapScenery::OnCreated() {
  const std::string chosen = shell::Player()->nowScene;
  for (const auto& child : object->Children()) child->SetActive(child->name == chosen);
}

}  // namespace gameplay
