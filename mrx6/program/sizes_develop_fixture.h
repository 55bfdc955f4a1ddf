// Items whose sizes the check lets through develop: on a new installation with the shop's first
// specification and job, a shape is chosen, its proposed sizes taken (Enter in each box), then each case's
// sizes typed box by box (a click into the box, the size, Enter); a size the check refuses is refused with
// its message, and the value it leaves is taken by the next Enter; the item is completed, its empty joints
// chosen TFD as the shop leaves them, registered and developed for its plasma area. Header only, for the
// program's tests.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "platform/db/recordset.h"

namespace mrx6::testing {

// The shop's answers: every message taken (Yes where it asks), the development's refusals kept apart.
class Sizes_Shop_Answers : public vb::DialogHost {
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
// and the refusal it meets without its title ("" for none), or several, a line apiece, in the order said.
struct Typed_Size {
  const char* symbol;
  int nth;
  const char* size;
  const char* refusal;
};

class SizesDevelopTest : public FreshCADLinkTest {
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
    if (!HasFailure()) std::filesystem::remove_all(home, ec);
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

  // The shape chosen, its proposals taken, then each size typed after a click (Type_Sizes).
  void Typed_Sizes(const std::string& shape, const std::vector<Typed_Size>& typed) {
    Shape_Name = shape;
    Silent_Check = -1;
    Shape_Reselect();
    Silent_Check = 0;
    Sizes_Typed({});
    Type_Sizes(typed);
  }

  // Each size typed after a click; a refused size is refused with its message, keeps the focus, and what
  // it leaves in its box is taken by Enter.
  void Type_Sizes(const std::vector<Typed_Size>& typed) {
    Input_F_Entry& f = *Input_F_E;
    for (const Typed_Size& t : typed) {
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
      // One refusal may be said more than once (each check run that finds it); several are said in turn.
      const std::string expected = t.refusal;
      std::string refusals;
      for (const std::string& said : host.said) {
        const std::string text = said.substr(said.find(": ") + 2);
        if (expected.find('\n') == std::string::npos) EXPECT_EQ(text, expected);
        refusals += (refusals.empty() ? "" : "\n") + text;
      }
      if (expected.find('\n') != std::string::npos) EXPECT_EQ(refusals, expected);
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

  Sizes_Shop_Answers host;
};

}  // namespace mrx6::testing
