// A GoogleTest fixture for the input checks: a fresh entry form handed its block of sizes as the program's
// start-up hands it, every pass value back to its start, the shapes routed to their checks as the descriptors
// route them, the checks of the families the test drives registered as their installers register them,
// scripted message boxes, the slot map of the chosen shape, a division combo with its six entries and a
// figure recorder in place of the real figures. Header only, for the test executable.
#pragma once
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "mrx6/checks/check_options.h"
#include "mrx6/checks/checks_state_reset.h"
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/elbow/work.h"
#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/routes_fixture.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/entry_sizes_fixture.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/spec_apply.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/dialogs/msgbox.h"
#include "platform/forms/forms_fixture.h"

namespace mrx6::testing {

class CheckTest : public vb::FormsTest, protected Entry_Sizes_Handed {
 protected:
  // A family's check registrar (Register_Elbow_Checks ...).
  using Family_Checks = void (*)();
  // The families whose checks the test drives; a test of the dispatcher alone registers none.
  explicit CheckTest(std::initializer_list<Family_Checks> families = {}) : families_(families) {}

  void SetUp() override {
    Reset_Checks_State();
    Register_Built_Routes();
    for (Family_Checks family : families_) family();
    Shape_Name.clear();  // no shape of an earlier test: a tick or a choice before Choose runs no check
    UI_Language = "日本語";
    Lang_Words_Set("日本語");
    Print_Mode = "False";
    MRX_Flag = 0;
    R_Min = 0;
    Target_Form = &Input_F.Instance();
    // The entry form's block, on which the figures a test calls run as the form's pass runs them.
    figure_block_.emplace(Input_F->Sizes());
    Register_Figure_Recorder();
    auto& form = *Input_F;
    for (const char* entry : {"無", "2分割", "3分割", "4分割", "5分割", "6分割"}) form.CB_Bunkatu.AddItem(entry);
    form.CB_Bunkatu.Text = "無";  // shown without a click: no division handler runs here
    for (int16_t k = 0; k < 3; ++k) form.CB_Tepp_Size[k].Visible = false;
    Bunkatu_Su = {1, 1};
    Setu_Count = 2;
    Setu_Names = {"", ""};
  }
  void TearDown() override {
    figure_block_.reset();
    Reset_Checks_State();
    vb::FormsTest::TearDown();
  }

  // The division combo and the side reinforcement and guide vane options of the plain entry form take a
  // choice as the entry form's handlers take it, the focus aside.
  void Option_Choices_Taken() {
    auto& form = *Input_F;
    Item_Size& sizes = Entry_Sizes();
    form.CB_Bunkatu.Click = [&sizes] { Division_Chosen(sizes); };
    form.OB_Ho_Yoko_Ari.Click = [&sizes] { Side_Reinforcement_Taken(sizes); };
    form.OB_Ho_Yoko_Nasi.Click = [&sizes] { Side_Reinforcement_Dropped(sizes); };
    form.OB_Guide_Ari.Click = [&sizes] { Guide_Vanes_Taken(sizes); };
    form.OB_Guide_Nasi.Click = [&sizes] { Guide_Vanes_Dropped(sizes); };
  }

  // An option chosen as the completion's presets choose it: the choice is stored and the pass that
  // shows its consequences runs afterwards.
  static void Preset(vb::OptionButton& option) {
    const int16_t entered = Size_Entered;
    Size_Entered = -1;
    option.Value = true;
    Size_Entered = entered;
  }

