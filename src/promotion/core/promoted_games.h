#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "promotion/net/replies.h"

namespace PromotSystem {

class PromotSystemManagers;

/// The promoted games whose media of one set of types are downloaded. Views with the same set share it.
struct PromotResourceReadyInfo {
  ResourceTypes resourceTypes;  ///< ascending
  GameList resourceReadyGames;
};

/// The promoted games, and which of them each kind of view can show. Asking starts the downloads needed.
class PromotedGames {
 public:
  using ReadyInfoPtr = std::shared_ptr<PromotResourceReadyInfo>;

  explicit PromotedGames(PromotSystemManagers& manager) : manager_(manager) {}

  PromotResponseBodyOnPromotGames promotGamesInfo;
  GameList promotGames;

  int promotGamesCount() const;
  bool hasLoadPromotGameList() const { return promotGamesCount() > 0; }
  /// Looks among the promoted games, then among the others.
  GamePtr GetGameInfoFromAllGameList(const std::string& gameId) const;

  bool IsPromotBannerReady() { return IsPromotReady(Banner()); }
  bool IsPromotInterstitialReady() { return IsPromotReady(Interstitial()); }
  bool IsPromotFullScreenInterstitialReady() { return IsPromotReady(FullScreen()); }
  bool IsPromotVideoReady() { return IsPromotReady(Video()); }
  /// For a view with types of its own: keeps its `entry` up to date, and sorts its `types`.
  bool IsPromotResourceReady(ReadyInfoPtr& entry, ResourceTypes& types);
  /// Whether so many promoted games, and at least one, have these media.
  bool IsPromotResourceReady(int gameCount, const ResourceTypes& types);

  // Each picks a game at random, other than `shown` where there is a choice; null when there is none.
  // Without `requireReady`, a game whose media are missing will do while none is ready.
  GamePtr GetPromotBannerInfo(const GamePtr& shown, bool requireReady = true);
  GamePtr GetPromotInterstitialInfo(const GamePtr& shown, bool requireReady = true);
  GamePtr GetPromotFullScreenInterstitialInfo(const GamePtr& shown, bool requireReady = true);
  GamePtr GetPromotVideoInfo(const GamePtr& shown, bool requireReady = true);
  GamePtr GetPromotResourceInfo(ReadyInfoPtr& entry, ResourceTypes& types, const GamePtr& shown,
                                bool requireReady = true);

  void Reset();
  void RequestPromotListFromServer();
  void RemoveInstalledGames();
  /// A medium of this type has arrived; the ready lists catch up a while later.
  void AddNewResourceLoad(PromotResourceType type);
  void CheckAutoFreshResourceReadyGameList();
  void FreshResourceReadyGameList(bool forceFresh);

 private:
  /// What one kind of view chooses from.
  struct Kind {
    const ResourceTypes& types;
    GameList& candidates;
    GameList& ready;
    int limitPreLoadCount;  // candidates whose downloads a check starts; 0 or less is all
  };

  Kind Banner();
  Kind Interstitial();
  Kind FullScreen();
  Kind Video();
  std::array<Kind, 4> FixedKinds() { return {Banner(), Interstitial(), FullScreen(), Video()}; }
  Kind CheckTargetTypeGroup(ReadyInfoPtr& entry, ResourceTypes& types);
  ReadyInfoPtr ChechAndGetPromotGameReadyInfo(ResourceTypes& types);

  bool IsPromotReady(const Kind& kind);
  GamePtr GetPromotInfo(const Kind& kind, const GamePtr& shown, bool requireReady);
  void CheckResourceReady(const Kind& kind);
  bool IsResourceReady(bool forceLoad, const PromotResponseGameInfoAndResource& game,
                       const ResourceTypes& types);

  void RequestPromotListSuccess(const PromotResponseBodyOnPromotGames& resultPromotGames);
  void RequestPromotListFail(const std::string& failInfo);
  GameList InstalledGames() const;
  void ChooseCandidates();
  void RemoveFromEveryList(const std::string& gameId);

  PromotSystemManagers& manager_;
  bool hasRetryRequestPromotList = false;

  GameList promotBannerResourceReadyGames;
  GameList promotInterstitialGames;
  GameList promotInterstitialResourceReadyGames;
  GameList promotFullScreenInterstitialGames;
  GameList promotFullScreenInterstitialResourceReadyGames;
  GameList promotVideoGames;
  GameList promotVideoResourceReadyGames;
  std::vector<ReadyInfoPtr> unSpeicalItemResourceReadyInfoList;

  ResourceTypes requireAutoFreshResourceTypes;
  float autoFreshResourceTypeTimeLeft = 0;
};

}  // namespace PromotSystem
