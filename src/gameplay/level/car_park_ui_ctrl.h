/*
 * Declares the screen that CarParkGameRule drives, with references to the scene's texts, images
 * and panels. The public calls change what is shown, while the private hooks run the clock and the
 * opening mask.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace gameplay {

class CarParkGameRule;

/// The screen of a running level: clock, banner, panels and read-outs. It holds no rules.
class CarParkUICtrl : public engine::Component {
 public:
  // Has to be set before the first frame is drawn, since OnFrame reads the clock through it
  // without a check.
  engine::Ref<CarParkGameRule> gameRule;
  engine::Ref<engine::Text> gameTimeText, bestTime, goodText;
  engine::Ref<engine::Text> infoText, infoText1;  ///< the banner
  engine::Ref<engine::Object> pause, freePause, win, fail;
  engine::Ref<engine::Text> starBonue, timeBonus, otherBonus, totalBonus;
  engine::Ref<engine::Text> starInfo, timeInfo, otherInfo;
  engine::Ref<engine::Image> moneybar;
  engine::Ref<engine::Text> nowGetMoneytxt;
  // The order in the list is the order in which the coins set off.
  std::vector<engine::Ref<engine::Image>> moneyEffectIamges;
  engine::Ref<engine::Object> effextMovetarget;
  engine::Ref<engine::Object> blackmask;  ///< covers the level's first second
  // Set by the first OpenFail, which makes later ones do nothing.
  bool isShowFail = false;
  engine::Ref<engine::Object> dinosaurContral, carcontral;
  engine::Ref<engine::Image> ploughPessentImage;
  engine::Ref<engine::Text> ploughText;
  engine::Ref<engine::Object> freeModeText;

  void ShowInfo(const std::string& text);
  void OpenFail();
  void OpenWin();
  void OpenPause();
  void ClosePause();
  void FreashCtrl();
  void openDinosaurContral() { ShowDinosaurControls(true); }
  void closeDinosaurContral() { ShowDinosaurControls(false); }
  // Destroys the controls instead of hiding them, so they cannot be switched on again afterwards.
  void closeCarContral() { carcontral->Destroy(); }
  void openCarContral() {}
  void SetWinInfo(int starB, int timeB, const std::string& starsinfoB, const std::string& timeinfoB);
  void SetWinInfo(int starB, int timeB, int otherB, const std::string& starsinfoB,
                  const std::string& timeinfoB, const std::string& otherinfoB = "");
  void FreashGoodData(const std::string& text) { goodText->text = text; }
  void SetMoneyBar(int now, int total);
  /// Coins fly from a place in the world to the money bar.
  void ShowMoneyEffect(engine::Vec3 worldPosition);
  /// "12:34".
  static std::string GetTimeString(float seconds);

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void ShowDinosaurControls(bool shown);
  engine::Ref<engine::Object> PausePanel() const;
  const char* PauseTween() const;

  // The pending switch-off of a closing pause panel, kept so that OpenPause can cancel it.
  tween::Tween pauseClosing_;
};

}  // namespace gameplay
