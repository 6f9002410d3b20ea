// The figures a benchmark run measured, each beside its target, printed as
// one table with a verdict per line.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace nimbrel::bench {

struct Target {
  enum class Kind { kAtMost, kUnder };
  Kind kind;
  double limit;
  bool MetBy(double value) const { return kind == Kind::kAtMost ? value <= limit : value < limit; }
};

inline Target AtMost(double limit) {
  return {Target::Kind::kAtMost, limit};
}
inline Target Under(double limit) {
  return {Target::Kind::kUnder, limit};
}

struct Figure {
  std::string what;
  double value;
  std::string unit;
  std::optional<Target> target;  // none: shown for information
  std::string note = {};         // how it was measured, or what else was seen
  int decimals = 0;              // shown for the value and its limit
};

// Prints every line as it is added, so a long run shows its progress.
class FigureTable {
 public:
  explicit FigureTable(std::ostream& out) : out_(out) {}

  void Section(std::string_view title);
  void Add(const Figure& figure);
  int missed() const { return missed_; }
  // Says whether every target was met; the program's exit status for it.
  int Verdict() const;

 private:
  std::ostream& out_;
  int missed_ = 0;
};

}  // namespace nimbrel::bench
