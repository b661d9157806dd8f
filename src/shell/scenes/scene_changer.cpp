/*
 * Applies the look of the player's current map to the scene. On creation, `SceneChanger` looks the
 * map up by name, puts its textures on the materials and sets the light; `FreashScene` repeats the
 * lookup, so it can be called again later. `SceneFaceCanvas` works on its own, turning its object
 * each frame.
 */
#include "shell/scenes/scene_changer.h"

#include "engine/content/assets.h"
#include "engine/core/core.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "shell/data/progress.h"

namespace shell {

COMPONENT(SceneChanger, engine::Component, FIELDS(road, cliff, two, ground, bottom), METHODS(FreashScene));
COMPONENT(SceneFaceCanvas, engine::Component);

namespace {

struct Dressing {
  int variant = 0;
};

// Throws with the map's name when there is none, so callers use the record without a null test.
Record<SceneData> ChosenMap() {
  auto map = GameDataExtensions::TryGetCustom<SceneData>(Player()->nowScene);
  if (!map) throw std::runtime_error("the game data has no map " + Player()->nowScene);
  return map;
}

// A material left unset is skipped, so a scene need not have all five surfaces.
void Dress(const std::shared_ptr<engine::Material>& material, std::string_view texture) {
  if (material) material->texture = engine::Load<engine::Texture>(texture);
}

}  // namespace

int& SceneChanger::index() { return engine::RunState<Dressing>().variant; }

void SceneChanger::OnCreated() {
  index() = ChosenMap()->itemSkin;
  FreashScene();
}

void SceneChanger::FreashScene() {
  const auto map = ChosenMap();
  Dress(road, map->roadTexture);
  Dress(cliff, map->cliffTexture);
  Dress(two, map->twoTexture);
  Dress(ground, map->groundTexture);
  Dress(bottom, map->bottomTexture);
  // Found by its exact name: a scene dressed this way needs an object called this, with a light on
  // it.
  engine::FindByName("Directional light")->Get<engine::Light>()->intensity = map->light;
}

void SceneFaceCanvas::OnFrame() {
  if (const auto camera = engine::Camera::Main()) object->LookAt(camera->object->Position());
}

}  // namespace shell
