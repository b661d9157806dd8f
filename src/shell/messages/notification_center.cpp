/*
 * Delivers notifications by name along two routes: plain callbacks in listeners, which get no
 * data, and components in notifications, which are sent the whole Notification. A post raises the
 * callbacks first and then goes through the components. Both routes belong to one shared centre,
 * made on first use.
 */
#include "shell/messages/notification_center.h"

#include "engine/core/core.h"
#include "engine/core/lists.h"

namespace shell {

using engine::Ref;

COMPONENT(NotificationCenter, engine::Component);

Ref<NotificationCenter> NotificationCenter::DefaultCenter() {
  // A reference, so that the assignment below fills the remembered slot itself and later calls
  // find the centre there.
  Ref<NotificationCenter>& defaultCenter = engine::Remembered<NotificationCenter>();
  if (!defaultCenter)
    defaultCenter = engine::NewObject("Default Notification Center")->Add<NotificationCenter>();
  return defaultCenter;
}

// The unnamed last parameter is not used: an observer hears the name whoever sends it.
void NotificationCenter::AddObserver(const Ref<Component>& observer, const std::string& name,
                                     const Ref<Component>&) {
  if (name.empty()) return engine::LogInfo("Null name specified for notification in AddObserver.");
  std::vector<Ref<Component>>& observers = notifications[name];
  engine::AddOnce(observers, observer);
}

void NotificationCenter::Listen(const Component* owner, const std::string& name,
                                std::function<void()> action) {
  // Forgetting first leaves an owner with one action for each name, so a second call replaces the
  // first.
  listeners[name].Forget(owner);
  listeners[name].Listen(owner, std::move(action));
}

void NotificationCenter::RemoveObserver(const Ref<Component>& observer, const std::string& name) {
  std::erase(notifications[name], observer);
  // The look-up above creates an empty list for an unknown name. Erasing it keeps contains()
  // meaningful for PostNotification.
  if (notifications[name].empty()) notifications.erase(name);
}

void NotificationCenter::PostNotification(const Ref<Component>& sender, const std::string& name,
                                          std::optional<Table> data) {
  PostNotification({sender, name, std::move(data)});
}

void NotificationCenter::PostNotification(const Notification& notification) {
  const std::string& name = notification.name;
  if (name.empty()) return engine::LogInfo("Null name sent to PostNotification.");
  if (!listeners.contains(name) && !notifications.contains(name))
    return engine::LogInfo("Notify list not found in PostNotification: {}", name);
  if (listeners.contains(name)) listeners[name].Raise();
  // Asked again, because a callback may just have removed the last observer.
  if (!notifications.contains(name)) return;

  // A copy, because a receiver may add or remove observers.
  for (const Ref<Component>& observer : std::vector(notifications[name])) {
    if (observer) observer->object->Send(name, notification);
  }
  // A receiver may have erased the entry, and indexing without this test would create it anew.
  if (notifications.contains(name)) std::erase(notifications[name], nullptr);
}

}  // namespace shell
