#pragma once

namespace test {

/// The sanitizers run the game some twenty times slower, so the long tests take a sample there.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

}  // namespace test
