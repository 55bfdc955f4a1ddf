// The block form on a screen, opened from the main menu's ブロック角 入力 of the program as it starts:
// laid out whole, the item numbers typed with Enter, a kind chosen (its button red), 登録 refused before
// the + key, the list written, 戻る closing it. Screenshots go to the test output folder.
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "apps/mrx6/mrx6_screen_fixture.h"
#include "mrx6/forms/input_blk_k_f.h"

namespace mrx6 {
namespace {

using testing::Mrx6ScreenTest;
using testing::Script_Stopped;
using vb::testing::Screenshot;

TEST_F(Mrx6ScreenTest, TheBlockFormOpensFromTheMenuAndTakesAKind) {
  const int code = Run_Mrx6([&] {
    Start_F_Form& menu = Menu_With_New_Job();

    Click(Widget<QPushButton>(menu.CB_Blk_K_Input));
    Input_Blk_K_F_Form& f = *Input_Blk_K_F;
    QWidget& window = Window(f);
    Activate(window);
    Expect_Laid_Out(f, window);
    Screenshot(&window, "block_form_opened.png");

    // The item numbers, each closed with Enter; the focus then stands on the first kind button.
    if (!Has_Qt_Focus(Widget<QLineEdit>(f.TB_TanpinNbr1))) throw Script_Stopped("no focus in item number 1");
    Select_All_Here();
    Type_Here("A1");
    Enter_Here();
    Select_All_Here();
    Type_Here("5");
    Enter_Here();
    EXPECT_EQ(f.TB_TanpinNbr1.Text.get(), "A1");
    EXPECT_EQ(f.TB_TanpinNbr2.Text.get(), "5");
    EXPECT_TRUE(f.CB_Blk_K[0].HasFocus());

    Click(Widget<QPushButton>(f.CB_Blk_K[4]));
    EXPECT_EQ(Shape_Name, "角ﾌﾞﾛｯｸ_直管");
    EXPECT_EQ(f.CB_Blk_K[4].BackColor.get(), vb::RGB(255, 0, 0));
    EXPECT_EQ(f.CB_Blk_K[0].BackColor.get(), vb::RGB(0, 255, 0));
    EXPECT_FALSE(f.CB_Tepp_Zai.Text.get().empty() && f.CB_Tepp_Zai.ListCount() == 0);
    Screenshot(&window, "block_form_straight_kind.png");

    EXPECT_EQ(Click_Answering(Widget<QPushButton>(f.CB_Out)),
              std::vector<std::string>{" ＋ キー\nが入力されていない為登録出来ません！"});  // the screen breaks the line at CR
    EXPECT_EQ(Click_Answering(Widget<QPushButton>(f.CB_Cancel)), std::vector<std::string>{});
    EXPECT_FALSE(vb::Forms::IsLoaded("Input_Blk_K_F"));
    Window(menu).close();
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace mrx6
