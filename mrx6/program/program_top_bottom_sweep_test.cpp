// Top and bottom offsets as a shop sets them: on a new installation with the shop's first specification
// and job, every shape the entry form offers and the development knows is chosen with its proposed sizes;
// where its figure shows a top/bottom frame (天地) at an end, each setting that takes an amount (地上り,
// 地下り, 天上り, 天下り) is chosen there with a few amounts, and the item is registered. Whatever the offset,
// an item the check lets through is registered with its plates developed (a plate whose contour does not
// come back to its start is refused as a development error), and none is refused at 登録 for sizes the
// check let through. A shape whose figure shows no frame is passed over.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "platform/db/recordset.h"

namespace mrx6 {
namespace top_bottom_sweep_test {
namespace {

bool Developed(const std::string& shape) {
  for (const Shape_Family& family : MRX6_Catalogue())
    for (const Tenkai_Row& row : family.tenkai)
      for (const char* name : row.names)
        if (name != nullptr && shape == name) return true;
  return false;
}

struct Sweep_Case {
  std::string family, shape;
};

// The shapes the entry form offers (those with an input check) that the development knows.
std::vector<Sweep_Case> Developed_Entry_Shapes() {
  std::vector<Sweep_Case> out;
  for (const Shape_Family& family : MRX6_Catalogue())
    for (const Family_Shape& shape : family.shapes)
      if (shape.check != nullptr && Developed(shape.name)) out.push_back({family.stem, shape.name});
  return out;
}

// Every message answered as a shop answers it: a question OK or Yes; what was said kept.
class Shop_Answers : public vb::DialogHost {
 public:
  int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
    said.push_back(title + ": " + prompt);
    if ((buttons & 7) == vb::vbOKOnly) refusals.push_back(prompt);
    if (title == "展開エラー") undeveloped.push_back(prompt);
    switch (buttons & 7) {
      case vb::vbYesNo:
      case vb::vbYesNoCancel: return vb::vbYes;
      case vb::vbRetryCancel: return vb::vbCancel;
      default: return vb::vbOK;
    }
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
  void Clear() {
    said.clear();
    refusals.clear();
    undeveloped.clear();
  }
  std::vector<std::string> said, refusals, undeveloped;
};

// The settings of the frame's combo that take an amount: 地上り, 地下り, 天上り, 天下り.
constexpr int16_t kWithAmount[] = {4, 5, 6, 7};
constexpr const char* kAmounts[] = {"30", "150", "600"};

class TopBottomSweepTest : public testing::FreshCADLinkTest, public ::testing::WithParamInterface<Sweep_Case> {
 protected:
  void SetUp() override {
    ::setenv("HELMCAM_LANG", "ja", 1);
    FreshCADLinkTest::SetUp();
    First_Specification();
    First_Job();
  }
  void TearDown() override {
    Silent_Check = 0;
    FreshCADLinkTest::TearDown();
    ::unsetenv("HELMCAM_LANG");
  }

  static void Chosen(const std::string& shape) {
    Shape_Name = shape;
    Silent_Check = -1;
    Shape_Reselect();
    Silent_Check = 0;
  }

  // The proposals along the chain, a plain size in each box left empty.
  static void Proposals() {
    Input_F_Entry& f = *Input_F_E;
    Sizes_Typed({});
    for (int16_t i = 0; i <= 25; ++i) {
      vb::TextBox& box = f.Size[i];
      if (!box.Visible || !box.Text.get().empty()) continue;
      box.UserClick();
      box.Type(std::string(f.LabelN[i].Caption.get() == "θ" ? "45" : "100") + "\r");
    }
  }

  // The first end whose top/bottom frame the figure shows, if any.
  static std::optional<int16_t> Offered_End() {
    Input_F_Entry& f = *Input_F_E;
    for (int16_t end = 0; end < 4; ++end)
      if (f.F_Tenchi[end].Visible && f.CBox_Tenchi[end].Visible && f.CBox_Tenchi[end].ListCount() >= 8) return end;
    return std::nullopt;
  }

  static std::string Sizes_Shown() {
    Input_F_Entry& f = *Input_F_E;
    std::string out;
    for (int16_t i = 0; i <= 25; ++i)
      if (f.Size[i].Visible) out += std::string(f.LabelN[i].Caption.get()) + " " + f.Size[i].Text.get() + ", ";
    return out;
  }

  Shop_Answers host;
  std::vector<std::string> faults;
};

TEST_P(TopBottomSweepTest, EveryOffsetTheFrameOffersDevelopsOrIsRefused) {
  const Sweep_Case& c = GetParam();
  SCOPED_TRACE(c.shape);
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  int item = 0;
  for (const int16_t setting : kWithAmount) {
    for (const char* amount : kAmounts) {
      Item_Number("SA", std::to_string(++item));
      Chosen(c.shape);
      if (Shape_Name != c.shape || !f.Size[0].Visible) GTEST_SKIP() << "not entered as itself";
      host.Clear();
      Proposals();
      const std::optional<int16_t> end = Offered_End();
      if (!end) GTEST_SKIP() << "no top/bottom frame";
      f.CBox_Tenchi[*end].UserSelect(setting);
      const std::string word = f.CBox_Tenchi[*end].Text.get();
      if (f.TB_Tenchi[*end].Visible) f.TB_Tenchi[*end].Type(std::string(amount) + "\r");
      // A repair the offset asks for is taken as the check leaves it.
      for (int again = 0; again < 3 && Size_Index <= 25; ++again) Sizes_Typed({});
      f.Size[26].Text = "";
      f.Size[26].Type("1+");
      const std::string what = "end " + std::to_string(*end + 1) + " " + word + " " + amount + ": " + Sizes_Shown();
      if (Figure_Ready != -1) continue;  // refused by the check: the shop's to mend
      for (int16_t k = 0; k < 4; ++k) {
        vb::ComboBox& joint = f.CB_Kuti[static_cast<int16_t>(3 * k)];
        if (joint.Visible && joint.Enabled && joint.Text.get().empty()) joint.UserSelect(std::string_view(Word_TFD));
      }
      host.Clear();
      const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
      f.CB_Out.UserClick();
      const bool stored = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32() > before;
      for (const std::string& said : host.undeveloped) faults.push_back("registered undeveloped: " + what + said);
      if (!stored) {
        static const std::string no_list = "以上の項目にエラーがあるため登録・修正できません。";
        for (const std::string& said : host.refusals)
          if (said.find(no_list) == std::string::npos) faults.push_back("refused at 登録: " + what + said);
      }
    }
  }
  f.CB_Cancel.UserClick();
  std::string all;
  for (const std::string& fault : faults) all += "\n  " + fault;
  EXPECT_TRUE(faults.empty()) << c.shape << ":" << all;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, TopBottomSweepTest, ::testing::ValuesIn(Developed_Entry_Shapes()),
                         [](const ::testing::TestParamInfo<Sweep_Case>& info) {
                           return info.param.family + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace top_bottom_sweep_test
}  // namespace mrx6
