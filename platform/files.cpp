// Game paths ("dat\\se\\nage.dat") mapped onto the files below the game's
// folder: backslashes, the data's letter case, nothing outside the folder,
// regular files only. _lopen/_lread/_lclose and fopen read through it.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/testing.h"

namespace kit {
namespace {

struct FileState {
  bool rootKnown = false;
  std::string root;
  std::map<int, int> open;  // handle -> descriptor
  int nextHandle = 1;
};
FileState gFiles;

std::string RealPath(const std::string& path) {
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (!resolved) return {};
  std::string result(resolved);
  std::free(resolved);
  return result;
}

const std::string& Root() {
  if (!gFiles.rootKnown) {
    gFiles.root = RealPath(".");
    gFiles.rootKnown = true;
  }
  return gFiles.root;
}

bool SameIgnoringAsciiCase(const char* a, const std::string& b) {
  size_t i = 0;
  for (; a[i] && i < b.size(); ++i) {
    unsigned char ca = static_cast<unsigned char>(a[i]);
    unsigned char cb = static_cast<unsigned char>(b[i]);
    if (ca >= 'A' && ca <= 'Z') ca = static_cast<unsigned char>(ca - 'A' + 'a');
    if (cb >= 'A' && cb <= 'Z') cb = static_cast<unsigned char>(cb - 'A' + 'a');
    if (ca != cb) return false;
  }
  return a[i] == '\0' && i == b.size();
}

// The entry of dir named like name apart from ASCII letter case; the
// smallest such name when there are several, so the choice is stable.
std::string FindIgnoringCase(const std::string& dir, const std::string& name) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return {};
  std::string best;
  while (dirent* entry = ::readdir(d)) {
    if (SameIgnoringAsciiCase(entry->d_name, name) && (best.empty() || best > entry->d_name))
      best = entry->d_name;
  }
  ::closedir(d);
  return best;
}

bool SplitGamePath(const char* path, std::vector<std::string>* parts) {
  if (!path || !*path) return false;
  if (path[0] == '\\' || path[0] == '/') return false;
  if (std::strchr(path, ':')) return false;  // drive letters and streams
  std::string part;
  for (const char* p = path;; ++p) {
    if (*p == '\\' || *p == '/' || *p == '\0') {
      if (part.empty() || part == "." || part == "..") return false;
      parts->push_back(part);
      part.clear();
      if (*p == '\0') break;
    } else {
      part += *p;
    }
  }
  return true;
}

std::string Resolve(const char* path) {
  std::vector<std::string> parts;
  if (!SplitGamePath(path, &parts)) return {};
  const std::string& root = Root();
  if (root.empty()) return {};
  std::string current = root;
  for (const std::string& part : parts) {
    std::string exact = current + "/" + part;
    struct stat info;
    if (::lstat(exact.c_str(), &info) == 0) {
      current = exact;
      continue;
    }
    std::string found = FindIgnoringCase(current, part);
    if (found.empty()) return {};
    current += "/" + found;
  }
  // Symbolic links may point anywhere: only what really lies below the root
  // counts.
  std::string real = RealPath(current);
  const std::string prefix = root == "/" ? root : root + "/";
  if (real.size() <= prefix.size() || real.compare(0, prefix.size(), prefix) != 0) return {};
  struct stat info;
  if (::stat(real.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  return real;
}

// A read-only descriptor of a regular file, or -1.
int OpenRegular(const std::string& resolved) {
  if (resolved.empty()) return -1;
  int fd = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

namespace internal {
void ResetFiles() {
  for (auto& [handle, fd] : gFiles.open) ::close(fd);
  const int next = gFiles.nextHandle;
  gFiles = FileState{};
  gFiles.nextHandle = next;  // file handles are not given out twice either
}
}  // namespace internal

int _lopen(const char* path, int mode) {
  std::string resolved = Resolve(path);
  // Only reading is known (OF_READ, with any sharing flags).
  int fd = (mode & 3) == 0 ? OpenRegular(resolved) : -1;
  int handle = -1;
  if (fd >= 0) {
    handle = gFiles.nextHandle;
    gFiles.nextHandle = gFiles.nextHandle == INT_MAX ? 1 : gFiles.nextHandle + 1;
    gFiles.open[handle] = fd;
  }
  internal::LogFileOpen({path ? path : "", fd >= 0 ? resolved : std::string(), fd >= 0});
  return handle;
}

unsigned int _lread(int file, void* buffer, unsigned int count) {
  auto it = gFiles.open.find(file);
  if (it == gFiles.open.end() || (!buffer && count > 0)) return static_cast<unsigned int>(-1);
  auto* out = static_cast<unsigned char*>(buffer);
  unsigned int done = 0;
  // The system may hand over a large file in several pieces.
  while (done < count) {
    ssize_t got = ::read(it->second, out + done, count - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return done > 0 ? done : static_cast<unsigned int>(-1);
    if (got == 0) break;
    done += static_cast<unsigned int>(got);
  }
  return done;
}

int _lclose(int file) {
  auto it = gFiles.open.find(file);
  if (it == gFiles.open.end()) return -1;
  ::close(it->second);
  gFiles.open.erase(it);
  return 0;
}

FILE* fopen(const char* path, const char* mode) {
  std::string resolved = Resolve(path);
  FILE* file = nullptr;
  if (mode && (std::strcmp(mode, "rb") == 0 || std::strcmp(mode, "r") == 0)) {
    int fd = OpenRegular(resolved);
    if (fd >= 0) {
      file = ::fdopen(fd, "rb");
      if (!file) ::close(fd);
    }
  }
  internal::LogFileOpen({path ? path : "", file ? resolved : std::string(), file != nullptr});
  return file;
}

namespace testing {

void SetFileRoot(const std::string& dir) {
  std::string real = RealPath(dir);
  gFiles.root = real.empty() ? dir : real;
  gFiles.rootKnown = true;
}

std::string ResolveGamePath(const char* path) { return Resolve(path); }

}  // namespace testing
}  // namespace kit
