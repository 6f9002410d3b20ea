// One run of a command that takes readings (the forecast, a calculator):
// the words after its name, read as GNU commands read them:
// "--name VALUE" or "--name=VALUE", flags such as "--print", "-h" or "--help"
// for the help, "--" to end the options, and the words that are no option
// (a number such as -40 among them). Messages go to standard error as
// "nimbrel: ...", and the command's status follows from them.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_host.h"
#include "common/exit_status.h"

namespace nimbrel {

struct OptionName {
  std::string_view name;
  bool takes_value;
};

// How a command presents itself: its usage line, its help and its options.
struct ReadingsWords {
  std::string_view usage;
  std::string_view help;
  std::span<const OptionName> options;
};

class ReadingsRun {
 public:
  ReadingsRun(std::span<const std::string_view> arguments, const ReadingsWords& words,
              CommandHost& host);

  bool help() const { return help_; }
  bool failed() const { return status_ != kDoneStatus; }
  int status() const { return status_; }
  // Writes the usage and the help to standard output.
  int Help();

  std::optional<std::string_view> Value(std::string_view option) const;
  bool Flag(std::string_view option) const;
  // The words that are no option, in order.
  std::span<const std::string_view> operands() const { return operands_; }

  // `text`, the value given for `what`, as a whole number by the console's
  // rules (halves to the even neighbour, 16 bits), or as a real; a usage
  // error when it does not read.
  std::optional<double> Number(std::string_view what, std::string_view text, bool whole);
  // The value of the required `option` as a number, as Number reads it.
  std::optional<double> RequiredNumber(std::string_view option, bool whole);
  // The option's value as one of `choices`: its index, 0 when not given.
  std::size_t Choice(std::string_view option, std::span<const std::string_view> choices);
  // The value of a required option, or a usage error when it is missing.
  std::optional<std::string_view> Required(std::string_view option);

  // A command line the command does not take: why, then the usage line (2).
  void Misuse(std::string_view why);
  // A reading the screen would refuse, in the screen's words (2).
  void Refuse(std::string_view words);
  // The printer, a file or the result failed (1).
  void Fail(std::string_view why);

  // Writes `text` to standard output; the status once it is written.
  int Finish(std::string_view text);

 private:
  void ReadWords(std::span<const std::string_view> arguments);

  const ReadingsWords& words_;
  CommandHost& host_;
  std::map<std::string_view, std::string_view, std::less<>> values_;
  std::vector<std::string_view> flags_;
  std::vector<std::string_view> operands_;
  bool help_ = false;
  int status_ = kDoneStatus;
};

}  // namespace nimbrel
