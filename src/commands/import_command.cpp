/*
 * Turns the words of the command into a request and carries it out. Run feeds the input line by
 * line to a StationImport, finishes it, then sends the resulting days either to standard output or
 * to the end of the diary. Which days are stored depends on the dates the diary holds, so DryRun
 * reads the diary itself, while an append reads it in StoredPieces::Start. File failures are kept
 * in the status of Import, and refusals of the input return the usage status directly.
 */
#include "commands/import_command.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "commands/command_steps.h"
#include "commands/day_options.h"
#include "commands/diary_lines.h"
#include "commands/input_lines.h"
#include "commands/shown_name.h"
#include "commands/station_source.h"
#include "commands/text_output.h"
#include "common/exit_status.h"
#include "station_data/csv_days.h"
#include "station_data/station_import.h"

namespace nimbrel {

namespace {

constexpr std::string_view kUsage =
    "Usage: nimbrel import FILE [--format ghcn-dly|csv] [--station ID]\n"
    "                      [--units us|metric] [--map FIELD=COLUMN]... [--replace]\n"
    "                      [--dry-run] [--year-digits 4] [--file PATH]\n";

constexpr std::string_view kHelp =
    "Adds the days of FILE (- for standard input) to the end of the diary, each\n"
    "stored as the add screen stores the same answers typed. FILE is NOAA's\n"
    "GHCN-Daily .dly file of a station, or CSV with a header row, such as\n"
    "NOAA's daily summaries, station software's exports or nimbrel export; the\n"
    "format is found from the content.\n"
    "\n"
    "  --format FORMAT     ghcn-dly or csv, where the content does not tell\n"
    "  --station ID        the station or place to read from a file of several,\n"
    "                      by its identifier or its name\n"
    "  --units us|metric   a CSV file's units: us (the default) for degrees F,\n"
    "                      inches and inches of mercury, metric for degrees C,\n"
    "                      mm and hPa; a .dly file is always metric\n"
    "  --map FIELD=COLUMN  read FIELD (date, high, low, precip, snow, barometer,\n"
    "                      dry_bulb, wet_bulb, weather, station) from COLUMN\n"
    "  --replace           add the days the diary already holds too; the later\n"
    "                      record then stands for the date in the summaries\n"
    "  --dry-run           write the lines to standard output, not to the diary\n"
    "  --year-digits 4     always write the year in four digits\n"
    "  --file PATH         the diary to add to instead of weather.dat\n"
    "\n"
    "Example: nimbrel import USC00026481.dly --station USC00026481\n";

// How much text each write of the append holds.
constexpr std::size_t kPieceBytes = 1024 * 1024;
// Rows read between two showings of the progress line.
constexpr std::size_t kProgressRows = 100'000;

// Rows with no second value take one, by the default of OptionName. The names must match those
// RequestOf asks for.
constexpr auto kOptions = std::to_array<OptionName>({
    {"--format"},
    {"--station"},
    {"--units"},
    {"--map"},
    {"--replace", false},
    {"--dry-run", false},
    {"--year-digits"},
    {"--file"},
});

// The final true lets FILE through as an operand; RequestOf then sees to it that there is exactly
// one.
constexpr CommandWords kImportWords = {kUsage, kHelp, kOptions, true};

using ImportRequest = import_command::Request;

// The stored lines handed to the append a piece at a time, worked out under
// the diary's lock from the dates it holds then, so that two imports of one
// file at once leave each date once.
class StoredPieces : public LinePieces {
 public:
  StoredPieces(const ImportedDays& imported, const ImportRequest& request)
      : imported_(imported), request_(request) {}

