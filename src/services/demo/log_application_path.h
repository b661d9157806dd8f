#pragma once

#include <string>
#include <vector>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace services {

/// The controls of the scene that shows the game's folders, and copies shipped files into the promotion
/// cache.
class LogApplicationPath : public engine::Component {
 public:
  std::string timeFormat = "{0}";
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::InputField> infoText;
  std::vector<std::string> ItemPaths;  ///< names in the streaming folder

  void LogApplicationPathInfo();
  void AsppendInfo(const std::string& text);
  void TryToCacheItem() { Run(WriteItemToCache(ItemPaths)); }
  void OpenCacheFolder();
  void Reload();
  void Quit();

 private:
  void OnFrame() override;
  engine::Routine WriteItemToCache(std::vector<std::string> names);
  void CopyToCache(const std::string& name, const std::string& path);
};

}  // namespace services
