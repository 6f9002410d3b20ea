// A long run of random keys against the program in a terminal, with a diary
// in place: printable keys, control keys, answers, escape sequences of every
// kind, broken UTF-8 and long pastes, at a fast typist's pace. The program
// must not crash or hang, must still answer at the main menu and quit on Q,
// and the diary must still read back whole.
//
// The keys come from a seeded generator: a failing run is repeated exactly
// by its seed. They never hold Ctrl-C (0x03) or Ctrl-Z (0x1A), which end or
// suspend the program, nor Q, which quits it from the main menu.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "e2e/support/output_check.h"
#include "e2e/support/pty_session.h"
#include "support/escaped.h"

namespace nimbrel::e2e {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kSeed = 20261221;
constexpr std::size_t kKeyBytes = 40'000;

// Keys without a character as terminals send them: each key of the
// decoder's table in one form or another, some with modifiers.
constexpr std::array<std::string_view, 32> kKnownSequences = {
    "\x1b[A",    "\x1bOB",    "\x1b[C",   "\x1bOD",    "\x1b[H",   "\x1b[F",    "\x1b[1~",
    "\x1b[4~",   "\x1b[7~",   "\x1b[8~",  "\x1b[2~",   "\x1b[3~",  "\x1b[5~",   "\x1b[6~",
    "\x1bOP",    "\x1b[12~",  "\x1bOR",   "\x1b[[D",   "\x1b[15~", "\x1b[17~",  "\x1b[18~",
    "\x1b[19~",  "\x1b[20~",  "\x1b[21~", "\x1b[23~",  "\x1b[24~", "\x1b[1;5A", "\x1b[1;2D",
    "\x1b[3;5~", "\x1b[1;3P", "\x1b[[A",  "\x1b[6;2~",
};

// Sequences that are no key: reports, titles, device controls, pastes
// marked as such, and sequences cut short or far too long.
constexpr std::array<std::string_view, 12> kOtherSequences = {
    "\x1b]0;title\a", "\x1b]2;x\x1b\\", "\x1bP1$r0m\x1b\\", "\x1b[200~", "\x1b[201~", "\x1b[?1;2c",
    "\x1b[24;80R",    "\x1b[I",         "\x1b[O",           "\x1b",      "\x1b\x1b",  "\x1b[",
};

// Characters in UTF-8: those of code page 437, others, and broken ones.
constexpr std::array<std::string_view, 12> kUtf8 = {
    "\xc3\xa9",         "\xe2\x96\x91", "\xe2\x95\x94", "\xc2\xb0", "\xc2\xbd", "\xc3\x9f",
    "\xf0\x9f\x98\x80", "\xe4\xb8\xad", "\x80",         "\xc0\x80", "\xe2\x95", "\xed\xa0\x80",
};

// Walks through a command as a user would type them, so that the random
// keys in between find the program on every screen: the answers are
// plausible, and what follows them is random again.
constexpr std::array<std::string_view, 14> kVisits = {
    "a112\r25\r93\r52\r38\r30.12\r45\r40\r0.5\ry\r",  // a day added
    "a1\r3\r94\r\r\r\r20\r\rt\r\r",                   // a day of defaults
    "a4n\r    ",                                      // the whole diary
    "a212\ry\r ",                                     // a month, printed
    "a393\rn\r ",                                     // a year
    "g29.92\rR\r45\r1\r3\ry\r  ",                     // a forecast, printed
    "w20\r30\r ",
    "c20\r ",
    "f50\r ",
    "r70\r60\r ",
    "h70\r50\r ",
    "s50\r\r3000\r ",
    "t   ",
    "d      ",
};

// The main menu's letters and the answers to yes-no questions.
constexpr std::string_view kMenuLetters = "gwcfrhaestndvyYnN";

class RandomKeys {
 public:
  explicit RandomKeys(std::uint32_t seed) : random_(seed) {}