  // A nonzero result has one of two causes: the diary did not read, with the reason in problem_,
  // or a day was refused, with the reason in refusal_. AddDays looks at both to choose its message
  // and status.
  int Start(OpenFile& file) override {
    DiaryHeld held;
    if (!ReadDiaryHeld(file, held, problem_)) return kNotStarted;
    passed_ = std::move(held.passed);
    // Built here and not in the constructor because the dates are known only once the diary has
    // been read, which is why stored_ is an optional.
    stored_.emplace(imported_.days(), held.dates, request_.replace, request_.digits);
    refusal_ = stored_->Refusal();
    return refusal_ ? kNotStarted : 0;
  }
  // Needs a Start that got as far as building stored_, which is dereferenced without a test.
  bool Next(std::string& piece) override { return stored_->NextPiece(piece, kPieceBytes); }

  // Once started: the lines, and the first day the add screen would refuse.
  const std::optional<StoredDays>& stored() const { return stored_; }
  const std::optional<std::string>& refusal() const { return refusal_; }
  // Why the diary's dates could not be read, or empty.
  const std::string& problem() const { return problem_; }
  // The bad records of the diary, passed over.
  const std::vector<std::string>& passed() const { return passed_; }

 private:
  // Any nonzero value would do as the mark of a stop; AddDays prefers the refusal or the problem
  // kept here to the reason that comes back from the append.
  static constexpr int kNotStarted = ECANCELED;

  // Both are references, so the imported days and the request must outlive this object.
  const ImportedDays& imported_;
  const ImportRequest& request_;
  std::optional<StoredDays> stored_;
  std::optional<std::string> refusal_;
  std::string problem_;
  std::vector<std::string> passed_;
};

// A --map of FIELD=COLUMN.
Checked<std::pair<CsvField, std::string>> MapOf(std::string_view map) {
  // The first equals sign divides the word: "high=A=B" reads the field "high" from the column
  // "A=B". With no sign at all, substr takes the whole word and the npos test below refuses it.
  const std::size_t equals = map.find('=');
  const auto field = ReadFieldName(map.substr(0, equals));
  // The last test refuses an empty column: in "high=" the sign is at 4 and the size is 5.
  if (!field || equals == std::string_view::npos || equals + 1 == map.size()) {
    return Misuse{"not a FIELD=COLUMN of --map: '" + ShownName(map) + "'"};
  }
  return std::pair{*field, std::string(map.substr(equals + 1))};
}

// One import's run: its messages and its status.
class Import {
 public:
  Import(const ImportRequest& request, CommandHost& host) : request_(request), host_(host) {}

  int Run() {
    // Tested before the input is opened, so that a diary of the wrong kind stops the command
    // before a long file is read.
    if (const auto problem = DiaryKindProblem(host_.CurrentFolder(), request_.file)) {
      return FileFailed(ShownName(request_.file), *problem);
    }
    StationImport station(request_.choices);
    if (!ReadInput(station)) return status_;
    // A line that StationImport would not take also leads here, since ReadInput returns true for
    // it. The problem then says whether the input was refused, a usage error, or failed as a file.
    if (!station.Finish()) {
      Complain(InputName() + ": " + ShownName(station.problem()->text));
      return station.problem()->refused ? kUsageStatus : kFileStatus;
    }
    const ImportedDays& imported = station.imported();
    // These rows are only told of; the status stays as it was and the other days are still
    // imported.
    for (const std::size_t row : imported.named_unread()) {
      Complain(InputName() + ":" + std::to_string(row) + ": a row that does not read");
    }
    return request_.dry_run ? DryRun(imported) : AddDays(imported);
  }

  // Called after the exception has left Run, so the StationImport there is already destroyed and
  // its memory given back before this message is built.
  int OutOfMemory() { return FileFailed(InputName(), "out of memory"); }

 private:
  // The input as messages name it.
  std::string InputName() const {
    return request_.input == "-" ? "standard input" : ShownName(request_.input);
  }

  // Adds the command's name and the line end, so callers pass bare text. The progress line goes to
  // the host directly because it must have no line end.
  void Complain(std::string_view text) { host_.Complain("nimbrel: " + std::string(text) + "\n"); }

