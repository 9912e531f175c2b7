/*
 * Keeps the game's files in one locked folder and guards writes against crashes and odd files.
 * Open must come first: it stores the path that PathOf uses and sets the flag that Replace,
 * AppendLine and SetAside check before they touch the disk. Reads need no lock. Files are opened
 * through File, which owns the descriptor, and causes of failure travel in errno, so code between
 * a failing call and its report must not disturb it.
 */
#include "engine/device/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace engine::DataFolder {
namespace {

constexpr size_t kLargestPlainRead = 1 << 20;
constexpr std::string_view kLockFile = "lock";
// Never through a link, and without waiting for a pipe's other end.
constexpr int kInFolder = O_NOFOLLOW | O_NONBLOCK;

// Owns one descriptor, or holds -1 when empty or when the open failed; errno then gives the cause.
class File {
 public:
  File() = default;
  File(const std::string& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  File(File&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  File& operator=(File&& other) noexcept {
    // The old descriptor goes to `other`, whose destructor closes it.
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  ~File() {
    if (descriptor_ >= 0) close(descriptor_);
  }

  explicit operator bool() const { return descriptor_ >= 0; }
  int descriptor() const { return descriptor_; }

  bool IsRegular() const {
    struct stat status {};
    return fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode);
  }

  off_t Size() const {
    struct stat status {};
    return fstat(descriptor_, &status) == 0 ? status.st_size : -1;
  }

  // Stops once past `maxBytes`, so a file that grows while it is read is still refused.
  std::optional<std::string> ReadAll(size_t maxBytes) const {
    std::string contents;
    char block[4096];
    ssize_t count = 0;
    // The loop may overshoot by up to one block, so the caller compares the size with `maxBytes`
    // to recognise a file that is too large.
    while (contents.size() <= maxBytes && (count = read(descriptor_, block, sizeof block)) != 0) {
      if (count < 0 && errno != EINTR) return std::nullopt;
      if (count > 0) contents.append(block, count);
    }
    return contents;
  }

  bool Write(std::string_view bytes) const {
    // A write may take only part of the bytes, so the rest is tried again, as is a call that a
    // signal interrupted.
    while (descriptor_ >= 0 && !bytes.empty()) {
      const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) bytes.remove_prefix(count);
    }
    return descriptor_ >= 0;
  }

  bool Sync() const { return fsync(descriptor_) == 0; }

  // The length up to and with the last newline: what is left once a torn last line is cut off.
  off_t WholeLength() const {
    char block[4096];
    // Searches backwards, block by block. For the letters ab, a newline and cd, five bytes in all,
    // it finds the newline at index 2 and returns 3; with no newline at all it returns 0.
    for (off_t end = Size(); end > 0;) {
      const off_t start = std::max<off_t>(0, end - off_t{sizeof block});
      if (pread(descriptor_, block, end - start, start) != end - start) return -1;
      for (off_t at = end - start; at > 0; --at) {
        if (block[at - 1] == '\n') return start + at;
      }
      end = start;
    }
    return 0;
  }

 private:
  int descriptor_ = -1;
};

struct Folder {
  std::string path;
  bool writable = false;
  File lock;  // Held while the world lasts; the system lets go of it when the process ends.
};

bool ReportFailure(const std::string& path, std::string_view consequence) {
  LogError("Cannot write {} ({}): {}", path, std::strerror(errno), consequence);
  return false;
}

// Sets a file aside, as the folder's owner.
std::optional<std::string> Move(std::string_view fileName) {
  // Splits at the first dot: prefs.json becomes prefs.damaged-1.json, and a name without a dot,
  // such as lock, becomes lock.damaged-1.
  const size_t dot = fileName.find('.');
  const std::string_view stem = fileName.substr(0, dot);
  const std::string_view extension = dot == std::string_view::npos ? "" : fileName.substr(dot);
  const std::string path = PathOf(fileName);
  for (int number = 1;; ++number) {
    std::string aside = Format("{}.damaged-{}{}", stem, number, extension);
    // RENAME_NOREPLACE tests and moves in one step, so a file set aside earlier is never
    // overwritten; a taken name leads to the next number.
    if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, PathOf(aside).c_str(), RENAME_NOREPLACE) == 0)
      return aside;
    if (errno != EEXIST) return std::nullopt;
  }
}

// Opens a file of the folder to write, first setting aside whatever stands under its name that is not one.
File OpenRegular(std::string_view fileName, int flags) {
  const std::string path = PathOf(fileName);
  File file(path, flags | O_CREAT | kInFolder);
  if (file && file.IsRegular()) return file;
  // These three mean that something else has the name: a link, a pipe with no reader or a socket,
  // or a directory. Other failures go back to the caller with errno as it is.
  if (!file && errno != ELOOP && errno != ENXIO && errno != EISDIR) return file;
  const auto aside = Move(fileName);
  if (!aside) return File();
  LogError("{} is not a regular file; it is set aside as {} and a new one is begun", path, *aside);
  // O_EXCL refuses whatever might have taken the name since the move.
  return File(path, flags | O_CREAT | O_EXCL | kInFolder);
}

