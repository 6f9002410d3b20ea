// A command's words read into a plain value: the options given with their
// values, the flags and the operands, checked against the command's own
// options. Reading a value from them gives the value or the usage error
// that stops the command; nothing here touches a file or the host, and
// nothing keeps a failure to be checked later.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "commands/shown_name.h"
#include "console/unit_conversions.h"

namespace nimbrel {

// An option of a command: one that takes a value ("--year 1993" or
// "--year=1993"), or a flag that stands alone ("--print").
struct OptionName {
  std::string_view name;
  bool takes_value = true;
};

struct CommandWords {
  std::string_view usage;
  std::string_view help;
  std::span<const OptionName> options;
  // Whether words that are no option (operands, such as the temperature of
  // "calc c-to-f -40") are taken; "--" ends the options.
  bool takes_operands = false;
};

// A usage error: why, on standard error, then the usage line unless it is
// a reading a screen would refuse, given in the screen's words alone.
struct Misuse {
  std::string why;
  bool usage_line = true;
};

// The words asked for the command's help.
struct HelpAsked {};

// What a command's words ask for: its request, its help, or a usage error.
template <typename Request>
using Parsed = std::variant<Request, HelpAsked, Misuse>;

// A value read from the words, or the usage error that stopped it.
template <typename T>
class Checked {
 public:
  Checked(T value) : state_(std::move(value)) {}
  Checked(Misuse misuse) : state_(std::move(misuse)) {}
  bool ok() const { return std::holds_alternative<T>(state_); }
  const T& operator*() const { return std::get<T>(state_); }
  const T* operator->() const { return &std::get<T>(state_); }
  const Misuse& misuse() const { return std::get<Misuse>(state_); }

 private:
  std::variant<T, Misuse> state_;
};

// One word of a choice and what it stands for; the first row of a table
// is the choice when the option is not given.
template <typename Value>
struct WordChoice {
  std::string_view word;
  Value value;
};

class GivenWords {
 public:
  // The words after the command's name; the help when "-h" or "--help"
  // stands where an option may, whatever follows it.
  static std::variant<GivenWords, HelpAsked, Misuse> Read(
      std::span<const std::string_view> arguments, const CommandWords& words);

  std::optional<std::string_view> Value(std::string_view option) const;
  // Every value given to an option that may be given again, in order.
  std::vector<std::string_view> Values(std::string_view option) const;
  bool Flag(std::string_view option) const;
  // The words that are no option, in order.
  std::span<const std::string_view> operands() const { return operands_; }
  // The diary to read: --file, or weather.dat.
  std::string_view File() const;

  // The value of a required option.
  Checked<std::string_view> Required(std::string_view option) const;
  // The value of the required `option` as a number, as Number reads it.
  Checked<double> RequiredNumber(std::string_view option, bool whole) const;
  // The option's value read by `reader` (none when not given); a value it
  // refuses is a usage error.
  template <typename Reader>
  Checked<std::optional<int>> Read(std::string_view option, Reader reader) const {
    const auto value = Value(option);
    if (!value) return std::optional<int>();
    const std::optional<int> read = reader(*value);
    if (!read) return NotA(option, *value);
    return read;
  }
  // The option's value as one of the words of `table`.
  template <typename T>
  Checked<T> Choice(std::string_view option, std::span<const WordChoice<T>> table) const {
    const auto value = Value(option);
    if (!value) return table.front().value;
    for (const WordChoice<T>& choice : table) {
      if (choice.word == *value) return choice.value;
    }
    return NotAChoice(option, *value);
  }
  // --units: us, as the diary keeps them, or metric.
  Checked<Units> UnitsAsked() const;

 private:
  static Misuse NotA(std::string_view option, std::string_view value);
  static Misuse NotAChoice(std::string_view option, std::string_view value);

  std::vector<std::pair<std::string_view, std::string_view>> given_;  // every value, in order
  std::vector<std::string_view> flags_;
  std::vector<std::string_view> operands_;
};

// The help or the usage error that reading the words gave, as the parse of
// a command's request.
template <typename Request>
Parsed<Request> ToParsed(const std::variant<GivenWords, HelpAsked, Misuse>& read) {
  if (std::holds_alternative<HelpAsked>(read)) return HelpAsked{};
  return std::get<Misuse>(read);
}

// The request `body` makes of the words read against `words`, or the help
// or the usage error that reading them gave.
template <typename Request, typename Body>
Parsed<Request> ParseWords(std::span<const std::string_view> arguments, const CommandWords& words,
                           Body body) {
  const auto read = GivenWords::Read(arguments, words);
  if (const auto* given = std::get_if<GivenWords>(&read)) return body(*given);
  return ToParsed<Request>(read);
}

// `text`, the value given for `what`, as a whole number by the console's
// rules (halves to the even neighbour, 16 bits), or as a real.
Checked<double> NumberGiven(std::string_view what, std::string_view text, bool whole);

}  // namespace nimbrel