  // `file` as messages name it.
  int FileFailed(std::string_view file, std::string_view reason) {
    Complain(std::string(file) + ": " + std::string(reason));
    // Kept as well as returned, so that a caller may go on after the message and still end with
    // this status.
    status_ = kFileStatus;
    return status_;
  }

  // The station file beside the diary takes what the input says of its
  // station, in the fields it has no value for yet, and says so.
  void NoteStation(const Station& described) {
    const auto file = StationFileName(request_.file);
    if (!file) return;
    Station known;
    std::string reason;
    if (!ReadStation(host_.CurrentFolder(), *file, known, reason)) {
      FileFailed(ShownName(*file), reason);
      return;
    }
    // Holds only what is to be written: a field already known is left out, so an import does not
    // replace it.
    const Station fill = FieldsToFill(known, described);
    std::string noted;
    for (const StationFieldForm& form : StationFields()) {
      if (!fill[form.field].empty()) noted += (noted.empty() ? "" : ", ") + std::string(form.key);
    }
    // With nothing to fill, the station file is left alone and no message is given.
    if (noted.empty()) return;
    if (!AddStationEntries(host_.CurrentFolder(), *file, StationEntries(fill), reason)) {
      FileFailed(ShownName(*file), reason);
      return;
    }
    Complain(ShownName(*file) + ": the station's " + noted + " noted from " + InputName());
  }

  // Every line of the input into `station`; false when the input cannot be
  // read whole or is refused part way.
  bool ReadInput(StationImport& station) {
    std::unique_ptr<OpenFile> file;
    const std::string path = request_.input == "-" ? "/dev/stdin" : std::string(request_.input);
    // Open gives zero for success, otherwise an error number that strerror can put into words.
    if (const int failure = host_.CurrentFolder().Open(path, OpenMode::kRead, file)) {
      FileFailed(InputName(), std::strerror(failure));
      return false;
    }
    InputLines lines(std::move(file));
    const bool progress = host_.ErrorIsTerminal();
    std::size_t rows = 0;
    std::string_view line;
    // The line is a view into the block held by lines and lasts only until the next call, which
    // may move that block.
    while (lines.Next(line)) {
      if (!station.ReadLine(line)) break;
      // Rows are counted only when progress is shown. An input of 250,000 rows shows the line at
      // 100,000 and at 200,000.
      if (progress && ++rows % kProgressRows == 0) {
        host_.Complain("\rnimbrel: " + std::to_string(rows) + " rows read");
      }
    }
    // Returns to the start of the line and erases it, so that the next message does not run into
    // the count. Below 100,000 rows nothing was shown, so there is nothing to erase.
    if (progress && rows >= kProgressRows) host_.Complain("\r\x1b[K");
    // Next returns false at the end, on a failure and at an overlong line alike; these two tests
    // tell them apart.
    if (lines.failure() != 0) FileFailed(InputName(), std::strerror(lines.failure()));
    if (lines.too_long()) {
      FileFailed(InputName(),
                 "a line longer than " + std::to_string(InputLines::kLongestLine) + " bytes");
    }
    return status_ == kDoneStatus;
  }

  // The lines that the days would add written to standard output.
  int DryRun(const ImportedDays& imported) {
    DiaryHeld held;
    std::string reason;
    if (!ReadDiaryHeld(host_.CurrentFolder(), request_.file, held, reason)) {
      return FileFailed(ShownName(request_.file), reason);
    }
    StoredDays stored(imported.days(), held.dates, request_.replace, request_.digits);
    // Asked before the first piece is written, so a refused import leaves standard output empty.
    if (const auto refusal = stored.Refusal()) return Refused(*refusal);
    TextOutput out(host_.StandardOutput());
    // The piece is cleared after each write so that the next call starts from an empty string.
    for (std::string piece; stored.NextPiece(piece, kPieceBytes); piece.clear()) out.Stored(piece);
    // Flushed before the report, so that a failed write is not followed by a line saying what
    // would be imported.
    if (!out.Flush()) return FileFailed("write error", std::strerror(out.failure()));
    return Report(imported, stored, held.passed);
  }

