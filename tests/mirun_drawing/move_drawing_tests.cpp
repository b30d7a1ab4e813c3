// Mirun in a move: the pose of the move's row at moveFrame, the offsets at
// the tick each move names, the sprite box or twice the image's own size
// (asked of the kit for real images), and mirroring by facing.
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/resources.h"
#include "drawing_fixture.h"
#include "platform/kit.h"
#include "platform/testing.h"

namespace {

// A 24-bit bottom-up BMP of one colour, as the kit's image reader takes it.
std::vector<uint8_t> MakeBmp(int width, int height) {
  const int rowBytes = (width * 3 + 3) / 4 * 4;
  const uint32_t pixelBytes = static_cast<uint32_t>(rowBytes * height);
  std::vector<uint8_t> out = {'B', 'M'};
  auto put = [&out](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
  };
  put(54 + pixelBytes, 4);
  put(0, 4);
  put(54, 4);
  put(40, 4);
  put(static_cast<uint32_t>(width), 4);
  put(static_cast<uint32_t>(height), 4);
  put(1, 2);
  put(24, 2);
  put(0, 4);
  put(pixelBytes, 4);
  put(2835, 4);
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  out.resize(out.size() + pixelBytes, 0x40);
  return out;
}

// Poses whose cells are real images of the sizes the move sheets have.
constexpr int32_t POSE_STANDARD = 10;  // 240 x 224
constexpr int32_t POSE_WIDE = 450;     // 285 x 224
constexpr int32_t POSE_LARGE = 451;    // 400 x 400
constexpr int32_t POSE_SMALL = 487;    // 200 x 200

enum class Size { Box, BoxTurned, Double, DoubleRight };

class MoveDrawingTest : public MirunDrawingTest {
 protected:
  void SetUp() override {
    MirunDrawingTest::SetUp();
    kit::testing::UseHeadless(true);
    kit::testing::SkipDrawing(true);  // these tests read the draw log, not the picture
    ASSERT_EQ(0, kit::InitializeKit());
    kit::testing::EnableDrawLog(true);
    struct Image {
      int32_t pose;
      int w, h;
    };
    for (const Image& image : {Image{POSE_STANDARD, 240, 224}, Image{POSE_WIDE, 285, 224},
                               Image{POSE_LARGE, 400, 400}, Image{POSE_SMALL, 200, 200}}) {
      const std::vector<uint8_t> bmp = MakeBmp(image.w, image.h);
      const int graph =
          kit::CreateGraphFromImageData(bmp.data(), static_cast<int>(bmp.size()), nullptr, 0, 1, 0);
      ASSERT_GT(graph, 0);
      gFighterSprites[0][image.pose] = graph;
      gFighterSprites[1][image.pose] = graph;
    }
    fighter().animTick = 6;
  }

  std::optional<Drawn> DrawMove(int32_t moveId, int32_t moveFrame, int player = 0) {
    fighter(player).moveId = moveId;
    fighter(player).moveFrame = moveFrame;
    return DrawOnce(player);
  }

  // The rectangle of `pose` placed by `size` with offsets (dx, dy) and, for
  // the doubled moves, the image's own size w x h.
  static Drawn Placed(int32_t pose, Size size, int32_t dx, int32_t dy, int32_t w = 0, int32_t h = 0,
                      int player = 0) {
    const Fighter& f = gFighters[player];
    const int32_t X = static_cast<int32_t>(f.x);
    const int32_t Y = static_cast<int32_t>(f.y);
    const int32_t W = f.spriteWidth;
    const bool left = f.facingLeft != 0;
    Drawn d = Expected(pose, dx, dy, player);
    if (size == Size::BoxTurned && left) {
      d.x1 = X - dx;
      d.x2 = X + W - dx;
    } else if (size == Size::Double || size == Size::DoubleRight) {
      d.x1 = X + dx;
      d.x2 = X + dx + 2 * w;
      d.y2 = Y + dy + 2 * h;
      if (size == Size::DoubleRight && left) {
        d.x1 = X + W + dx - 2 * w;
        d.x2 = X + W + dx;
      }
    }
    return d;
  }
};

// Every move's row, the tick of its offsets and its placement, facing
// right and left. The pose is read at moveFrame 9, the offsets at animTick 6
// or at moveFrame as the move says.
TEST_F(MoveDrawingTest, EveryMoveDrawsItsRowInBothFacings) {
  struct Case {
    int32_t moveId;
    int32_t row;
    bool offsetsAtAnimTick;
    Size size;
  };
  const Case cases[] = {
      {0, 100, true, Size::Box},          {2, 102, true, Size::Box},
      {3, 107, true, Size::Box},          {4, 105, true, Size::Box},
      {5, 109, true, Size::Box},          {6, 104, true, Size::Box},
      {7, 110, true, Size::Box},          {8, 112, true, Size::Box},
      {9, 114, false, Size::Double},      {10, 115, true, Size::Box},
      {11, 117, false, Size::Box},        {12, 119, false, Size::Double},
      {13, 111, true, Size::DoubleRight}, {14, 150, false, Size::Box},
      {15, 151, false, Size::Box},        {16, 124, false, Size::BoxTurned},
      {17, 152, false, Size::Box},        {18, 155, false, Size::Double},
      {19, 154, false, Size::Double},     {20, 120, false, Size::Box},
      {21, 121, false, Size::Box},        {22, 122, false, Size::Box},
      {23, 123, false, Size::BoxTurned},  {24, 125, false, Size::Double},
      {25, 126, false, Size::Double},     {26, 156, false, Size::Double},
      {27, 157, false, Size::Double},     {28, 158, false, Size::Double},
  };
  for (const Case& c : cases) {
    for (int32_t facingLeft : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "move " << c.moveId << " facing left " << facingLeft);
      const bool doubled = c.size == Size::Double || c.size == Size::DoubleRight;
      const int32_t pose = doubled ? POSE_LARGE : 40 + c.moveId;
      SetTick(c.row, 9, {pose, c.row + 9, -(c.row + 9)});
      SetTick(c.row, 6, {3, c.row + 6, -(c.row + 6)});
      fighter().facingLeft = facingLeft;
      const int32_t tick = c.offsetsAtAnimTick ? 6 : 9;
      EXPECT_EQ(Placed(pose, c.size, c.row + tick, -(c.row + tick), 400, 400),
                DrawMove(c.moveId, 9));
    }
  }
}

