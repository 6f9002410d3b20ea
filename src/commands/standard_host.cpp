/*
 * Carries out what commands ask of their host through the platform's functions, and turns a parsed
 * command line into an exit status. The Answer overloads are the way in; the one for a command
 * builds the host that the command then works through. OpenDiary remembers the identity of the
 * file it opened, and IsTheDiary and TheDiaryAmong compare against it, so they find nothing until
 * a diary has been opened. Failures to open or create come back as a null pointer, with the
 * error's text in `reason`.
 */
#include "commands/standard_host.h"

#include <cstring>
#include <utility>

#include "commands/diary_source.h"
#include "common/exit_status.h"
#include "platform/local_date.h"
#include "platform/output_file.h"
#include "platform/posix_file_system.h"

namespace nimbrel {
namespace {

// Holds no state, so the one instance in StandardOutput() serves all callers.
class StandardOutputSink : public TextSink {
 public:
  int Write(std::string_view text) override { return WriteToStandardOutput(text); }
};

// Fits an OutputFile to the NewFile interface and owns it: the output file lives as long as this
// object.
class StandardNewFile : public NewFile {
 public:
  explicit StandardNewFile(std::unique_ptr<OutputFile> file) : file_(std::move(file)) {}
  int Write(std::string_view text) override { return file_->Write(text); }
  int PutInPlace() override { return file_->PutInPlace(); }

 private:
  std::unique_ptr<OutputFile> file_;
};

// The end of a run whose only output is `text`: a write that fails is a
// failure, not a success; a reader gone away, a quiet end.
int Ended(int failure, int status) {
  if (failure == 0) return status;
  if (failure == EPIPE) return kPipeClosedStatus;
  WriteToStandardError("nimbrel: write error: " + std::string(std::strerror(failure)) + "\n");
  return kFileStatus;
}

}  // namespace

std::unique_ptr<RecordSource> StandardCommandHost::OpenDiary(std::string_view path,
                                                             std::string& reason) {
  // "-" is standard input, as for most Unix tools.
  std::unique_ptr<OpenFile> file;
  // Standard input is opened by a path like any other file, so the steps below, its identity
  // included, are the same for both.
  if (const int failure = files_.Open(path == "-" ? "/dev/stdin" : path, OpenMode::kRead, file)) {
    reason = std::strerror(failure);
    return nullptr;
  }
  FileIdentity identity;
  // The old identity is dropped first, so that a failed Identify leaves none rather than that of
  // an earlier diary. Such a failure does not stop the reading. The identity has to be taken
  // before `file` is moved away below.
  diary_.reset();
  if (file->Identify(identity) == 0) diary_ = identity;
  return ReadDiaryRecords(std::move(file));
}

// An empty optional equals another empty one, so diary_ is tested before the comparison: with no
// diary known, the answer is no.
bool StandardCommandHost::IsTheDiary(std::string_view path) {
  // A name in another case would be taken for the diary by the next
  // command that looks for it, and hide it.
  return diary_ && IdentityInAnyCase(path) == diary_;
}

std::optional<std::size_t> StandardCommandHost::TheDiaryAmong(PageFolder& folder,
                                                              std::span<const std::string> names) {
  if (!diary_) return std::nullopt;
  return folder.FirstThatIs(names, *diary_);
}

std::unique_ptr<NewFile> StandardCommandHost::CreateFile(std::string_view path,
                                                         std::string& reason) {
  int failure = 0;
  std::unique_ptr<OutputFile> file = OutputFile::Create(path, failure);
  if (!file) {
    reason = std::strerror(failure);
    return nullptr;
  }
  return std::make_unique<StandardNewFile>(std::move(file));
}

std::unique_ptr<PageFolder> StandardCommandHost::OpenPageFolder(std::string_view path,
                                                                std::string& reason) {
  int failure = 0;
  std::unique_ptr<PageFolder> folder = OpenPageFolderAt(path, failure);
  if (!folder) reason = std::strerror(failure);
  return folder;
}

TextSink& StandardCommandHost::StandardOutput() {
  // A static local, so the reference returned stays good after the call.
  static StandardOutputSink output;
  return output;
}

std::chrono::year_month_day StandardCommandHost::Today() {
  return LocalDate();
}

void StandardCommandHost::Complain(std::string_view line) {
  WriteToStandardError(line);
}

void StandardCommandHost::ReportClosedOutput() {
  ReportClosedPipes();
}

bool StandardCommandHost::ErrorIsTerminal() {
  return StandardErrorIsTerminal();
}

int Answer(const PrintText& print) {
  SetCommandSignals();
  return Ended(WriteToStandardOutput(print.text), kDoneStatus);
}

int Answer(const RunACommand& command) {
  SetCommandSignals();
  PosixFileSystem files;
  // The host keeps a reference to `files`, which is therefore declared first and destroyed last.
  StandardCommandHost host(files);
  return command.run(command.arguments, host);
}

int Answer(const UsageError& error) {
  // The result of this write is not looked at: the run ends with the usage status either way.
  WriteToStandardError(error.message);
  return kUsageStatus;
}

}  // namespace nimbrel
