/*
 * Hashes bytes with a single OpenSSL call and spells the digest as two hexadecimal digits a byte.
 */
#include "engine/net/digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <span>
#include <stdexcept>

namespace engine {
namespace {

std::string DigestHex(const EVP_MD* algorithm, std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, algorithm, nullptr) != 1) {
    throw std::runtime_error(fmt::format("{} is not available", EVP_MD_get0_name(algorithm)));
  }
  // Only the first `size` bytes are filled: 20 for SHA-1, giving 40 digits, and 16 for MD5, giving
  // 32.
  return fmt::format("{:02x}", fmt::join(std::span(digest).first(size), ""));
}

}  // namespace

std::string Sha1Hex(std::string_view bytes) { return DigestHex(EVP_sha1(), bytes); }

std::string Md5Hex(std::string_view bytes) { return DigestHex(EVP_md5(), bytes); }

}  // namespace engine
