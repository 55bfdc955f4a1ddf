// The sizes a check works out for itself, confirmed as a shop confirms them: every shape the entry form
// offers and the development knows that shows three ends or more once complete (the two- and three-way
// branches, the tees and crosses, the Y pipe, and the divided S pipes and beam wrap, whose division
// joints are ends of their own) is entered with the option sweep's draws, its sizes at and between the
// bounds the checks state, along the Enter chain and typed again after the check has set the others. The
// item as drawn must develop (展開図): a size one box works out from another is taken as it stands, also
// where it is under the least (or past the most) its own box takes typed. An item too big for the
// development to hold is refused instead, "+" then refusing to complete it with the development's reason. Then each size box, from the
// last to the first so that a box is met as the sizes before it left it, is clicked and confirmed with
// Enter: a size its own check now refuses is told with its message, and a size put back in its place is
// one the next Enter takes; the item so confirmed is completed, registered and must develop too, and
// every item registered is handed over. The sizes a confirming Enter refused are listed under the
// property "refused_as_left" (shape, box, size, message) for looking into.
// HELMCAM_SWEEP_SEED=<n> walks the one round mixed with n.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <exception>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/development/core/run.h"
#include "mrx6/program/sweeps/option_draws_fixture.h"

namespace mrx6 {
namespace derived_sizes_sweep_test {
namespace {

using namespace option_draws;  // NOLINT(google-build-using-namespace): the sweeps' shared draws

// The axes of the draws: the sizes, not the options.
constexpr unsigned kSizeAxes = kBounds | kChain | kRetyped | kPutBack;

// The shapes whose draws still reach a fault of the program, named with what the draws found; they are
// not walked until it is mended.
struct Left_Out {
  const char* shape;
  const char* found;
};
// No shape is left out now; a row names the shape and what its draws found.
constexpr std::array<Left_Out, 0> Left_Out_Shapes{};

class DerivedSizesSweepTest : public Option_Draws, public ::testing::WithParamInterface<Sweep_Case> {
 protected:
  // Whether the shape offers three joints or more once its proposals complete it.
  static bool Branch_Like(const std::string& shape) {
    Chosen(shape);
    if (Shape_Name != shape) return false;
    Proposals_Taken();
    Input_F_E->Size[26].UserClick();
    Input_F_E->Size[26].Text = "";
    Input_F_E->Size[26].Type("1+");
    int ends = 0;
    for (int16_t end = 0; end < 4; ++end) ends += Shown(Input_F_E->CB_Kuti[static_cast<int16_t>(3 * end)]) ? 1 : 0;
    return ends >= 3;
  }

  // 登録 on the completed item: whether it was stored; a development error is a fault.
  bool Registered(const std::string& what, Outcome& out) {
    host.undeveloped.clear();
    const int before = Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32();
    Input_F_E->CB_Out.UserClick();
    if (Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32() <= before) return false;
    ++out.registered;
    if (host.undeveloped.empty()) {
      ++out.developed;
      ids.emplace_back(Nyuryoku_ID, what);
    }
    for (const std::string& said : host.undeveloped) out.faults.push_back("registered undeveloped: " + what + " " + said);
    return true;
  }

  // Each shown size box clicked and confirmed with Enter, from the last to the first; what its own check
  // refused is listed, and the size put back must be taken by the next Enter.
  void Sizes_Confirmed(const std::string& what, Outcome& out) {
    Input_F_Entry& f = *Input_F_E;
    for (int16_t i = 25; i >= 0; --i) {
      vb::TextBox& box = f.Size[i];
      if (!box.Visible) continue;
      const std::string symbol = f.LabelN[i].Caption.get(), shown = box.Text.get();
      host.refusals.clear();
      box.UserClick();
      box.Type("\r");
      if (host.refusals.empty() || Size_Index != i) continue;
      const std::string said = host.refusals.back();
      refused_as_left.insert(GetParam().shape + " " + symbol + " " + shown + ": " + said);
      // A refusal that leaves the size as it stood asks for another; one that puts back another size must
      // take it.
      const std::string left = box.Text.get();
      if (left.empty() || vb::Val(left) == vb::Val(shown)) continue;
      host.refusals.clear();
      box.Type("\r");
      if (!host.refusals.empty() && Size_Index == i)
        out.faults.push_back(what + ": " + symbol + " " + shown + " refused on Enter (" + said + "), " + left +
                             " put back in its place, then refused: " + host.refusals.back());
    }
  }

