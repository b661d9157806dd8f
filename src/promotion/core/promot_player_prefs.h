#pragma once

#include <string>
#include <vector>

#include "engine/storage/preferences.h"
#include "promotion/net/json_custom.h"

/// What the promotion system keeps across runs.
namespace PromotSystem::PromotPlayerPrefs {

inline const std::string PrefsKeyHeader = "PromotSystem.";
inline const std::string InnerInstallOtherPrefsKey = PrefsKeyHeader + "InnerInstallOtherRecordDatas";
inline const std::string InnerFirstClickPrefsKey = PrefsKeyHeader + "InnerFirstClickRecordDatas";
inline const std::string BroadcastFirstClickPrefsKey = PrefsKeyHeader + "BroadcastFirstClickRecordDatas";
inline const std::string OfferWallClickHistoryPrefsKey = PrefsKeyHeader + "OfferWallClickHistory";
inline const std::string OfferWallRewardHistoryPrefsKey = PrefsKeyHeader + "OfferWallRewardHistory";

/// Whether the server has confirmed this app's install event.
bool hasSendInstalledEvent();
void SetHasSendInstalledEvent(bool sent);

/// The records stored under the key; none when it is absent or its text cannot be read.
template <class Record>
std::vector<Record> GetListValue(const std::string& key) {
  const std::string json = engine::Prefs().GetText(key, "[]");
  return JsonCustom::ToObject<std::vector<Record>>(json).value_or(std::vector<Record>());
}

template <class Record>
void SetListValue(const std::string& key, const std::vector<Record>& list) {
  engine::Prefs().SetText(key, JsonCustom::ToJson(list));
}

}  // namespace PromotSystem::PromotPlayerPrefs
