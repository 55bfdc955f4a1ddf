// The entry forms on a screen (a virtual X server in CTest) with every shape chosen in turn, as a user
// chooses it: the square form with each shape of the program's catalogue that it offers (its palette
// and kind buttons pressed by the reselection, the hopper's divided kinds by their split buttons), the
// secondary-material form with each button of its four kind groups and the block form with each of its
// kind buttons. With each shape every control the user sees stands whole in the window and in what holds
// it, none covers another and every caption shows whole as the screen's font draws it; on the square
// form's sketch no box, label, caption or frame covers another, both as the shape opens and once its
// item is completed on the sizes its check proposes (the sketch drawn again to them). CTest runs the
// sweep in Japanese and in English, in parts of its own (GTEST_SHARD_INDEX); a screenshot of each shape
// goes to the test output folder.
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <numbers>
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
  // `whole_sketch` names the sketch on which every box, label and frame is compared with every other.
  static void Expect_Laid_Out_With(const vb::Form& f, const std::string& what,
                                   const std::function<bool(const vb::Control&)>& whole_sketch = {}) {
    vb::QtFormsHost& host = *Host();
    std::vector<std::string> faults = vb::testing::LayoutFaults(f, host);
    for (const std::string& fault : vb::testing::Overlaps(f, host, {}, whole_sketch)) faults.push_back(fault);
    for (const std::string& cut : vb::testing::Cut_Off(host, f)) faults.push_back("cut off: " + cut);
    for (const std::string& fault : vb::testing::Missing_Pictures(f, host)) faults.push_back(fault);
    for (const std::string& fault : faults)
      ADD_FAILURE() << what << ": " << fault;
    if (QWidget* window = host.WindowOf(f)) {
      std::string file = "shape_" + what + (English() ? "_en" : "") + ".png";
      for (char& c : file)
        if (c == '/' || c == '(' || c == ')' || c == ' ') c = '_';
      vb::testing::Screenshot(window, file);
    }
  }

  // Whether the frame that holds `c` is shown.
  static bool Shown(const vb::Control& c) {
    const vb::Control* holder = c.Container.get();
    return holder != nullptr && holder->Visible;
  }

  // Runs MRX6 with a new job and hands `user` the menu; a message box that comes up on the way is
  // recorded as a failure and closed.
  void Run_With_Job(const std::function<void()>& user) {
    const int code = Run_Mrx6([&] {
      QObject closer;
      QTimer timer(&closer);
      QObject::connect(&timer, &QTimer::timeout, [] {
        if (QMessageBox* box = vb::testing::VisibleMessageBox()) {
          if (Refusals != nullptr) {
            Refusals->push_back(box->text().toStdString());
            box->done(QMessageBox::Ok);
          } else {
            ADD_FAILURE() << "a message came up: " << box->text().toStdString();
            box->done(QMessageBox::Cancel);
          }
        }
      });
      timer.start(20);
      Menu_With_New_Job();
      user();
    });
    EXPECT_EQ(code, 0);
  }

  // While not null, where the messages that come up go (each answered OK) in place of a failure: the
  // check's refusals of sizes a walk types.
  static inline std::vector<std::string>* Refusals = nullptr;

  // The item on the form completed as a shop completes it on the sizes its check proposes: Enter through
  // the size boxes from the one the form chose, each proposal taken, then each box the check left empty
  // (it proposes nothing there) given 100 (an angle 45), the quantity 1 and "+". Empty when the item is
  // complete, else what stopped it (the check's refusal).
  // `typed` gives the sizes typed in place of the proposals, by their boxes' symbols.
  static std::string Completed(Input_F_Entry& f, const std::map<std::string, std::string>& typed = {}) {
    std::vector<std::string> refused;
    Refusals = &refused;
    for (int steps = 0; steps < 60 && Size_Index <= 25 && f.Size[Size_Index].Visible && refused.empty(); ++steps) {
      vb::TextBox& box = f.Size[Size_Index];
      const auto it = typed.find(f.LabelN[Size_Index].Caption.get());
      if (it != typed.end()) box.Text = "";
      box.Type((it != typed.end() ? it->second : std::string()) + "\r");
    }
    for (int16_t i = 0; i <= 25 && refused.empty(); ++i) {
      vb::TextBox& box = f.Size[i];
      if (!box.Visible || !box.Text.get().empty()) continue;
      box.UserClick();
      box.Type(std::string(f.LabelN[i].Caption.get() == "θ" ? "45" : "100") + "\r");
    }
    if (refused.empty()) f.Size[26].Type("1+");
    Refusals = nullptr;
    QCoreApplication::processEvents();
    if (!refused.empty()) return refused.front();
    return Figure_Ready == -1 ? "" : "the item is not complete";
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
      // The sketch with its size boxes, their labels and the joint captions, every one compared with
      // every other: a caption over a box's label leaves neither readable.
      const auto sketch = [](const vb::Control& c) { return c.Name == "Pic1"; };
      Expect_Laid_Out_With(f, shape, sketch);
      // The sketch drawn again on the item's sizes, its boxes and captions moved with the outline.
      const std::string stopped = Completed(f);
      if (stopped.empty()) {
        Expect_Laid_Out_With(f, shape + "_complete", sketch);
      } else {
        RecordProperty(shape, stopped);
      }
      f.CB_Cancel.UserClick();
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Parts, SquareShapesScreenTest, ::testing::Range(0, kSquareParts));

