// Failures of the host injected into whole runs of the program: every file
// failure at every step of opening, reading and writing its files, and every
// printer fault on every printed line. Each shows its error screen, the
// program goes on as the error table decides, and no file is left changed
// or open behind a failed step.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "shell/start_up.h"
#include "support/screen_text.h"
#include "support/test_rig.h"

namespace nimbrel {
namespace {

using testing::FileOp;
using testing::Row;
using testing::TestRig;

struct HostFailure {
  const char* name;
  int errno_value;
  int code;
  std::string_view message;  // its row on the error screen
};

constexpr std::string_view kFileNotFoundMessage =
    "  File not found...you're missing one of the support files for this program.";

const HostFailure kHostFailures[] = {
    {"file not found", ENOENT, 53, kFileNotFoundMessage},
    {"permission denied", EACCES, 70, "  Disk is write protected or password protected"},
    {"write-protected", EROFS, 70, "  Disk is write protected or password protected"},
    {"disk full", ENOSPC, 61, "  Disk full...nuke some other files and try again"},
    {"I/O error", EIO, 57, "  Device Input/Output error"},
    {"path not found", ENOTDIR, 76, "  Path not found"},
    {"bad file name", ENAMETOOLONG, 64, "  Bad filename"},
    {"disk not ready", ENXIO, 71, "  Disk not ready"},
    {"disk media error", EMEDIUMTYPE, 72, "  Disk media error"},
    {"path or file access", EISDIR, 75, "  Path/File access error"},
};

// One step of a command's work with a file that can fail.
struct FileStep {
  const char* name;
  FileOp op;
  int nth;                       // which call of `op` on the file fails
  std::string_view keys_before;  // from the main menu up to the step
};

bool IsMainMenu(const Screen& screen) {
  return Row(screen, 9).find("<G>et a Forecast") != std::string::npos &&
         Row(screen, 21).find("<Q>uit") != std::string::npos;
}

// An error screen as it waits for its key: the cursor still just after its
// last words. (A step skipped after the screen goes on drawing over it.)
bool IsErrorScreen(const Screen& screen) {
  if (!Row(screen, 2).starts_with("  ********  ERROR #")) return false;
  if (screen.column() == 1) {
    return Row(screen, screen.row() - 1) == "  Press any key to continue...";
  }
  return screen.column() == 39 &&
         Row(screen, screen.row()) == "Press any key to resume with program.";
}

std::string ErrorHeading(int code) {
  return "  ********  ERROR # " + std::to_string(code) + "   ********";
}

// The one error screen of a run, checked for its code and message.
::testing::AssertionResult ShowsErrorScreen(const Screen& screen, int code,
                                            std::string_view message) {
  const int message_row = code == 53 ? 4 : 5;
  if (Row(screen, 2) != ErrorHeading(code) || Row(screen, message_row) != message) {
    return ::testing::AssertionFailure() << "the screen is\n" << testing::ScreenText(screen);
  }
  return ::testing::AssertionSuccess();
}

std::vector<Screen> ErrorScreens(const std::vector<Screen>& waits) {
  std::vector<Screen> found;
  for (const Screen& wait : waits) {
    if (IsErrorScreen(wait)) found.push_back(wait);
  }
  return found;
}

void RunProgram(TestRig& rig, std::string_view keys) {
  rig.host.Type(" ");  // past the introduction
  rig.host.Type(keys);
  StartUp(rig.host, rig.printer, rig.files);
}

// A failure of the file at `step`, with the file holding `before`: its screen,
// one key, then the main menu (where "q" ends the run), and the file as it was.
void ExpectFailureGoesToTheMenu(const std::string& file, const std::string& before,
                                const FileStep& step, const HostFailure& failure) {
  SCOPED_TRACE(std::string(step.name) + ", " + failure.name);
  TestRig rig;
  rig.files.Put(file, before);
  rig.files.FailOn(file, step.op, failure.errno_value, step.nth);
  rig.files.SetTornWriteBytes(5);
  RunProgram(rig, std::string(step.keys_before) + " q");

  const auto& waits = rig.host.waits();
  ASSERT_EQ(ErrorScreens(waits).size(), 1u);
  ASSERT_GE(waits.size(), 2u);
  EXPECT_TRUE(ShowsErrorScreen(waits[waits.size() - 2], failure.code, failure.message));
  EXPECT_TRUE(IsMainMenu(waits.back()));
  EXPECT_EQ(rig.files.Get(file), before);
  EXPECT_EQ(rig.files.open_count(), 0);
}

TEST(FaultInjection, EveryFailureOfTheCityFileShowsItsScreenAndGoesToTheMenu) {
  const std::string fresh = "\"\",\"\"\r\n";  // the town is still to be asked
  const FileStep steps[] = {
      {"opening to read", FileOp::kOpen, 1, "g"},
      {"reading", FileOp::kRead, 1, "g"},
      {"opening to append", FileOp::kOpen, 2, "g"},
      {"taking the file to append", FileOp::kLock, 1, "gElko\r"},
      {"finding the end to append at", FileOp::kSize, 1, "gElko\r"},
      {"reading the last byte before the end", FileOp::kRead, 2, "gElko\r"},
      {"appending the town", FileOp::kWrite, 1, "gElko\r"},
      {"making the town safe on the disk", FileOp::kSync, 1, "gElko\r"},
  };
  for (const FileStep& step : steps) {
    for (const HostFailure& failure : kHostFailures) {
      ExpectFailureGoesToTheMenu("nimb.cfg", fresh, step, failure);
    }
  }
}

// Two days, then an end mark with what an editor left after it: a day added
// goes over the mark and the file is cut after it.
const std::string kDiary =
    "\"1\",\"9\",\"94\",\"29.80\",\"moot\",\"moot\",\"30\",\"18\",\"2.5\",\" Y\"\r\n"
    "\"12\",\"25\",\"93\",\"30.12\",\"45\",\"40\",\"52\",\"38\",\"0.0\",\"---\"\r\n"
    "\x1A" +
    std::string(70, ' ');

// The add screen's questions answered for one day, up to its write.
constexpr std::string_view kAddedDay = "a112\r25\r93\r52\r38\r30.12\r45\r40\r\r";

TEST(FaultInjection, EveryFailureOfTheDiaryFileShowsItsScreenAndGoesToTheMenu) {
  const FileStep steps[] = {
      {"opening to add", FileOp::kOpen, 1, "a1"},
      {"taking the file to add the day", FileOp::kLock, 1, kAddedDay},
      {"finding the end to add at", FileOp::kSize, 1, kAddedDay},
      {"reading the end to add at", FileOp::kRead, 1, kAddedDay},
      {"writing the day", FileOp::kWrite, 1, kAddedDay},
      {"cutting the file after the day", FileOp::kTruncate, 1, kAddedDay},
      {"making the day safe on the disk", FileOp::kSync, 1, kAddedDay},
      {"opening to list", FileOp::kOpen, 1, "a4"},
      {"reading to list", FileOp::kRead, 1, "a4\r"},
  };
  for (const FileStep& step : steps) {
    for (const HostFailure& failure : kHostFailures) {
      ExpectFailureGoesToTheMenu("weather.dat", kDiary, step, failure);
    }
  }
}

struct PrinterFault {
  PrinterFailure failure;
  int code;
  std::string_view message;
  bool goes_on;  // the copy is dropped and the command goes on
};

const PrinterFault kPrinterFaults[] = {
    {PrinterFailure::kTimedOut, 24, "  Device timeout", false},
    {PrinterFailure::kFault, 25, "  Device fault...could be your printer", true},
    {PrinterFailure::kOutOfPaper, 27, "  Out of paper...load paper into your printer", false},
    {PrinterFailure::kUnavailable, 68, "  Device unavailable", false},
};

// A command that prints: the keys up to the printing, and those that end it
// after a line was skipped (its last prompts and back to the main menu).
struct PrintingCommand {
  const char* name;
  std::string_view keys;
  std::string_view keys_to_the_menu;
};

const PrintingCommand kPrintingCommands[] = {
    {"a forecast", "g29.9\rR\r45\r1\r3\ry\r ", " "},
    {"the full diary listing", "a4y\r", " 5"},
};

void PutFiles(TestRig& rig) {
  rig.files.Put("nimb.cfg", "\"Reno\",\"1\"\r\n");
  rig.files.Put("weather.dat", kDiary);
}

TEST(FaultInjection, EveryPrinterFaultOnEveryPrintedLine) {
  for (const PrintingCommand& command : kPrintingCommands) {
    TestRig clean;
    PutFiles(clean);
    RunProgram(clean, std::string(command.keys) + std::string(command.keys_to_the_menu) + "q");
    ASSERT_EQ(clean.printer.copies().size(), 1u) << command.name;
    const std::vector<std::string> whole_copy = clean.printer.copies()[0];

    for (const PrinterFault& fault : kPrinterFaults) {
      for (std::size_t line = 1; line <= whole_copy.size(); ++line) {
        SCOPED_TRACE(std::string(command.name) + ": error " + std::to_string(fault.code) +
                     " on line " + std::to_string(line));
        TestRig rig;
        PutFiles(rig);
        rig.printer.FailLine(static_cast<int>(line), fault.failure);
        // A key for the error screen, then either the rest of the command
        // or the main menu at once.
        RunProgram(rig, std::string(command.keys) + " " +
                            std::string(fault.goes_on ? command.keys_to_the_menu : "") + "q");

        const auto& waits = rig.host.waits();
        const std::vector<Screen> errors = ErrorScreens(waits);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(ShowsErrorScreen(errors[0], fault.code, fault.message));
        EXPECT_TRUE(IsMainMenu(waits.back()));
        // Whatever the failure, nothing more is tried on that copy, and
        // nothing of it is printed.
        EXPECT_TRUE(rig.printer.copies().empty());
        EXPECT_EQ(rig.printer.cancelled(), 1);
        EXPECT_EQ(rig.printer.lines_tried(), static_cast<int>(line));
        if (!fault.goes_on) {
          EXPECT_TRUE(IsErrorScreen(waits[waits.size() - 2]));
        }
        EXPECT_EQ(rig.files.Get("weather.dat"), kDiary);
        EXPECT_EQ(rig.files.open_count(), 0);
      }
    }
  }
}

// A copy complete but not taken whole by the printer: its failure is shown
// once, where the copy is handed over, and nothing of it is printed.
TEST(FaultInjection, EveryPrinterFaultAtTheHandOver) {
  for (const PrintingCommand& command : kPrintingCommands) {
    for (const PrinterFault& fault : kPrinterFaults) {
      SCOPED_TRACE(std::string(command.name) + ": error " + std::to_string(fault.code));
      TestRig rig;
      PutFiles(rig);
      rig.printer.FailFinish(fault.failure);
      RunProgram(rig, std::string(command.keys) + " " +
                          std::string(fault.goes_on ? command.keys_to_the_menu : "") + "q");

      const std::vector<Screen> errors = ErrorScreens(rig.host.waits());
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_TRUE(ShowsErrorScreen(errors[0], fault.code, fault.message));
      EXPECT_TRUE(IsMainMenu(rig.host.waits().back()));
      EXPECT_TRUE(rig.printer.copies().empty());
      EXPECT_EQ(rig.files.open_count(), 0);
    }
  }
}

}  // namespace
}  // namespace nimbrel
