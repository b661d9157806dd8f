/*
 * Serves HTTPS from a background thread and passes each GET or POST to the handler as plain
 * structs. The constructor makes the key and certificate, binds a port and returns once the server
 * is running, so Host() and CaFile() are valid from then on. The destructor stops the server
 * before its state goes.
 */
#include "support/loopback_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace test {
namespace {

constexpr int kThreads = 24;  // each open connection holds one
constexpr long kDaySeconds = 24 * 60 * 60;

/// A self-signed certificate for 127.0.0.1, and a temporary file that holds its public half.
class Certificate {
 public:
  // Signing comes after the dates, key and names are set, because the signature covers them all.
  Certificate() {
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509), -kDaySeconds);
    X509_gmtime_adj(X509_getm_notAfter(x509), kDaySeconds);
    X509_set_pubkey(x509, key);
    NameLoopback();
    X509_sign(x509, key, EVP_sha256());
    // mkstemp writes the real name over the X's in path, which CaFile() and the destructor then
    // use.
    std::FILE* file = fdopen(mkstemp(path.data()), "w");
    PEM_write_X509(file, x509);
    std::fclose(file);
  }
  ~Certificate() {
    std::remove(path.c_str());
    X509_free(x509);
    EVP_PKEY_free(key);
  }

  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* x509 = X509_new();
  std::string path = std::filesystem::temp_directory_path() / "haulpark-ca-XXXXXX";

 private:
  void NameLoopback() {
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("loopback"),
                               -1, -1, 0);
    X509_set_issuer_name(x509, name);
    // A client that connects by address checks this entry; the common name "loopback" would not
    // match 127.0.0.1.
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(x509, address, -1);
    X509_EXTENSION_free(address);
  }
};

}  // namespace

// The certificate is declared before the server, which is built from its key, and so also outlives
// it.
struct LoopbackServer::State {
  Certificate certificate;
  httplib::SSLServer server{certificate.x509, certificate.key};
  int port = 0;
  std::thread thread;
};

LoopbackServer::LoopbackServer(Handler handler) : state_(std::make_unique<State>()) {
  std::signal(SIGPIPE, SIG_IGN);  // clients hang up in mid-reply on purpose
  const auto serve = [handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
    // When a query parameter is repeated, the map keeps the first one.
    const HttpReply reply = handler({in.method, in.path, {in.params.begin(), in.params.end()}, in.body});
    out.status = reply.status;
    out.set_content(reply.body, "application/octet-stream");
    if (!reply.location.empty()) out.set_header("Location", reply.location);
  };
  httplib::SSLServer& server = state_->server;
  server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  server.set_tcp_nodelay(true);
  server.set_keep_alive_max_count(1);  // so that stopping never waits for an idle connection
  server.Get(".*", serve).Post(".*", serve);
  // Binding happens here and not on the thread, so the port is known before anyone can ask for it.
  state_->port = server.bind_to_any_port("127.0.0.1");
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Stopping makes the listening call return; without it the join would wait for ever.
  state_->server.stop();
  state_->thread.join();
}

std::string LoopbackServer::Host() const { return "127.0.0.1:" + std::to_string(state_->port); }

std::string LoopbackServer::CaFile() const { return state_->certificate.path; }

}  // namespace test