// The joint captions of the forks stand clear of the boxes of their legs on sizes a shop types, which
// draw the outline at another scale than the proposals do.
TEST_F(EntryShapesScreenTest, TheForksJointCaptionsStandClearOfTheBoxes) {
  struct Typed {
    const char* shape;
    std::map<std::string, std::string> sizes;
  };
  // 接合 1 stood behind the S3 box of a wide three-way fork, 接合 2 on H2's label of a small leg.
  const Typed items[] = {
      {"３又", {{"W1", "1500"}, {"S3", "200"}}},
      {"２又_R-S", {{"W2", "200"}, {"H2", "200"}}},
  };
  Run_With_Job([&] {
    int number = 0;
    for (const Typed& item : items) {
      SCOPED_TRACE(item.shape);
      Click(Widget<QPushButton>(Start_F->CB_KakuInput));
      Input_F_Entry& f = *Input_F_E;
      Activate(Window(f));
      f.TB_TanpinNbr1.Text = "SF";
      f.TB_TanpinNbr2.Text = std::to_string(++number);
      Shape_Name = item.shape;
      Silent_Check = -1;
      Shape_Reselect();
      Silent_Check = 0;
      const std::string stopped = Completed(f, item.sizes);
      EXPECT_EQ(stopped, "");
      Expect_Laid_Out_With(f, std::string(item.shape) + "_typed_" + std::to_string(number),
                           [](const vb::Control& c) { return c.Name == "Pic1"; });
      f.CB_Cancel.UserClick();
    }
  });
}

// Where the dark of a picture leans from its middle, in degrees clockwise from up: an arrow's head is
// heavier than its tail, so the lean is the way it points. -1 for a picture that does not load.
double Pointing(const std::string& file) {
  const QImage image(QString::fromStdString(file));
  if (image.isNull()) return -1;
  double sx = 0, sy = 0, n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) sx += x, sy += y, n += 1;
  if (n == 0) return -1;
  const double dx = sx / n - (image.width() - 1) / 2.0, dy = sy / n - (image.height() - 1) / 2.0;
  const double degrees = std::atan2(dx, -dy) * 180 / std::numbers::pi;
  return degrees < 0 ? degrees + 360 : degrees;
}

// The sloped shapes' direction buttons each show the arrow of their direction, and the slope picture the
// arrow of the direction pressed: the straight duct's preset up, then down pressed by hand.
TEST_F(EntryShapesScreenTest, TheSlopeDirectionsShowTheirArrows) {
  Run_With_Job([] {
    Click(Widget<QPushButton>(Start_F->CB_KakuInput));
    Input_F_Entry& f = *Input_F_E;
    Activate(Window(f));
    // Each array's directions by button, clockwise from up (上 0, 右上 45, 右 90 ... 左上 315).
    struct Directions {
      vb::ControlArray<vb::CommandButton>* buttons;
      std::vector<double> degrees;
    };
    const Directions arrays[] = {
        {&f.CB_Incline, {0, 45, 90, 135, 180, 225, 270, 315}},
        {&f.CB_Incline_E, {45, 225, 315, 270, 180, 135}},
        {&f.CB_Incline_ER, {315, 135, 45, 90, 180, 225}},
        {&f.CB_Incline_Ekt, {45, 315, 90, 270}},
    };
    for (const Directions& a : arrays) {
      ASSERT_EQ(a.buttons->Indexes().size(), a.degrees.size());
      for (std::size_t k = 0; k < a.degrees.size(); ++k) {
        vb::CommandButton& b = (*a.buttons)[static_cast<int16_t>(k)];
        EXPECT_NEAR(Pointing(b.Picture.get()), a.degrees[k], 5) << b.FullName() << " " << b.Picture.get();
        EXPECT_FALSE(Widget<QPushButton>(b).icon().isNull()) << b.FullName();
      }
    }
    Shape_Name = "勾配_直管";
    Silent_Check = -1;
    Shape_Reselect();
    Silent_Check = 0;
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.PBox_Incline.Visible);
    EXPECT_NEAR(Pointing(f.Img_Incline.Picture.get()), 0, 5) << f.Img_Incline.Picture.get();
    EXPECT_FALSE(Widget<QLabel>(f.Img_Incline).pixmap().isNull());
    Click(Widget<QPushButton>(f.CB_Incline[4]));
    EXPECT_EQ(Koubai_Muki, 4);
    EXPECT_NEAR(Pointing(f.Img_Incline.Picture.get()), 180, 5) << f.Img_Incline.Picture.get();
    vb::testing::Screenshot(&Window(f), "slope_directions.png");
    f.CB_Cancel.UserClick();
  });
}

