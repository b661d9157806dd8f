/*
 * Turns the two virtual axes into walking, steering and a matching animation. The object itself
 * carries the heading, while the body model swings round separately, so walking backwards doesn't
 * reverse the controls' forward direction.
 */
#include "gameplay/actors/player.h"

#include "engine/anim/animation_machine.h"
#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"

namespace gameplay {
namespace {

constexpr float kTurnDegreesPerSecond = 100;
constexpr float kBodyTurnRate = 5;

}  // namespace

ENUM(Player::PlayerState, stand, walk);
COMPONENT(Player, engine::Component, FIELDS(animator, body, speed, gravity, state, forwardVelocity),
          METHODS(ChangeState));

void Player::OnFirstFrame() { controller = Get<engine::CharacterController>(); }

void Player::OnFrame() {
  const float step = engine::Time().step;
  const float vertical = engine::Input().virtualAxes.Value("Vertical");
  const float horizontal = engine::Input().virtualAxes.Value("Horizontal");

  // The horizontal part is rebuilt from the input, but y carries over from the last frame, so
  // gravity builds up as a speed.
  moveDirection = object->Forward() * vertical * speed + engine::kUp * (moveDirection.y - gravity * step);
  if (vertical != 0) {
    const engine::Quat facing = engine::AroundAxis(engine::kUp, vertical > 0 ? 0 : 180);
    body->SetLocalRotation(engine::Slerp(body->LocalRotation(), facing, kBodyTurnRate * step));
  }
  // The sign swaps left and right when backing up. Movement was computed above, so this turn shows
  // in the next frame's direction.
  object->TurnLocally({0, engine::Sign(vertical) * horizontal * kTurnDegreesPerSecond * step, 0});
  ChangeState(vertical != 0 || horizontal != 0 ? PlayerState::walk : PlayerState::stand);
  controller->Move(moveDirection * step);
}

void Player::ChangeState(PlayerState next) {
  // Called each frame, so this keeps the trigger from firing again while the state lasts.
  if (next == state) return;
  state = next;
  animator->Fire(state == PlayerState::walk ? "Walk" : "Stand");
}

}  // namespace gameplay
