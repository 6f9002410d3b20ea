// A folder of pages, such as a web site, written a whole page at a time,
// so a reader of the folder never sees half a page: in a folder there
// before, each page goes to a new file of an unpredictable name in the
// folder and is renamed into place; a new folder is filled whole under a
// temporary name and renamed into place once. A page that can be made
// again needs no flush to the disk. In a folder made by this run, a name no
// page has been put at holds no page, and is not looked at.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace nimbrel {

// A page's file as it was left: its size and when it was last changed, in
// nanoseconds since the epoch.
struct PageStamp {
  std::uint64_t size = 0;
  std::int64_t modified = 0;
  bool operator==(const PageStamp&) const = default;
};

class PageFolder {
 public:
  virtual ~PageFolder() = default;
  // The bytes the page `name` holds now; none where the name holds no
  // regular file of its own (a link there is no page of the folder's).
  virtual std::optional<std::string> Page(std::string_view name) = 0;
  // The stamp of the page's file; none where it holds no regular file.
  virtual std::optional<PageStamp> Stamp(std::string_view name) = 0;
  // `bytes` as the page `name`, whole, replacing what the name held (a
  // link there is replaced, never written through), and `stamp` the new
  // file's: 0, or the errno value, with the page before kept.
  virtual int Put(std::string_view name, std::string_view bytes, PageStamp& stamp) = 0;
  // A folder made by this run is filled under a temporary name beside its
  // own, and put in place under its own, with every page put, by this (or
  // as the folder goes, or should the program be asked to end): 0, or the
  // errno value. A folder there before has its pages in place as they are
  // put.
  virtual int PutInPlace() = 0;
  // The place in `names` of the first that is the file `file`, through a
  // link, or, where the name holds nothing, by a name that differs from it
  // only in case; nothing when none is. What is found of each page's own
  // file serves its stamp too, so the folder is looked at once for both.
  virtual std::optional<std::size_t> FirstThatIs(std::span<const std::string> names,
                                                 FileIdentity file) = 0;
};

// The folder at `path`, made when it is missing; nothing, with the errno
// value, when it is no folder or cannot be written.
std::unique_ptr<PageFolder> OpenPageFolderAt(std::string_view path, int& failure);

// The path of the file `name` in the folder `folder`: "site/index.html".
std::string PathInFolder(std::string_view folder, std::string_view name);

}  // namespace nimbrel
