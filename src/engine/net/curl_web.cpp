/*
 * Runs web requests through libcurl's multi interface on one background thread. Start puts a
 * request into a shared Exchange, queues it and hands back a Transfer to poll; the network thread
 * makes a Job of each queued exchange, drives it and raises `finished` when the reply is complete.
 * Both sides own the Exchange jointly, so either may let go first.
 */
#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

#include "engine/net/web.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kFirstErrorStatus = 400;
constexpr int kBusyWaitMs = 100;  // bounds how long an abandoned request lingers
// Can be long, because curl_multi_wakeup cuts the wait short when a request arrives or the thread
// is told to stop.
constexpr int kIdleWaitMs = 60'000;

/// What the game's thread and the network thread share of one request.
struct Exchange {
  WebRequest request;
  WebReply reply;  // the network thread's until `finished`, then the game's
  std::atomic<bool> finished = false;
  std::atomic<bool> abandoned = false;
};

class CurlTransfer final : public Transfer {
 public:
  explicit CurlTransfer(std::shared_ptr<Exchange> exchange) : exchange_(std::move(exchange)) {}
  // Only raises a flag. The network thread sees it on its next round and drops the job there,
  // since the libcurl handles are used on that thread.
  ~CurlTransfer() override { exchange_->abandoned = true; }

  bool Finished() const override { return exchange_->finished; }
  WebReply TakeReply() override { return std::move(exchange_->reply); }

 private:
  std::shared_ptr<Exchange> exchange_;
};

/// An exchange while libcurl works on it. Lives on the network thread.
class Job {
 public:
  Job(CURLM* multi, std::shared_ptr<Exchange> exchange) : multi_(multi), exchange_(std::move(exchange)) {
    Configure(exchange_->request);
    curl_multi_add_handle(multi_, easy_);
  }
  // libcurl holds this object's address as its private pointer, so a Job must stay where it was
  // made.
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;
  ~Job() {
    // The handle has to leave the multi handle before it is cleaned up, and the header list must
    // outlive the transfer because libcurl does not copy it.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  bool Over() const { return exchange_->finished || exchange_->abandoned; }

  void Finish(CURLcode result) {
    exchange_->reply.error = ErrorText(result);
    // Comes last: setting the flag passes the whole reply to the game's thread, so nothing may
    // touch it here afterwards.
    exchange_->finished = true;
  }

 private:
  void Configure(const WebRequest& request) {
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps libcurl from using signals for its timeouts, which do not suit a program with several
    // threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);  // quitting never waits for a name look-up
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Job::Receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, exchange_.get());
    if (!request.caFile.empty()) {
      curl_easy_setopt(easy_, CURLOPT_CAINFO, request.caFile.c_str());
      // Otherwise libcurl's default certificate directory could still be consulted beside the
      // given file.
      curl_easy_setopt(easy_, CURLOPT_CAPATH, nullptr);
    }
    if (request.json) {
      headers_ = curl_slist_append(headers_, "Content-Type: application/json");
      curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.json->size()));
      // libcurl keeps only this pointer, so the text must stay in place during the transfer; the
      // exchange owns it for that long.
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request.json->data());
    }
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
    Exchange& exchange = *static_cast<Exchange*>(target);
    // With a limit of 10 and 8 bytes held, a chunk of 3 is refused whole. The transfer then ends
    // with CURLE_WRITE_ERROR, which ErrorText words as a reply that is too long.
    if (exchange.reply.body.size() + count > exchange.request.maxBytes) return CURL_WRITEFUNC_ERROR;
    exchange.reply.body.append(bytes, count);
    return count;
  }

  // Never holds the address, whose query may be signed.
  std::string ErrorText(CURLcode result) const {
    if (result == CURLE_WRITE_ERROR) return "The reply is too long";
    if (result != CURLE_OK) return curl_easy_strerror(result);
    // A 404 is a completed transfer to libcurl, so the status has to be looked at separately.
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    return status >= kFirstErrorStatus ? fmt::format("HTTP status {}", status) : "";
  }

  CURLM* multi_;
  std::shared_ptr<Exchange> exchange_;
  CURL* easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
};

/// Drives libcurl on a thread of its own: loading certificates and shaking hands take several frames' time.
class NetworkThread {
 public:
  void Add(std::shared_ptr<Exchange> exchange) {
    const std::scoped_lock lock(mutex_);
    arrivals_.push_back(std::move(exchange));
    curl_multi_wakeup(multi_.get());
  }

 private:
  void Serve(const std::stop_token& stop) {
    // Without this, stopping an idle thread could take as long as kIdleWaitMs.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
    std::vector<std::unique_ptr<Job>> jobs;
    while (!stop.stop_requested()) {
      for (auto& exchange : TakeArrivals()) jobs.push_back(std::make_unique<Job>(multi_.get(), exchange));
      Advance();
      // Jobs are destroyed only after Advance has read all messages, because removing a handle
      // invalidates the message that names it.
      std::erase_if(jobs, [](const auto& job) { return job->Over(); });
      curl_multi_poll(multi_.get(), nullptr, 0, jobs.empty() ? kIdleWaitMs : kBusyWaitMs, nullptr);
    }
  }

  std::vector<std::shared_ptr<Exchange>> TakeArrivals() {
    const std::scoped_lock lock(mutex_);
    // Empties the queue in one swap, so that jobs are set up without holding up Add.
    return std::exchange(arrivals_, {});
  }

  void Advance() {
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
      Job* job = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &job);
      job->Finish(message->data.result);
    }
  }

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), &curl_multi_cleanup};
  std::mutex mutex_;
  std::vector<std::shared_ptr<Exchange>> arrivals_;
  // It also starts last, when the members that Serve uses exist.
  std::jthread thread_{[this](const std::stop_token& stop) { Serve(stop); }};  // last, so it ends first
};

class CurlWeb final : public Web {
 public:
  std::unique_ptr<Transfer> Start(WebRequest request) override {
    auto exchange = std::make_shared<Exchange>();
    exchange->request = std::move(request);
    thread_.Add(exchange);
    return std::make_unique<CurlTransfer>(std::move(exchange));
  }

 private:
  NetworkThread thread_;
};

}  // namespace

std::unique_ptr<Web> Web::CreateDefault() {
  // A static runs once, before the first network thread makes its multi handle.
  [[maybe_unused]] static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
  return std::make_unique<CurlWeb>();
}

}  // namespace engine
