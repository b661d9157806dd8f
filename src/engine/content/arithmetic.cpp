/*
 * Works out a formula from the content in a single pass, without building a tree. Result calls
 * Sum, Sum calls Product and Product calls Factor, so the deeper method binds tighter; brackets
 * lead from Factor back to Sum. They all consume the same remaining text from the front, which
 * makes the order of the calls the order of reading. Any mistake leaves through Fail.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "engine/content/parameters.h"
#include "engine/core/text.h"

namespace engine {
namespace {

constexpr size_t kLongestExpression = 400;  // which also bounds the recursion

/// A recursive-descent parser that calculates as it goes.
class Calculator {
 public:
  Calculator(std::string_view expression, const Scope& scope, const Data& where)
      : rest_(expression), scope_(scope), where_(where) {}

  Data Result() {
    if (rest_.size() > kLongestExpression) Fail("it is too long");
    const double left = Sum();
    // The longer signs are tried first: "<" would also match the start of "<=" and leave "="
    // behind. Only one comparison is read, so in "1 < 2 < 3" the second one is left over.
    const Data result = Take("<=")   ? Data(left <= Sum())
                        : Take(">=") ? Data(left >= Sum())
                        : Take("<")  ? Data(left < Sum())
                        : Take(">")  ? Data(left > Sum())
                                     : Data(left);
    if (!Trim(rest_).empty()) Fail(fmt::format("\"{}\" is left over", rest_));
    // 1/0 arrives here as infinity and sqrt(-1) as NaN, since the steps before do not check.
    if (!std::isfinite(left)) Fail("the result is no number");
    return result;
  }

 private:
  [[noreturn]] void Fail(const std::string& problem) const {
    // Quotes the whole text, as part of the expression is already consumed by now.
    where_.Fail(fmt::format("cannot work out \"{}\": {}", where_.AsText(), problem));
  }

  bool Take(std::string_view token) {
    rest_ = Trim(rest_);
    const bool found = rest_.starts_with(token);
    if (found) rest_.remove_prefix(token.size());
    return found;
  }

  void Expect(std::string_view token) {
    if (!Take(token)) Fail(fmt::format("expected \"{}\" (a name inside a text is written ${{name}})", token));
  }

  std::string_view Word() {
    const auto end =
        std::ranges::find_if(rest_, [](unsigned char c) { return !std::isalnum(c) && c != '_' && c != '.'; });
    const std::string_view word(rest_.begin(), end);
    rest_.remove_prefix(word.size());
    return word;
  }

  double Sum() {
    // Looping instead of recursing groups from the left: 10 - 4 - 3 is 3, not 9.
    for (double sum = Product();;) {
      if (Take("+")) {
        sum += Product();
      } else if (Take("-")) {
        sum -= Product();
      } else {
        return sum;
      }
    }
  }

  double Product() {
    for (double product = Factor();;) {
      if (Take("*")) {
        product *= Factor();
      } else if (Take("/")) {
        product /= Factor();
      } else if (Take("%")) {
        // Takes fractions, and the sign of the left side: 5.5 % 2 is 1.5, and -7 % 3 is -1.
        product = std::fmod(product, Factor());
      } else {
        return product;
      }
    }
  }

  double Factor() {
    if (Take("-")) return 0 - Factor();
    if (Take("$")) {
      const Data& value = scope_.Value(Word(), where_);
      // A value that is no number counts by its truth, as 1 or 0.
      return value.IsNumber() ? value.AsDouble() : IsTruthy(value);
    }
    // May be a number, a function's name, or empty before a plain bracket. A bare name without "$"
    // fails at the bracket expected next, hence the hint in that message.
    const std::string_view word = Word();
    if (const std::optional<double> number = ParseDouble(word)) return *number;
    Expect("(");
    const double first = Sum();
    // Runs before the closing bracket is taken, so that min and max can still read their second
    // argument.
    const double result = word.empty() ? first : Apply(word, first);
    Expect(")");
    return result;
  }

  double Apply(std::string_view function, double first) {
    // Angles are in degrees: sin(90) is 1.
    const double radians = first * std::numbers::pi / 180;
    if (function == "sin") return std::sin(radians);
    if (function == "cos") return std::cos(radians);
    if (function == "tan") return std::tan(radians);
    if (function == "abs") return std::abs(first);
    if (function == "sqrt") return std::sqrt(first);
    if (function == "floor") return std::floor(first);
    if (function != "min" && function != "max") Fail(fmt::format("there is no function \"{}\"", function));
    Expect(";");
    return function == "min" ? std::min(first, Sum()) : std::max(first, Sum());
  }

  std::string_view rest_;
  const Scope& scope_;
  const Data& where_;
};

}  // namespace

Data Calculate(std::string_view expression, const Scope& scope, const Data& where) {
  return Calculator(expression, scope, where).Result();
}

}  // namespace engine
