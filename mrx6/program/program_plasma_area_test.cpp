// The plasma area an item is registered with, on a new installation's job: the registration develops the
// item as the development button does (the first box division, each end blanked or not with its joint)
// and adds up the rounded plates of every part the development stored.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/program/refused_piece_fixture.h"

namespace mrx6 {
namespace plasma_area_program_test {
namespace {

class PlasmaAreaTest : public testing::RefusedPieceTest {
 protected:
  void SetUp() override {
    RefusedPieceTest::SetUp();
    New_Job();
    Start_F->CB_KakuInput.UserClick();
    // The registration's development, observed: the box division it asks for and the parts it leaves.
    Tenkai_Call = [this, real = Tenkai_Call](int16_t& mode) {
      divisions.push_back(Tenkai_Bun_No);
      real(mode);
      parts.push_back(Part_Count[0]);
    };
  }
  // The item's sizes typed by their symbols and the quantity 1 completed with "+". The completion's check
  // asks the development whether it lays the item; what is observed after it is the registration's.
  void Completed(const std::map<std::string, std::string>& sizes) {
    Sizes_Typed(sizes);
    Input_F_E->Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    divisions.clear();
    parts.clear();
  }
  // The completed item registered; the plasma area its row stores.
  double Registered() {
    Input_F_Entry& f = *Input_F_E;
    dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
    f.CB_Out.UserClick();
    EXPECT_EQ(Plasma_Heibei_NG, 0);
    return Data_Con.Scalar("SELECT ﾌﾟﾗｽﾞﾏ㎡数 FROM Data_角_㎡数 WHERE 入力ＩＤ = ?", {Nyuryoku_ID}).AsDouble();
  }

  std::vector<int16_t> divisions, parts;
};

// A cut plate is one flat part: its area is the plate's own, rounded to 0.01 m².
TEST_F(PlasmaAreaTest, ACutPlateIsRegisteredWithItsOwnArea) {
  const struct {
    int button;
    std::map<std::string, std::string> sizes;
    double area;
  } cases[] = {
      {0, {{"W1", "1000"}, {"H1", "500"}}, 0.5},  // 切板_角: 1 m × 0.5 m
      {1, {{"R1", "1000"}}, 0.79},                // 切板_丸, its R1 box the diameter: π · 0.5² = 0.785 m²
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    Input_F_Entry& f = *Input_F_E;
    f.CBb_KiriIta.UserClick();
    f.CBs_KiriIta_Kaku[c.button].UserClick();
    Item_Number("KI", std::to_string(++number));
    Completed(c.sizes);
    EXPECT_NEAR(Registered(), c.area, 1e-12);
    EXPECT_NEAR(Plasma_Heibei, c.area, 1e-12);
    EXPECT_EQ(parts, (std::vector<int16_t>{1}));
  }
}

// A chamber 1000 × 500 over 800, 共板 at end 1 and 切放 at end 2: blanking end 1 adds its closing plate as a
// part of its own, W1 × H1 = 0.5 m² more; blanking end 2, whose joint takes no closing plate, adds nothing.
// Whatever division the form showed last, the registration develops the first.
TEST_F(PlasmaAreaTest, TheBlankedEndsTheFormShowsAddTheirClosingPlates) {
  const struct {
    bool end1, end2;
    int16_t parts;
    double more;
  } cases[] = {{false, false, 1, 0}, {true, false, 2, 0.5}, {false, true, 1, 0}, {true, true, 2, 0.5}};
  // The four sides, W1 × L1 twice and H1 × L1 twice: 2 · (1 + 0.5) · 0.8 m².
  const double sides = 2.4;
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.end1) + std::to_string(c.end2));
    Input_F_Entry& f = *Input_F_E;
    f.CB_Cyanba.UserClick();
    ASSERT_EQ(Shape_Name, "ﾁｬﾝﾊﾞｰ");
    Item_Number("CH", std::to_string(++number));
    Completed({{"W1", "1000"}, {"H1", "500"}, {"L1", "800"}});
    f.CB_Kuti[0].UserSelect(std::string_view("共板"));
    f.CB_Kuti[3].UserSelect(std::string_view("切放"));
    f.CK_Mekura[0].Value = c.end1 ? vb::vbChecked : vb::vbUnchecked;
    f.CK_Mekura[1].Value = c.end2 ? vb::vbChecked : vb::vbUnchecked;
    Tenkai_Bun_No = 3;
    parts.clear();
    divisions.clear();
    const double area = Registered();
    // The joints and blanks chosen after the completion: 登録 asks the development whether it lays the item
    // as they made it, then develops it for its area, the first division each time.
    EXPECT_EQ(divisions, (std::vector<int16_t>{1, 1}));
    EXPECT_EQ(parts, (std::vector<int16_t>{c.parts, c.parts}));
    EXPECT_NEAR(area, sides + c.more, 1e-9);
  }
}

// A piece its development refuses is registered without a plasma area: the user is told why, and the row
// stores nothing rather than a 0 that would read as a plate costing no sheet.
TEST_F(PlasmaAreaTest, ARefusedDevelopmentRegistersNoArea) {
  Refused_Elbow_Entered("KE", "1");
  dialogs.Answer(vb::vbOK, std::string(Elbow_Refused) + "\r\rプラズマ㎡数が計算できないため、プラズマ㎡数なしで登録します。",
                 "展開エラー");
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  parts.clear();
  Input_F_E->CB_Out.UserClick();
  // Asked whether it lays the item its joints changed (it stops for another reason than its limits), then
  // developed for its area: no part either time.
  EXPECT_EQ(parts, (std::vector<int16_t>{0, 0}));
  EXPECT_EQ(Plasma_Heibei, 0);
  EXPECT_EQ(Plasma_Heibei_NG, -1);
  EXPECT_TRUE(Data_Con.Scalar("SELECT ﾌﾟﾗｽﾞﾏ㎡数 FROM Data_角_㎡数 WHERE 入力ＩＤ = ?", {Nyuryoku_ID}).IsNull());
}

}  // namespace
}  // namespace plasma_area_program_test
}  // namespace mrx6
