#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/listeners.h"

namespace engine {
struct Material;
class Texture;
}  // namespace engine

namespace gameplay {

/// Gives a rider a random look; half the time he is away, and then half the time so is his bag.
class RandomSkin : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Texture>> skins;
  engine::Ref<engine::Object> man, ikPos, bag;
  std::shared_ptr<engine::Material> material;

 private:
  void OnFirstFrame() override;
};

/// A placeholder that gives way to a template as soon as it is created.
class Replace : public engine::Component {
 public:
  engine::Ref<engine::Object> replaceObj;

 private:
  void OnCreated() override;
};

/// Scrolls a material's texture diagonally.
class moveee : public engine::Component {
 public:
  std::shared_ptr<engine::Material> me;
  float offet = 0;
  float speed = 10;

 private:
  void OnFrame() override;
};

/// Drops its object from a random point, and again whenever it lands on `RespawnCollider`.
class RespawnController : public engine::Component, public engine::CollisionListener {
 public:
  float StartingMinHeight = 20, StartingMaxHeight = 40;
  engine::Vec4 StartingRange{-5, -5, 10, 10};  ///< least x, least z, width, depth
  engine::Ref<engine::Collider> RespawnCollider;

 private:
  void OnFirstFrame() override { Respawn(); }
  void OnCollided(const engine::Collision& collision) override;
  void Respawn();
};

/// Records the pose of a rider's limb targets while editing, and puts it back.
class getPoss : public engine::Component {
 public:
  std::vector<engine::Vec3> poss;
  std::vector<engine::Quat> rotas;
  std::vector<engine::Ref<engine::Object>> objs;

  void setObjs();
  void getposs();
  void setposs();
};

}  // namespace gameplay