// The options a complete item offers (the division, the reinforcements) stand along the top of the
// sketch only once every size is typed: each of these items is typed whole, as a user types it, and the
// form is measured with its options shown, the words of their lists with them.
TEST_F(EntryShapesScreenTest, TheOptionsOfACompleteItemShowTheirWordsWhole) {
  struct Typed {
    const char* shape;
    std::function<void(Input_F_Entry&)> choose;
    std::vector<std::pair<const char*, const char*>> sizes;
  };
  const Typed items[] = {
      // 400 × 200 at both ends, lined 25, the chamfer at 45 degrees.
      {"消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ",
       [](Input_F_Entry& f) {
         Click(Widget<QPushButton>(f.CBb_S_Erubo));
         Click(Widget<QPushButton>(f.CBs_S_Erubo[2]));
       },
       {{"W1", "400"}, {"H1", "200"}, {"W2", "400"}, {"F1", "700"}, {"F2", "600"}, {"L1", "100"}, {"C1", "0"},
        {"C2", "100"}, {"L2", "100"}}},
      // 600 × 400 narrowing to 400 × 300 over 500, the small end in the middle.
      {"ﾎｯﾊﾟｰ", [](Input_F_Entry& f) { Click(Widget<QPushButton>(f.CB_Hopper)); },
       {{"W1", "600"}, {"H1", "400"}, {"W2", "400"}, {"H2", "300"}, {"L1", "500"}, {"F1", "100"}, {"F2", "100"},
        {"S1", "50"}, {"S2", "50"}}},
  };
  Run_With_Job([&] {
    for (const Typed& item : items) {
      SCOPED_TRACE(item.shape);
      Click(Widget<QPushButton>(Start_F->CB_KakuInput));
      Input_F_Entry& f = *Input_F_E;
      Activate(Window(f));
      item.choose(f);
      ASSERT_EQ(Shape_Name, item.shape);
      for (const auto& [box, text] : {std::pair{&f.TB_TanpinNbr1, "SE"}, std::pair{&f.TB_TanpinNbr2, "1"},
                                      std::pair{&f.TB_YobiNo, ""}}) {
        ASSERT_TRUE(Has_Qt_Focus(Widget<QLineEdit>(*box))) << box->FullName();
        Select_All_Here();
        if (*text) Type_Here(text);
        Enter_Here();
      }
      for (const auto& [symbol, value] : item.sizes) {
        ASSERT_LE(Size_Index, 25) << symbol;
        ASSERT_EQ(f.LabelN[Size_Index].Caption.get(), symbol);
        Select_All_Here();
        Type_Here(value);
        Enter_Here();
      }
      Type_Here("1+");
      ASSERT_EQ(Figure_Ready, -1) << "the item is not complete";
      ASSERT_TRUE(Widget<QComboBox>(f.CB_Bunkatu).isVisible()) << "no division offered";
      Expect_Laid_Out_With(f, std::string(item.shape) + "_complete");
      f.CB_Cancel.UserClick();
    }
  });
}

