/*
 * Hands out lives by the wall clock and shows them as a row of cells. Gains and losses go through
 * SetLives, which writes the player's number and its stored copy together; LifeSlider reads the
 * copy through playerLife. A cell that changes posts "CheckBuyState", which an open RefillDialog
 * answers by updating its mask.
 */
#include "meta/economy/lives.h"

#include "engine/core/core.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "shell/data/progress.h"
#include "shell/messages/notification_center.h"
#include "shell/time/wall_stamp.h"
#include "shell/util/singletons.h"

namespace meta {

using shell::Player;

COMPONENT(PPAdder, services::SDKComponent);
COMPONENT(PPAdderCanvas, RefillDialog);
COMPONENT(LifeSlider, engine::Component, FIELDS(cells, timeText), METHODS(OnBuy));

namespace {

constexpr std::string_view kLivesKey = "playerLife";

void SetLives(std::int64_t lives) {
  // The sum arrives in 64 bits, so a large gain is clamped instead of overflowing: with maxPP at
  // 5, 3 plus a million gives 5.
  Player()->gamePP = static_cast<int>(engine::Clamp<std::int64_t>(lives, 0, Player()->maxPP));
  engine::Prefs().SetInt(kLivesKey, Player()->gamePP);
}

}  // namespace

engine::Ref<PPAdder> PPAdder::GetSington() { return shell::NamedSingleton<PPAdder>("PPAdderSington"); }
int PPAdder::playerLife() { return engine::Prefs().GetInt(kLivesKey); }
bool PPAdder::IsFull() { return Player()->gamePP >= Player()->maxPP; }

void PPAdder::AddPlayerLife(int lives) {
  if (lives != 0 && !IsFull()) SetLives(std::int64_t{Player()->gamePP} + lives);
}

void PPAdder::DecreasePLayerLife() { SetLives(std::int64_t{Player()->gamePP} - 1); }

void PPAdder::OnFirstFrame() {
  timer_.Start(Player()->ppAddTime);
  engine::Prefs().SetInt(kLivesKey, Player()->gamePP);
}

void PPAdder::OnFrame() {
  // Polled with full lives too, so intervals that pass then are used up and not saved for later.
  const RefillTimer::Due due = timer_.TakeDueUnits();
  AddPlayerLife(due.units);
  if (!due.late) nowLifeWaitTime_ = due.wait;
}

void LifeSlider::OnFirstFrame() {
  shell::Hub()->AddObserver(this, "OnBuy");
  PPAdder::GetSington();  // also with full lives: it is what stores their number
}

void LifeSlider::OnFrame() {
  SetPesent(PPAdder::playerLife());
  timeText->text =
      PPAdder::IsFull() ? "00:00" : shell::CountdownText(PPAdder::GetSington()->nowLifeWaitTime());
}

void LifeSlider::OnBuy() { engine::Spawn("PPAddCanvas"); }

int LifeSlider::LitCells() const {
  return static_cast<int>(std::ranges::count_if(cells, [](const auto& cell) { return cell->IsEnabled(); }));
}

void LifeSlider::SetPesent(int count) {
  const int oldLifeNumber = LitCells();
  count = engine::Clamp(count, 0, static_cast<int>(cells.size()));
  // With 2 cells lit and a count of 4, this call lights the third and the next frame's call the
  // fourth.
  if (count != oldLifeNumber) AddLife(count > oldLifeNumber ? 1 : -1);
}

void LifeSlider::AddLife(int step) {
  const bool lit = step > 0;
  // Lit cells must form an unbroken run from the start: with 3 lit, index 3 is lit next or index 2
  // goes out.
  const engine::Ref<engine::Image> cell = cells.at(lit ? LitCells() : LitCells() - 1);
  cell->SetEnabled(lit);
  tween::Scale(cell->object, engine::Vec3(lit ? 1 : 0), 1);
  shell::Hub()->PostNotification(this, "CheckBuyState");
}

}  // namespace meta
