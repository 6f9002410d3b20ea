// One forecast as a user at a terminal meets it: the town asked once, the
// readings, a printed copy handed to the spooler, and the way back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "e2e/support/pty_session.h"

namespace nimbrel::e2e {
namespace {

namespace fs = std::filesystem;

// A forecast is driven from the opening screen to the printed copy, with a small shell script
// standing in for the print command. The script and the PATH that leads to it must be in place
// before the program starts. The answers typed on the way decide the text expected on the screen,
// and the date read from the screen is used again to check the copy. The city file is checked
// last, once the copy has arrived.
TEST(ForecastEndToEnd, AskedTownReadingsAndAPrintedCopy) {
  PtySession session;
  session.PutFile("nimb.cfg", "\"\",\"\"\r\n");
  // A stand-in spooler: it keeps the copy once it has all of it.
  const fs::path spooler = session.folder() / "spooler";
  fs::create_directories(spooler);
  // The script names its files after its own path, so they land beside it. The rename makes lp.out
  // appear only when cat has read to the end, so a test that sees the file can read it whole. Full
  // paths to cat and mv are needed because PATH will hold this folder alone.
  std::ofstream(spooler / "lp")
      << "#!/bin/sh\n/bin/cat > \"$0.part\" && /bin/mv \"$0.part\" \"$0.out\"\n";
  fs::permissions(spooler / "lp", fs::perms::owner_all);
  session.SetEnv("PATH", spooler.string());
  session.Start();

  ASSERT_TRUE(session.WaitForText(22, "Press any key to continue"));
  session.SendKeys(" ");
  ASSERT_TRUE(session.WaitForText(9, "<G>et a Forecast"));
  session.SendKeys("g");
  ASSERT_TRUE(session.WaitForText(9, "                What city or town do you live in : "));
  // Typed answers end with a carriage return, while menu choices and "any key" prompts take a bare
  // key.
  session.SendKeys("Reno\r");
  ASSERT_TRUE(
      session.WaitForText(12, "              Enter barometer reading in inches of mercury: "));
  session.SendKeys("30\r");
  ASSERT_TRUE(session.WaitForText(15, "Is the barometer R)ising, F)alling, or S)teady  "));
  session.SendKeys("r\r");
  ASSERT_TRUE(session.WaitForText(18, "What is the current temperature, F. : "));
  session.SendKeys("45\r");
  ASSERT_TRUE(session.WaitForText(9, "What direction is the wind coming from ?"));
  EXPECT_EQ(session.TextAt(18, 31, 14), "<8> South West");
  session.SendKeys("8\r");
  ASSERT_TRUE(session.WaitForText(7, "Enter Sky Conditions:"));
  session.SendKeys("1\r");
  ASSERT_TRUE(session.WaitForText(17, "printed copy"));
  session.SendKeys("y\r");
  ASSERT_TRUE(session.WaitForText(18, "  Press any key when ready..."));
  session.SendKeys(" ");

  ASSERT_TRUE(session.WaitForText(22, "  Press any key to return to menu..."));
  // One inch of mercury is about 33.86 millibars, so 30 inches give 1015.9, shown as 1016.
  EXPECT_EQ(session.TextAt(8, 1, 67),
            "       30 inches of mercury equals 1016 MB of atmospheric pressure.");
  // The date is captured rather than fixed, so the test passes on any day. The match results point
  // into this string, which must therefore outlive their last use in the expected copy.
  const std::string header = session.TextAt(10, 1, 56);
  std::smatch date;
  ASSERT_TRUE(std::regex_match(
      header, date,
      std::regex("              Reno's 24 hour forecast for (\\d\\d-\\d\\d-\\d{4}) is:")))
      << header;
  EXPECT_EQ(session.TextAt(12, 1, 29), "    Clear or scattered clouds");
  EXPECT_EQ(session.Foreground(12, 5), 9);
  EXPECT_EQ(session.TextAt(14, 1, 29), "    Little temperature change");
  EXPECT_EQ(session.TextAt(15, 1, 29), std::string(29, ' '));

  // The copy goes to the spooler once the prompt shows.
  ASSERT_TRUE(
      session.WaitForScreen([&] { return fs::exists(spooler / "lp.out"); }, "the spooler's copy"));
  // Binary mode keeps each carriage return, so the line ends are compared exactly.
  std::ifstream printed(spooler / "lp.out", std::ios::binary);
  const std::string copy{std::istreambuf_iterator<char>(printed), {}};
  EXPECT_EQ(copy,
            "\r\n\r\n\r\n\r\n"
            "                             Nimbrel - version 3.50\r\n"
            "\r\n"
            "        30 inches of mercury equals 1016 MB of atmospheric pressure.\r\n"
            "\r\n"
            "              Reno's 24 hour forecast for " +
                date[1].str() + " is:\r\n" + std::string(80, '_') +
                "\r\n"
                "    Clear or scattered clouds\r\n"
                "    The temperature is 45 degrees F.\r\n"
                "    Little temperature change\r\n"
                "\r\n\r\n\r\n\r\n\r\n\r\n"
                "  ~~~~~~~~~~~~~~~~~\r\n"
                "  Nimbrel - version 3.50, the home weather watcher's forecaster\r\n"
                "  For help, questions or to report a problem, see the README\r\n"
                "  file that comes with the program: it tells where problems\r\n"
                "  are reported and how to describe what happened.\r\n"
                "\r\n\r\n\r\n\r\n");
  // The town is added as a second entry, and the bytes put there at the start stay in front of it.
  EXPECT_EQ(session.ReadFile("nimb.cfg"), "\"\",\"\"\r\n\"Reno\",\"1\"\r\n");

  session.SendKeys(" ");
  ASSERT_TRUE(session.WaitForText(9, "<G>et a Forecast"));
  session.SendKeys("q");
  EXPECT_EQ(session.WaitForExit(), 0);
}

}  // namespace
}  // namespace nimbrel::e2e
