// The words after a command's name, read GNU-style: options that take a
// value ("--high 52" or "--high=52", never empty), options that stand alone
// ("--replace"), operands, "--" ending the options and "-h" or "--help"
// asking for the help wherever an option may stand. A word in a message is
// shown as ShownName shows it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nimbrel {

struct OptionWord {
  std::string_view name;
  bool takes_value;
};

struct GivenOption {
  std::string_view name;
  std::string_view value;  // empty for an option that takes none
};

struct GivenWords {
  std::vector<GivenOption> options;  // in the order given
  std::vector<std::string_view> operands;
  bool help = false;
  std::string wrong;  // why the words do not fit the command, or empty

  // The last value given to `name`.
  std::optional<std::string_view> Value(std::string_view name) const;
  bool Has(std::string_view name) const;
};

GivenWords ReadGivenWords(std::span<const std::string_view> arguments,
                          std::span<const OptionWord> known);

}  // namespace nimbrel
