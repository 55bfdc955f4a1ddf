// Two developments on a screen, in MRX6 as started by its own start-up: a silencer chamfer elbow typed
// into the entry form and divided in two, whose leg 1 has no straight before the chamfer (so its diagonal
// leans off the division), and an inner-cornered S pipe whose bottom plate drops (its sketch has no boxes
// on this screen yet, so the sizes it would store stand in). Each develops from the form's 展開図 without
// an error and is drawn; screenshots go to the test output folder.
#include <QPushButton>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "apps/mrx6/mrx6_screen_fixture.h"
#include "mrx6/common/development_state.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "mrx6/common/item.h"
#include "mrx6/development/core/sizes.h"
#include "platform/picture/picture.h"

namespace mrx6 {
namespace {

using testing::Mrx6ScreenTest;
using testing::Script_Stopped;
using vb::testing::Screenshot;

class DevelopmentShapesScreenTest : public Mrx6ScreenTest {
 protected:
  // The item number and free text, then each size box as the sketch asks for it.
  void Type_Sizes(Input_F_Form& f, const std::vector<std::pair<const char*, const char*>>& sizes) {
    for (const auto& [box, text] : {std::pair{&f.TB_TanpinNbr1, "SE"}, std::pair{&f.TB_TanpinNbr2, "1"},
                                    std::pair{&f.TB_YobiNo, ""}}) {
      if (!Has_Qt_Focus(Widget<QLineEdit>(*box))) throw Script_Stopped("no focus in " + box->FullName());
      Select_All_Here();
      if (*text) Type_Here(text);
      Enter_Here();
    }
    for (const auto& [symbol, value] : sizes) {
      if (Size_Index > 25) throw Script_Stopped(std::string("no size box for ") + symbol);
      const std::string asked = f.LabelN[Size_Index].Caption.get();
      if (asked != symbol) throw Script_Stopped(std::string("the sketch asks for ") + asked + ", not " + symbol);
      Select_All_Here();
      Type_Here(value);
      Enter_Here();
    }
  }
  // A new job's entry form, where `type` puts the item; 展開図 then opens the development window without
  // a message, and `look` checks what it shows before 戻る closes it.
  int Develop_On_Screen(const std::function<void(Input_F_Form&, QWidget&)>& type,
                        const std::function<void(Purazuma_F_Form&, QWidget&)>& look) {
    return Run_Mrx6([&] {
      Start_F_Form& menu = *Start_F;
      Activate(Window(menu));
      Shop_Data();
      Shop_Item_Lists();
      Spec_LoadAll();
      Create_Job(menu);
      Click(Widget<QPushButton>(menu.CB_KakuInput));
      Input_F_Form& f = *Input_F;
      QWidget& entry = Window(f);
      Activate(entry);
      type(f, entry);
      EXPECT_EQ(Click_Answering(Widget<QPushButton>(f.CB_Tenkai)), std::vector<std::string>{});
      Purazuma_F_Form& window = *Purazuma_F;
      QWidget& development = Window(window);
      EXPECT_EQ(Tenkai_Error_Text, "");
      EXPECT_FALSE(window.Pic1.DisplayList().empty());
      look(window, development);
      Click_Answering(Widget<QPushButton>(window.CB_Cancel));
      entry.close();
      Window(menu).close();
    });
  }
};

TEST_F(DevelopmentShapesScreenTest, ADividedChamferElbowWithoutALegOneStraightDevelops) {
  const int code = Develop_On_Screen(
      [&](Input_F_Form& f, QWidget& entry) {
        Click(Widget<QPushButton>(f.CBb_S_Erubo));
        Click(Widget<QPushButton>(f.CBs_S_Erubo[2]));
        if (Shape_Name != "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ") throw Script_Stopped("shape " + Shape_Name);
        // 400 × 200 at both ends, lined 25; leg 1 has no straight before its chamfer, leg 2 one of 100,
        // and F1 = F2 + 100 keeps the chamfer at 45 degrees, as a divided chamfer must be.
        Type_Sizes(f, {{"W1", "400"}, {"H1", "200"}, {"W2", "400"}, {"F1", "700"}, {"F2", "600"}, {"L1", "100"},
                       {"C1", "0"}, {"C2", "100"}, {"L2", "100"}});
        Type_Here("1+");
        if (Figure_Ready != -1) throw Script_Stopped("the item is not complete");
        // The division, offered once the item is complete; the outer chord then takes the division's
        // own legs.
        auto& division = Widget<QComboBox>(f.CB_Bunkatu);
        if (!division.isVisible()) throw Script_Stopped("no division offered");
        Choose(division, division.itemText(1).toStdString().c_str());
        if (Bunkatu_Su[0] != 2) throw Script_Stopped("not divided: " + std::to_string(Bunkatu_Su[0]));
        Screenshot(&entry, "devshapes_sirent_entry.png");
      },
      [&](Purazuma_F_Form&, QWidget& development) {
        EXPECT_EQ(Part_Count[0], 2);
        // The last part's sizes, made from the item the development was handed as the run's set-up
        // makes them.
        std::array<double, 70> part{};
        Tenkai_Size_Set(Development_Item(), part);
        EXPECT_EQ(part[31], 100);  // the chamfer's straights come exchanged with the ends
        EXPECT_EQ(part[32], 0);
        Screenshot(&development, "devshapes_sirent_divided.png");
      });
  EXPECT_EQ(code, 0);
}

TEST_F(DevelopmentShapesScreenTest, ADroppingInnerCornerSPipeDevelops) {
  const int code = Develop_On_Screen(
      [&](Input_F_Form& f, QWidget&) {
        // A straight duct typed and joined 共板 at both ends; the S pipe's sketch has no boxes to type into
        // on this screen yet, so the sizes it would store stand in for it: 500 × 300 at both ends, offset
        // 300 over 1000, inner corners of R 200 at 90 degrees with corner straights of 400, and the bottom
        // plate rising 60 towards end 2, so that end 2 stands 240 high (an end 2 left at 300 beside the
        // rise gives side plates that miss their start by the rise, which the development refuses).
        Click(Widget<QPushButton>(f.CB_Tyoku));
        Click(Widget<QPushButton>(f.CBs_Choku[1]));
        Type_Sizes(f, {{"W1", "500"}, {"H1", "300"}, {"L1", "1000"}});
        Type_Here("1+");
        if (Figure_Ready != -1) throw Script_Stopped("the item is not complete");
        Choose(Widget<QComboBox>(f.CB_Kuti[0]), "共板");
        Choose(Widget<QComboBox>(f.CB_Kuti[3]), "共板");
        Shape_Name = "S管_内角";
        f.Sizes() = {};
        f.Sizes()[0] = f.Sizes()[2] = 500, f.Sizes()[1] = 300, f.Sizes()[3] = 240;
        f.Sizes()[8] = f.Sizes()[9] = 300, f.Sizes()[12] = 1000;
        f.Sizes()[17] = f.Sizes()[19] = 200, f.Sizes()[42] = f.Sizes()[44] = 90;
        f.Sizes()[31] = f.Sizes()[32] = 400;
        Tenchi_Top[0] = 0, Tenchi_Bottom[0] = 60;
      },
      [&](Purazuma_F_Form&, QWidget& development) {
        std::array<double, 70> part{};
        Tenkai_Size_Set(Development_Item(), part);
        EXPECT_EQ(part[53], 60);
        EXPECT_EQ(Part_Count[0], 1);
        Screenshot(&development, "devshapes_skan_inner_drop.png");
      });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace mrx6
