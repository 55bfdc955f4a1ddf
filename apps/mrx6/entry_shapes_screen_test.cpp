// The entry forms on a screen (a virtual X server in CTest) with every shape chosen in turn, as a user
// chooses it: the square form with each shape of the program's catalogue that it offers (its palette
// and kind buttons pressed by the reselection, the hopper's divided kinds by their split buttons), the
// secondary-material form with each button of its four kind groups and the block form with each of its
// kind buttons. With each shape every control the user sees stands whole in the window and in what holds
// it, none covers another and every caption shows whole as the screen's font draws it. CTest runs the
// sweep in Japanese and in English, in parts of its own (GTEST_SHARD_INDEX); a screenshot of each shape
// goes to the test output folder.
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <string>
#include <vector>

#include "apps/mrx6/mrx6_screen_fixture.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/entry/input_blk_k_f_entry.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/inputmf_f_entry.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/shell/start_f.h"
#include "platform/qt/qt_caption_fit.h"
#include "platform/qt/qt_layout_check.h"

namespace mrx6 {
namespace {

using testing::Mrx6ScreenTest;

// The shapes the square entry form offers (those with an input check), in the catalogue's order.
std::vector<std::string> Entry_Shapes() {
  std::vector<std::string> out;
  for (const Shape_Family& family : MRX6_Catalogue())
    for (const Family_Shape& shape : family.shapes)
      if (shape.check != nullptr) out.push_back(shape.name);
  return out;
}

// The hopper's divided kinds: the plain hopper with its split buttons pressed.
struct Split_Path {
  const char* shape;
  bool top_bottom, ends;
};
constexpr Split_Path Hopper_Splits[] = {
    {"ﾎｯﾊﾟｰ天地分割", true, false}, {"ﾎｯﾊﾟｰﾂﾏ分割", false, true}, {"ﾎｯﾊﾟｰ縦分割", true, true}};

bool English() {
  const char* language = std::getenv("HELMCAM_LANG");
  return language != nullptr && std::string(language) == "en";
}

class EntryShapesScreenTest : public Mrx6ScreenTest {
 protected:
  // What is wrong with the form as it stands on screen, each fault named by `what`.
  static void Expect_Laid_Out_With(const vb::Form& f, const std::string& what) {
    vb::QtFormsHost& host = *Host();
    std::vector<std::string> faults = vb::testing::LayoutFaults(f, host);
    for (const std::string& fault : vb::testing::Overlaps(f, host)) faults.push_back(fault);
    for (const std::string& cut : vb::testing::Cut_Off(host, f)) faults.push_back("cut off: " + cut);
    for (const std::string& fault : faults)
      ADD_FAILURE() << what << ": " << fault;
    if (QWidget* window = host.WindowOf(f)) {
      std::string file = "shape_" + what + (English() ? "_en" : "") + ".png";
      for (char& c : file)
        if (c == '/' || c == '(' || c == ')' || c == ' ') c = '_';
      vb::testing::Screenshot(window, file);
    }
  }

  // Runs MRX6 with a new job and hands `user` the menu; a message box that comes up on the way is
  // recorded as a failure and closed.
  void Run_With_Job(const std::function<void()>& user) {
    const int code = Run_Mrx6([&] {
      QObject closer;
      QTimer timer(&closer);
      QObject::connect(&timer, &QTimer::timeout, [] {
        if (QMessageBox* box = vb::testing::VisibleMessageBox()) {
          ADD_FAILURE() << "a message came up: " << box->text().toStdString();
          box->done(QMessageBox::Cancel);
        }
      });
      timer.start(20);
      Menu_With_New_Job();
      user();
    });
    EXPECT_EQ(code, 0);
  }
};

// The square form's shapes, a part of them in each run (GTEST_SHARD_INDEX of GTEST_TOTAL_SHARDS parts).
class SquareShapesScreenTest : public EntryShapesScreenTest, public ::testing::WithParamInterface<int> {};

constexpr int kSquareParts = 6;

TEST_P(SquareShapesScreenTest, EveryShapeLaysTheSquareFormOut) {
  Run_With_Job([] {
    const std::vector<std::string> shapes = Entry_Shapes();
    ASSERT_GT(shapes.size(), 100u);
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < shapes.size(); i += kSquareParts) {
      const std::string& shape = shapes[i];
      SCOPED_TRACE(shape);
      // Each shape on the form as the menu opens it, for a first item.
      Click(Widget<QPushButton>(Start_F->CB_KakuInput));
      Input_F_Entry& f = *Input_F_E;
      Activate(Window(f));
      f.TB_TanpinNbr1.Text = "SA";
      f.TB_TanpinNbr2.Text = std::to_string(i + 1);
      const Split_Path* split = nullptr;
      for (const Split_Path& p : Hopper_Splits)
        if (shape == p.shape) split = &p;
      Shape_Name = split != nullptr ? "ﾎｯﾊﾟｰ" : shape;
      Silent_Check = -1;
      Shape_Reselect();
      Silent_Check = 0;
      if (split != nullptr && split->top_bottom) f.CB_Tenbun[1].UserClick();
      if (split != nullptr && split->ends) f.CB_TumaBun[1].UserClick();
      QCoreApplication::processEvents();
      if (Shape_Name != shape) ADD_FAILURE() << "the buttons chose " << Shape_Name;
      Expect_Laid_Out_With(f, shape);
      f.CB_Cancel.UserClick();
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Parts, SquareShapesScreenTest, ::testing::Range(0, kSquareParts));

// Each button of the secondary-material form's four kind groups.
TEST_F(EntryShapesScreenTest, EveryKindLaysTheSecondaryMaterialFormOut) {
  Run_With_Job([] {
    Click(Widget<QPushButton>(Start_F->CB_MFINput));
    InputMF_F_Entry& mf = InputMF_F_E();
    Activate(Window(mf));
    int number = 0;
    for (vb::ControlArray<vb::CommandButton>* group : {&mf.CB_Maru, &mf.CB_Maru_Kisei, &mf.CB_Fureki, &mf.CB_FG}) {
      for (const int16_t index : group->Indexes()) {
        const std::string button = (*group)[index].FullName();
        SCOPED_TRACE(button);
        mf.TB_TanpinNbr1.Text = "M";
        mf.TB_TanpinNbr2.Text = std::to_string(++number);
        (*group)[index].UserClick();
        QCoreApplication::processEvents();
        Expect_Laid_Out_With(mf, button);
      }
    }
    mf.CB_Cancel.UserClick();
  });
}

// Each kind button of the block form.
TEST_F(EntryShapesScreenTest, EveryKindLaysTheBlockFormOut) {
  Run_With_Job([] {
    Click(Widget<QPushButton>(Start_F->CB_Blk_K_Input));
    Input_Blk_K_F_Entry& b = Input_Blk_K_F_E();
    Activate(Window(b));
    int number = 0;
    for (const int16_t index : b.CB_Blk_K.Indexes()) {
      const std::string button = b.CB_Blk_K[index].FullName();
      SCOPED_TRACE(button);
      b.TB_TanpinNbr1.Text = "B";
      b.TB_TanpinNbr2.Text = std::to_string(++number);
      b.CB_Blk_K[index].UserClick();
      QCoreApplication::processEvents();
      Expect_Laid_Out_With(b, button);
    }
    b.CB_Cancel.UserClick();
  });
}

}  // namespace
}  // namespace mrx6
