// Where the stand-in files go: game paths ("awp\se\fps.awp") become real
// files below the output folder, folders created on the way. Any failure
// throws WriteError with the path, so main can stop with a clear message.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

struct WriteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The real path of a game path: backslashes become folder separators,
// letter case is kept exactly.
std::filesystem::path GamePathToReal(const std::filesystem::path& outDir,
                                     const std::string& gamePath);

// Writes bytes to outDir / gamePath, replacing an existing file.
void WriteGameFile(const std::filesystem::path& outDir, const std::string& gamePath,
                   const Bytes& bytes);

// Little-endian helpers for the binary writers.
void PutU16(Bytes& out, uint32_t v);
void PutU32(Bytes& out, uint32_t v);
