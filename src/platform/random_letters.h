// Letters and digits no other program can foresee, for the temporary names
// of files and folders being made.
#pragma once

#include <cstdint>
#include <string>

namespace nimbrel {

class RandomLetters {
 public:
  // Seeded once from the system's source of randomness.
  RandomLetters();
  // Six more letters or digits after `text`.
  void AppendTo(std::string& text);

 private:
  std::uint64_t Next();
  std::uint64_t state_;
};

}  // namespace nimbrel