// Another copy of the game holding the folder would race this one on every file in it.
bool Lock(Folder& folder) {
  folder.lock = OpenRegular(kLockFile, O_RDWR);
  // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting for it.
  if (folder.lock && flock(folder.lock.descriptor(), LOCK_EX | LOCK_NB) == 0) return true;
  if (errno == EWOULDBLOCK) {
    LogError("The data folder {} is in use by another copy of the game: this copy saves nothing",
             folder.path);
  } else {
    LogError("Cannot lock the data folder {} ({}): nothing will be saved", folder.path, std::strerror(errno));
  }
  return false;
}

}  // namespace

std::string UserDefault(std::string_view application) {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return Format("{}/{}", data, application);
  const char* home = std::getenv("HOME");
  return Format("{}/.local/share/{}", home ? home : ".", application);
}

bool Open(std::string path) {
  // The path is stored before Lock runs, because Lock reaches its file through PathOf. Assigning
  // also drops the lock of a folder opened earlier, and `writable` stays false until the new lock
  // is held.
  Folder& folder = Shared<Folder>() = Folder{std::move(path)};
  std::error_code error;
  std::filesystem::create_directories(folder.path, error);
  // For an existing folder create_directories succeeds even when it is read-only, so access is
  // asked too.
  if (!error && access(folder.path.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (error) {
    LogError("Cannot write to the data folder {} ({}): nothing will be saved", folder.path, error.message());
    return false;
  }
  folder.writable = Lock(folder);
  return folder.writable;
}

bool writable() { return Shared<Folder>().writable; }

std::string PathOf(std::string_view fileName) {
  const std::string& folder = Shared<Folder>().path;
  return folder.empty() ? "" : Format("{}/{}", folder, fileName);
}

std::optional<std::string> Read(std::string_view fileName, size_t maxBytes, std::string& refusal) {
  refusal.clear();
  // Without a folder the path is empty, which fails with ENOENT and so counts as a missing file.
  const File file(PathOf(fileName), O_RDONLY | kInFolder);
  if (!file && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;  // No file, or no folder.
  if (!file && errno == ELOOP) refusal = "is a link";
  if (!file && refusal.empty()) refusal = Format("cannot be read ({})", std::strerror(errno));
  if (file && !file.IsRegular()) refusal = "is not a regular file";
  if (!refusal.empty()) return std::nullopt;
  auto contents = file.ReadAll(maxBytes);
  if (!contents) refusal = Format("cannot be read ({})", std::strerror(errno));
  if (contents && contents->size() > maxBytes) refusal = Format("is larger than {} KiB", maxBytes >> 10);
  return refusal.empty() ? contents : std::nullopt;
}

std::optional<std::string> Read(std::string_view fileName) {
  std::string refusal;
  return Read(fileName, kLargestPlainRead, refusal);
}

std::optional<std::string> SetAside(std::string_view fileName) {
  if (writable()) return Move(fileName);
  errno = EBUSY;  // The folder belongs to another copy of the game, or to nobody.
  return std::nullopt;
}

bool Replace(std::string_view fileName, std::string_view contents) {
  if (!writable()) return false;
  const std::string path = PathOf(fileName), temporary = path + ".tmp";
  unlink(temporary.c_str());  // A leftover of a crash, or something planted: only the name goes.
  const File file(temporary, O_WRONLY | O_CREAT | O_EXCL | kInFolder);
  // The order matters: the bytes reach the disk before the name does, so a crash leaves either the
  // old file or the whole new one.
  if (!file.Write(contents) || !file.Sync() || rename(temporary.c_str(), path.c_str()) != 0) {
    // Reported before the unlink, which may change errno.
    ReportFailure(path, "the file as it was is kept");
    if (file) unlink(temporary.c_str());
    return false;
  }
  File(Shared<Folder>().path, O_RDONLY | O_DIRECTORY).Sync();  // Makes the rename itself last.
  return true;
}

bool AppendLine(std::string_view fileName, std::string_view line, size_t maxBytes) {
  if (!writable()) return false;
  const std::string path = PathOf(fileName);
  File file = OpenRegular(fileName, O_RDWR | O_APPEND);
  off_t whole = file ? file.WholeLength() : -1;
  // After the cut, O_APPEND makes the next write start at the shortened end.
  if (whole >= 0 && whole < file.Size() && ftruncate(file.descriptor(), whole) != 0) whole = -1;
  if (whole < 0) return ReportFailure(path, "the report is left out");
  // The 1 is for the newline: 80 bytes held and a line of 20 make 101, too many for a limit of
  // 100. An empty file is not moved, so a line longer than the limit is still written to it. The
  // rename replaces an earlier .old file.
  if (size_t(whole) + line.size() + 1 > maxBytes && whole > 0) {
    if (rename(path.c_str(), (path + ".old").c_str()) != 0)
      return ReportFailure(path, "the report is left out");
    file = File(path, O_RDWR | O_CREAT | O_EXCL | O_APPEND | kInFolder);
    whole = 0;
  }
  if (file.Write(Format("{}\n", line))) return true;
  // Cutting back to `whole` removes a partly written line but may change errno, so the cause is
  // kept for the report.
  const int failure = errno;
  if (file && ftruncate(file.descriptor(), whole) != 0)
    LogError("Cannot cut the torn line off {}: the next report does", path);
  errno = failure;
  return ReportFailure(path, "the report is left out");
}

}  // namespace engine::DataFolder
