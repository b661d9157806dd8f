/*
 * Keeps one yes-or-no mark in the preferences as text; reading trims and lowercases it, and
 * whatever is not then "true" counts as not sent.
 */
#include "promotion/core/promot_player_prefs.h"

#include "engine/core/text.h"

namespace PromotSystem::PromotPlayerPrefs {
namespace {

const std::string kHasSendInstallEventKey = PrefsKeyHeader + "HasSendInstallEvent";

}  // namespace

bool hasSendInstalledEvent() {
  return engine::ToLower(engine::Trim(engine::Prefs().GetText(kHasSendInstallEventKey))) == "true";
}

void SetHasSendInstalledEvent(bool sent) {
  engine::Prefs().SetText(kHasSendInstallEventKey, engine::ToText(sent));
}

}  // namespace PromotSystem::PromotPlayerPrefs
