/*
 * Serves commands from memory and leaves the results where a test can look at them. A diary comes
 * from the listed records if there are some, otherwise from the memory files through the real
 * reader. Page folders read and change the host's own maps, and created files go into a map by
 * path. The folders and failing files handed out refer back to the host, so it must outlive them.
 * The path last given to OpenDiary decides which page counts as the diary.
 */
#include "support/memory_command_host.h"

#include <cerrno>
#include <cstring>
#include <new>

#include "commands/diary_source.h"

namespace nimbrel::testing {
namespace {

// A diary held as records: them, then how reading it ended.
class ListedRecords final : public RecordSource {
 public:
  ListedRecords(std::vector<DiaryRecord> records, ListedEnd end)
      : records_(std::move(records)), end_(std::move(end)) {}
  bool Next(RecordTexts& record) override {
    // With two records, the third call throws or returns false; next_ stays at 2, so later calls
    // end the same way.
    if (next_ == records_.size() && end_.out_of_memory) throw std::bad_alloc();
    if (next_ == records_.size()) return false;
    record = records_[next_++];
    return true;
  }
  std::string Problem() const override { return end_.problem; }
  bool ReadFailed() const override { return end_.read_failed; }
  // next_ has already moved past the record handed out, so this is that record's number from 1,
  // and 0 before the first.
  std::size_t Number() const override { return next_; }

 private:
  std::vector<DiaryRecord> records_;
  ListedEnd end_;
  std::size_t next_ = 0;
};

// A file whose every write fails, as on a full disk; it tells when it is
// put in place.
class FailingFile final : public NewFile {
 public:
  FailingFile(int failure, bool& put_in_place) : failure_(failure), put_in_place_(put_in_place) {}
  int Write(std::string_view) override { return failure_; }
  int PutInPlace() override {
    // The flag belongs to the host and outlives this file, so a test can see whether a command
    // went on after its failed write.
    put_in_place_ = true;
    return 0;
  }

 private:
  int failure_;
  bool& put_in_place_;
};

}  // namespace

std::unique_ptr<RecordSource> MemoryCommandHost::OpenDiary(std::string_view path,
                                                           std::string& reason) {
  // Kept before the opening is tried, so IsTheDiary answers by this path even when the opening
  // fails.
  opened = path;
  if (records) return std::make_unique<ListedRecords>(*records, end);
  std::unique_ptr<OpenFile> file;
  if (const int failure = files.Open(path, OpenMode::kRead, file)) {
    reason = std::strerror(failure);
    return nullptr;
  }
  return ReadDiaryRecords(std::move(file));
}

std::unique_ptr<NewFile> MemoryCommandHost::CreateFile(std::string_view path, std::string&) {
  if (write_failure != 0) return std::make_unique<FailingFile>(write_failure, put_in_place);
  // The entry is in `created` from here on, even if nothing is ever written to the file.
  return std::make_unique<TextInto>(created[std::string(path)]);
}

namespace {

class MemoryPageFolder final : public PageFolder {
 public:
  MemoryPageFolder(MemoryCommandHost& host, std::string_view path) : host_(host), path_(path) {}
  std::optional<std::string> Page(std::string_view name) override {
    // Noted before the lookup, so a read of a missing page is listed too; Stamp leaves no such
    // trace.
    host_.pages_read.push_back(PathOf(name));
    const auto page = host_.pages.find(PathOf(name));
    if (page == host_.pages.end()) return std::nullopt;
    return page->second;
  }
  std::optional<PageStamp> Stamp(std::string_view name) override {
    const auto page = host_.pages.find(PathOf(name));
    if (page == host_.pages.end()) return std::nullopt;
    // A page the test laid into `pages` itself has no time yet and gets 0, which is before every
    // put.
    return PageStamp{page->second.size(), host_.page_times[PathOf(name)]};
  }
  int Put(std::string_view name, std::string_view bytes, PageStamp& stamp) override {
    // Refused before anything changes: the old page, its time and the list of puts stay as they
    // were.
    if (PathOf(name) == host_.page_unwritable) return ENOSPC;
    host_.pages[PathOf(name)] = bytes;
    // The clock moves on at each put, so two puts of equally long texts still get different
    // stamps.
    host_.page_times[PathOf(name)] = ++host_.page_clock;
    stamp = {bytes.size(), host_.page_clock};
    host_.pages_put.push_back(PathOf(name));
    return 0;
  }
  // Put has already changed the pages, so nothing is left to do.
  int PutInPlace() override { return 0; }
  std::optional<std::size_t> FirstThatIs(std::span<const std::string> names,
                                         FileIdentity) override {
    for (std::size_t at = 0; at < names.size(); ++at) {
      // The identity passed in is not used: a page is the diary only if its path is spelled just
      // as the command gave it.
      if (host_.IsTheDiary(PathOf(names[at]))) return at;
    }
    return std::nullopt;
  }

 private:
  std::string PathOf(std::string_view name) const { return path_ + "/" + std::string(name); }
  MemoryCommandHost& host_;
  std::string path_;
};

}  // namespace

// The folder knows which of its pages is the diary opened, by its path.
std::optional<std::size_t> MemoryCommandHost::TheDiaryAmong(PageFolder& folder,
                                                            std::span<const std::string> names) {
  return folder.FirstThatIs(names, {});
}

std::unique_ptr<PageFolder> MemoryCommandHost::OpenPageFolder(std::string_view path,
                                                              std::string& reason) {
  if (!folder_refused.empty()) {
    reason = folder_refused;
    return nullptr;
  }
  return std::make_unique<MemoryPageFolder>(*this, path);
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // "a\n\nb" gives "a", "" and "b"; an empty text gives no lines.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace nimbrel::testing
