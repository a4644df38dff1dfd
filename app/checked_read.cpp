/*
 * Turns user text into numbers and user-named files into bytes, giving an empty optional in place
 * of a partial or out-of-range result. The number readers accept a text only when from_chars
 * consumes all of it, so trailing characters refuse the whole value. ReadUserFile settles what
 * kind of file it has before handing the descriptor to ReadAll, which applies the size limit again
 * while reading.
 */
#include "app/checked_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Reads all of `fd` up to `limit` bytes; one byte more is an error.
std::optional<std::string> ReadAll(int fd, std::uintmax_t limit, std::string& error) {
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n == 0) return bytes;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = std::string("cannot be read: ") + std::strerror(errno);
      return std::nullopt;
    }
    // Tested before appending, so standard input, which has no size to check beforehand, and a
    // file that grows after fstat are still held to the limit.
    if (bytes.size() + static_cast<std::size_t>(n) > limit) {
      error = "is longer than " + std::to_string(limit) + " bytes";
      return std::nullopt;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace

std::optional<double> ReadNumber(std::string_view text) {
  double v = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<long long> ReadWhole(std::string_view text, long long min, long long max) {
  long long v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max) return std::nullopt;
  return v;
}

std::optional<float> ReadFloat(std::string_view text) {
  float v = 0.0f;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<double> ReadCoordinate(std::string_view text) {
  const std::optional<double> v = ReadNumber(text);
  if (!v || std::fabs(*v) > kMaxCoordinate) return std::nullopt;
  return v;
}

std::optional<long long> FramesFor(double seconds, double dt) {
  if (!std::isfinite(seconds) || seconds < 0.0 || !(dt > 0.0)) return std::nullopt;
  // The subtraction keeps rounding noise from adding a frame: a quotient of 6.0000000001 gives 6
  // frames, not 7, while 2.5 still gives 3.
  const double frames = std::ceil(seconds / dt - 1e-9);
  // Must come before the cast, which is undefined for a double too large for long long; a quotient
  // that overflowed to infinity is refused here too.
  if (!(frames <= static_cast<double>(kMaxFrames))) return std::nullopt;
  return frames < 0.0 ? 0 : static_cast<long long>(frames);
}

std::optional<std::string> ReadUserFile(const std::string& path, std::uintmax_t limit, std::string& error) {
  if (path == "-") return ReadAll(STDIN_FILENO, limit, error);
  // Non-blocking, so a named pipe without a writer is refused instead of waited for.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = std::string("cannot be opened: ") + std::strerror(errno);
    return std::nullopt;
  }
  struct stat st {};
  std::optional<std::string> bytes;
  if (fstat(fd, &st) != 0) {
    error = std::string("cannot be read: ") + std::strerror(errno);
  } else if (S_ISDIR(st.st_mode)) {
    error = "is a folder, not a file";
  } else if (!S_ISREG(st.st_mode)) {
    error = "is not a regular file";
  } else if (static_cast<std::uintmax_t>(st.st_size) > limit) {
    error = "is longer than " + std::to_string(limit) + " bytes";
  } else {
    bytes = ReadAll(fd, limit, error);
  }
  // Every branch above ends up here, so the descriptor is closed once whether or not bytes were
  // read.
  close(fd);
  return bytes;
}
