// Beam wraps whose sizes the check lets through develop: on a new installation with the shop's first
// specification and job, the proposed sizes are taken (Enter in each box), then each case's sizes are typed
// box by box (a click into the box, the size, Enter); a size the check refuses is refused with its bound,
// the value it leaves is taken by the next Enter, and the item registered is developed for its plasma area.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "platform/db/recordset.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace wrap_sizes_develop_test {
namespace {

namespace fs = std::filesystem;

class Shop_Answers : public vb::DialogHost {
 public:
  int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
    said.push_back(title + ": " + prompt);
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
  std::vector<std::string> said, undeveloped;
};

// A size typed into a box: the box's caption, which of the boxes of that caption (the two θ), the size,
// and the refusal it meets ("" for none).
struct Typed {
  const char* symbol;
  int nth;
  const char* size;
  const char* refusal;
};

class WrapSizesDevelopTest : public testing::FreshCADLinkTest {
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
    std::error_code ec;
    if (!HasFailure()) fs::remove_all(home, ec);
  }

  static int16_t Box_Of(const std::string& symbol, int nth) {
    for (int16_t i = 0; i <= 25; ++i)
      if (Input_F_E->Size[i].Visible && Input_F_E->LabelN[i].Caption.get() == symbol && --nth == 0) return i;
    return -1;
  }

  static std::string Shown() {
    std::string out;
    for (int16_t i = 0; i <= 25; ++i)
      if (Input_F_E->Size[i].Visible)
        out += Input_F_E->LabelN[i].Caption.get() + " " + Input_F_E->Size[i].Text.get() + ", ";
    return out;
  }

  // The shape chosen, its proposals taken, then each size typed after a click; a refused size is
  // refused with its message, keeps the focus, and what it leaves in its box is taken by Enter.
  void Typed_Sizes(const std::string& shape, const std::vector<Typed>& typed) {
    Input_F_Entry& f = *Input_F_E;
    Shape_Name = shape;
    Silent_Check = -1;
    Shape_Reselect();
    Silent_Check = 0;
    Sizes_Typed({});
    for (const Typed& t : typed) {
      SCOPED_TRACE(std::string(t.symbol) + " " + t.size);
      const int16_t i = Box_Of(t.symbol, t.nth);
      ASSERT_GE(i, 0);
      host.said.clear();
      f.Size[i].UserClick();
      f.Size[i].Type(std::string(t.size) + "\r");
      if (*t.refusal == '\0') {
        EXPECT_TRUE(host.said.empty()) << host.said.front();
        continue;
      }
      if (host.said.empty()) {
        ADD_FAILURE() << "taken without " << t.refusal << ": " << Shown();
        continue;
      }
      for (const std::string& said : host.said) EXPECT_EQ(said, std::string("入力ｴﾗｰ: ") + t.refusal);
      // The focus stands in the box refused last; Enter there takes what the refusal left.
      const int16_t refused = Size_Index;
      ASSERT_LE(refused, 25);
      host.said.clear();
      f.Size[refused].Type("\r");
      EXPECT_TRUE(host.said.empty()) << f.Size[refused].Text.get() << ": " << host.said.front();
    }
  }

  // The piece completed and registered: whether it was stored.
  bool Registered() {
    Input_F_Entry& f = *Input_F_E;
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    if (Figure_Ready != -1) return false;
    for (int16_t end = 0; end < 4; ++end) {
      vb::ComboBox& joint = f.CB_Kuti[static_cast<int16_t>(3 * end)];
      if (joint.Visible && joint.Enabled && joint.Text.get().empty()) joint.UserSelect(std::string_view(Word_TFD));
    }
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
    f.CB_Out.UserClick();
    return Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32() > before;
  }

  Shop_Answers host;
};

// ﾊﾘﾏｷ_内角 on its proposals (H 200, F1 = F2 = 200, L1 = L3 = 350) with both sides at right angles and
// their straights typed to 250: each side leaves a run of 100 for its quarter arcs, and the radii the
// boxes hold above it (200) are refused down to it as the straight is typed. A
// radius of 150 typed on a line (R1, R2 of side 1, R4, R3 of side 2) turned past the run, and the plate
// missed its start by the excess; it is refused down to the run too, and the item develops.
TEST_F(WrapSizesDevelopTest, InnerCornerRadiiAtRightAnglesStayWithinTheRun) {
  vb::ScopedDialogHost guard(host);
  Start_F->CB_KakuInput.UserClick();
  const char* bound = "Rは100以下で入力して下さい";
  const struct {
    const char* name;
    std::vector<Typed> typed;
  } cases[] = {
      {"R1, R4", {{"θ", 1, "90", ""}, {"C1", 1, "250", bound}, {"R1", 1, "150", bound},
                  {"θ", 2, "90", ""}, {"C2", 1, "250", bound}, {"R4", 1, "150", bound}}},
      {"R2, R3", {{"θ", 1, "90", ""}, {"C1", 1, "250", bound}, {"R2", 1, "150", bound},
                  {"θ", 2, "90", ""}, {"C2", 1, "250", bound}, {"R3", 1, "150", bound}}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Item_Number("SA", std::to_string(++n));
    Typed_Sizes("ﾊﾘﾏｷ_内角", c.typed);
    const std::string shown = Shown();
    host.undeveloped.clear();
    EXPECT_TRUE(Registered()) << shown;
    EXPECT_TRUE(host.undeveloped.empty()) << shown << host.undeveloped.front();
  }
}

}  // namespace
}  // namespace wrap_sizes_develop_test
}  // namespace mrx6
