#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Every number and file the runner takes from its user is read here: whole, checked, within the limits
// below, or refused with the reason.

// The run's limits, also in --help.
inline constexpr double kMinFrameTime = 1e-6;  // --dt, seconds
inline constexpr double kMaxFrameTime = 60.0;
// What one `wait`, `frames`, `drag` or `--seconds` may run.
inline constexpr long long kMaxFrames = 100'000'000;
// Touch and tap coordinates, pixels either side of the origin.
inline constexpr double kMaxCoordinate = 1e6;
inline constexpr long long kMaxFingerId = 2'147'483'647;
inline constexpr std::uintmax_t kMaxScriptBytes = 16u << 20;
// What a WAV file's RIFF header can declare: its 32-bit size after the first 8 bytes.
inline constexpr std::uintmax_t kMaxWavBytes = 8 + 0xFFFF'FFFFull;

// A decimal number, the whole text: "12", "-0.5", "2.5e3"; no "+", spaces, hex, infinity or NaN.
std::optional<double> ReadNumber(std::string_view text);
// A decimal whole number from `min` to `max`.
std::optional<long long> ReadWhole(std::string_view text, long long min, long long max);
// A number in a float's finite range, rounded to the nearest float.
std::optional<float> ReadFloat(std::string_view text);
// A coordinate within kMaxCoordinate.
std::optional<double> ReadCoordinate(std::string_view text);
// The frames that `seconds` (0 or more) take at frame time `dt`, rounded up; none beyond kMaxFrames.
std::optional<long long> FramesFor(double seconds, double dt);

// The bytes of a regular file, or of standard input for "-", of at most `limit` bytes. On failure, none,
// with the reason in `error` ("is a folder", "cannot be opened: Permission denied", ...).
std::optional<std::string> ReadUserFile(const std::string& path, std::uintmax_t limit, std::string& error);
