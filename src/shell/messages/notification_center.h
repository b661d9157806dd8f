#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace shell {

/// The scene's message hub. A post calls the method of the message's name on each observer's object.
class NotificationCenter : public engine::Component {
 public:
  using Table = std::map<std::string, engine::Ref<engine::Component>>;

  /// What a receiving method gets, if it takes a parameter.
  struct Notification {
    engine::Ref<engine::Component> sender;
    std::string name;
    std::optional<Table> data;
  };

  /// Made on first use. It ends with its scene, so observers register again in each.
  static engine::Ref<NotificationCenter> DefaultCenter();

  /// An observer hears every sender; `sender` does not filter.
  void AddObserver(const engine::Ref<engine::Component>& observer, const std::string& name,
                   const engine::Ref<engine::Component>& sender = {});
  /// For a message whose name comes from the content, so that no method can be named after it.
  void Listen(const engine::Component* owner, const std::string& name, std::function<void()> action);
  void RemoveObserver(const engine::Ref<engine::Component>& observer, const std::string& name);
  void PostNotification(const engine::Ref<engine::Component>& sender, const std::string& name,
                        std::optional<Table> data = {});
  void PostNotification(const Notification& notification);

 private:
  std::map<std::string, std::vector<engine::Ref<engine::Component>>> notifications;
  std::map<std::string, engine::Event<>> listeners;
};

using Notification = NotificationCenter::Notification;

/// The default hub, in short: `Hub()->PostNotification(this, "MissionComplete")`.
inline engine::Ref<NotificationCenter> Hub() { return NotificationCenter::DefaultCenter(); }

}  // namespace shell
