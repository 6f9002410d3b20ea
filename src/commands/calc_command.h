// `nimbrel calc NAME`: one of the calculators with its readings given on the
// command line; its result line, or JSON, on standard output.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "calculators/calculator_table.h"
#include "commands/command_host.h"
#include "commands/given_words.h"

namespace nimbrel {

namespace calc_command {

enum class AnswerFormat { kText, kJson };

// What the words after a calculator's name ask of it.
struct Request {
  const Calculator* calculator = nullptr;
  // The way it is asked: its own, or one of its forms.
  std::span<const CalculatorInput> inputs;
  CalculatorAnswerOf answer = nullptr;
  std::vector<double> readings;  // in the calculator's order, as its screen holds them
  std::vector<double> given;     // the same as given, in the units asked for
  Units units = Units::kUs;
  AnswerFormat format = AnswerFormat::kText;
};

// The request of `arguments` (the words after its name) for `calculator`,
// its help, or a usage error; no file is touched.
Parsed<Request> Parse(const Calculator& calculator, std::span<const std::string_view> arguments);
// The answer written out, or the screen's refusal said; the exit status.
int Run(const Request& request, CommandHost& host);

}  // namespace calc_command

// `arguments` follow the command's name: the calculator's name, then its own.
int RunCalc(std::span<const std::string_view> arguments, CommandHost& host);

}  // namespace nimbrel
