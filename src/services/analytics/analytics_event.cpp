#include "services/analytics/analytics_event.h"

#include "engine/core/core.h"
#include "engine/storage/preferences.h"
#include "services/analytics/analytics_sington.h"
#include "services/log_time.h"

namespace services {

COMPONENT(AnalyticsEvent, engine::Component, FIELDS(analyticsKeyWord, sendAnalyticsEvnet),
          METHODS(LogAnalyticsEvent, LogSampleAnalytics));

namespace {

constexpr std::string_view eventStartHeader = "Event_";
constexpr std::string_view eventStartLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kCountMark = "{0}";
/// Real seconds from the start of the run in which the back end is left alone.
constexpr float kWarmUp = 10;

std::string StartWithLetter(const std::string& name) {
  if (eventStartLetters.find(name.front()) != std::string_view::npos) return name;
  std::string changed = std::string(eventStartHeader) + name;
  engine::LogError("Event Name Start with letter, change from {} to {} --> {}", name, changed, RealTime());
  return changed;
}

void Send(engine::AnalyticsHit hit) {
  const engine::Ref<AnalyticsSington> analytics = AnalyticsSington::Sington();
  if (!analytics) return engine::LogError("There is no AnalyticsSington to send {}", hit.name);
  if (RealTime() >= kWarmUp) return engine::TheAnalytics().Send(hit);

  const float delay = kWarmUp - RealTime() + 1;
  engine::LogWarning(" delay {}s action bacause too early whill cause crash{}", delay, RealTime());
  analytics->SendLater(std::move(hit), delay);
}

}  // namespace

void AnalyticsEvent::LogEventHit(Word name, Word parameterName, std::int64_t parameterValue) {
  const std::string joined = engine::ReplaceAll(engine::Trim(name), " ", "_");
  if (joined.empty()) return engine::LogError("Error Empty Event Name. {}", RealTime());
  Send({StartWithLetter(joined), std::string(parameterName), parameterValue});
}

void AnalyticsEvent::LogEventCount(const std::string& nameTemplate) {
  if (nameTemplate.empty()) return;
  const std::string count = engine::ToText(AddAndGetCountValue(nameTemplate));
  LogEventName(engine::Contains(nameTemplate, kCountMark)
                   ? engine::ReplaceAll(nameTemplate, kCountMark, count)
                   : nameTemplate + " " + count);
}

void AnalyticsEvent::LogEventCount(const std::string& itemKey, const std::string& eventType) {
  if (!itemKey.empty()) LogEventCount(itemKey + "_" + eventType);
}

std::string AnalyticsEvent::InfoBuilder(Words words) {
  std::string name;
  for (const Word& word : words) {
    if (!word.empty()) name.append(word).append(&word + 1 == words.end() ? "" : " ");
  }
  return name;
}

int AnalyticsEvent::AddAndGetCountValue(const std::string& key) {
  const int count = engine::Prefs().GetInt(key) + 1;
  engine::Prefs().SetInt(key, count);
  return count;
}

void AnalyticsEvent::CheckLogEvent(bool send, const std::function<void()>& action) {
  if (send && action) action();
}

void AnalyticsEvent::CheckLogEvent(const engine::Ref<AnalyticsEvent>& sender,
                                   const std::function<void()>& action) {
  CheckLogEvent(sender && sender->sendAnalyticsEvnet, action);
}

void AnalyticsEvent::LogItemShowEvent(Word itemType, Word keyword) {
  LogEventName({itemType, keyword, _show});
}

void AnalyticsEvent::LogItemShowMenuEvent(Word itemType, Word keyword) {
  LogEventName({itemType, keyword, _showMenu});
}

void AnalyticsEvent::LogItemClickEvent(Word itemType, Word keyword, Word buttonType) {
  LogEventName({itemType, keyword, buttonType, _clicked});
}

void AnalyticsEvent::LogItemSuccessEvent(Word itemType, Word keyword, Word buttonType) {
  LogEventName({itemType, keyword, buttonType, _success});
}

void AnalyticsEvent::LogUnlockItemShowMenuEvent(Word itemType, Word keyword) {
  LogEventName({_unlock, itemType, keyword, _showMenu});
}

void AnalyticsEvent::LogUnlockItemClickEvent(Word itemType, Word keyword, Word unlockType) {
  LogEventName({_unlock, itemType, keyword, unlockType, _clicked});
}

void AnalyticsEvent::LogUnlockItemSuccessEvent(Word itemType, Word keyword, Word unlockType) {
  LogEventName({_unlock, itemType, keyword, unlockType, _success});
}

void AnalyticsEvent::LogUnlockGameModeShowMenu(Word keyword, Word unlockType) {
  LogItemShowMenuEvent(std::string(_gameMode).append(keyword), unlockType);
}

void AnalyticsEvent::LogUnlockGameModeClick(Word keyword, Word unlockType) {
  LogUnlockItemClickEvent(_gameMode, keyword, unlockType);
}

void AnalyticsEvent::LogUnlockGameModeSuccess(Word keyword, Word unlockType) {
  LogUnlockItemSuccessEvent(_gameMode, keyword, unlockType);
}

void AnalyticsEvent::LogAnalyticsEvent(const std::string& name) const {
  if (sendAnalyticsEvnet) LogEventName(name);
}

void AnalyticsEvent::LogSampleAnalytics() {
  for (const auto& [purpose, name] : engine::TheAnalytics().PredefinedNames())
    engine::LogError("{}：{}", purpose, name);
}

}  // namespace services
