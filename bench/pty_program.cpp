/*
 * Drives a program through the master side of a pseudo-terminal. Start makes the terminal and the
 * child, Send writes keys, and the reading methods take output in through Pump, which appends it
 * to output_. They share unread_from_, the place ReadUntil searches from next, and dropped_, the
 * count of bytes cut from the front. Start comes first, since the others use the descriptors and
 * the child it sets; Counters needs the child still running, so it goes before WaitForExit.
 */
#include "bench/pty_program.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "support/pty_launch.h"

namespace nimbrel::bench {
namespace {

[[noreturn]] void Fail(const std::string& what) {
  // Reads errno, so it must be called straight after the call that failed.
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

std::string ProcFile(pid_t pid, const char* name) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/" + name);
  if (!file) throw std::runtime_error(std::string("cannot read /proc/<pid>/") + name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The number after `label` in a /proc file of "label value" lines.
std::uint64_t FieldAfter(const std::string& text, std::string_view label) {
  const std::size_t at = text.find(label);
  if (at == std::string::npos) throw std::runtime_error("no " + std::string(label) + " in /proc");
  // stoull skips the blanks before the number and stops after its digits: "VmHWM:  5120 kB" gives
  // 5120.
  return std::stoull(text.substr(at + label.size()));
}

}  // namespace

PtyProgram::PtyProgram(std::filesystem::path binary, std::filesystem::path folder)
    : binary_(std::move(binary)), folder_(std::move(folder)) {}

PtyProgram::~PtyProgram() {
  // A child_ still at -1 must not reach kill, where -1 means every process it may signal.
  if (child_ > 0 && !reaped_) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  if (exit_watch_ >= 0) close(exit_watch_);
  if (master_ >= 0) close(master_);
}

void PtyProgram::Start() {
  const testing::ProgramLaunch launch{
      binary_,
      folder_,
      {"TERM=xterm-256color", "LANG=C.UTF-8", "LC_ALL=C.UTF-8", "PATH=/usr/bin:/bin"},
      {},
      std::nullopt};
  const testing::Pty pty = testing::OpenPty(80, 25);
  master_ = pty.master;
  started_ = Clock::now();
  try {
    child_ = testing::StartInPty(pty, launch);
  } catch (const std::runtime_error&) {
    close(pty.slave);
    throw;
  }
  // While a copy of the slave stayed open here, the master would report no hang-up after the
  // program ends.
  close(pty.slave);
  // A child that has already ended stays a zombie until it is waited for, so its pid still names
  // it here.
  exit_watch_ = static_cast<int>(syscall(SYS_pidfd_open, child_, 0));
  if (exit_watch_ < 0) Fail("cannot watch the program's end");
}

void PtyProgram::Send(std::string_view keys) {
  while (!keys.empty()) {
    const ssize_t written = write(master_, keys.data(), keys.size());
    if (written < 0 && (errno == EAGAIN || errno == EINTR)) {
      // Taking output in also frees a program that is blocked writing to a full terminal and so
      // reads no keys.
      Pump(Milliseconds{1});  // the program reads only as fast as it draws
      continue;
    }
    if (written <= 0) Fail("cannot send keys");
    keys.remove_prefix(static_cast<std::size_t>(written));
  }
}

std::string PtyProgram::ReadUntil(std::string_view text, Milliseconds patience) {
  const std::size_t first = output_.size();
  const auto deadline = Clock::now() + patience;
  for (;;) {
    // Searches again from unread_from_ after each Pump, so a text split between two reads is still
    // found.
    const std::size_t found = output_.find(text, unread_from_);
    if (found != std::string::npos) {
      // Bytes after the match stay unread: a text of 6 bytes found at 100 leaves the next search
      // to begin at 106.
      unread_from_ = found + text.size();
      return output_.substr(first);
    }
    const auto left = std::chrono::duration_cast<Milliseconds>(deadline - Clock::now());
    if (left < Milliseconds{0}) {
      throw std::runtime_error("waited " + std::to_string(patience.count()) + " ms for \"" +
                               std::string(text) + "\"");
    }
    Pump(left);
  }
}

std::string PtyProgram::ReadAnswer(Milliseconds patience, Milliseconds quiet) {
  // Counted from the program's first byte, not from the front of output_, because Pump may cut
  // that front meanwhile. With first at 1500 and dropped_ grown to 1800, all that is still kept is
  // returned.
  const std::uint64_t first = dropped_ + output_.size();
  if (Pump(patience)) {
    while (Pump(quiet)) {
    }
  }
  unread_from_ = output_.size();
  return output_.substr(first > dropped_ ? first - dropped_ : 0);
}

int PtyProgram::WaitForExit(Milliseconds patience) {
  const auto deadline = Clock::now() + patience;
  for (;;) {
    pollfd watch[] = {{master_, POLLIN, 0}, {exit_watch_, POLLIN, 0}};
    const auto left = std::chrono::duration_cast<Milliseconds>(deadline - Clock::now());
    if (left < Milliseconds{0}) throw std::runtime_error("the program did not end");
    // The cast cuts off part of a millisecond; adding one keeps the last wait from becoming a busy
    // loop of zero waits.
    poll(watch, 2, static_cast<int>(left.count()) + 1);
    Pump(Milliseconds{0});
    if (watch[1].revents & POLLIN) break;
  }
  int status = 0;
  if (waitpid(child_, &status, 0) != child_) Fail("cannot reap the program");
  reaped_ = true;
  // Picks up what the program wrote between the last Pump and its end.
  while (Pump(Milliseconds{0})) {
  }
  // A death by signal is told as shells do: SIGKILL, 9, gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool PtyProgram::Pump(Milliseconds wait) {
  pollfd output{master_, POLLIN, 0};
  if (poll(&output, 1, static_cast<int>(wait.count())) <= 0 || !(output.revents & POLLIN)) {
    return false;
  }
  bool got_any = false;
  char buffer[16384];
  // Reads until nothing is left, which relies on a master that does not block.
  for (ssize_t got; (got = read(master_, buffer, sizeof buffer)) > 0;) {
    output_.append(buffer, static_cast<std::size_t>(got));
    got_any = true;
    // Cutting only at twice the limit spares an erase on each read. With a limit of 1000, 2001
    // bytes lose their first 1001, and an unread_from_ of 1500 becomes 499.
    if (keep_last_ && output_.size() > 2 * *keep_last_) {
      const std::size_t dropped = output_.size() - *keep_last_;
      output_.erase(0, dropped);
      dropped_ += dropped;
      unread_from_ = unread_from_ > dropped ? unread_from_ - dropped : 0;
    }
  }
  return got_any;
}

ProcessCounters PtyProgram::Counters() const {
  std::istringstream schedule(ProcFile(child_, "schedstat"));
  std::uint64_t cpu_ns = 0;
  std::uint64_t waited_ns = 0;
  ProcessCounters counters;
  schedule >> cpu_ns >> waited_ns >> counters.runs;
  counters.cpu = std::chrono::nanoseconds(cpu_ns);
  const std::string io = ProcFile(child_, "io");
  counters.write_calls = FieldAfter(io, "syscw:");
  counters.bytes_read = FieldAfter(io, "rchar:");
  counters.peak_kib = FieldAfter(ProcFile(child_, "status"), "VmHWM:");
  return counters;
}

}  // namespace nimbrel::bench
