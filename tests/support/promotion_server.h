#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "support/loopback_server.h"

namespace test {

/// A promotion server on loopback. It checks signatures with code of its own and fails the test on a bad
/// one. Unless told otherwise it has promotion on for game "self" of account "maker", and empty lists.
class PromotionServer {
 public:
  static const std::string kAppKey;
  static const std::string kAppSecret;
  /// A picture of 2 by 1 pixels.
  static const std::string kPng;

  PromotionServer();
  ~PromotionServer();

  /// The text of a settings file that points the game here.
  std::string Settings() const;
  std::string Url(const std::string& path) const { return server_.Url(path); }

  /// The path succeeds from now on with these JSON members, such as `"games":[]`.
  void Answer(const std::string& path, const std::string& members = "");
  void AnswerWith(const std::string& path, HttpReply reply);
  /// The pages of the games that are not promoted, each as from `Games`.
  void AnswerPages(std::vector<std::string> pages);

  /// Serves the bytes at "/media/ID", and gives the medium's JSON record.
  std::string Medium(const std::string& id, int type, const std::string& bytes = kPng,
                     const std::string& name = "picture.png");
  /// The JSON record of a game with the package "com.maker.ID" and a picture "ID-TYPE" of each type.
  /// `members` are further ones.
  std::string Game(const std::string& id, const std::vector<int>& types = {0},
                   const std::string& members = "");
  /// A JSON list of games that have an icon.
  std::string Games(const std::vector<std::string>& ids);

  /// Keeps back the replies to the requests whose path or body holds the text, until it is released.
  void Hold(const std::string& text);
  void Release(const std::string& text);

  /// The bodies of the requests so far whose path starts so, in order of arrival.
  std::vector<std::string> Bodies(const std::string& pathStart) const;
  int Count(const std::string& pathStart) const { return static_cast<int>(Bodies(pathStart).size()); }

 private:
  HttpReply Serve(const HttpRequest& request);
  void On(const std::string& path, LoopbackServer::Handler handler);
  bool IsHeld(const HttpRequest& request) const;

  mutable std::mutex mutex_;
  std::condition_variable released_;
  std::map<std::string, LoopbackServer::Handler> handlers_;
  std::set<std::string> held_;
  std::vector<HttpRequest> requests_;
  LoopbackServer server_;  ///< last, so that it stops first
};

}  // namespace test
