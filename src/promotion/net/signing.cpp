#include "promotion/net/signing.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

#include "engine/net/digest.h"
#include "promotion/net/promot_debug.h"

namespace PromotSystem {
namespace {

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kReplacement = 0xFFFD;

bool IsIn(char32_t surrogates, char32_t unit) { return (unit & ~0x3FFu) == surrogates; }

// The text is the JSON writer's, so it is well-formed UTF-8.
std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int length = std::countl_one(lead);
    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length && at < text.size(); ++i) point = point << 6 | (text[at++] & 0x3F);
    if (point >= kFirstPaired) {
      units += static_cast<char16_t>(kHighSurrogate + ((point - kFirstPaired) >> 10));
      point = kLowSurrogate + (point & 0x3FF);
    }
    units += static_cast<char16_t>(point);
  }
  return units;
}

void AppendUtf8(char32_t point, std::string& text) {
  constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  const int tail = (point >= 0x80) + (point >= 0x800) + (point >= kFirstPaired);
  text += static_cast<char>(kLeads[tail] | point >> 6 * tail);
  for (int i = tail - 1; i >= 0; --i) text += static_cast<char>(0x80 | (point >> 6 * i & 0x3F));
}

// Sorting tears surrogate pairs apart; a half left on its own becomes the replacement character.
std::string ToUtf8(const std::u16string& units) {
  std::string text;
  for (std::size_t at = 0; at < units.size(); ++at) {
    char32_t point = units[at];
    if (IsIn(kHighSurrogate, point) && IsIn(kLowSurrogate, units[at + 1])) {
      point = kFirstPaired + ((point - kHighSurrogate) << 10) + (units[++at] - kLowSurrogate);
    } else if (IsIn(kHighSurrogate, point) || IsIn(kLowSurrogate, point)) {
      point = kReplacement;
    }
    AppendUtf8(point, text);
  }
  return text;
}

}  // namespace

std::string GetSHA1(std::string_view text) {
  std::u16string units = ToUtf16(text);
  std::erase(units, u' ');
  std::ranges::sort(units);
  std::string digest;
  PromotDebug::Guard("SHA1 Error:", [&] { digest = engine::Sha1Hex(ToUtf8(units)); });
  return digest;
}

std::string GetSign(std::string_view body, std::string_view timestamp, std::string_view appSecret,
                    std::string_view appKey) {
  return GetSHA1(fmt::format("{}{}{}{}", body, timestamp, appSecret, appKey));
}

}  // namespace PromotSystem