  // The days added to the diary.
  int AddDays(const ImportedDays& imported) {
    StoredPieces pieces(imported, request_);
    std::string reason;
    if (!AddToDiary(host_.CurrentFolder(), request_.file, pieces, reason)) {
      // The refusal comes first because it is a fault of the input and ends with the usage status,
      // not the file status.
      if (pieces.refusal()) return Refused(*pieces.refusal());
      return FileFailed(ShownName(request_.file),
                        pieces.problem().empty() ? reason : pieces.problem());
    }
    // Relies on a successful append having called Start, which fills stored(). The result of
    // Report is dropped in favour of status_, since NoteStation may still fail: the days then stay
    // added but the command ends with the file status.
    Report(imported, *pieces.stored(), pieces.passed());
    NoteStation(imported.described());
    return status_;
  }

  int Refused(std::string_view refusal) {
    Complain(InputName() + ": " + std::string(refusal));
    return kUsageStatus;
  }

  // The line that ends an import, after the bad records of the diary.
  int Report(const ImportedDays& imported, const StoredDays& stored,
             const std::vector<std::string>& passed) {
    // Bad records of the diary are named but do not change the status.
    for (const std::string& record : passed) {
      Complain(ShownName(request_.file) + ": " + ListingsStopAt(record));
    }
    Complain(std::string(request_.dry_run ? "would import " : "imported ") +
             ImportedCounts(stored, imported) + " into " + ShownName(request_.file));
    return kDoneStatus;
  }

  const ImportRequest& request_;
  CommandHost& host_;
  int status_ = kDoneStatus;
};

}  // namespace

namespace import_command {

namespace {

Parsed<Request> RequestOf(const GivenWords& given) {
  const auto operands = given.operands();
  // With two operands or more the second is the one named: "a.csv b.csv" complains of 'b.csv'.
  if (operands.size() != 1) {
    return Misuse{operands.empty() ? "import needs a FILE"
                                   : "unexpected argument '" + ShownName(operands[1]) + "'"};
  }
  Request request;
  request.input = operands.front();
  const auto options = ReadDayOptions(given);
  if (!options.ok()) return options.misuse();
  request.file = options->diary;
  request.digits = options->digits;
  request.choices.reader.units = options->units;
  if (const auto format = given.Value("--format")) {
    request.choices.format = FindStationFormat(*format);
    if (!request.choices.format)
      return Misuse{"not a choice of --format: '" + ShownName(*format) + "'"};
  }
  if (const auto station = given.Value("--station")) request.choices.station = *station;
  // Each --map is added in the order given, and the first that does not read stops the parse.
  for (const std::string_view map : given.Values("--map")) {
    const auto mapped = MapOf(map);
    if (!mapped.ok()) return mapped.misuse();
    request.choices.reader.maps.emplace_back(mapped->first, mapped->second);
  }
  request.replace = given.Flag("--replace");
  request.dry_run = given.Flag("--dry-run");
  return request;
}

}  // namespace

Parsed<Request> Parse(std::span<const std::string_view> arguments) {
  return ParseWords<Request>(arguments, kImportWords, RequestOf);
}

int Run(const Request& request, CommandHost& host) {
  // Made outside the try block so that the handler can still use it for its message.
  Import import(request, host);
  try {
    return import.Run();
  } catch (const std::bad_alloc&) {
    return import.OutOfMemory();
  }
}

}  // namespace import_command

int RunImport(std::span<const std::string_view> arguments, CommandHost& host) {
  return RunCommand(arguments, host, kImportWords, import_command::Parse, import_command::Run);
}

}  // namespace nimbrel
