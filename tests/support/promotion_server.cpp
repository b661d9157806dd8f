/*
 * Plays the promotion service over a LoopbackServer, with replies that a test sets by path. Serve
 * checks the signature, records the request, waits while a held text matches it and then looks up
 * the reply. The test's thread and the server's threads share the handlers, held texts and
 * requests, all under one mutex. Medium, Game and Games write JSON records and also register the
 * pictures these point to, so a client can fetch them.
 */
#include "support/promotion_server.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <span>

namespace test {

using namespace std::string_literals;

const std::string PromotionServer::kAppKey = "0123456789abcdef0123456789abcdef";
const std::string PromotionServer::kAppSecret = "fedcba9876543210fedcba9876543210";
// The s suffix keeps the whole length; as a plain C string the picture would end at its first zero
// byte.
const std::string PromotionServer::kPng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01"
    "\x08\x02\x00\x00\x00\x7b\x40\xe8\xdd\x00\x00\x00\x0f\x49\x44\x41\x54\x78\x9c\x63\xf8\xdf\xc0\xc0"
    "\xd0\xf0\x1f\x00\x0a\x80\x02\xff\x94\x37\xd4\xae\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"s;

namespace {

std::string Digest(const EVP_MD* algorithm, const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &size, algorithm, nullptr);
  // Two lower-case hex digits for each byte, so SHA-1 gives 40 characters and MD5 gives 32.
  return fmt::format("{:02x}", fmt::join(std::span(digest, size), ""));
}

// UTF-8 sequences sort as UTF-16 units do, as long as the body needs no surrogate pairs.
std::string SortedCharacters(const std::string& text) {
  std::vector<std::string> characters;
  for (const char byte : text) {
    // Bytes of the form 10xxxxxx continue the character before them; any other byte starts a new
    // one. The text must therefore not begin with a continuation byte.
    if ((byte & 0xC0) != 0x80) characters.emplace_back();
    characters.back() += byte;
  }
  // Spaces do not count towards the signature: "c a1" becomes "1ac".
  std::erase(characters, " ");
  std::ranges::sort(characters);
  return fmt::format("{}", fmt::join(characters, ""));
}

// Takes a copy because looking up a missing parameter adds it as an empty string, which then fails
// the comparison.
bool IsSigned(HttpRequest request) {
  const std::string& timestamp = request.query["timestamp"];
  const std::string text = PromotionServer::kAppKey + timestamp + PromotionServer::kAppSecret + request.body;
  return request.method == "POST" && timestamp.size() == 13 &&
         request.query["appkey"] == PromotionServer::kAppKey &&
         request.query["sign"] == Digest(EVP_sha1(), SortedCharacters(text));
}

// Without members there must be no comma, or the JSON would not parse.
std::string AfterComma(const std::string& members) { return members.empty() ? "" : "," + members; }

HttpReply Success(const std::string& members) {
  return {R"({"code":"0000","msg":"ok")" + AfterComma(members) + "}"};
}

}  // namespace

// Requests may arrive as soon as server_ is built, so the mutex and the collections that Serve
// uses are declared before it.
PromotionServer::PromotionServer() : server_([this](const HttpRequest& request) { return Serve(request); }) {
  Answer("/game/promote/enable", R"("enable_promote_other":true,"game_id":"self","account_id":"maker")");
}

// Lets the held replies go before server_ is destroyed, since stopping waits for the threads that
// serve them. The lock ends with this body, so those threads can take the mutex again.
PromotionServer::~PromotionServer() {
  const std::scoped_lock lock(mutex_);
  held_.clear();
  released_.notify_all();
}

std::string PromotionServer::Settings() const {
  return fmt::format(R"(promotion: {{host: "{}", app_key: "{}", app_secret: "{}", ca_file: "{}"}})",
                     server_.Host(), kAppKey, kAppSecret, server_.CaFile());
}

void PromotionServer::On(const std::string& path, LoopbackServer::Handler handler) {
  const std::scoped_lock lock(mutex_);
  handlers_[path] = std::move(handler);
}

