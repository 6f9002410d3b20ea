#include "commands/site_command.h"

#include <array>
#include <cstring>
#include <optional>

#include "commands/command_run.h"
#include "commands/site_pages.h"
#include "commands/station_source.h"

namespace nimbrel {
namespace {

constexpr auto kSiteOptions = std::to_array<OptionName>({{"--units"}, {"--file"}});

constexpr CommandWords kSiteWords = {
    "Usage: nimbrel site [--units us|metric] [--file PATH] DIR\n",
    "The diary as a web site in the folder DIR: an index of the latest month\n"
    "and year, a page for each year and each month with its chart, the\n"
    "records, and one style sheet, plain HTML that needs no script and\n"
    "fetches nothing, to open from the disk or to serve as it is. DIR is made\n"
    "when it is missing; each page is written whole, and only the pages whose\n"
    "content changed are written again.\n"
    "\n"
    "  --units UNITS   us: degrees F, inches (the default); or metric\n"
    "  --file PATH     the diary to read instead of weather.dat; - reads it\n"
    "                  from standard input\n"
    "\n"
    "Example: nimbrel site ~/public_html/weather\n",
    kSiteOptions,
    true,
};

// What the words ask for.
struct SiteRequest {
  std::string_view folder;
  Units units = Units::kUs;
};

std::optional<SiteRequest> ParseSite(CommandRun& run) {
  SiteRequest request;
  request.units = run.UnitsAsked();
  if (run.operands().size() != 1) {
    run.Misuse(run.operands().empty() ? "site needs the folder to write" : "site takes one folder");
  } else if (run.operands().front().empty()) {
    run.Misuse("the folder's name is empty");
  } else {
    request.folder = run.operands().front();
  }
  if (run.failed()) return std::nullopt;
  return request;
}

std::string PathIn(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (path.back() != '/') path += '/';
  return path + std::string(name);
}

// Every page whose bytes differ from what the folder holds, put in place;
// the number written, or none when a page fails.
std::optional<std::size_t> PutChanged(const std::vector<SitePage>& pages, PageFolder& folder,
                                      std::string_view path, CommandRun& run) {
  std::size_t written = 0;
  for (const SitePage& page : pages) {
    if (folder.Page(page.name) == page.bytes) continue;
    if (const int failure = folder.Put(page.name, page.bytes)) {
      run.FileFailed(PathIn(path, page.name), std::strerror(failure));
      return std::nullopt;
    }
    ++written;
  }
  return written;
}

int RunSite(const SiteRequest& request, CommandRun& run, CommandHost& host) {
  DiaryDays days;
  if (!run.ReadDays(days)) return run.Finish();
  const Station station = StationOf(run, host, run.file());
  const std::vector<SitePage> pages = SitePages({days, station, run.file(), request.units});
  for (const SitePage& page : pages) {
    if (host.IsTheDiary(PathIn(request.folder, page.name))) {
      run.Misuse("'" + ShownName(PathIn(request.folder, page.name)) + "' is the diary being read");
      return run.status();
    }
  }
  std::string reason;
  const std::unique_ptr<PageFolder> folder = host.OpenPageFolder(request.folder, reason);
  if (!folder) {
    run.FileFailed(request.folder, reason);
    return run.status();
  }
  const auto written = PutChanged(pages, *folder, request.folder, run);
  if (!written) return run.status();
  host.Complain("nimbrel: " + ShownName(request.folder) + ": " + std::to_string(*written) + " of " +
                std::to_string(pages.size()) + " pages written\n");
  return run.Finish();
}

int SiteOf(CommandRun& run, CommandHost& host) {
  const auto request = ParseSite(run);
  if (!request) return run.status();
  return RunSite(*request, run, host);
}

}  // namespace

int RunSite(std::span<const std::string_view> arguments, CommandHost& host) {
  return RunWithOptions(arguments, kSiteWords, host, SiteOf);
}

}  // namespace nimbrel
