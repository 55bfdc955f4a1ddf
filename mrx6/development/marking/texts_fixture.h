// A clean development state for the marking-text builders: part label "12", separator "-" and the
// plate letters T B L R F K Z for 天板 地板 左板 右板 前板 後板 ツマ, part 1 of 1. Beside it, the sizes and
// seams the builders' tests share wherever the builders stand: the narrowing hopper's, the narrowing
// duct's of the later shapes and the bent pieces' told-apart seams.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/marking/marking.h"
#include "mrx6/development/marking/size.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {

// The size keys of line 1 that the builders name for the side and the top-and-bottom plates.
inline const std::string Size_Key_WH = "マーキングW×H";
inline const std::string Size_Key_HW = "マーキングH×W";

inline void Reset_Marking_Texts_Inputs() {
  Reset_Development_And_Entry_State();
  // The builders read each shape's marking rows from its family's descriptor, as the start-up registers it.
  Register_Shape_Families(MRX6_Catalogue());
}

class Marking_Texts_Test : public ::testing::Test, public Part_Block_Fixture {
 protected:
  void SetUp() override {
    Reset_Marking_Texts_Inputs();
    Marking_ItemText = "12";
    ItaNo_Hyphen = "-";
    Marking_PlateText = {"T", "B", "L", "R", "F", "K", "Z"};
    Part_Count = {1, 1};
  }
  void TearDown() override { Reset_Marking_Texts_Inputs(); }

  // The end-1 corner allowance at the start of plates 1 to 3, as the part's first three end-1 edges
  // record them.
  static void Allowances(double e1, double e2, double e3) {
    Setu_SiroRec[1].Start = e1;
    Setu_SiroRec[2].Start = e2;
    Setu_SiroRec[3].Start = e3;
    Setu_SiroRec_Cnt = 3;
  }
  void Sizes(double w, double h, double w2 = 0, double h2 = 0) {
    Part_Block[Sym::W1] = w;
    Part_Block[Sym::H1] = h;
    Part_Block[Sym::W2] = w2;
    Part_Block[Sym::H2] = h2;
  }
};

// Seam allowances 6 (S) and 8 (W); a hopper narrowing from W 400 to 300 with its top offset -50, H 200.
class Marking_Family_Test : public Marking_Texts_Test {
 protected:
  void SetUp() override {
    Marking_Texts_Test::SetUp();
    HazeSiro_S = 6;
    HazeSiro_W = 8;
    Sizes(400, 200, 300, 260);
    Part_Block[8] = -50;
  }
};

inline const std::string Later_WH = Size_Key_WH, Later_HW = Size_Key_HW;

// A row whose line 1 the builder writes itself.
inline Marking_Text Later_Own(int16_t n, const std::string& text1, const std::string& text2, double x, double y = 0) {
  return {n, text1, text2, x, y, 0, true};
}

// A duct W 400 × H 200 narrowing to 300 × 260 at end 2; seams 6 (single), 8 (double) and 5 (inner double).
class Marking_Later_Test : public Marking_Texts_Test {
 protected:
  void SetUp() override {
    Marking_Texts_Test::SetUp();
    Sizes(400, 200, 300, 260);
    HazeSiro_S = 6;
    HazeSiro_W = 8;
    UchiHazeSiro_W = 5;
  }
  void TearDown() override {
    Muki_LR.clear();
    TumaIta_Bunkatu = 0;
    Sirent_NeckEar = 0;
    TyokuSun_W2 = 0;
    FG_Siro = {};
    Hanten_Sentaku = 0;
    Kigu_Itadori = 0;
    Tenkai_Shape.clear();
    Marking_Texts_Test::TearDown();
  }

  // Letters 1 × 1 and both lines on, line 2 without the size but with the free text: line 1 stays shown
  // whatever a row's own line 1 holds.
  void Store_Line_One_As_Is() {
    Marking_Values& s = Marking_Settings;
    s.ﾏｰｷﾝｸﾞ横 = 1, s.ﾏｰｷﾝｸﾞ縦 = 1, s.ﾏｰｷﾝｸﾞ移動距離 = 10, s.ﾏｰｷﾝｸﾞ行間 = 5;
    s.印刷_表示横 = 1, s.印刷_表示縦 = 1, s.印刷_表示移動距離 = 10, s.印刷_表示行間 = 5;
    s.文字列1 = -1, s.文字列2 = -1, s.文字列2_サイズ = 0, s.文字列2_自由文字 = 1, s.ﾏｰｷﾝｸﾞ印字設定 = 1;
    Sizes(450, 300, 0, 0);
    Part_Block[12] = 1200;
  }

  // The top and bottom plates' rows at x on the base line, and rows a followed by rows b.
  static Marking_Texts Top_And_Bottom(double x) { return {{1, Later_WH, "12-T", x, 0, 0}, {2, Later_WH, "12-B", x, 0, 0}}; }
  static Marking_Texts Joined(Marking_Texts a, const Marking_Texts& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }

  struct Case {
    const char* what;
    std::function<Marking_Texts()> build;
    Marking_Texts expected;
  };
  static void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      EXPECT_EQ(c.build(), c.expected);
    }
  }
};

// Seam allowances told apart: outer 8, inner 5, top and bottom 7.
class Marking_Bends_Test : public Marking_Texts_Test {
 protected:
  void SetUp() override {
    Marking_Texts_Test::SetUp();
    HazeSiro_S = 7, HazeSiro_W = 8, UchiHazeSiro_W = 5;
    Muki_LR = "左";
  }
  void TearDown() override {
    Muki_LR.clear();
    TumaIta_Bunkatu = 0;
    Tenkai_Shape.clear();
    Marking_Texts_Test::TearDown();
  }
  void Size(int k, double v) { Part_Block[static_cast<std::size_t>(k)] = v; }
};

}  // namespace mrx6