  // Every figure call of the test: the shape name and the sizes handed over.
  struct Figure_Call {
    std::string shape;
    std::vector<double> sizes;
  };
  std::vector<Figure_Call> figures;
  // The figures that name their sizes are handed them by name: the recorder names them as they do, in
  // their parameter order.
  static std::span<const int16_t> Named_Figure_Sizes(const std::string& shape) {
    using namespace Sym;
    using namespace Size_Slot;
    static const std::map<std::string, std::vector<int16_t>, std::less<>> named = [] {
      const std::vector<int16_t> taper = {W1, H1, W2, H2, F1, F2, R1, R2, C1, C2, S1, S2};
      const std::vector<int16_t> silencer = {W1, H1, W2, H2, F1, F2, R1, L1, L2, S1, C1, C2, C3, C4};
      const std::vector<int16_t> variable = {W1, H1, W2, H2, F1, F2, R1,     R2,     Sita1, C1, C2, C3,
                                             C4, C5, C6, L1, L2, R1_Max, R2_Max, S1,    S2, S3, L4};
      std::map<std::string, std::vector<int16_t>, std::less<>> m;
      m["ｴﾙﾎﾞ"] = {W1, H1, W2, H2, F1, F2, R1, R2, UP, Sita1, Sita2, R2_Max};
      for (const char* name : {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", "両ﾃｰﾊﾟｰｴﾙﾎﾞ"}) m[name] = taper;
      for (const char* name : {"消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ内角", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ"}) m[name] = silencer;
      for (const char* name : {"可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_内", "可変ｴﾙﾎﾞ_芯", "可変ｴﾙﾎﾞ_高さ", "可変ｴﾙﾎﾞ_対角"})
        m[name] = variable;
      // The wraps and the U pipe by the slots their items keep the sizes in, the wraps' error state last.
      m["ﾊﾘﾏｷ_R"] = {W1, H1, W2, H2, W3, H3, L1, L2, L3, L4, F2, F1, F3, F4, R1, SitaR1, R2, SitaR2,
                     R3, SitaR3, R4, SitaR4, S1, S2, Sita1, Sita2, C1, C2, C3, C4, Handed::Error};
      m["ﾊﾘﾏｷ_内角"] = {W1, H1, W2, H2, W3, H3, L1, L2, L3, L4, F2, F1, F3, F4, R1, R2, R3, R4,
                       C1, C2, Sita1, Sita2, Handed::Error};
      m["ﾊﾘﾏｷ_両角"] = {W1, H1, W2, H2, W3, H3, L1, L2, L3, L4, F2, F1, F3, F4,
                       C1, C2, C3, C4, C5, C6, Handed::Error};
      m["U字管"] = {W1, H1, H2, H3, L1, C1, C2, C3, C4, C5, C6, C7, R8, R1, R2, R3, R4,
                    Sita1, Sita2, R1_Max, R2_Max, R9, R10};
      m["S管_2分割"] = {W1, H1, W2, H2, W3, H3, L1, L2, L3, L4, S1, S2, F1,
                       F2, R1, R2, R1_Max, R2_Max, SitaR1, SitaR2, SitaR3, SitaR4, C1, C2, C3, C4};
      m["S管_3分割"] = {W1, H1, W2, H2, W3, H3, W4, H4, L1, L2, L3, L4, F1, F2, R1, R2, R3, R4,
                       R5, R6, R7, R8, R9, R10, R11, R12, R1_Max, R2_Max, SitaR1, SitaR2, SitaR3, SitaR4, C1, C2, C3, C4};
      return m;
    }();
    const auto found = named.find(shape);
    if (found == named.end()) return {};
    return found->second;
  }
  void Register_Figure_Recorder() {
    for (const char* name : {"ｴﾙﾎﾞ", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", "両ﾃｰﾊﾟｰｴﾙﾎﾞ", "消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ内角",
                             "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ", "可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_内", "可変ｴﾙﾎﾞ_芯", "可変ｴﾙﾎﾞ_高さ",
                             "可変ｴﾙﾎﾞ_対角", "ﾊﾘﾏｷ_両角", "U字管", "ﾊﾘﾏｷ_R", "ﾊﾘﾏｷ_内角", "S管_2分割",
                             "S管_3分割"}) {
      const std::string shape = name;
      const auto record = [this, shape](Figure_Args args) {
        figures.push_back({shape, std::vector<double>(args.begin(), args.end())});
      };
      const std::span<const int16_t> slots = Named_Figure_Sizes(shape);
      if (slots.empty()) {
        Register_Figure(shape, record);
      } else {
        Register_Figure(shape, slots, record);
      }
    }
  }
  const std::vector<double>& Last_Figure() { return figures.back().sizes; }

  // A new shape as its button chooses it: the boxes empty, the first pass from box 0.
  void Choose(const std::string& shape) {
    Shape_Name = shape;
    for (vb::TextBox& box : Input_F->Size) box.Text = "";
    First_Pass = "True";
    Size_Index = 0;
    Next_Size_Index = 99;
    Set_SizeSlots(Entry_Sizes());
    NumSet_Call(Entry_Sizes());
  }
  // The user types into a symbol's box and presses Enter.
  void Enter(int sym, const std::string& text) {
    Size_Index = Box_Index(sym);
    Box(sym).Text = text;
    NumSet_Call(Entry_Sizes());
  }
  std::string Shown(int sym) { return std::string(Box(sym).Text); }
  // Queues an OK answer for a box that must show exactly this text and title.
  void Expect_Box(const std::string& text, const std::string& title = "入力ｴﾗｰ") {
    dialogs.Answer(vb::vbOK, text, title);
  }

 private:
  std::vector<Family_Checks> families_;
  std::optional<Figure_Block_Held> figure_block_;
};

}  // namespace mrx6::testing