  void Round_Confirmed(const std::string& shape, uint32_t round, int& number, Outcome& out) {
    Round_Begun(shape, round);
    for (int draw = 0; draw < kDraws; ++draw) {
      size_faults.clear();
      try {
        const std::optional<std::string> drawn = Item_Drawn(shape, draw, "DS", false, number++);
        if (!drawn) continue;
        const std::string what = round_name + *drawn;
        // The item as drawn developed (展開図), then its sizes confirmed box by box, completed and registered.
        Input_F_Entry& f = *Input_F_E;
        host.undeveloped.clear();
        f.CB_Tenkai.UserClick();
        const std::string why = Tenkai_Error_Text;
        const std::vector<std::string> told = host.undeveloped;
        if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
        Sizes_Confirmed(what, out);
        host.said.clear();
        f.Size[26].UserClick();
        f.Size[26].Text = "";
        f.Size[26].Type("1+");
        if (!why.empty() || !told.empty()) {
          // An item the development cannot hold (options chosen on the complete item can make it so) is a
          // refusal with the development's reason where "+" then refuses to complete it with that reason,
          // as the option sweep counts an item 登録 refuses; any other failure to develop is a fault.
          bool refused = false;
          for (const std::string& said : host.said)
            refused = refused || (Figure_Ready != -1 && !why.empty() && said.find(why) != std::string::npos);
          if (refused) {
            refused_as_left.insert(GetParam().shape + " +: " + why);
          } else {
            out.faults.push_back("undeveloped as drawn: " + what + " " + why + (told.empty() ? "" : " " + told.front()));
          }
        }
        if (Figure_Ready == -1) Registered(what + " (confirmed)", out);
      } catch (const std::exception& e) {
        out.faults.push_back(round_name + "draw " + std::to_string(draw) + " ended by " + e.what());
      }
      for (const std::string& fault : size_faults)
        out.faults.push_back(round_name + "draw " + std::to_string(draw) + ": " + fault);
    }
    Input_F_E->CB_Cancel.UserClick();
  }

  std::set<std::string> refused_as_left;
};

TEST_P(DerivedSizesSweepTest, SizesAChecksWorksOutDevelopAndAConfirmingEnterPutsBackWhatItTakes) {
  const std::string& shape = GetParam().shape;
  SCOPED_TRACE(shape);
  Outcome out;
  vb::ScopedDialogHost guard(host);
  Job_Ready();
  Start_F->CB_KakuInput.UserClick();
  const bool branch_like = Branch_Like(shape);
  Input_F_E->CB_Cancel.UserClick();
  if (!branch_like) GTEST_SKIP() << shape << " has fewer than three ends";
  for (const Left_Out& l : Left_Out_Shapes)
    if (shape == l.shape) GTEST_SKIP() << "left out: " << l.found;
  axes = kSizeAxes;
  int number = 1;
  for (const uint32_t round : Axes_Rounds()) Round_Confirmed(shape, round, number, out);
  Handed_Over(out, false);
  EXPECT_GT(out.developed, 0);
  EXPECT_TRUE(out.faults.empty()) << shape << ":" << Listed(out.faults);
  std::string found;
  for (const std::string& line : refused_as_left) found += (found.empty() ? "" : "\n") + line;
  RecordProperty("registered", out.registered);
  RecordProperty("developed", out.developed);
  RecordProperty("refused_as_left", found);
}

INSTANTIATE_TEST_SUITE_P(Derived, DerivedSizesSweepTest, ::testing::ValuesIn(Developed_Entry_Shapes()),
                         [](const ::testing::TestParamInfo<Sweep_Case>& info) {
                           return info.param.family + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace derived_sizes_sweep_test
}  // namespace mrx6
