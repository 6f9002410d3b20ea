// The built program in a pseudo-terminal of its own, driven by keys, with
// every byte it writes kept and the kernel's counters for it at hand: CPU
// time, write calls, bytes read and peak memory.
//
//   PtyProgram program(binary, folder);
//   program.Start();
//   program.ReadUntil("continue...");  // one word: unchanged blanks are skipped
//   program.Send(" ");
//   const std::string menu = program.ReadAnswer();
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace nimbrel::bench {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

// What the kernel has counted for the running program so far.
struct ProcessCounters {
  std::chrono::nanoseconds cpu{0};  // time on a processor
  std::uint64_t runs = 0;           // times it was put on a processor
  std::uint64_t write_calls = 0;
  std::uint64_t bytes_read = 0;  // from files and the terminal
  std::uint64_t peak_kib = 0;    // the most memory it has had resident
};

class PtyProgram {
 public:
  // The program runs in `folder`; `binary` is the program to start.
  PtyProgram(std::filesystem::path binary, std::filesystem::path folder);
  // Kills the program if it still runs.
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  // Starts it in an 80x25 terminal of type xterm-256color in a UTF-8 locale.
  void Start();
  // When Start began: just before the program's process was made.
  Clock::time_point started() const { return started_; }

  void Send(std::string_view keys);
  // Reads until `text` has arrived since the last read that found what it
  // looked for; throws when it has not arrived within `patience`. Returns
  // everything read by this call.
  std::string ReadUntil(std::string_view text, Milliseconds patience = Milliseconds{5000});
  // Waits up to `patience` for output to begin, then reads until nothing
  // more has come for `quiet`; returns what came (empty if nothing did).
  std::string ReadAnswer(Milliseconds patience = Milliseconds{5000},
                         Milliseconds quiet = Milliseconds{200});
  // Reads until the program ends and returns its exit status; throws when
  // it still runs after `patience`.
  int WaitForExit(Milliseconds patience = Milliseconds{5000});

  ProcessCounters Counters() const;
  // Every byte the program has written to the terminal, or the last of them.
  const std::string& output() const { return output_; }
  // From now on only about the last `bytes` of the output are kept: for
  // long runs whose output is not looked at, only waited for.
  void KeepOnlyTheLast(std::size_t bytes) { keep_last_ = bytes; }

 private:
  // Takes in what arrives within `wait`; false when nothing came.
  bool Pump(Milliseconds wait);

  std::filesystem::path binary_;
  std::filesystem::path folder_;
  int master_ = -1;
  int exit_watch_ = -1;  // readable once the program has ended
  pid_t child_ = -1;
  bool reaped_ = false;
  Clock::time_point started_;
  std::string output_;
  std::size_t unread_from_ = 0;  // where ReadUntil looks from
  std::optional<std::size_t> keep_last_;
  std::uint64_t dropped_ = 0;  // bytes no longer kept from the front of the output
};

}  // namespace nimbrel::bench
