// A shape's check reads the flange margins of its ends' joints (how much the flat pattern adds at an end
// for its flange), and so do the development and the hand-over after it. Every shape the entry form offers
// is entered on a new installation twice: once right after an item whose four ends were joined with wide
// flanges, once right after one whose ends took none. Its own form is the same both times, so its check
// must be too, before "+" and at it: the same sizes proposed, the same typed sizes refused with the same
// words, and the same completion. A check that read the ends' margins of the item entered before it would
// propose or refuse after the wide flanges what it does not after the narrow ones.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "platform/forms/forms.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace margin_sweep_test {
namespace {

struct Sweep_Case {
  std::string family, shape;
};
void PrintTo(const Sweep_Case& c, std::ostream* os) { *os << c.shape; }

// Every shape of the catalogue that the entry form checks.
std::vector<Sweep_Case> Checked_Entry_Shapes() {
  std::vector<Sweep_Case> out;
  for (const Shape_Family& family : MRX6_Catalogue())
    for (const Family_Shape& shape : family.shapes)
      if (shape.check != nullptr) out.push_back({family.stem, shape.name});
  return out;
}

// Every message answered with its first button, each written down.
class Said : public vb::DialogHost {
 public:
  int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
    lines.push_back(title + ": " + prompt);
    switch (buttons & 7) {
      case vb::vbYesNo:
      case vb::vbYesNoCancel: return vb::vbYes;
      case vb::vbRetryCancel: return vb::vbRetry;
      default: return vb::vbOK;
    }
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
  std::vector<std::string> lines;
};

// The item entered before: a radiused cross pipe, whose four ends each take a joint.
constexpr const char* kBefore = "ｸﾛｽ管両R";
// Its ends joined with a flange of 50 (ﾊｾﾞ抜き on the new installation's joint sizes), then with none (切放).
constexpr const char* kWide = "ﾊｾﾞ抜き";
constexpr const char* kNone = "切放";

class MarginSweepTest : public testing::FreshCADLinkTest, public ::testing::WithParamInterface<Sweep_Case> {
 protected:
  void SetUp() override {
    FreshCADLinkTest::SetUp();
    First_Specification();
    First_Job();
    Start_F->CB_KakuInput.UserClick();
  }

  static void Chosen(const std::string& shape) {
    Shape_Name = shape;
    Silent_Check = -1;
    Shape_Reselect();
    Silent_Check = 0;
  }

  // The item before, its sizes proposed, completed, each shown end joined with `joint`, registered.
  void Before_Registered(const char* joint, int number) {
    Input_F_Entry& f = *Input_F_E;
    Item_Number("MB", std::to_string(number));
    Chosen(kBefore);
    ASSERT_EQ(Shape_Name, kBefore);
    Sizes_Typed({});
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    ASSERT_EQ(Figure_Ready, -1);
    int joined = 0;
    for (int16_t end = 0; end < 4; ++end) {
      vb::ComboBox& box = f.CB_Kuti[static_cast<int16_t>(3 * end)];
      if (!box.EffectiveVisible(false)) continue;
      ASSERT_GE(box.FindItem(joint), 0) << "end " << end + 1 << " offers no " << joint;
      box.UserSelect(std::string_view(joint));
      ++joined;
    }
    ASSERT_EQ(joined, 4);
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
    f.CB_Out.UserClick();
    ASSERT_GT(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), before);
  }

  // What the shape's check does on the entry form: the sizes it proposes, then in each box a size too
  // small for most (1) typed and refused or taken, then the completion with "+"; each step with what was
  // said and the boxes' texts.
  std::string Checked(const std::string& shape, int number) {
    Input_F_Entry& f = *Input_F_E;
    std::ostringstream seen;
    const auto boxes = [&] {
      for (int16_t i = 0; i <= 25; ++i)
        if (f.Size[i].Visible) seen << ' ' << f.LabelN[i].Caption.get() << '=' << f.Size[i].Text.get();
      seen << '\n';
    };
    const auto said = [&] {
      for (const std::string& line : host.lines) seen << "  said " << line << '\n';
      host.lines.clear();
    };
    Item_Number("MS", std::to_string(number));
    Chosen(shape);
    if (Shape_Name != shape || !f.Size[0].Visible) return {};
    host.lines.clear();
    for (int steps = 0; Size_Index <= 25 && steps < 40; ++steps) {
      vb::TextBox& box = f.Size[Size_Index];
      if (box.Text.get().empty()) box.Text = f.LabelN[Size_Index].Caption.get() == "θ" ? "45" : "100";
      box.Type("\r");
    }
    seen << "proposed:";
    boxes();
    said();
    for (int16_t i = 0; i <= 25; ++i) {
      vb::TextBox& box = f.Size[i];
      if (!box.Visible || f.LabelN[i].Caption.get().rfind("θ", 0) == 0) continue;
      const std::string before = box.Text.get();
      box.UserClick();
      box.Text = "";
      box.Type("1\r");
      seen << f.LabelN[i].Caption.get() << " 1:";
      boxes();
      const bool refused = !host.lines.empty() && Size_Index == i;
      said();
      if (!refused) continue;
      box.Text = "";
      box.Type(before + "\r");
      host.lines.clear();
    }
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    seen << "completed " << (Figure_Ready == -1 ? "yes" : "no") << ':';
    boxes();
    said();
    return seen.str();
  }

  Said host;
};

TEST_P(MarginSweepTest, TheCheckReadsTheMarginsOfItsOwnEndsNotThoseOfTheItemBefore) {
  const std::string& shape = GetParam().shape;
  SCOPED_TRACE(shape);
  vb::ScopedDialogHost guard(host);
  Before_Registered(kWide, 1);
  ASSERT_FALSE(HasFatalFailure());
  const std::string after_wide = Checked(shape, 1);
  Before_Registered(kNone, 2);
  ASSERT_FALSE(HasFatalFailure());
  const std::string after_none = Checked(shape, 2);
  if (after_wide == after_none) return;
  std::istringstream wide(after_wide), none(after_none);
  std::string a, b;
  for (int line = 1;; ++line) {
    const bool more_wide = static_cast<bool>(std::getline(wide, a));
    const bool more_none = static_cast<bool>(std::getline(none, b));
    if (!more_wide && !more_none) break;
    if (!more_wide) a.clear();
    if (!more_none) b.clear();
    if (a != b) {
      ADD_FAILURE() << "line " << line << " differs\n after " << kWide << ": " << a << "\n after " << kNone << ": "
                    << b << "\nafter " << kWide << ":\n" << after_wide << "after " << kNone << ":\n" << after_none;
      return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, MarginSweepTest, ::testing::ValuesIn(Checked_Entry_Shapes()),
                         [](const ::testing::TestParamInfo<Sweep_Case>& info) {
                           return info.param.family + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace margin_sweep_test
}  // namespace mrx6
