/*
 * Brings a folder of web pages up to date with the diary, writing as little as it can. RunSite has
 * the words parsed into a Request, and Run reads the diary before it opens the folder, so a read
 * that stops the run leaves the folder alone. Two tests then spare work: NeededBy compares the
 * stored record with the folder to tell which pages must be made, and ChangedPages compares the
 * bytes of those made with the ones already there. Both work on the one PageFolder, whose
 * PutInPlace comes last, after the pages and the new record.
 */
#include "commands/site_command.h"

#include <array>
#include <cstring>
#include <optional>

#include "commands/command_steps.h"
#include "commands/degree_day_choice.h"
#include "commands/site_pages.h"
#include "commands/site_record.h"
#include "commands/station_source.h"

namespace nimbrel {
namespace {

constexpr auto kSiteOptions = std::to_array<OptionName>({{"--units"},
                                                         {"--degree-days"},
                                                         {"--normals"},
                                                         {"--normals-years"},
                                                         {"--station"},
                                                         {"--file"}});

constexpr CommandWords kSiteWords = {
    "Usage: nimbrel site [--units us|metric] [--degree-days exact|nws]\n"
    "                    [--normals diary|FILE [--normals-years FIRST-LAST]\n"
    "                    [--station ID]] [--file PATH] DIR\n",
    "The diary as a web site in the folder DIR: an index of the latest month\n"
    "and year, a page for each year and each month with its chart, the\n"
    "records, and one style sheet, plain HTML that needs no script and\n"
    "fetches nothing, to open from the disk or to serve as it is. DIR is made\n"
    "when it is missing; each page is written whole, and only the pages whose\n"
    "content changed are written again. The figures are those of summary.\n"
    "\n"
    "  --units UNITS   us: degrees F, inches (the default); or metric\n"
    "  --degree-days RULE  exact (the default) or nws, as for summary\n"
    "  --normals SOURCE set the figures against normals, as for summary: diary,\n"
    "                  from the diary's own years, or a CSV file of a station's\n"
    "                  normals as NCEI publishes them\n"
    "  --normals-years FIRST-LAST only these years of the diary for its normals\n"
    "  --station ID    the station of a normals file of several\n"
    "  --file PATH     the diary to read instead of weather.dat; - reads it\n"
    "                  from standard input\n"
    "\n"
    "Example: nimbrel site ~/public_html/weather\n",
    kSiteOptions,
    true,
};

using site_command::Request;

std::optional<Misuse> ReadFolder(const GivenWords& given, Request& request) {
  if (given.operands().empty()) return Misuse{"site needs the folder to write"};
  if (given.operands().size() > 1) return Misuse{"site takes one folder"};
  if (given.operands().front().empty()) return Misuse{"the folder's name is empty"};
  request.folder = given.operands().front();
  return std::nullopt;
}

// Whether a page need be made: not when the record says it was made from
// the same and the folder holds the file as it was left.
PageNeeded NeededBy(const SiteRecord& record, PageFolder& folder) {
  // The returned test holds both by reference, so record and folder must outlive it, as they do in
  // Run. The folder is asked for a stamp only when the page is recorded with the same made_from,
  // since the earlier checks end the test otherwise.
  return [&record, &folder](std::string_view name, std::uint64_t made_from) {
    const auto recorded = record.find(name);
    return recorded == record.end() || recorded->second.made_from != made_from ||
           folder.Stamp(name) != recorded->second.stamp;
  };
}

// Puts in place each page made whose bytes differ from what the folder
// holds, as it is made, and at the end the record of them all; a failed
// write is said and stops the rest.
class ChangedPages {
 public:
  ChangedPages(const SiteRecord& before, PageFolder& folder, std::string_view path,
               CommandHost& host)
      : before_(before), folder_(folder), path_(path), host_(host) {}

  bool Take(const SitePage& page) {
    if (!page.made) {
      // The dereference needs the page to be in before_. That holds for a page NeededBy turned
      // down, as it does so only for recorded pages; the old entry is carried over as it was.
      record_.insert(*before_.find(page.name));
      return true;
    }
    std::optional<PageStamp> stamp;
    if (!Put(page.name, page.bytes, stamp)) return false;
    // A page without a made_from stays out of the new record, so NeededBy asks for it again on the
    // next run.
    if (page.made_from && stamp) record_[page.name] = {page.made_from, *stamp};
    return true;
  }
  // The record put in place; false when that fails.
  bool Finish() {
    // Call this only after the last Take, since the text is made from the entries gathered so far.
    // The stamp is needed just to call Put: the record keeps none of itself.
    std::optional<PageStamp> stamp;
    return Put(kSiteRecord, SiteRecordText(record_), stamp);
  }
  std::size_t written() const { return written_; }

