/*
 * Sorts a command's words into option values, flags and operands, then answers the command's
 * questions about them and carries its exit status. The constructor does the sorting, so a run may
 * already have failed, or been asked for help, before its first question. Each complaint goes
 * through one of three methods that set the status, and once it is set later complaints are
 * dropped. Finish writes the result and gives that status back, unless the writing itself fails.
 */
#include "commands/readings_run.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "commands/text_output.h"
#include "console/line_conversion.h"

namespace nimbrel {

namespace {

// A word that starts with a minus but is a number, such as -40, is a value.
bool IsNumber(std::string_view word) {
  // Only the second character is looked at: -40 and -.5 pass, and so does -4x, which is left for
  // the number reading to refuse.
  return word.size() > 1 && word[0] == '-' &&
         (std::isdigit(static_cast<unsigned char>(word[1])) != 0 || word[1] == '.');
}

// A lone "-" counts as an operand, not an option.
bool IsOption(std::string_view word) {
  return word.starts_with('-') && word != "-" && !IsNumber(word);
}

// The words from the command line, without blanks around them.
std::string_view Trimmed(std::string_view text) {
  // Only spaces are cut, not tabs; a text of nothing but spaces comes back empty.
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// The run keeps a reference to the words and views into the arguments, so both must outlive it.
ReadingsRun::ReadingsRun(std::span<const std::string_view> arguments, const ReadingsWords& words,
                         CommandHost& host)
    : words_(words), host_(host) {
  ReadWords(arguments);
}

// Stops at the first word it cannot take, with the words before it already stored.
void ReadingsRun::ReadWords(std::span<const std::string_view> arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view word = arguments[i];
    if (word == "--") {
      operands_.insert(operands_.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                       arguments.end());
      return;
    }
    if (word == "--help" || word == "-h") {
      // Help ends the reading, so a mistake after it is not reported, while one before it is.
      help_ = true;
      return;
    }
    if (!IsOption(word)) {
      operands_.push_back(word);
      continue;
    }
    const std::size_t equals = word.find('=');
    const std::string_view name = word.substr(0, equals);
    const auto option = std::find_if(words_.options.begin(), words_.options.end(),
                                     [&](const OptionName& o) { return o.name == name; });
    if (option == words_.options.end()) return Misuse("unknown option '" + std::string(word) + "'");
    if (!option->takes_value) {
      if (equals != std::string_view::npos) {
        return Misuse("option '" + std::string(name) + "' takes no value");
      }
      flags_.push_back(name);
    } else if (equals != std::string_view::npos) {
      // An option given twice keeps its last value. "--name=" stores an empty value, which Number
      // later refuses.
      values_[name] = word.substr(equals + 1);
    } else if (i + 1 == arguments.size()) {
      return Misuse("option '" + std::string(name) + "' needs a value");
    } else {
      // The next word is taken whatever it looks like, so -40, "--" or another option's name
      // becomes the value here.
      values_[name] = arguments[++i];
    }
  }
}

int ReadingsRun::Help() {
  return Finish(std::string(words_.usage) + std::string(words_.help));
}

std::optional<std::string_view> ReadingsRun::Value(std::string_view option) const {
  const auto found = values_.find(option);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

bool ReadingsRun::Flag(std::string_view option) const {
  return std::find(flags_.begin(), flags_.end(), option) != flags_.end();
}

std::optional<double> ReadingsRun::Number(std::string_view what, std::string_view text,
                                          bool whole) {
  if (Trimmed(text).empty()) {
    Misuse(std::string(what) + " needs a number");
    return std::nullopt;
  }
  if (whole) {
    if (const auto number = ConvertWhole(text)) return *number;
    Misuse("'" + std::string(text) + "' is no whole number from -32768 to 32767 for " +
           std::string(what));
    return std::nullopt;
  }
  if (const auto number = ConvertReal(text)) return *number;
  Misuse("'" + std::string(text) + "' is no number for " + std::string(what));
  return std::nullopt;
}

// Index 0 stands for an option not given, for the first choice and for a bad word alike; only
// failed() tells the last apart.
std::size_t ReadingsRun::Choice(std::string_view option,
                                std::span<const std::string_view> choices) {
  const auto value = Value(option);
  if (!value) return 0;
  const auto found = std::find(choices.begin(), choices.end(), *value);
  if (found != choices.end()) return static_cast<std::size_t>(found - choices.begin());
  Misuse("'" + std::string(*value) + "' is no choice of " + std::string(option));
  return 0;
}

std::optional<double> ReadingsRun::RequiredNumber(std::string_view option, bool whole) {
  const auto text = Required(option);
  if (!text) return std::nullopt;
  return Number(option, *text, whole);
}

std::optional<std::string_view> ReadingsRun::Required(std::string_view option) {
  const auto value = Value(option);
  if (!value) Misuse("missing " + std::string(option));
  return value;
}

void ReadingsRun::Misuse(std::string_view why) {
  // The first complaint stands: a later one would often only follow from it, and the status must
  // match what was printed.
  if (failed()) return;
  host_.Complain("nimbrel: " + std::string(why) + "\n" + std::string(words_.usage));
  status_ = kUsageStatus;
}

void ReadingsRun::Refuse(std::string_view words) {
  if (failed()) return;
  host_.Complain("nimbrel: " + std::string(Trimmed(words)) + "\n");
  status_ = kUsageStatus;
}

void ReadingsRun::Fail(std::string_view why) {
  if (failed()) return;
  host_.Complain("nimbrel: " + std::string(why) + "\n");
  status_ = kFileStatus;
}

int ReadingsRun::Finish(std::string_view text) {
  // The text is written even after a failure, and a clean write then returns that earlier status.
  TextOutput out(host_.StandardOutput());
  out << text;
  if (out.Flush()) return status_;
  if (out.failure() == EPIPE) return kPipeClosedStatus;  // the reader went away: a quiet end
  host_.Complain("nimbrel: write error: " + std::string(std::strerror(out.failure())) + "\n");
  return kFileStatus;
}

}  // namespace nimbrel
