/*
 * Keeps the preferences in memory and saves changes in batches. Getters answer from values_; Set
 * and Remove also note the key in unsaved_, which Commit writes in one transaction and clears only
 * on success. Prefs() hands out the run's instance, which commits in the Commit phase of every
 * frame and again when destroyed. While file_ is null, changes only gather.
 */
#include "engine/storage/preferences.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/world.h"
#include "engine/storage/preference_file.h"

namespace engine {
namespace {

struct RunPreferences {
  RunPreferences() {
    EveryFrame(Phase::Commit, [this] { preferences.Commit(); });
  }
  Preferences preferences;
};

PreferenceValues WhatCanBeRead(const std::string& path) {
  try {
    return PreferenceFile::Peek(path);
  } catch (const PreferenceFileError&) {
    return {};
  }
}

}  // namespace

Preferences& Prefs() { return RunState<RunPreferences>().preferences; }

// Defined here, where PreferenceFile is complete, as unique_ptr needs that to delete it.
Preferences::Preferences() = default;
Preferences::~Preferences() { Commit(); }

void Preferences::Open(const std::string& path) {
  try {
    LoadOrStartAnew(path);
  } catch (const PreferenceFileError& error) {
    // The file stays closed for the run: progress made on values that we could not read must never
    // overwrite them.
    LogError("Progress will not be saved to {}: {}", path, error.what());
    values_.merge(WhatCanBeRead(path));
  }
}

void Preferences::LoadOrStartAnew(const std::string& path) {
  try {
    Load(path);
  } catch (const PreferenceFileError& error) {
    // A file that is merely locked or unwritable stays in place, and Open handles the error.
    if (!error.damaged) throw;
    const std::string aside = PreferenceFile::SetAside(path).string();
    LogError("The preferences were damaged ({}) and have been set aside as {}", error.what(), aside);
    Load(path);
  }
}

void Preferences::Load(const std::string& path) {
  auto file = std::make_unique<PreferenceFile>(PreferenceFile::Open(path));
  // merge skips keys that are already present, so a value set before opening beats the file's.
  // file_ is assigned last: if opening or reading throws, Commit has nothing to write to.
  values_.merge(file->Read());
  file_ = std::move(file);
}

int Preferences::GetInt(std::string_view key, int absent) const { return Find<int>(key).value_or(absent); }

float Preferences::GetFloat(std::string_view key, float absent) const {
  return Find<float>(key).value_or(absent);
}

std::string Preferences::GetText(std::string_view key, std::string_view absent) const {
  return Find<std::string>(key).value_or(std::string(absent));
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
  const auto [entry, isNew] = values_.try_emplace(std::string(key));
  // A new entry starts as the integer 0, so without isNew a first Set to 0 would look like no
  // change and not be saved.
  if (!isNew && entry->second == value) return;
  entry->second = value;
  unsaved_[entry->first] = std::move(value);
}

void Preferences::Remove(std::string_view key) {
  const std::string name(key);
  // The empty optional replaces any value set since the last commit and makes WriteRows delete the
  // row.
  if (values_.erase(name) > 0) unsaved_[name].reset();
}

void Preferences::Commit() {
  if (!file_ || unsaved_.empty()) return;
  try {
    file_->Write(unsaved_);
    unsaved_.clear();
    failing_ = false;
  } catch (const PreferenceFileError& error) {
    // Commit runs every frame, so only the first of a series of failures is logged.
    if (!failing_) LogError("Could not save the preferences, and will keep trying: {}", error.what());
    failing_ = true;
  }
}

}  // namespace engine
