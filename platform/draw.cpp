// The draw state and the two draw calls. The state is global and sticky;
// every draw applies blend, tint and clip as they stand at the call.
#include <algorithm>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_internal.h"
#include "platform/testing.h"

namespace kit {
namespace {

internal::DrawState gState;

uint8_t Clamp255(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

// The draws of the frame are recorded and composed when the frame is
// presented (or something reads the picture or releases an image first).
// A frame whose list is the same as the last composed one shows the same
// picture, which the back buffer still holds: it is not composed again.
struct Frames {
  std::vector<internal::DrawOp> pending;  // recorded since the last composition
  std::vector<internal::DrawOp> composed;  // the list the back buffer shows
  bool composedKnown = false;  // the back buffer holds exactly `composed`
  bool skipDrawing = false;    // testing switch: record and log, never rasterise
  bool unshown = true;         // the back buffer changed since the last present
  int shown = 0;               // presents that showed a picture
};
Frames gFrames;

internal::DrawOp OpWithState(internal::DrawOp::Kind kind, int graph, int trans) {
  internal::DrawOp op;
  op.kind = kind;
  op.graph = graph;
  op.trans = trans;
  op.blendMode = gState.blendMode;
  op.blendWeight = gState.blendWeight;
  for (int i = 0; i < 3; ++i) op.tint[i] = gState.tint[i];
  for (int i = 0; i < 4; ++i) op.clip[i] = gState.clip[i];
  return op;
}

void Record(const internal::DrawOp& op) {
  if (op.kind == internal::DrawOp::Clear) {
    // A clear covers the whole screen whatever the clip: nothing recorded
    // before it can show, unless something read the picture meanwhile
    // (which composed it already).
    gFrames.pending.clear();
  }
  gFrames.pending.push_back(op);
}

int DrawResult(int graph) { return internal::ImageLive(graph) ? 0 : -1; }

// Records a draw the kit accepted and logs it for tests with its result.
int Submit(const internal::DrawOp& op, testing::DrawKind kind, int result) {
  if (result == 0) Record(op);
  if (internal::DrawLogEnabled()) {
    testing::DrawCall call{};
    call.kind = kind;
    call.graph = op.graph;
    call.trans = op.trans;
    call.blendMode = op.blendMode;
    call.blendWeight = op.blendWeight;
    for (int i = 0; i < 3; ++i) call.tint[i] = op.tint[i];
    for (int i = 0; i < 4; ++i) {
      call.clip[i] = op.clip[i];
      call.x[i] = op.x[i];
      call.y[i] = op.y[i];
    }
    call.result = result;
    internal::LogDraw(call);
  }
  return result;
}

}  // namespace

namespace internal {

void FlushDrawing() {
  if (gFrames.pending.empty()) return;
  if (gFrames.skipDrawing || !GetVideo().running) {
    gFrames.pending.clear();
    gFrames.composedKnown = false;
    return;
  }
  const bool wholeFrame = gFrames.pending.front().kind == DrawOp::Clear;
  gFrames.unshown = true;
  TargetBackBuffer();
  // A clear that the next draw paints over completely is not done.
  size_t first = 0;
  if (wholeFrame && gFrames.pending.size() > 1 && CoversScreenOpaquely(gFrames.pending[1]))
    first = 1;
  for (size_t i = first; i < gFrames.pending.size(); ++i) ComposeOp(gFrames.pending[i]);
  if (wholeFrame) {
    gFrames.composed.swap(gFrames.pending);
    gFrames.composedKnown = true;
  } else {
    // Drawn over an earlier picture: the result is no longer one list.
    gFrames.composedKnown = false;
  }
  gFrames.pending.clear();
}

// Composes the frame for a present; false when the back buffer already
// shows exactly this frame's list, so that nothing needs to be shown anew.
bool ComposeFrameForPresent() {
  if (gFrames.skipDrawing) {
    FlushDrawing();  // drops the list
    return false;
  }
  if (gFrames.composedKnown && gFrames.pending == gFrames.composed) {
    gFrames.pending.clear();
  } else {
    FlushDrawing();
  }
  const bool show = gFrames.unshown;
  gFrames.unshown = false;
  gFrames.shown += show ? 1 : 0;
  return show;
}

void ForgetComposedFrame() {
  gFrames.pending.clear();
  gFrames.composed.clear();
  gFrames.composedKnown = false;
  gFrames.unshown = true;
}

bool DrawingSkipped() { return gFrames.skipDrawing; }

}  // namespace internal

namespace internal {
DrawState& GetDrawState() { return gState; }
void ResetDrawState() {
  gState = DrawState{};
  gFrames = Frames{};
}
}  // namespace internal

int SetDrawTarget(int target) {
  internal::LogCall("SetDrawTarget(" + std::to_string(target) + ")");
  if (target != DRAW_TARGET_BACK) return -1;
  gState.target = target;
  internal::TargetBackBuffer();
  return 0;
}

int ClearDrawTarget() {
  const int result = internal::GetVideo().running ? 0 : -1;
  Submit(OpWithState(internal::DrawOp::Clear, 0, 0), testing::DrawKind::Clear, result);
  internal::NoteFrameStart();
  internal::TakeInputSnapshot();
  return result;
}

int SetDrawBlend(int mode, int weight) {
  if (mode < 0 || mode > 2) return -1;
  gState.blendMode = mode;
  gState.blendWeight = weight;
  return 0;
}

int SetDrawTint(int r, int g, int b) {
  gState.tint[0] = r;
  gState.tint[1] = g;
  gState.tint[2] = b;
  return 0;
}

int SetDrawClipRect(int x1, int y1, int x2, int y2) {
  gState.clip[0] = x1;
  gState.clip[1] = y1;
  gState.clip[2] = x2;
  gState.clip[3] = y2;
  return 0;
}

int SetColorKey(int r, int g, int b) {
  internal::LogCall("SetColorKey(" + std::to_string(r) + "," + std::to_string(g) + "," +
                    std::to_string(b) + ")");
  gState.keySet = true;
  gState.key[0] = Clamp255(r);
  gState.key[1] = Clamp255(g);
  gState.key[2] = Clamp255(b);
  return 0;
}

int DrawExtendGraph(int x1, int y1, int x2, int y2, int graph, int trans) {
  auto op = OpWithState(internal::DrawOp::Extend, graph, trans);
  op.x[0] = x1;
  op.y[0] = y1;
  op.x[1] = x2;
  op.y[1] = y2;
  return Submit(op, testing::DrawKind::Extend, DrawResult(graph));
}

int DrawModiGraph(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int graph,
                  int trans) {
  auto op = OpWithState(internal::DrawOp::Modi, graph, trans);
  const int x[4] = {x1, x2, x3, x4};
  const int y[4] = {y1, y2, y3, y4};
  for (int i = 0; i < 4; ++i) {
    op.x[i] = x[i];
    op.y[i] = y[i];
  }
  return Submit(op, testing::DrawKind::Modi, DrawResult(graph));
}

namespace testing {

std::vector<uint32_t> ReadBackBuffer() {
  const auto& video = internal::GetVideo();
  if (!video.running || internal::DrawingSkipped()) return {};
  internal::FlushDrawing();
  std::vector<uint32_t> pixels(static_cast<size_t>(internal::SCREEN_WIDTH) *
                               internal::SCREEN_HEIGHT);
  internal::TargetBackBuffer();
  SDL_RenderSetClipRect(video.renderer, nullptr);
  if (SDL_RenderReadPixels(video.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                           internal::SCREEN_WIDTH * 4) != 0)
    return {};
  // The back buffer's own alpha means nothing on the screen.
  uint32_t* p = pixels.data();
  for (size_t i = 0, n = pixels.size(); i < n; ++i) p[i] |= 0xFF000000;
  return pixels;
}

int ShownFrameCount() { return gFrames.shown; }

void SkipDrawing(bool on) {
  internal::FlushDrawing();
  gFrames.skipDrawing = on;
  internal::ForgetComposedFrame();
}

}  // namespace testing
}  // namespace kit
