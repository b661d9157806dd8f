/*
 * Appends usage events to a file in the data folder, one line of JSON each. While collection is
 * on, Send passes an event through Describe, which adds time, visit and user, to Append; until
 * then events wait in memory. Dependency checks are answered from a callback that runs every
 * frame. A failed write turns collection off instead of reaching the caller.
 */
#include <fstream>
#include <optional>

#include "engine/analytics/analytics.h"
#include "engine/core/core.h"
#include "engine/core/world.h"
#include "engine/platform/device.h"
#include "engine/storage/files.h"

namespace engine {

ENUM(Analytics::Status, Available, UnavailableOther);

namespace {

constexpr std::streamoff kLargestFile = 1 << 20;
constexpr std::size_t kMostWaiting = 256;

/// Keeps the newer half of the file's lines.
void DropOldLines(const std::string& path) {
  const std::string lines = files::Read(path);
  // Append calls this only for a file above 1 MiB, so the subtraction cannot wrap. Searching from
  // 512 KiB before the end for a line break makes the kept part begin with a whole line.
  const std::size_t cut = lines.find('\n', lines.size() - kLargestFile / 2);
  files::Write(path, std::string_view(lines).substr(cut + 1));
}

/// Writes each event as a line of JSON. Nothing leaves the machine.
class FileAnalytics final : public Analytics {
 public:
  FileAnalytics() {
    EveryFrame(Phase::Arrivals, [this] {
      // The list is taken out first, so a check requested from inside `done` is answered in the
      // next frame.
      for (const auto& done : std::exchange(checks_, {})) done(Check());
    });
  }

  void CheckDependencies(std::function<void(Status)> done) override { checks_.push_back(std::move(done)); }
  void SetCollecting(bool on) override {
    collecting_ = on;
    // Emptying the list first lets Send put events back in order when `on` is false, or when a
    // write fails partway through.
    for (const AnalyticsHit& hit : std::exchange(waiting_, {})) Send(hit);
  }
  void SetUserId(const std::string& id) override { user_.Set("id", id); }
  void SetUserProperty(const std::string& name, const std::string& value) override { user_.Set(name, value); }
  void SetVisitTimeout(int seconds) override { visitTimeout_ = seconds; }

  void Send(const AnalyticsHit& hit) override {
    if (collecting_) return Append(ToJson(Describe(hit)));
    // Once 256 events are waiting, newer ones are dropped and the earliest are kept.
    if (waiting_.size() < kMostWaiting) waiting_.push_back(hit);
  }

  std::vector<std::pair<std::string, std::string>> PredefinedNames() const override {
    return {{"UserId", "id"}, {"SignUpMethod", kSignUpMethod}};
  }

 private:
  static Status Check() {
    return files::FolderExists(TheDevice().dataFolder) ? Status::Available : Status::UnavailableOther;
  }

  Data Describe(const AnalyticsHit& hit) {
    const std::int64_t now = RunState<WallClock>().UtcMilliseconds();
    // A visit is identified by the time of its first event. With a timeout of 1800, a gap of
    // exactly 1800 seconds continues the visit and a longer one begins another. The 64-bit factor
    // keeps the product from overflowing an int.
    if (!lastHitAt_ || now - *lastHitAt_ > visitTimeout_ * std::int64_t{1000}) visitStart_ = now;
    lastHitAt_ = now;
    Data line = Data::Map({{"event", hit.name}, {"time", now}, {"visit", visitStart_}, {"user", user_}});
    if (!hit.parameter.empty()) line.Set("parameters", Data::Map({{hit.parameter, hit.value}}));
    return line;
  }

  void Append(const std::string& line) {
    const std::string path = TheDevice().dataFolder / "analytics.jsonl";
    try {
      std::ofstream file(path, std::ios::app);
      // std::endl flushes, so a failure to write shows up in this test rather than when the file
      // closes.
      if (!(file << line << std::endl)) throw files::Error("Cannot write " + path);
      if (file.tellp() > kLargestFile) DropOldLines(path);
    } catch (const files::Error& error) {
      LogError("Analytics are off for this run. {}", error.what());
      // Later events wait in memory again, up to the limit, unless SetCollecting(true) is called.
      collecting_ = false;
    }
  }

  std::vector<std::function<void(Status)>> checks_;
  std::vector<AnalyticsHit> waiting_;
  bool collecting_ = false;
  Data user_ = Data::Map();
  int visitTimeout_ = 0;
  std::int64_t visitStart_ = 0;
  std::optional<std::int64_t> lastHitAt_;
};

}  // namespace

std::unique_ptr<Analytics> Analytics::CreateDefault() { return std::make_unique<FileAnalytics>(); }

}  // namespace engine
