// The test hooks that belong to no single concern: the logs, the one-shot
// faults, the exit function and ResetKit.
#include "platform/testing.h"

#include <cstdlib>

#include "platform/audio_internal.h"
#include "platform/kit.h"
#include "platform/kit_internal.h"

namespace kit {
namespace {

// One global set of test switches and logs. ResetKit replaces it whole with `Hooks{}`, so these
// initialisers are the state after every reset: logs kept, draw log off, no fault, no exit
// function.
struct Hooks {
  bool logsKept = true;
  std::vector<std::string> calls;
  bool drawLogOn = false;
  std::vector<testing::DrawCall> draws;
  std::vector<testing::ImageEvent> images;
  std::vector<testing::FileOpen> files;
  bool failInitialize = false;
  bool failImage = false;
  bool closeRequested = false;
  void (*exitFunction)(int) = nullptr;
};
Hooks gHooks;

}  // namespace

namespace internal {

bool LogsKept() { return gHooks.logsKept; }
void KeepLogs(bool on) { gHooks.logsKept = on; }
void LogCall(const std::string& text) {
  if (gHooks.logsKept) gHooks.calls.push_back(text);
}
bool DrawLogEnabled() { return gHooks.drawLogOn; }
// The draw log has its own switch, off by default, independent of logsKept.
void LogDraw(const testing::DrawCall& call) {
  if (gHooks.drawLogOn) gHooks.draws.push_back(call);
}
void LogImage(const testing::ImageEvent& event) {
  if (gHooks.logsKept) gHooks.images.push_back(event);
}
void LogFileOpen(const testing::FileOpen& open) {
  if (gHooks.logsKept) gHooks.files.push_back(open);
}

// A one-shot fault: reading it also clears it, so only the next start-up fails.
bool TakeInitializeFault() {
  bool fault = gHooks.failInitialize;
  gHooks.failInitialize = false;
  return fault;
}
bool TakeImageCreationFault() {
  bool fault = gHooks.failImage;
  gHooks.failImage = false;
  return fault;
}
bool WindowCloseRequested() { return gHooks.closeRequested; }
void ClearWindowCloseRequest() { gHooks.closeRequested = false; }

// The kit is shut down before the exit function runs. A test's function may return, and control
// then goes back to the caller with the kit closed.
void ExitAfterOverflow() {
  SDL_Log("kit: too many images or sounds; closing");
  ShutdownKit();
  if (gHooks.exitFunction) {
    gHooks.exitFunction(-1);
    return;
  }
  std::exit(-1);
}

// FNV-1a over 32 bits with its standard offset basis and prime. A null pointer or a size of 0 or
// less skips the loop and returns the offset basis unchanged.
uint32_t Fnv1a(const void* bytes, int size) {
  uint32_t hash = 2166136261u;
  const auto* p = static_cast<const unsigned char*>(bytes);
  for (int i = 0; p && i < size; ++i) {
    hash ^= p[i];
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace internal

namespace testing {

// Shuts the kit down first, so the subsystems are closed before their state is reset. The hooks
// are reset last, so entries logged during the shutdown, such as "ShutdownKit", are wiped along
// with everything else.
void ResetKit() {
  ShutdownKit();
  internal::ResetClock();
  internal::ResetDrawState();
  internal::ResetImages();
  internal::ResetInput();
  internal::ResetFiles();
  internal::ResetCrt();
  internal::ResetVideoChoices();
  kit::detail::ResetAudio();
  gHooks = Hooks{};
}

void FailNextInitialize() { gHooks.failInitialize = true; }
void SetExitFunction(void (*exitFunction)(int)) { gHooks.exitFunction = exitFunction; }
void RequestWindowClose() { gHooks.closeRequested = true; }

void EnableDrawLog(bool on) { gHooks.drawLogOn = on; }
void KeepLogs(bool on) { internal::KeepLogs(on); }
// The logs are returned by reference to the same vectors. Later logging, a clear or ResetKit
// changes what a held reference shows.
const std::vector<DrawCall>& DrawLog() { return gHooks.draws; }
void ClearDrawLog() { gHooks.draws.clear(); }

const std::vector<ImageEvent>& ImageLog() { return gHooks.images; }
void ClearImageLog() { gHooks.images.clear(); }
void FailNextImageCreation() { gHooks.failImage = true; }

const std::vector<FileOpen>& FileLog() { return gHooks.files; }
void ClearFileLog() { gHooks.files.clear(); }

const std::vector<std::string>& CallLog() { return gHooks.calls; }
void ClearCallLog() { gHooks.calls.clear(); }

}  // namespace testing
}  // namespace kit
