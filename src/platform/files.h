// The program's two files in the current folder, behind a small interface so
// tests can hold them in memory and make any step fail. Every call answers
// with 0 or the host's errno value; the error trap turns that into its code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace nimbrel {

// Which file a name or an open file is, whatever the names that lead to it:
// its device and its number there.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

class OpenFile {
 public:
  virtual ~OpenFile() = default;
  // Reads up to `into.size()` bytes from `offset`; `got` < size only at the end.
  virtual int ReadAt(std::uint64_t offset, std::span<char> into, std::size_t& got) = 0;
  virtual int Size(std::uint64_t& size) = 0;
  // Writes all of `bytes` at `offset`, or fails.
  virtual int WriteAt(std::uint64_t offset, std::string_view bytes) = 0;
  // Writes all of `bytes` after the last byte the file has at that moment,
  // whoever wrote it, as a shell's `>>` does, or fails. `from` and `to` are
  // where what was written of them begins and ends, a failure's part
  // written included.
  virtual int Append(std::string_view bytes, std::uint64_t& from, std::uint64_t& to) = 0;
  virtual int Truncate(std::uint64_t size) = 0;
  // Makes what was written safe on the disk, and a file just created
  // safe in its folder.
  virtual int Sync() = 0;
  // Takes the file for this program alone, waiting a while as long as
  // another holds it (then EWOULDBLOCK), and lets it go again. Every program that writes the file
  // takes it around finding the end, writing and flushing. The file going lets it go too.
  // While the lock is held, a request to end the program (an interrupt, a
  // hang-up, a termination signal) waits: what the lock guards is finished
  // or taken back before the program ends by it.
  virtual int Lock() = 0;
  virtual int Unlock() = 0;
  // Whether the name the file was opened by still names this file (the
  // same file on the same device): false once the file was removed, or
  // another was renamed over it as editors and `sed -i` do.
  virtual int StillNamed(bool& named) = 0;
  // Whether this opening created the file.
  virtual bool Created() const = 0;
  // Removes the name the file was opened by, when it still names this file.
  virtual int RemoveName() = 0;
  // Whether the file only takes bytes at its end, as one marked append-only
  // does: a write goes after its last byte wherever it was asked for, and
  // the file cannot be cut.
  virtual bool AppendOnly() const = 0;
  // Which file this is, so that a command never writes over the file it reads.
  virtual int Identify(FileIdentity& identity) = 0;
  // Whether this is a regular file, not a FIFO or a device, which may never
  // end or never answer.
  virtual bool Regular() const { return true; }
};

enum class OpenMode {
  kRead,          // an existing file, for reading
  kCreateOrOpen,  // for reading and writing (or, where the file allows no
                  // other, appending); a missing file is created empty
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Opens `name` in the current folder. When that exact name is missing, a
  // file whose name differs only in case is used instead.
  virtual int Open(std::string_view name, OpenMode mode, std::unique_ptr<OpenFile>& file) = 0;
};

}  // namespace nimbrel
