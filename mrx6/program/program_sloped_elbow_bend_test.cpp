// The sloped angle elbow by its straight lengths on a new installation: an angle or a straight length
// that would leave the bend without an outer side is refused and put back, and a width far beyond the
// bend's range is set to the range's least with the straights it gives, so that what the user registers
// is developed into four closed plates.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/program/cadlink_fresh_fixture.h"

namespace mrx6 {
namespace sloped_elbow_bend_test {
namespace {

constexpr const char* kShape = "勾配角度ｴﾙﾎﾞ_R";

class SlopedElbowBendTest : public testing::FreshCADLinkTest {
 protected:
  void SetUp() override {
    FreshCADLinkTest::SetUp();
    First_Specification();
    First_Job();
    Start_F->CB_KakuInput.UserClick();
    Item_Number("SA", "1");
    // The item list's reselection, as the entry form's kind buttons leave the shape.
    Shape_Name = kShape;
    Silent_Check = -1;
    Shape_Reselect();
    Silent_Check = 0;
    ASSERT_EQ(Shape_Name, kShape);
    boxes = Sizes_Typed({});
  }
  // A size typed after a click into the box of `symbol`.
  void Typed(const std::string& symbol, const std::string& text) {
    vb::TextBox& box = Input_F_E->Size[static_cast<int16_t>(boxes.at(symbol))];
    box.UserClick();
    box.Type(text + "\r");
  }
  std::string Shown(const std::string& symbol) {
    return Input_F_E->Size[static_cast<int16_t>(boxes.at(symbol))].Text.get();
  }
  static std::string Range(const char* head, int low, int high) {
    return std::string(head) + std::to_string(low) + " ～ " + std::to_string(high) + "の範囲で入力するか、\r" +
           "角度を入力するか修正して下さい！";
  }
  // Registered, loaded back and developed: the stored part's plates, each contour walked from its start
  // point back to it.
  void Developed_Into_Closed_Plates() {
    Registered_And_Developed();
    ASSERT_EQ(Stored_Plates(), 4);
    std::vector<double> s;
    for (int i = 0; i <= static_cast<int>(Item_Zahyou_Last[1]); ++i) s.push_back(Item_Zahyou(1, i));
    int contours = 0;
    for (std::size_t i = 0; i + 3 < s.size(); ++i) {
      if (s[i] != Op::Piece_Start || s[i + 1] != Op::Start_Point) continue;
      ++contours;
      const double x0 = s[i + 2], y0 = s[i + 3];
      double x = x0, y = y0;
      std::size_t k = i + 4;
      for (; k < s.size() && s[k] != Op::Piece_End; k += (s[k] == Op::Arc_CCW || s[k] == Op::Arc_CW) ? 5 : 3) {
        x += s[k + 1];
        y += s[k + 2];
      }
      // The warped top plate's seam strips meet at the small turns of its fitted arcs.
      EXPECT_NEAR(x, x0, 0.2) << "plate " << contours;
      EXPECT_NEAR(y, y0, 0.2) << "plate " << contours;
    }
    EXPECT_EQ(contours, 4);
    // 戻る on the item being corrected: kept as it was registered.
    dialogs.Answer(vb::vbCancel, std::nullopt, "設定保存選択");
    Purazuma_F->CB_Cancel.UserClick();
  }
  std::map<std::string, int> boxes;
};

// W1 174 and W2 50 stand at θ 45 with L 300 (outer corner offsets 350·√2 - 474 = 21.0 and 474·√2 - 350 =
// 320.3). θ 2 would make the first (350/cos 2° - 474)/tan 2° = -3545: refused with the W1 range of θ 2,
// Int((350 + 20·tan 2°)·cos 2° - 300) + 1 = 51 to Int(350/cos 2° - 20·tan 2° - 300) = 49, and θ back at
// 45. L1 50 would make it 100·√2 - 224 = -82.6: refused with Int(120·cos 45° - 50) + 1 = 35 to
// Int(100/cos 45° - 70) = 71, and L1 back at 300.
TEST_F(SlopedElbowBendTest, AnAngleOrStraightLeavingNoOuterSideIsPutBackAndTheElbowDevelops) {
  Typed("W1", "174");
  Typed("W2", "50");
  dialogs.Answer(vb::vbOK, Range("W1 を", 51, 49));
  Typed("θ", "2");
  EXPECT_EQ(Shown("θ"), "45");
  dialogs.Answer(vb::vbOK, Range("W1 を", 35, 71));
  Typed("L1", "50");
  EXPECT_EQ(Shown("L1"), "300");
  EXPECT_EQ(Shown("L2"), "300");
  Developed_Into_Closed_Plates();
}

// W1 99999 at W2 350 and θ 45 takes L1 = 99999 / 2, with which the range's least would be -14382; the
// width is told the range of the bend it gets, 174 to 599 with L 300, and set to 174.
TEST_F(SlopedElbowBendTest, AWidthFarBeyondTheRangeIsSetToTheLeastOfTheBendAndTheElbowDevelops) {
  dialogs.Answer(vb::vbOK, Range("W1 を", 174, 599));
  Typed("W1", "99999");
  EXPECT_EQ(Shown("W1"), "174");
  EXPECT_EQ(Shown("L1"), "300");
  Developed_Into_Closed_Plates();
}

}  // namespace
}  // namespace sloped_elbow_bend_test
}  // namespace mrx6
