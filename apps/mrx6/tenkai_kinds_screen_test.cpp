// MRX6 on a screen with its own start-up: a BL six-face box, whole and split into pieces, typed into the
// entry form and developed, then the development window's collar-separated kinds (短管分離型) pressed: the
// window draws the box and the collar apart, with no development error. Screenshots go to the test output
// folder.
#include <QPushButton>
#include <map>
#include <string>
#include <variant>

#include "apps/mrx6/mrx6_screen_fixture.h"
#include "mrx6/common/development_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/development/core/purazuma_f.h"
#include "platform/picture/picture.h"

namespace mrx6 {
namespace {

using testing::Mrx6ScreenTest;
using testing::Script_Stopped;
using vb::testing::Screenshot;

int Drawn_Since_Cleared(const vb::Picture& picture) {
  int drawn = 0;
  for (const vb::DrawOp& op : picture.DisplayList()) drawn = std::holds_alternative<vb::ClsOp>(op.op) ? 0 : drawn + 1;
  return drawn;
}

class Tenkai_Kinds_Screen_Test : public Mrx6ScreenTest {
 protected:
  // The item number, then each size the sketch asks for, by its symbol, then the quantity and "+".
  void Type_Sizes(Input_F_Form& f, const std::map<std::string, const char*>& sizes) {
    for (const auto& [box, text] : {std::pair{&f.TB_TanpinNbr1, "SA"}, std::pair{&f.TB_TanpinNbr2, "1"},
                                    std::pair{&f.TB_YobiNo, ""}}) {
      if (!Has_Qt_Focus(Widget<QLineEdit>(*box))) throw Script_Stopped("no focus in " + box->FullName());
      Select_All_Here();
      if (*text) Type_Here(text);
      Enter_Here();
    }
    for (int guard = 0; Size_Index <= 25 && guard < 30; ++guard) {
      const std::string symbol = f.LabelN[Size_Index].Caption.get();
      const auto it = sizes.find(symbol);
      if (it == sizes.end()) break;
      Select_All_Here();
      Type_Here(it->second);
      Enter_Here();
    }
    Type_Here("1+");
    if (Figure_Ready != -1) throw Script_Stopped("the item is not complete; the sketch asks for " + f.LabelN[Size_Index].Caption.get());
  }
};

TEST_F(Tenkai_Kinds_Screen_Test, TheCollarSeparatedBoxKindsDevelopInTheWindow) {
  const int code = Run_Mrx6([&] {
    Start_F_Form& menu = Menu_With_New_Job();

    Click(Widget<QPushButton>(menu.CB_KakuInput));
    Input_F_Form& f = *Input_F;
    QWidget& entry = Window(f);
    Activate(entry);
    Click(Widget<QPushButton>(f.CBF_Box));
    Click(Widget<QPushButton>(f.CB_Box[3]));
    ASSERT_EQ(Shape_Name, "BL6面ﾎﾞｯｸｽ");
    // A box 600 wide, 1000 long, 300 high; the collar 400 × 700, 100 high, set back 80 across and 120 along.
    Type_Sizes(f, {{"W1", "600"}, {"L1", "1000"}, {"H1", "300"}, {"W2", "400"}, {"L2", "700"}, {"H2", "100"},
                   {"F1", "80"}, {"F2", "120"}, {"C1", "0"}, {"R1", "15"}});
    Click(Widget<QPushButton>(f.CB_Tenkai));
    Purazuma_F_Form& window = *Purazuma_F;
    QWidget& development = Window(window);
    Activate(development);
    EXPECT_EQ(Tenkai_Error_Text, "");
    for (int16_t kind : {3, 4, 5}) {
      SCOPED_TRACE(kind);
      Click(Widget<QPushButton>(window.CB_BL6Box[kind]));
      EXPECT_EQ(BLBox_Itadori, kind + 1);
      EXPECT_EQ(Tenkai_Error_Text, "");
      EXPECT_GT(Drawn_Since_Cleared(window.Pic1), 0);
      // The collar face, face 2, the walls (one plate, or two for the four-plate kind) and the collar.
      int plates = 0;
      for (int i = 0; i <= static_cast<int>(Item_Zahyou_Last[1]); ++i)
        if (Item_Zahyou(1, i) == 253) ++plates;
      EXPECT_EQ(plates, kind == 5 ? 5 : 4);
      Screenshot(&development, ("tenkai_bl6_box_kind" + std::to_string(kind + 1) + ".png").c_str());
    }
    development.close();
    entry.close();
    Window(menu).close();
  });
  EXPECT_EQ(code, 0);
}

// The same box split into pieces (BL6面分割, three proposed): a collar-separated kind develops every piece.
TEST_F(Tenkai_Kinds_Screen_Test, TheSplitBoxDevelopsItsCollarSeparatedPieces) {
  const int code = Run_Mrx6([&] {
    Start_F_Form& menu = Menu_With_New_Job();

    Click(Widget<QPushButton>(menu.CB_KakuInput));
    Input_F_Form& f = *Input_F;
    QWidget& entry = Window(f);
    Activate(entry);
    Click(Widget<QPushButton>(f.CBF_Box));
    Click(Widget<QPushButton>(f.CB_Box[4]));
    ASSERT_EQ(Shape_Name, "BL6面ﾎﾞｯｸｽ分割");
    Type_Sizes(f, {{"W1", "600"}, {"L1", "2000"}, {"H1", "300"}, {"W2", "400"}, {"L2", "1700"}, {"H2", "100"},
                   {"F1", "80"}, {"F2", "120"}, {"C1", "700"}, {"C2", "700"}, {"R1", "15"}});
    // A new installation takes BL boxes the first way, so the first development has nothing to tell.
    EXPECT_EQ(Click_Answering(Widget<QPushButton>(f.CB_Tenkai)), std::vector<std::string>{});
    Purazuma_F_Form& window = *Purazuma_F;
    QWidget& development = Window(window);
    Activate(development);
    Click(Widget<QPushButton>(window.CB_BL6Box[4]));
    EXPECT_EQ(BLBox_Itadori, 5);
    EXPECT_EQ(Tenkai_Error_Text, "");
    EXPECT_EQ(Part_Count[0], 3);
    EXPECT_GT(Drawn_Since_Cleared(window.Pic1), 0);
    Screenshot(&development, "tenkai_bl6_split_kind5.png");
    development.close();
    entry.close();
    Window(menu).close();
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace mrx6
