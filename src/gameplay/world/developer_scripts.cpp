/*
 * Small test helpers, which share no state with one another. Two count frames against real time,
 * one on a label it adds itself and one in a text it is given. SlerpTest places its object afresh
 * each frame from game time, while MoveCharactor turns key axes into walking, clips and a shot
 * once each physics step. GetColorData acts only when GetColor is called.
 */
#include "gameplay/world/developer_scripts.h"

#include "engine/anim/animated.h"
#include "engine/content/templates.h"
#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/debug_label.h"
#include "engine/ui/text.h"
#include "gameplay/actors/motion.h"

namespace gameplay {

COMPONENT(ShowFPS, engine::Component, FIELDS(updateInterval));
COMPONENT(ShowTestInfo, engine::Component, FIELDS(info));
COMPONENT(SlerpTest, engine::Component, FIELDS(rise, set, mid, times));
COMPONENT(MoveCharactor, engine::Component, FIELDS(cc, xspeed, ani, rotateSpeed, tripleFire));
COMPONENT(GetColorData, engine::Component, FIELDS(nowColor, colordata), METHODS(GetColor));
COMPONENT(TestButton, engine::Component);
COMPONENT(SetScreen, engine::Component);
COMPONENT(SetTerrain, engine::Component);

void ShowFPS::OnFirstFrame() {
  lastInterval = engine::Time().real;
  label_ = object->Add<engine::DebugLabel>();
}

void ShowFPS::OnFrame() {
  ++frames;
  // The rate is an average over the real time elapsed, not over the nominal interval: 31 frames in
  // 0.51 s give 60.78. Until the first interval is over the label reads 0.00.
  if (const double elapsed = engine::Time().real - lastInterval; elapsed > updateInterval) {
    currFPS = static_cast<float>(frames / elapsed);
    frames = 0;
    lastInterval = engine::Time().real;
  }
  label_->text = fmt::format("FPS:{:.2f}", currFPS);
}

void ShowTestInfo::OnFrame() {
  ++m_FpsAccumulator;
  if (engine::Time().real <= m_FpsNextPeriod) return;
  m_CurrentFps = static_cast<int>(static_cast<float>(m_FpsAccumulator) / fpsMeasurePeriod);
  m_FpsAccumulator = 0;
  // The deadline moves on by a whole period from the old deadline, not from now, so a frame that
  // comes a little late does not shift the later ones.
  m_FpsNextPeriod += fpsMeasurePeriod;
  info->text = fmt::format(display, m_CurrentFps);
}

void SlerpTest::OnFrame() {
  // The share of the way is worked out from the start time and not summed up, so it does not
  // depend on the frame rate: 5 s after the start, with `times` at 10, it is 0.5.
  const float progress = static_cast<float>(engine::Time().game - startime) / times;
  object->SetPosition(
      BlendAlongArc(rise->Position() - mid->Position(), set->Position() - mid->Position(), progress));
}

void MoveCharactor::OnPhysicsStep() {
  const engine::InputState& input = engine::Input();
  const float horizontal = input.KeyAxis("Horizontal");
  const float vertical = input.KeyAxis("Vertical");
  const engine::Vec3 forward = object->Forward();
  // One branch runs per step, so strafing wins over running, and a shot needs all the walking axes
  // at rest.
  if (horizontal > 0.1f) {
    Walk(object->Right(), "strafeRight");
  } else if (horizontal < -0.1f) {
    Walk(-object->Right(), "strafeLeft");
  } else if (vertical > 0.01f) {
    engine::LogInfo("({}, {}, {})", forward.x, forward.y, forward.z);
    Walk(forward, "run");
  } else if (vertical < -0.01f) {
    Walk(forward * -0.8f, "moveBackward");
  } else if (input.KeyAxis("Fire1") > 0.001f) {
    Shoot();
  } else {
    ani->FadeTo("idle");
  }
  // Turning stands outside the chain and so works during any of the actions above.
  TurnAboutUp(*object, input.KeyAxis("Mouse X") * rotateSpeed * engine::kPhysicsStep);
}

void MoveCharactor::Walk(engine::Vec3 direction, std::string_view clip) {
  cc->Walk(direction * xspeed);
  ani->FadeTo(clip);
}

void MoveCharactor::Shoot() {
  // The effect is spawned on the first shot and kept; while `triplefire` is set, further steps
  // only fade to the clip.
  if (!triplefire) triplefire = engine::Spawn("TripleFire", {.parent = tripleFire});
  ani->FadeTo("multiShot");
}

void GetColorData::GetColor() {
  // The cast cuts the fraction off: 0.5 becomes 127, not 128. Alpha is not read from the colour
  // but written as 255.
  const auto byte = [](float channel) { return static_cast<int>(channel * 255); };
  colordata = fmt::format("{},{},{},255", byte(nowColor.r), byte(nowColor.g), byte(nowColor.b));
}

}  // namespace gameplay
