// libFuzzer entry of the draw-line record's two parsers: any bytes either give no record or a record that the
// writer gives back, byte for byte in the binary format and as the same record in XML.
#include "minigames/drawline/draw_line_record.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto record = DrawLineRecord::ParseBinary(bytes)) {
    if (DrawLineRecord::WriteBinary(*record) != bytes) __builtin_trap();
  }
  if (const auto record = DrawLineRecord::ParseXml(bytes)) {
    if (DrawLineRecord::ParseXml(DrawLineRecord::WriteXml(*record)) != record) __builtin_trap();
  }
  return 0;
}