TEST_F(MoveDrawingTest, DoubledMovesTakeTheSizeOfTheirImage) {
  struct Case {
    int32_t moveId;
    int32_t row;
    int32_t pose;
    int32_t facingLeft;
    Drawn expected;  // image filled in below
  };
  // X = 100, Y = 482; the rows hold dx 0 and dy 0 unless set.
  const Case cases[] = {
      {9, 114, POSE_LARGE, 0, {0, 100, 482, 900, 1282, false}},
      {9, 114, POSE_STANDARD, 1, {0, 100, 482, 580, 930, true}},
      {27, 157, POSE_SMALL, 0, {0, 100, 482, 500, 882, false}},
      // Right-aligned to the sprite box: X + 480 - 570 = X - 90.
      {13, 111, POSE_WIDE, 1, {0, 10, 482, 580, 930, true}},
      {13, 111, POSE_WIDE, 0, {0, 100, 482, 670, 930, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "move " << c.moveId << " pose " << c.pose);
    SetTick(c.row, 4, {c.pose, 0, 0});
    fighter().facingLeft = c.facingLeft;
    Drawn expected = c.expected;
    expected.graph = gFighterSprites[0][c.pose];
    EXPECT_EQ(expected, DrawMove(c.moveId, 4));
  }
}

// Moves 16 and 23 mirror their x offset with the image; the others add it
// unchanged in both facings.
TEST_F(MoveDrawingTest, OnlyMoves16And23MirrorTheirXOffset) {
  SetTick(124, 3, {40, 20, 0});
  SetTick(150, 3, {41, 20, 0});
  fighter().facingLeft = 1;
  const Drawn crouchingE = {gFighterSprites[0][40], 80, 482, 560, 930, true};
  const Drawn rush = {gFighterSprites[0][41], 120, 482, 600, 930, true};
  EXPECT_EQ(crouchingE, DrawMove(16, 3));
  EXPECT_EQ(rush, DrawMove(14, 3));
}

TEST_F(MoveDrawingTest, MovesWithoutARowOfTheirOwnDrawNothing) {
  for (int32_t row : {0, 100, 101}) FillRow(row, 50);
  for (int32_t moveId : {1, 29, 30, 99, 100, -1}) {
    SCOPED_TRACE(testing::Message() << "move " << moveId);
    EXPECT_EQ(std::nullopt, DrawMove(moveId, 5));
  }
}

// Player 1 reads its own table and its own sprite cells.
TEST_F(MoveDrawingTest, EachPlayerDrawsFromItsOwnTables) {
  SetTick(100, 2, {42, 0, 0}, 0);
  SetTick(100, 2, {43, 0, 0}, 1);
  fighter(1).animTick = 6;
  EXPECT_EQ(Placed(43, Size::Box, 0, 0, 0, 0, 1), DrawMove(0, 2, 1));
}

// The size is kept between draws: an image the kit does not know (a sheet
// that failed to load) leaves the last size, and the kit draws nothing.
TEST_F(MoveDrawingTest, AnUnknownImageKeepsTheLastSize) {
  SetTick(114, 4, {POSE_LARGE, 0, 0});
  SetTick(114, 5, {POSE_LARGE + 1, 0, 0});
  ASSERT_EQ(Placed(POSE_LARGE, Size::Double, 0, 0, 400, 400), DrawMove(9, 4));
  EXPECT_EQ(Placed(POSE_LARGE + 1, Size::Double, 0, 0, 400, 400), DrawMove(9, 5));
  EXPECT_EQ(-1, kit::testing::DrawLog().back().result);
}

}  // namespace
