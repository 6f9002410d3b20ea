#include "commands/given_words.h"

#include <algorithm>

#include "commands/shown_name.h"

namespace nimbrel {

std::optional<std::string_view> GivenWords::Value(std::string_view name) const {
  const auto found = std::find_if(options.rbegin(), options.rend(),
                                  [&](const GivenOption& option) { return option.name == name; });
  if (found == options.rend()) return std::nullopt;
  return found->value;
}

bool GivenWords::Has(std::string_view name) const {
  return Value(name).has_value();
}

GivenWords ReadGivenWords(std::span<const std::string_view> arguments,
                          std::span<const OptionWord> known) {
  GivenWords words;
  bool options_ended = false;
  for (std::size_t i = 0; i < arguments.size() && words.wrong.empty(); ++i) {
    const std::string_view word = arguments[i];
    if (options_ended || word == "-" || !word.starts_with('-')) {
      words.operands.push_back(word);
      continue;
    }
    if (word == "--") {
      options_ended = true;
      continue;
    }
    if (word == "--help" || word == "-h") {
      words.help = true;
      return words;
    }
    const std::size_t equals = word.find('=');
    const std::string_view name = word.substr(0, equals);
    const auto option = std::find_if(known.begin(), known.end(),
                                     [&](const OptionWord& o) { return o.name == name; });
    if (option == known.end()) {
      words.wrong = "unknown option '" + ShownName(word) + "'";
    } else if (!option->takes_value) {
      if (equals != std::string_view::npos) {
        words.wrong = "option '" + std::string(name) + "' takes no value";
      }
      words.options.push_back({name, {}});
    } else {
      const std::string_view value = equals != std::string_view::npos ? word.substr(equals + 1)
                                     : i + 1 < arguments.size()       ? arguments[++i]
                                                                      : std::string_view();
      if (value.empty()) words.wrong = "option '" + std::string(name) + "' needs a value";
      words.options.push_back({name, value});
    }
  }
  return words;
}

}  // namespace nimbrel
