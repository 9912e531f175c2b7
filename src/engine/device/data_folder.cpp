#include "engine/device/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/scene/log.h"
#include "engine/scene/world.h"

namespace engine::DataFolder {
namespace {

struct Folder {
  std::string path;
  bool writable = false;
};

class File {
 public:
  File(const std::string& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() {
    if (descriptor_ >= 0) close(descriptor_);
  }

  std::optional<std::string> ReadAll() const {
    std::string contents;
    char block[4096];
    ssize_t count = 0;
    while ((count = read(descriptor_, block, sizeof block)) > 0) contents.append(block, count);
    return count == 0 ? std::optional(contents) : std::nullopt;
  }

  bool Write(std::string_view bytes) const {
    while (descriptor_ >= 0 && !bytes.empty()) {
      const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) bytes.remove_prefix(count);
    }
    return descriptor_ >= 0;
  }

  bool Sync() const { return fsync(descriptor_) == 0; }

 private:
  int descriptor_;
};

bool ReportFailure(const std::string& path) {
  LogError("Cannot write {}: {}", path, std::strerror(errno));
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
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (!error && access(path.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (error)
    LogError("Cannot write to the data folder {} ({}): nothing will be saved", path, error.message());
  Shared<Folder>() = {std::move(path), !error};
  return !error;
}

bool writable() { return Shared<Folder>().writable; }

std::string PathOf(std::string_view fileName) {
  const std::string& folder = Shared<Folder>().path;
  return folder.empty() ? "" : Format("{}/{}", folder, fileName);
}

std::optional<std::string> Read(std::string_view fileName) {
  return File(PathOf(fileName), O_RDONLY).ReadAll();
}

bool Replace(std::string_view fileName, std::string_view contents) {
  if (!writable()) return false;
  const std::string path = PathOf(fileName), temporary = path + ".tmp";
  const File file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.Write(contents) || !file.Sync() || rename(temporary.c_str(), path.c_str()) != 0) {
    ReportFailure(path);
    unlink(temporary.c_str());
    return false;
  }
  File(Shared<Folder>().path, O_RDONLY | O_DIRECTORY).Sync();  // Makes the rename itself last.
  return true;
}

bool AppendLine(std::string_view fileName, std::string_view line, size_t maxBytes) {
  if (!writable()) return false;
  const std::string path = PathOf(fileName);
  std::error_code missing;
  const size_t size = std::filesystem::file_size(path, missing);
  const bool full = !missing && size + line.size() + 1 > maxBytes;
  if (full && rename(path.c_str(), (path + ".old").c_str()) != 0) return ReportFailure(path);
  return File(path, O_WRONLY | O_CREAT | O_APPEND).Write(Format("{}\n", line)) || ReportFailure(path);
}

}  // namespace engine::DataFolder
