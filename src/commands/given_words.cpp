/*
 * Sorts the words after a command's name into options with values, flags and operands, guided by
 * that command's CommandWords, and answers questions about them. Read comes first and stops at a
 * request for help or the first word that does not fit. The lookups then work on what it gathered,
 * and the number and choice checks build on them. Errors are returned as Misuse values for the
 * caller to pass on, not written here.
 */
#include "commands/given_words.h"

#include <algorithm>
#include <array>

#include "console/line_conversion.h"
#include "diary_file/diary_record.h"

namespace nimbrel {
namespace {

// A word that starts with a minus but is a number, such as -40, is a value.
bool IsNumber(std::string_view word) {
  // Looks at the second character alone: -40 and -.5 count as numbers, and so does -4x. This
  // matters only where an option could stand, since the word after an option is taken as its value
  // unchecked.
  return word.size() > 1 && word[0] == '-' && (IsDigit(word[1]) || word[1] == '.');
}

bool IsOption(std::string_view word) {
  return word.starts_with('-') && word != "-" && !IsNumber(word);
}

constexpr auto kUnits =
    std::to_array<WordChoice<Units>>({{"us", Units::kUs}, {"metric", Units::kMetric}});

}  // namespace

// The options given, each with its value ("--year 1993" or "--year=1993"),
// the flags, and the operands of a command that takes them. "--" ends the
// options. The first word that does not fit the command is a usage error.
std::variant<GivenWords, HelpAsked, Misuse> GivenWords::Read(
    std::span<const std::string_view> arguments, const CommandWords& words) {
  GivenWords given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view word = arguments[i];
    // Help wins only once it is reached: an earlier misfit is reported instead, and in "--file
    // --help" the word is the file's name.
    if (word == "--help" || word == "-h") return HelpAsked{};
    const bool options_ended = word == "--";
    if (options_ended || !IsOption(word)) {
      // An ordinary word is a range of one; "--" stands for all the words after it. In "a -- b c"
      // the "--" at 1 gives the range 2 to 4, which is b and c. A final "--" gives an empty range,
      // which no command refuses.
      const std::size_t first = options_ended ? i + 1 : i;
      const std::size_t last = options_ended ? arguments.size() : i + 1;
      if (!words.takes_operands && first < arguments.size()) {
        return Misuse{"unexpected argument '" + ShownName(arguments[first]) + "'"};
      }
      given.operands_.insert(given.operands_.end(),
                             arguments.begin() + static_cast<std::ptrdiff_t>(first),
                             arguments.begin() + static_cast<std::ptrdiff_t>(last));
      if (options_ended) break;
      continue;
    }
    // Splits at the first equals sign, so --city=A=B has the value A=B. Without one, `equals` is
    // npos and the name is the whole word.
    const std::size_t equals = word.find('=');
    const std::string_view name = word.substr(0, equals);
    const auto option = std::find_if(words.options.begin(), words.options.end(),
                                     [&](const OptionName& o) { return o.name == name; });
    if (option == words.options.end()) return Misuse{"unknown option '" + ShownName(word) + "'"};
    if (!option->takes_value) {
      if (equals != std::string_view::npos) {
        return Misuse{"option '" + std::string(name) + "' takes no value"};
      }
      given.flags_.push_back(name);
      continue;
    }
    std::optional<std::string_view> value;
    if (equals != std::string_view::npos) {
      value = word.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      // Taken even if it starts with a minus, which lets "--temp -40" work; the step of `i` keeps
      // it from being read again as a word of its own.
      value = arguments[++i];
    }
    // Refuses "--city=" as well as a missing word, so a stored value is never empty, though it may
    // be blank.
    if (!value || value->empty()) return Misuse{"option '" + std::string(name) + "' needs a value"};
    given.given_.emplace_back(name, *value);
  }
  return given;
}

// The last value given counts.
std::optional<std::string_view> GivenWords::Value(std::string_view option) const {
  const auto found = std::find_if(given_.rbegin(), given_.rend(),
                                  [&](const auto& entry) { return entry.first == option; });
  if (found == given_.rend()) return std::nullopt;
  return found->second;
}

// Every value in the order given, for an option that may be repeated, where Value keeps just the
// last.
std::vector<std::string_view> GivenWords::Values(std::string_view option) const {
  std::vector<std::string_view> values;
  for (const auto& [name, value] : given_) {
    if (name == option) values.push_back(value);
  }
  return values;
}

bool GivenWords::Flag(std::string_view option) const {
  return std::find(flags_.begin(), flags_.end(), option) != flags_.end();
}

std::string_view GivenWords::File() const {
  return Value("--file").value_or(kDiaryFileName);
}

Checked<std::string_view> GivenWords::Required(std::string_view option) const {
  const auto value = Value(option);
  if (!value) return Misuse{"missing " + std::string(option)};
  return *value;
}

Checked<double> GivenWords::RequiredNumber(std::string_view option, bool whole) const {
  const auto text = Required(option);
  if (!text.ok()) return text.misuse();
  return NumberGiven(option, *text, whole);
}

Checked<Units> GivenWords::UnitsAsked() const {
  return Choice<Units>("--units", kUnits);
}

Misuse GivenWords::NotA(std::string_view option, std::string_view value) {
  // Drops the two leading dashes, so --year reads "not a year". `option` must have at least two
  // characters, or substr throws.
  return Misuse{"not a " + std::string(option.substr(2)) + ": '" + ShownName(value) + "'"};
}

Misuse GivenWords::NotAChoice(std::string_view option, std::string_view value) {
  return Misuse{"not a choice of " + std::string(option) + ": '" + ShownName(value) + "'"};
}

Checked<double> NumberGiven(std::string_view what, std::string_view text, bool whole) {
  // Tested first so that a blank value gets its own message instead of an empty-looking quotation.
  if (Trim(text).empty()) return Misuse{std::string(what) + " needs a number"};
  // Both branches widen to double, so callers get one type whether or not a whole number was asked
  // for.
  if (whole) {
    if (const auto number = ConvertWhole(text)) return static_cast<double>(*number);
    return Misuse{"not a whole number from -32768 to 32767 for " + std::string(what) + ": '" +
                  ShownName(text) + "'"};
  }
  if (const auto number = ConvertReal(text)) return static_cast<double>(*number);
  return Misuse{"not a number for " + std::string(what) + ": '" + ShownName(text) + "'"};
}

}  // namespace nimbrel