  // What a user sends next: one key (a character, a whole escape sequence or
  // a UTF-8 character, sent at once), an answer or a walk through a command
  // typed key by key, or a paste (many keys at once).
  struct Piece {
    bool typed;  // key by key; else all at once
    std::string bytes;
  };

  Piece Next() {
    Piece piece = Draw();
    for (char& c : piece.bytes) {
      if (c == 'q' || c == 'Q') c = static_cast<char>(c + 1);
      if (c == '\x03' || c == '\x1a') c = static_cast<char>(c - 1);
    }
    return piece;
  }

 private:
  std::uint32_t Below(std::uint32_t n) { return random_() % n; }

  Piece Draw() {
    const std::uint32_t kind = Below(100);
    if (kind < 26) return {false, std::string(1, static_cast<char>(' ' + Below(95)))};
    if (kind < 36) return {false, "\r"};
    if (kind < 50) return {true, Answer()};
    if (kind < 57) return {false, std::string(1, ControlByte())};
    if (kind < 69) return {false, std::string(kKnownSequences[Below(kKnownSequences.size())])};
    if (kind < 74) return {false, std::string(kOtherSequences[Below(kOtherSequences.size())])};
    if (kind < 77) {
      return {false, "\x1b[" + std::to_string(Below(1000)) + static_cast<char>(0x40 + Below(63))};
    }
    if (kind < 84) return {false, std::string(kUtf8[Below(kUtf8.size())])};
    if (kind < 88) return {false, std::string(1, kMenuLetters[Below(kMenuLetters.size())])};
    if (kind < 91) return {false, std::string(1, static_cast<char>('1' + Below(5)))};
    if (kind < 95) return {true, std::string(kVisits[Below(kVisits.size())])};
    if (kind < 98) return {false, Text(10 + Below(70))};
    return {false, Text(256 + Below(150))};  // more than a line holds
  }

  char ControlByte() { return static_cast<char>(Below(4) == 0 ? 0x7F : Below(32)); }

  // A number as the screens ask for them, ended by Enter: readings in their
  // usual ranges, menu numbers, and numbers too large for any question.
  std::string Answer() {
    switch (Below(5)) {
      case 0:
        return std::to_string(static_cast<int>(Below(140)) - 20) + "\r";
      case 1:
        return std::to_string(27 + Below(8)) + "." + std::to_string(Below(100)) + "\r";
      case 2:
        return std::to_string(Below(10)) + "\r";
      case 3:
        return std::to_string(Below(3000)) + "\r";
      default:
        return std::to_string(Below(70000)) + "E" + std::to_string(Below(40)) + "\r";
    }
  }

  std::string Text(std::uint32_t length) {
    std::string text;
    for (std::uint32_t i = 0; i < length; ++i) text += static_cast<char>(' ' + Below(95));
    return text;
  }

