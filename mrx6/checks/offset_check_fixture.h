// A fixture for the checks of the split S-pipes and the beam wraps: the check fixture, whose figure
// recorder takes their figures, with boxes typed without Enter, a silent re-evaluation and a table of
// refused entries. After every test, every value any of their figures received must be a finite number.
// Header only, for the test executable.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/checks/check_test_fixture.h"
#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/common/check_state.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/dialogs/dialog_host.h"

namespace mrx6::testing {

// Boxes typed without Enter, by symbol.
using Offset_Boxes = std::vector<std::pair<int, std::string>>;

// One message the user must see: its text, its title ("" for the program's own) and its icon.
struct Offset_Message {
  std::string text;
  std::string title = "";
  int icon = 0;
};

// One entry and what the user sees after it: the messages in order, the boxes named (others are not
// looked at), the box that gets the focus (a symbol, or -1 for none) and the error flag.
struct Offset_Entry {
  const char* name;
  Offset_Boxes typed;
  int entered;
  std::string text;
  std::vector<Offset_Message> messages;
  Offset_Boxes shown;
  int focus;
  int16_t error;
  std::function<void()> prepare = nullptr;
};

class OffsetCheckTest : public CheckTest {
 protected:
  using CheckTest::CheckTest;

  void TearDown() override {
    for (const Figure_Call& call : figures) {
      for (std::size_t i = 0; i < call.sizes.size(); ++i) {
        EXPECT_TRUE(std::isfinite(call.sizes[i])) << call.shape << " value " << i;
      }
    }
    CheckTest::TearDown();
  }

  NumSet_M& s = Check_Sizes;

  void Type(const Offset_Boxes& boxes) {
    for (const auto& [sym, text] : boxes) Box(sym).Text = text;
  }

  // A stored item re-evaluated without messages: a first pass with the boxes as they stand, run as if
  // the box `index` had been entered.
  void Silent_Run(int16_t index) {
    Silent_Check = -1;
    First_Pass = "True";
    Size_Index = index;
    Next_Size_Index = 99;
    NumSet_Call(Entry_Sizes());
    Silent_Check = 0;
  }

  // Each case from the shape's first pass with the `start` boxes typed (and the entries of `setup`): the
  // entry, the messages the user answers, the boxes, the focus and the error flag.
  void Run_Cases(const std::string& shape, const Offset_Boxes& start, const std::vector<Offset_Entry>& cases,
                 const std::function<void()>& setup = nullptr) {
    for (const Offset_Entry& c : cases) {
      SCOPED_TRACE(c.name);
      Tenchi_Top = {};
      Tenchi_Bottom = {};
      Choose(shape);
      Type(start);
      if (setup) setup();
      Type(c.typed);
      if (c.prepare) c.prepare();
      const std::size_t before = dialogs.Transcript().size();
      for (const Offset_Message& m : c.messages) {
        dialogs.Answer(vb::vbOK, m.text, m.title.empty() ? vb::App_Title() : m.title);
      }
      Next_Size_Index = 99;
      try {
        Enter(c.entered, c.text);
      } catch (const vb::UnscriptedDialog& e) {
        ADD_FAILURE() << e.what();  // a box the case does not expect: named with the case
        continue;
      }
      ASSERT_EQ(dialogs.Transcript().size(), before + c.messages.size());
      for (std::size_t i = 0; i < c.messages.size(); ++i) {
        EXPECT_EQ(dialogs.Transcript()[before + i].buttons, vb::vbOKOnly + c.messages[i].icon) << i;
      }
      for (const auto& [sym, text] : c.shown) {
        EXPECT_EQ(Shown(sym), text) << Size_Symbol_Name(sym);
      }
      EXPECT_EQ(Next_Size_Index, c.focus < 0 ? 99 : Box_Index(c.focus));
      EXPECT_EQ(Input_Error, c.error);
    }
  }
};

}  // namespace mrx6::testing