 private:
  // Whether the bytes went in (or were there already), with the file's
  // stamp; a failure is said.
  bool Put(std::string_view name, std::string_view bytes, std::optional<PageStamp>& stamp) {
    // Equal bytes are left alone, and the stamp is then taken from the file already there, so the
    // page is still recorded and can be skipped next time.
    if (folder_.Page(name) == bytes) {
      stamp = folder_.Stamp(name);
      return true;
    }
    PageStamp written_stamp;
    if (const int failure = folder_.Put(name, bytes, written_stamp)) {
      FileFailed(host_, PathInFolder(path_, name), std::strerror(failure));
      return false;
    }
    stamp = written_stamp;
    // The record goes through Put like a page but is not counted, so that written() can be set
    // against the number of pages.
    if (name != kSiteRecord) ++written_;
    return true;
  }

  const SiteRecord& before_;
  PageFolder& folder_;
  std::string_view path_;
  CommandHost& host_;
  // Built anew from the pages taken in this run, so an entry of before_ for a page the site no
  // longer has drops out.
  SiteRecord record_;
  std::size_t written_ = 0;
};

// A page that would replace the diary being read, by any name or link.
std::optional<std::string> PageThatIsTheDiary(std::span<const std::string> names,
                                              std::string_view path, PageFolder& folder,
                                              CommandHost& host) {
  // The names are those of the pages alone, so the record, which Finish writes beside them, is
  // looked for on its own below; a diary under that name would otherwise be replaced.
  if (const auto at = host.TheDiaryAmong(folder, names)) return PathInFolder(path, names[*at]);
  const std::string record[] = {std::string(kSiteRecord)};
  if (host.TheDiaryAmong(folder, record)) return PathInFolder(path, kSiteRecord);
  return std::nullopt;
}

}  // namespace

namespace site_command {

namespace {

Parsed<Request> RequestOf(const GivenWords& given) {
  Request request;
  if (const auto misuse = ReadFolder(given, request)) return *misuse;
  const auto units = given.UnitsAsked();
  if (!units.ok()) return units.misuse();
  const auto rule = given.Choice<DegreeDayRule>("--degree-days", kDegreeDayRules);
  if (!rule.ok()) return rule.misuse();
  const auto normals = ReadNormalsRequest(given);
  if (!normals.ok()) return normals.misuse();
  request.units = *units;
  request.degree_days = *rule;
  request.normals = *normals;
  request.file = given.File();
  return request;
}

}  // namespace

Parsed<Request> Parse(std::span<const std::string_view> arguments) {
  return ParseWords<Request>(arguments, kSiteWords, RequestOf);
}

int Run(const Request& request, CommandHost& host) {
  DiaryDays days;
  days.CountDegreeDays(request.degree_days);
  const auto [days_read, normals] = ReadDaysAndNormals(host, request.file, request.normals, days);
  if (days_read.stopped) return *days_read.stopped;
  const DiaryRead& read = days_read.read;
  std::string reason;
  const std::unique_ptr<PageFolder> folder = host.OpenPageFolder(request.folder, reason);
  if (!folder) return FileFailed(host, request.folder, reason);
  const SiteRecord record = ReadSiteRecord(folder->Page(kSiteRecord).value_or(""));
  const DiaryStation station = StationOf(host, request.file);
  std::optional<std::string> diary;
  std::size_t pages = 0;
  // Only a folder there before can hold the diary, so none was made for it.
  const auto check = [&](std::span<const std::string> names) {
    // MakeSite sees only the yes or no of this check; the number of pages and the name of the
    // diary reach the code after it through these two captured variables.
    pages = names.size();
    diary = PageThatIsTheDiary(names, request.folder, *folder, host);
    return !diary;
  };
  ChangedPages changed(record, *folder, request.folder, host);
  const bool made =
      MakeSite({days, station.station, request.file, request.units, normals ? &*normals : nullptr,
                NeededBy(record, *folder)},
               check, [&changed](const SitePage& page) { return changed.Take(page); });
  // This comes before the test of made, because a check that said no must end as a usage error
  // that names the page, not as a bare file status.
  if (diary)
    return Misused(host, kSiteWords, {"'" + ShownName(*diary) + "' is the diary being read"});
  // Put has already said which file failed, so only the status is returned here. Finish is not
  // reached when made is false, so no record is written for a site left half done.
  if (!made || !changed.Finish()) return kFileStatus;
  if (const int failure = folder->PutInPlace()) {
    return FileFailed(host, request.folder, std::strerror(failure));
  }
  host.Complain("nimbrel: " + ShownName(request.folder) + ": " + std::to_string(changed.written()) +
                " of " + std::to_string(pages) + " pages written\n");
  // The station's status is first used here, so trouble with the station does not keep the pages
  // from being written but can still count in the exit status.
  return ReportFinished(host, request.file, read, station.status);
}

}  // namespace site_command

int RunSite(std::span<const std::string_view> arguments, CommandHost& host) {
  return RunCommand(arguments, host, kSiteWords, site_command::Parse, site_command::Run);
}

}  // namespace nimbrel
