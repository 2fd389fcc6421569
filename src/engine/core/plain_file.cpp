/*
 * Loads a whole file into a string while refusing input that could block the caller or fill
 * memory. The path is opened once, the open descriptor is checked for its type, and the bytes are
 * then gathered in chunks under a running cap. Failure gives an empty optional, whereas an empty
 * file gives an empty string.
 */
#include "engine/core/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

namespace Pellmar::Engine {
namespace {

/// Closes the descriptor with the scope.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

}  // namespace

std::optional<std::string> ReadPlainFile(const std::filesystem::path& path, std::size_t most_bytes) {
  // Without O_NONBLOCK, opening a pipe waits for a writer that may never come; a link may lead anywhere.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW));
  if (file.Get() < 0) {
    // A missing file is the one failure that gives no warning.
    if (errno == ELOOP) {
      Log::Warning("{}: is a link, and is passed over", path.string());
    } else if (errno != ENOENT) {
      Log::Warning("{}: {}", path.string(), std::strerror(errno));
    }
    return std::nullopt;
  }
  struct stat status{};
  // Asked of the open descriptor, not the path, so the file checked is the one read even if the
  // path is replaced meanwhile.
  if (fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    Log::Warning("{}: is no regular file, and is passed over", path.string());
    return std::nullopt;
  }
  std::string bytes;
  std::array<char, 1U << 16U> chunk{};
  for (;;) {
    const ssize_t count = read(file.Get(), chunk.data(), chunk.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      Log::Warning("{}: {}", path.string(), std::strerror(errno));
      return std::nullopt;
    }
    if (count == 0) return bytes;
    // Counts the bytes really read, so a file that grows during the loop still meets the cap.
    // Exactly `most_bytes` passes; one more gives none.
    if (bytes.size() + static_cast<std::size_t>(count) > most_bytes) {
      Log::Warning("{}: is larger than {} bytes, and is passed over", path.string(), most_bytes);
      return std::nullopt;
    }
    bytes.append(chunk.data(), static_cast<std::size_t>(count));
  }
}

}  // namespace Pellmar::Engine