  std::mt19937 random_;
};

// A diary of a few pages, as the add screen writes it.
std::string Diary() {
  std::string diary;
  for (int day = 1; day <= 40; ++day) {
    diary += "\"" + std::to_string(1 + day % 12) + "\",\"" + std::to_string(day % 28 + 1) +
             "\",\"93\",\"30.12\",\"45\",\"40\",\"52\",\"38\",\"0.0\",\"---\"\r\n";
  }
  return diary;
}

// Whether `bytes` is lines of ten double-quoted fields, each line ended by
// CR LF: the only lines the add screen writes.
bool IsWholeRecords(std::string_view bytes) {
  while (!bytes.empty()) {
    for (int field = 0; field < 10; ++field) {
      if (!bytes.starts_with('"')) return false;
      const std::size_t close = bytes.find('"', 1);
      if (close == std::string_view::npos) return false;
      bytes.remove_prefix(close + 1);
      const std::string_view after = field < 9 ? "," : "\r\n";
      if (!bytes.starts_with(after)) return false;
      bytes.remove_prefix(after.size());
    }
  }
  return true;
}

// Sends `keys` one by one, each once the program has read the one before,
// so that every refusal's pause is ended by the next key, as it is for a
// user who types on.
void Type(PtySession& session, std::string_view keys) {
  constexpr auto kPatience = std::chrono::milliseconds{100};
  for (std::size_t at = 0; at < keys.size(); ++at) {
    session.SendKeys(keys.substr(at, 1));
    session.WaitUntilKeysRead(kPatience);
  }
}

// Sends `bytes` at once, as a paste or a key's escape sequence, and waits
// until the program has read them.
void SendAtOnce(PtySession& session, std::string_view bytes) {
  session.SendKeys(bytes);
  session.WaitUntilKeysRead(std::chrono::milliseconds{100});
}

// Waits until the program has worked through every key sent: nothing shown
// for longer than its longest pause.
void WaitUntilIdle(PtySession& session) {
  constexpr auto kIdle = std::chrono::milliseconds{2500};
  const auto give_up = Clock::now() + std::chrono::seconds{60};
  std::size_t shown = session.Output().size();
  while (Clock::now() < give_up) {
    session.Watch(kIdle);
    if (session.Output().size() == shown) return;
    shown = session.Output().size();
  }
}

bool AtMainMenu(const PtySession& session) {
  return session.RowText(9).find("<G>et a Forecast") != std::string::npos &&
         session.RowText(21).find("<Q>uit") != std::string::npos;
}

TEST(RandomKeysEndToEnd, TensOfThousandsOfRandomKeysLeaveTheProgramAnsweringAndTheDiaryWhole) {
  PtySession session;
  const std::string diary = Diary();
  session.PutFile("weather.dat", diary);
  session.PutFile("nimb.cfg", "\"\",\"\"\r\n");
  // Printed copies go to a spooler that takes them and throws them away.
  session.PutFile("lp", "#!/bin/sh\nexec /bin/cat >/dev/null\n");
  chmod((session.folder() / "lp").c_str(), 0755);
  session.SetEnv("PATH", session.folder().string());
  ASSERT_TRUE(session.StartAtMainMenu());

  RandomKeys keys(kSeed);
  for (std::size_t sent = 0; sent < kKeyBytes;) {
    const RandomKeys::Piece piece = keys.Next();
    if (piece.typed) {
      Type(session, piece.bytes);
    } else {
      SendAtOnce(session, piece.bytes);
    }
    sent += piece.bytes.size();
  }

  // Back to the main menu from wherever the keys left the program: a line
  // too long for any question ends at the menu, the humidity map comes and
  // goes there, and 5 leaves the diary's menu.
  WaitUntilIdle(session);
  for (int attempt = 0; attempt < 4 && !AtMainMenu(session); ++attempt) {
    Type(session, std::string(300, 'n') + "\r5");
    WaitUntilIdle(session);
  }
  ASSERT_TRUE(AtMainMenu(session)) << session.ScreenDump();
  // Whether the random keys themselves reached the add screen depends on
  // how fast the program took them (keys typed ahead of an error screen are
  // dropped), so one day is added on purpose: after all those keys, the add
  // screen must still store a day whole after the earlier lines.
  Type(session, kVisits[0]);
  Type(session, "q\r5");
  WaitUntilIdle(session);
  ASSERT_TRUE(AtMainMenu(session)) << session.ScreenDump();
  session.SendKeys("q");
  EXPECT_EQ(session.WaitForExit(), 0);
  EXPECT_EQ(session.SttyNow(), session.SttyBefore());

  const std::string after = session.ReadFile("weather.dat");
  ASSERT_TRUE(after.starts_with(diary));
  EXPECT_TRUE(after.ends_with(
      "\"12\",\"25\",\"93\",\"30.12\",\"45\",\"40\",\"52\",\"38\",\"0.5\",\" Y\"\r\n"))
      << "the day added after the random keys is missing";
  EXPECT_TRUE(IsWholeRecords(std::string_view(after).substr(diary.size())))
      << testing::Escaped(after.substr(diary.size()));
  EXPECT_TRUE(SendsOnlyTheRenderersOwnSequences(session.Output()));
}

}  // namespace
}  // namespace nimbrel::e2e
