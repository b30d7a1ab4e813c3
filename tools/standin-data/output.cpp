/*
 * Turns game paths into real files below the output folder and writes bytes to them, throwing
 * WriteError with the path on any failure; it also appends little-endian integers.
 */
#include "output.h"

#include <fstream>
#include <system_error>

// Both separators split the path and empty parts are skipped, so doubled, leading or trailing
// separators add no folders; a part such as '..' is appended unchanged.
std::filesystem::path GamePathToReal(const std::filesystem::path& outDir,
                                     const std::string& gamePath) {
  std::filesystem::path real = outDir;
  std::string part;
  for (char c : gamePath) {
    if (c == '\\' || c == '/') {
      if (!part.empty()) real /= part;
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) real /= part;
  return real;
}

void WriteGameFile(const std::filesystem::path& outDir, const std::string& gamePath,
                   const Bytes& bytes) {
  const std::filesystem::path real = GamePathToReal(outDir, gamePath);
  std::error_code ec;
  std::filesystem::create_directories(real.parent_path(), ec);
  if (ec) throw WriteError("cannot create folder " + real.parent_path().string() + ": " + ec.message());
  std::ofstream file(real, std::ios::binary | std::ios::trunc);
  if (!file) throw WriteError("cannot open " + real.string() + " for writing");
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) throw WriteError("cannot write " + real.string());
}

// Only the low 16 bits are written, low byte first: 0x12345 gives 0x45 then 0x23.
void PutU16(Bytes& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(Bytes& out, uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}