void PromotionServer::Answer(const std::string& path, const std::string& members) {
  AnswerWith(path, Success(members));
}

// A later answer for the same path replaces the earlier one.
void PromotionServer::AnswerWith(const std::string& path, HttpReply reply) {
  On(path, [reply](const HttpRequest&) { return reply; });
}

void PromotionServer::AnswerPages(std::vector<std::string> pages) {
  On("/game/promote/inactive/list", [pages](const HttpRequest& request) {
    for (std::size_t index = 0; index < pages.size(); ++index) {
      // Pages count from 1 in the request, so "page":"2" gets pages[1]. The closing quote keeps
      // page 1 from matching page 10, and a page past the last gets an empty list.
      const bool wanted = request.body.find(fmt::format(R"("page":"{}")", index + 1)) != std::string::npos;
      if (wanted) return Success(R"("games":)" + pages[index]);
    }
    return Success(R"("games":[])");
  });
}

std::string PromotionServer::Medium(const std::string& id, int type, const std::string& bytes,
                                    const std::string& name) {
  AnswerWith("/media/" + id, {bytes});
  return fmt::format(R"({{"resource_id":"{}","resource_type":{},"name":"{}","md5":"{}","url":"{}"}})", id,
                     type, name, Digest(EVP_md5(), bytes), Url("/media/" + id));
}

std::string PromotionServer::Game(const std::string& id, const std::vector<int>& types,
                                  const std::string& members) {
  std::vector<std::string> media;
  // Game "a" with type 0 gets the medium "a-0", served at "/media/a-0".
  for (const int type : types) media.push_back(Medium(fmt::format("{}-{}", id, type), type));
  return fmt::format(
      R"({{"game_id":"{0}","name":"Game {0}","url":"market://details?id=com.maker.{0}","resources":[{1}]{2}}})",
      id, fmt::join(media, ","), AfterComma(members));
}

std::string PromotionServer::Games(const std::vector<std::string>& ids) {
  std::vector<std::string> games;
  for (const std::string& id : ids) games.push_back(Game(id));
  return fmt::format("[{}]", fmt::join(games, ","));
}

void PromotionServer::Hold(const std::string& text) {
  const std::scoped_lock lock(mutex_);
  held_.insert(text);
}

void PromotionServer::Release(const std::string& text) {
  const std::scoped_lock lock(mutex_);
  held_.erase(text);
  released_.notify_all();
}

// Gives copies, so the caller can read them while more requests arrive. Held requests are among
// them.
std::vector<std::string> PromotionServer::Bodies(const std::string& pathStart) const {
  const std::scoped_lock lock(mutex_);
  std::vector<std::string> bodies;
  for (const HttpRequest& request : requests_) {
    if (request.path.starts_with(pathStart)) bodies.push_back(request.body);
  }
  return bodies;
}

// The caller must hold mutex_, as held_ is read here.
bool PromotionServer::IsHeld(const HttpRequest& request) const {
  const std::string whole = request.path + request.body;
  return std::ranges::any_of(held_,
                             [&](const std::string& text) { return whole.find(text) != std::string::npos; });
}

HttpReply PromotionServer::Serve(const HttpRequest& request) {
  const bool isMedium = request.path.starts_with("/media/");
  // Media are fetched without a signature; everything else needs one, and a bad one fails the test
  // from the server's thread.
  if (!isMedium && !IsSigned(request)) {
    ADD_FAILURE() << "badly signed request to " << request.path;
    return {"", 401};
  }
  std::unique_lock lock(mutex_);
  // Recorded before the wait, so a test can see that a request has arrived while its reply is
  // held.
  requests_.push_back(request);
  // Waiting gives up the mutex, so other requests and Release can go on. The check runs again
  // after each release, because another held text may still match.
  released_.wait(lock, [&] { return !IsHeld(request); });
  // Looked up after the wait, so an answer set while the request was held is the one that counts.
  const auto handler = handlers_.find(request.path);
  // The handler runs with mutex_ held and must not call a method that locks it.
  if (handler != handlers_.end()) return handler->second(request);
  return isMedium ? HttpReply{"", 404} : Success("");
}

}  // namespace test
