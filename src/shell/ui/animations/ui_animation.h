#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/image.h"

namespace shell {

/// Plays pictures one after another on its own image, also while the game stands.
class UiAnimation : public engine::Component {
 public:
  using Callback = std::function<void()>;

  std::string movieName;
  std::vector<std::shared_ptr<engine::Sprite>> lSprites;
  float fSep = 0.083f;  ///< seconds for each picture
  bool aotoPlay = true;
  int loop = 9999;  ///< repeats after the first pass
  bool doPlay = false;
  bool SetNativeSize = true;
  bool hideWhenStop = true;
  int curFrame = 0;
  Callback finishAction;  ///< at every stop

  void StartPlay();
  /// A single pass needs `loop` 0.
  void PlayOnce(Callback done, bool keepShown);
  void PlayOnce(bool destroyAfter = true);
  void StopPlay();
  void Puase() { doPlay = false; }
  void Play(int frame);
  /// Sends the method's name to this object after unscaled seconds.
  void InvokeRealTime(const std::string& method, float delay);
  void RegistMovieEvent(int frame, const engine::Component* owner, Callback callback) {
    dMovieEvents[frame].Listen(owner, std::move(callback));
  }
  void UnregistMovieEvent(int frame, const engine::Component* owner) { dMovieEvents[frame].Forget(owner); }
  void SortSprite();

  int FrameCount() const { return static_cast<int>(lSprites.size()); }
  float process() const {
    return engine::InverseLerp(0, static_cast<float>(FrameCount()), static_cast<float>(curFrame));
  }
  float showerWidth() const;
  float showerHeight() const;

 private:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  engine::Routine After(float seconds, Callback action);

  engine::Ref<engine::Image> shower;
  int _loop = 0;  ///< repeats left
  float fDelta = 0;
  std::map<int, engine::Event<>> dMovieEvents;
};

/// Shows a tip after a delay, and stops the game until it is tapped away.
class DelayShowTip : public engine::Component {
 public:
  bool readOver = false;  ///< a tap may close it
  float delayTime = 1;
  engine::Ref<engine::Object> tip;

  void ShowTip();
  void MissionComplete();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace shell
