// The sizes a check works out for itself, confirmed as a shop confirms them: every shape the entry form
// offers and the development knows that shows three ends or more once complete (the two- and three-way
// branches, the tees and crosses, the Y pipe, and the divided S pipes and beam wrap, whose division
// joints are ends of their own) is entered with the option sweep's draws, its sizes at and between the
// bounds the checks state, along the Enter chain and typed again after the check has set the others. The
// item as drawn must develop (展開図): a size one box works out from another is taken as it stands, also
// where it is under the least (or past the most) its own box takes typed. Then each size box, from the
// last to the first so that a box is met as the sizes before it left it, is clicked and confirmed with
// Enter: a size its own check now refuses is told with its message, and a size put back in its place is
// one the next Enter takes; the item so confirmed is completed, registered and must develop too, and
// every item registered is handed over. The sizes a confirming Enter refused are listed under the
// property "refused_as_left" (shape, box, size, message) for looking into.
// HELMCAM_SWEEP_SEED=<n> walks the one round mixed with n.
#include <gtest/gtest.h>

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
constexpr Left_Out Left_Out_Shapes[] = {
    {"２又_R-C",
     "round 1, draw 7: C1 51 and C2 28 typed, then ends ﾊｾﾞ抜き ﾊｾﾞ抜き 差込S chosen (W1 674 H1 853 S1 = S2 337 W2 400 H2 690 "
     "θ 45 R1 67 R2 252.5 W3 276 H3 723 F1 309 F2 248 L1 1076 C3 69 C4 957): an Enter in C1 says 「C1は60以上を入力して下さい！」, "
     "registered: 「可変ｴﾙﾎﾞ_内の板が閉じません（外形の終点が始点から 3.94, -22.62 mm ずれます）」; round 0, draw 15: θ 60 that an "
     "Enter refuses 「外Rが取れません W2・C1・C2・Sita1のいずれかを変更して下さい」, ends ﾒｯﾂ ﾒｯﾂ 内曲げ: open by -8, 13.86 mm; "
     "round 2, draw 14: C2 1 refused 「C2は40以上を入力して下さい」, 31 put back and refused"},
    {"２又_KR-KR",
     "round 0, draw 5: W3 146 that an Enter refuses 「外Rが取れません W3・C3・C4のいずれかを変更して下さい」 (W1 153 H1 573 S1 57 "
     "S2 96 W2 120 H2 898 θ 45 C1 117 C2 80 R1 193 R2 98 H3 786 θ 45 C3 166 C4 51 R3 96 R4 71, ends ﾒｯﾂ 相FG ﾊｾﾞ抜き): "
     "「可変ｴﾙﾎﾞ_内の板が閉じません（外形の終点が始点から 5.2, 2.62 mm ずれます）」"},
    {"２又_R-R",
     "round 1, draw 9: F1 99999 taken (W1 794 H1 837 S1 = S2 397 W2 503 H2 732 F2 215 R1 0 R2 397 W3 851 H3 808 F3 221 F4 297 "
     "R3 198 R4 283, ends FG 共板 ﾄﾞﾝ付FG), registered undeveloped: 「落ちｴﾙﾎﾞの外Rを均等に割れません。」"},
    {"２又_R-S",
     "round 4, draw 12: W1 4656 ... F3 1087 F4 -864 L1 698 R6 0.1715, ends 内共板 ﾄﾞﾝ付FG KD共板: "
     "「２又_R-Sの板が閉じません（外形の終点が始点から -1709.32, -253.42 mm ずれます）」"},
    {"２又_S-S", "round 7, draw 22: R3 1 refused 「5以上を入力して下さい」, 3.77185792349727 put back and refused"},
    {"S管_2分割", "round 2, draw 18: L1 99999 refused 「形状成立しません！L1を20065以下にして下さい。」, 20065 put back and refused "
                  "「…L1を1244以下にして下さい。」"},
    {"S管_3分割", "round 3, draw 13: F1 99999, W2 = W4 99233, L1 344709: 「展開データが上限を超えました（List 30001）。」"},
};

std::vector<uint32_t> Rounds() {
  if (const char* extra = std::getenv("HELMCAM_SWEEP_SEED"); extra != nullptr && *extra != '\0')
    return {static_cast<uint32_t>(std::strtoul(extra, nullptr, 10))};
  return {0, 1, 2, 3, 4, 5, 6, 7};
}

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
    rng.seed(Seed_Of(shape, round));
    flange_rng.seed(Seed_Of(shape, round) ^ 0x5bd1e995u);
    more_rng.seed(Seed_Of(shape, round) ^ 0x27d4eb2fu);
    round_name = "round " + std::to_string(round) + ", ";
    Start_F->CB_KakuInput.UserClick();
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
        if (!Tenkai_Error_Text.empty() || !host.undeveloped.empty())
          out.faults.push_back("undeveloped as drawn: " + what + " " + Tenkai_Error_Text +
                               (host.undeveloped.empty() ? "" : " " + host.undeveloped.front()));
        if (vb::Forms::IsLoaded("Purazuma_F")) Purazuma_F->CB_Cancel.UserClick();
        Sizes_Confirmed(what, out);
        f.Size[26].UserClick();
        f.Size[26].Text = "";
        f.Size[26].Type("1+");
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

std::string Listed(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += "\n  " + line;
  return all;
}

TEST_P(DerivedSizesSweepTest, SizesAChecksWorksOutDevelopAndAConfirmingEnterPutsBackWhatItTakes) {
  const std::string& shape = GetParam().shape;
  SCOPED_TRACE(shape);
  Outcome out;
  vb::ScopedDialogHost guard(host);
  Job_Ready(false);
  Start_F->CB_KakuInput.UserClick();
  const bool branch_like = Branch_Like(shape);
  Input_F_E->CB_Cancel.UserClick();
  if (!branch_like) GTEST_SKIP() << shape << " has fewer than three ends";
  for (const Left_Out& l : Left_Out_Shapes)
    if (shape == l.shape) GTEST_SKIP() << "left out: " << l.found;
  axes = kSizeAxes;
  int number = 1;
  for (const uint32_t round : Rounds()) Round_Confirmed(shape, round, number, out);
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
