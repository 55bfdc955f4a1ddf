#include "nest/windows/corner_move_pad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "nest/draw/screen_cursor.h"
#include "nest/windows/windows_test_fixture.h"
#include "platform/forms/actions.h"

namespace nest {
namespace {

// Stands in for the main window's corner-move actions: each records its direction when run.
class CornerActions : public vb::Form {
 public:
  CornerActions() {
    for (int16_t k = 0; k <= 8; ++k) {
      actions.push_back(std::make_unique<vb::Action>(vb::Place(this), "Action" + std::to_string(k)));
      actions.back()->Execute = [this, k] { run.push_back(k); };
    }
  }
  std::vector<std::unique_ptr<vb::Action>> actions;
  std::vector<int16_t> run;
};

class CornerMovePadTest : public testing::WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    vb::Load(pad);
    for (std::size_t k = 0; k <= 8; ++k) pad.Actions[k] = main.actions[k].get();
    // The pad's corner at screen pixel (200, 100).
    pad.Move(200 * 15, 100 * 15);
  }
  // The cursor at pixel (x, y) of the pad.
  static void CursorAt(int32_t x, int32_t y) { SetCursorPos({200 + x, 100 + y}); }
  std::vector<int32_t> Lit() const {
    std::vector<int32_t> lit;
    for (int32_t k = 1; k <= 8; ++k) {
      if (pad.Highlighted[static_cast<std::size_t>(k)]) lit.push_back(k);
    }
    return lit;
  }

  CornerActions main;
  TfrmCornerMove pad;
};

TEST_F(CornerMovePadTest, ButtonsStartDarkWithTheirPicturesAndTheirDirectionsAsTags) {
  EXPECT_EQ(pad.Width.get(), 137 * 15);
  EXPECT_EQ(pad.Height.get(), 135 * 15);
  EXPECT_EQ(pad.Panel4.Left.get(), 86 * 15);
  EXPECT_EQ(pad.Panel4.Top.get(), 86 * 15);
  EXPECT_EQ(pad.Image6.Tag.get(), "6");
  EXPECT_TRUE(Lit().empty());
  for (int32_t i = 1; i <= 16; ++i) EXPECT_TRUE(std::filesystem::exists(pad.ImageList[static_cast<std::size_t>(i)])) << i;
  // Direction 3 shows its normal picture (index 6) until lit (index 5).
  EXPECT_EQ(pad.Image3.Picture.get(), pad.ImageList[6]);
  pad.Image8MouseEnter(pad.Image3);
  EXPECT_EQ(pad.Image3.Picture.get(), pad.ImageList[5]);
}

TEST_F(CornerMovePadTest, TheCursorOnAPanelsEdgeIsOutsideIt) {
  // The top row's panels span x 8..48, 47..87 and 86..126 and y 8..48.
  struct Row {
    int32_t x, y;
    std::vector<int32_t> lit;
  };
  const std::vector<Row> rows = {
      {47, 20, {8}},  // x 47 is inside Panel8 (39 of 40) and on Panel1's left edge
      {48, 20, {1}},  // 1 into Panel1, on Panel8's right edge
      {87, 20, {2}},  // on Panel1's right edge, 1 into Panel2
      {60, 8, {}},    // on the top edge
      {66, 66, {}},   // the empty centre
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.x << "," << row.y);
    CursorAt(row.x, row.y);
    pad.TrackCursor();
    EXPECT_EQ(Lit(), row.lit);
  }
}

TEST_F(CornerMovePadTest, EachMoveDarkensOneOtherButtonAtMost) {
  CursorAt(60, 20);
  pad.TrackCursor();
  EXPECT_EQ(Lit(), std::vector<int32_t>{1});
  // Straight on to the right button without passing the gap: 3 lit, 1 dark again.
  CursorAt(100, 60);
  pad.TrackCursor();
  EXPECT_EQ(Lit(), std::vector<int32_t>{3});
  // With two others lit, one move darkens only the first of them in direction order.
  pad.Image8MouseEnter(pad.Image5);
  pad.Image8MouseEnter(pad.Image7);
  CursorAt(100, 60);
  pad.TrackCursor();
  EXPECT_EQ(Lit(), (std::vector<int32_t>{3, 7}));
}

TEST_F(CornerMovePadTest, AClickClosesThePadAndRunsTheActionOfThatDirection) {
  bool ended = false;
  pad.Show();
  pad.SheetWindow = &main;
  pad.EndCornerMoveMode = [&] { ended = true; };
  CursorAt(20, 100);  // bottom left: down-left
  pad.ClickAtCursor(1, 1, 5, 5);
  EXPECT_EQ(main.run, std::vector<int16_t>{6});
  EXPECT_FALSE(pad.Visible);
  EXPECT_TRUE(ended);
  EXPECT_EQ(pad.SheetWindow, nullptr);
  // A click in the gap does nothing.
  pad.Show();
  CursorAt(66, 66);
  pad.ClickAtCursor(1, 1, 5, 5);
  EXPECT_EQ(main.run.size(), 1u);
  EXPECT_TRUE(pad.Visible);
}

TEST_F(CornerMovePadTest, ReleasingShiftOrMovingWithoutItClosesThePadWithoutMoving) {
  pad.Show();
  pad.Tag = "1";
  CursorAt(60, 20);
  pad.TrackCursor();
  pad.FormKeyUp(16, 0);
  EXPECT_FALSE(pad.Visible);
  EXPECT_EQ(pad.Tag.get(), "0");
  EXPECT_TRUE(main.run.empty());

  pad.Show();
  pad.Tag = "1";
  pad.FormMouseMove(vb::vbShiftMask);
  EXPECT_TRUE(pad.Visible);
  pad.FormMouseMove(0);
  EXPECT_FALSE(pad.Visible);
  EXPECT_EQ(pad.Tag.get(), "0");
  EXPECT_TRUE(main.run.empty());
}

}  // namespace
}  // namespace nest