// Each button of the secondary-material form's four kind groups.
TEST_F(EntryShapesScreenTest, EveryKindLaysTheSecondaryMaterialFormOut) {
  Run_With_Job([] {
    Click(Widget<QPushButton>(Start_F->CB_MFINput));
    InputMF_F_Entry& mf = InputMF_F_E();
    Activate(Window(mf));
    int number = 0;
    // The secondary-material sketches are small: every entry box and label on them stands clear of every
    // other.
    const auto sketch = [&mf](const vb::Control& c) { return &c == &mf.Pic1; };
    const auto check = [&](const std::string& kind) {
      QCoreApplication::processEvents();
      Expect_Laid_Out_With(mf, kind, sketch);
    };
    for (vb::ControlArray<vb::CommandButton>* group : {&mf.CB_Maru, &mf.CB_Maru_Kisei, &mf.CB_Fureki, &mf.CB_FG}) {
      for (const int16_t index : group->Indexes()) {
        const std::string button = (*group)[index].FullName();
        SCOPED_TRACE(button);
        mf.TB_TanpinNbr1.Text = "M";
        mf.TB_TanpinNbr2.Text = std::to_string(++number);
        (*group)[index].UserClick();
        check(button);
        // The kinds a group button's options choose among (the brackets' shapes, the gaps of a W angle,
        // the legs of a stand, the hoods' and canvases' kinds), each in turn; the first of them is the
        // one the group button chose.
        for (vb::ControlArray<vb::CommandButton>* kinds : {&mf.CBs_Number, &mf.CB_Sukima, &mf.CBs_Asi}) {
          if (!Shown((*kinds)[0])) continue;
          for (const int16_t k : kinds->Indexes()) {
            if (k == 0 || !(*kinds)[k].Visible) continue;
            (*kinds)[k].UserClick();
            check(button + "_" + (*kinds)[k].FullName());
          }
        }
        for (vb::ComboBox* kinds : {&mf.CB_Hood_Kata, &mf.CB_Kyan_Spec}) {
          if (!Shown(*kinds)) continue;
          for (int16_t k = 1; k < kinds->ListCount(); ++k) {
            kinds->UserSelect(k);
            check(button + "_" + kinds->Name + "(" + std::to_string(k) + ")");
          }
        }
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

// A size the check works out and writes, longer than its box, shows from its first digit: S管_2分割 600 ×
// 400 over 1200 typed along the chain writes its radii R1 and R2 as 975.10377524833 (a box of four
// digits showed "524833"). Every size box of the sketch shows its text from the start, the one the user is
// in (its text selected whole) too.
TEST_F(EntryShapesScreenTest, ASizeTheCheckWritesShowsFromItsFirstDigit) {
  Run_With_Job([&] {
    Click(Widget<QPushButton>(Start_F->CB_KakuInput));
    Input_F_Entry& f = *Input_F_E;
    Activate(Window(f));
    for (const auto& [box, text] : {std::pair{&f.TB_TanpinNbr1, "SS"}, std::pair{&f.TB_TanpinNbr2, "1"},
                                    std::pair{&f.TB_YobiNo, ""}}) {
      Select_All_Here();
      if (*text) Type_Here(text);
      Enter_Here();
    }
    Click(Widget<QPushButton>(f.CBb_S));
    Click(Widget<QPushButton>(f.CBs_S[5]));
    ASSERT_EQ(Shape_Name, "S管_2分割");
    Click(Widget<QLineEdit>(f.Size[0]));
    const std::map<std::string, const char*> typed = {{"W1", "600"}, {"H1", "400"}, {"L1", "1200"}};
    bool long_radius = false;
    // At each step of the chain, every size box as the user sees it.
    const auto every_box_from_its_start = [&] {
      QCoreApplication::processEvents();
      for (int16_t i = 0; i <= 25; ++i) {
        if (!f.Size[i].Visible) continue;
        SCOPED_TRACE(f.LabelN[i].Caption.get() + " " + f.Size[i].Text.get() + (i == Size_Index ? " (current)" : ""));
        auto& edit = Widget<QLineEdit>(f.Size[i]);
        EXPECT_EQ(edit.text().toStdString(), f.Size[i].Text.get());
        EXPECT_EQ(edit.cursorPosition(), 0);
        if (f.Size[i].Text.get() == "975.10377524833") {
          long_radius = true;
          EXPECT_LT(edit.width(), edit.fontMetrics().horizontalAdvance(edit.text()));
        }
      }
    };
    for (int enter = 0; enter < 30 && Size_Index <= 25; ++enter) {
      const auto it = typed.find(f.LabelN[Size_Index].Caption.get());
      if (it != typed.end()) {
        Select_All_Here();
        Type_Here(it->second);
      }
      Enter_Here();
      every_box_from_its_start();
    }
    EXPECT_TRUE(long_radius);
    f.CB_Cancel.UserClick();
  });
}

}  // namespace
}  // namespace mrx6
