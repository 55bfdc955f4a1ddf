// The S pipe as a user enters it in the program: the kind chosen with the S-pipe buttons, the sizes typed
// with Enter, drawn, registered and loaded again.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/entry/dataselect_f.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/shape_reselect.h"
#include "mrx6/program/cadlink_fresh_fixture.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace s_pipe_check_test {
namespace {

using testing::ProgramTest;

TEST_F(ProgramTest, AnSPipeTypedOnTheEntryFormIsDrawnStoredAndLoadedAgainWithoutAWord) {
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CBb_S.UserClick();

  // S管_内角 keeps its second height in the hidden box, which the next choice of a kind empties.
  f.CBs_S[1].UserClick();
  ASSERT_EQ(Shape_Name, "S管_内角");
  for (const auto& [box, text] : {std::pair{0, "300"}, std::pair{1, "250"}}) {
    ASSERT_EQ(Size_Index, box);
    f.Size[box].Text = "";
    f.Size[box].Type(std::string(text) + "\r");
  }
  EXPECT_EQ(f.Size[99].Text.get(), "250");
  EXPECT_EQ(Input_F->Sizes()[3], 250);

  f.CBs_S[0].UserClick();
  ASSERT_EQ(Shape_Name, "S管_R");
  EXPECT_EQ(f.Size[99].Text.get(), "");
  Item_Number("SK", "1");
  const std::map<std::string, std::string> typed{{"W1", "400"}, {"H1", "250"}, {"F1", "300"},
                                                 {"W2", "400"}, {"H2", "250"}, {"L1", "900"}};
  while (Size_Index <= 25) {
    const std::string symbol = f.LabelN[Size_Index].Caption.get();
    const auto it = typed.find(symbol);
    if (it != typed.end()) f.Size[Size_Index].Text = "";
    f.Size[Size_Index].Type((it == typed.end() ? std::string() : it->second) + "\r");
  }
  // R1 = (900² + 300² − 2·400·300) / 1200 = 550, the arcs turn by asin(900 / (400 + 1100)), the outer
  // radius 550 + 400.
  const double a1 = std::asin(0.6) * 180 / 3.14159265358979323846;
  const struct {
    int slot;
    double value;
  } stored[] = {{0, 400}, {1, 250}, {2, 400}, {3, 250}, {8, 300}, {9, 300}, {12, 900}, {13, 900},
                {16, 550}, {17, 950}, {18, 550}, {19, 950}, {41, a1}, {42, a1}, {43, a1}, {44, a1}};
  for (const auto& s : stored) EXPECT_NEAR(Input_F->Sizes()[s.slot], s.value, 1e-9) << "slot " << s.slot;
  const std::size_t shown = dialogs.Transcript().size();

  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);
  for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view("共板"));
  for (const auto& s : stored) EXPECT_NEAR(Input_F->Sizes()[s.slot], s.value, 1e-9) << "slot " << s.slot;
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  f.CB_Out.UserClick();
  ASSERT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), 1);

  f.CB_ReDel.UserClick();
  DataSelect_F->CB_Load.UserClick();
  ASSERT_EQ(Shape_Name, "S管_R");
  // The only box of the whole round trip is the registration's question.
  EXPECT_EQ(dialogs.Transcript().size(), shown + 1);
  for (const auto& s : stored) EXPECT_NEAR(Input_F->Sizes()[s.slot], s.value, 1e-9) << "slot " << s.slot;
  EXPECT_EQ(f.Size[0].Text.get(), "400");
  EXPECT_EQ(f.Size[5].Text.get(), "900");
}


class Shop_Answers : public vb::DialogHost {
 public:
  int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
    said.push_back(title + ": " + prompt);
    return (buttons & 7) == vb::vbYesNo || (buttons & 7) == vb::vbYesNoCancel ? vb::vbYes : vb::vbOK;
  }
  std::optional<std::string> OpenFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFileDialog(const vb::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SelectFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<vb::PrintChoice> PrintDialog(const vb::PrintDialogRequest&) override { return std::nullopt; }
  std::vector<std::string> said;
};

// The S pipe on a new installation with the shop's first specification and job: the kind chosen, its
// proposals taken, each size typed after a click into its box, the joints left empty given TFD (a
// straight of 18 at each end), and the piece developed.
class SPipeDevelopTest : public testing::FreshCADLinkTest {
 protected:
  void SetUp() override {
    FreshCADLinkTest::SetUp();
    First_Specification();
    First_Job();
    Start_F->CB_KakuInput.UserClick();
  }
  // The box of `symbol` on the form, -1 where none shows it.
  static int16_t Box_Of(const std::string& symbol) {
    Input_F_Entry& f = *Input_F_E;
    for (int16_t i = 0; i <= 25; ++i)
      if (f.Size[i].Visible && f.LabelN[i].Caption.get() == symbol) return i;
    return -1;
  }
  void Developed(const std::string& shape, const std::vector<std::pair<std::string, std::string>>& typed) {
    Entered(shape, typed);
    if (HasFatalFailure()) return;
    vb::ScopedDialogHost guard(host);
    Input_F_E->CB_Tenkai.UserClick();
  }
  // The sizes typed, the quantity and the joints chosen, not yet developed.
  void Entered(const std::string& shape, const std::vector<std::pair<std::string, std::string>>& typed) {
    vb::ScopedDialogHost guard(host);
    Input_F_Entry& f = *Input_F_E;
    Shape_Name = shape;
    Silent_Check = -1;
    Shape_Reselect();
    Silent_Check = 0;
    Sizes_Typed({});
    for (const auto& [symbol, text] : typed) {
      int16_t box = -1;
      for (int16_t i = 0; i <= 25; ++i)
        if (f.Size[i].Visible && f.LabelN[i].Caption.get() == symbol) box = i;
      ASSERT_GE(box, 0) << symbol;
      f.Size[box].UserClick();
      f.Size[box].Text = "";
      f.Size[box].Type(text + "\r");
    }
    EXPECT_TRUE(host.said.empty()) << host.said.front();
    for (const auto& [symbol, text] : typed)
      for (int16_t i = 0; i <= 25; ++i)
        if (f.Size[i].Visible && f.LabelN[i].Caption.get() == symbol) EXPECT_EQ(f.Size[i].Text.get(), text) << symbol;
    f.Size[26].Text = "";
    f.Size[26].Type("1+");
    for (int16_t end = 0; end < 4; ++end) {
      vb::ComboBox& joint = f.CB_Kuti[static_cast<int16_t>(3 * end)];
      if (joint.Visible && joint.Enabled && joint.Text.get().empty()) joint.UserSelect(std::string_view(Word_TFD));
    }
    ASSERT_EQ(Figure_Ready, -1);
  }
  void Held_Length_Refused_Then(const std::string& retyped);
  Shop_Answers host;
};

// How far each contour of the stored part ends from its start (4 start, 1-3 relative moves).
std::vector<double> Stored_Gaps() {
  std::vector<double> gaps;
  const int last = static_cast<int>(Item_Zahyou_Last[1]);
  for (int i = 2; i < last; ++i) {
    if (Item_Zahyou(1, i) != Op::Piece_Start || Item_Zahyou(1, i + 1) != Op::Start_Point) continue;
    double x = 0, y = 0;
    int j = i + 4;
    for (; j <= last && Item_Zahyou(1, j) != Op::Piece_End;) {
      const int kind = static_cast<int>(Item_Zahyou(1, j)) % 256;
      x += Item_Zahyou(1, j + 1), y += Item_Zahyou(1, j + 2);
      j += kind == 2 || kind == 3 ? 5 : 3;
    }
    gaps.push_back(std::hypot(x, y));
    i = j;
  }
  return gaps;
}

// The length of a developed arc of the dropping plate as it is drawn: about its centre (CX, CY), given
// from the point the arc is drawn from (side A from its lower end, side B back from its upper end), to its
// other end, which it must reach on its radius.
double Drawn_Arc(const SKan_DevPt& v, bool from_upper_end) {
  const double sx = -v.CX, sy = -v.CY;
  const double ex = (from_upper_end ? -v.ChX : v.ChX) - v.CX, ey = (from_upper_end ? -v.ChY : v.ChY) - v.CY;
  const double r = std::hypot(sx, sy);
  EXPECT_NEAR(std::hypot(ex, ey), r, 1e-6);
  return r * std::acos((sx * ex + sy * ey) / (r * r));
}

// The dropping top plate of S管_R_中直 without radii (the sizes the random sweep drew): W1 269, F1 314,
// W2 377, F2 = 314 + 269 - 377 = 206, L1 359 less the two joint straights, L = 323; H2 563 over H1 111
// drops the top plate by 452. Side A turns by an arc of W1 = 269 about (269, 0) and runs on its tangent T
// to its corner (206, 323); side B leaves (269, 0) on its tangent and turns into end 2 by an arc of L =
// 323 (W2 is wider than the run) about (583 - 323, 323). Each side falls evenly along its length, so the
// straights of the top plate laid by triangles carry their share of the drop, its end 2 is W2 across,
// and its contour closes (its arcs, rebuilt through their developed ends, missed by -0.49, -0.27 mm). The
// side plates lay their top edges as one even slope along the side, so each arc of the top plate is as
// long as the plan arc climbing by its share of the drop, √(arc² + (452·arc / side)²), and each side as
// long as √(side² + 452²) (side B's arcs had come out 5.2 mm short of its 672.8).
TEST_F(SPipeDevelopTest, ADroppingMiddleStraightPlateWithoutRadiiCloses) {
  Developed("S管_R_中直", {{"W1", "269"}, {"H1", "111"}, {"F1", "314"}, {"W2", "377"}, {"H2", "563"},
                          {"L1", "359"}, {"S1", "0"}, {"S2", "0"}, {"R1", "0"}, {"R3", "0"}});
  EXPECT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Tenchi_Top[0], 452);
  EXPECT_EQ(Tenchi_Bottom[0], 0);
  const std::vector<double> gaps = Stored_Gaps();
  ASSERT_EQ(gaps.size(), 4u);
  for (std::size_t k = 0; k < gaps.size(); ++k) EXPECT_LT(gaps[k], 0.01) << "contour " << k + 1;
  // An arc of radius r leaving its start along y turns by θ and runs on its tangent T to reach (dx, dy):
  // r(1 - cos θ) + T sin θ = dx, r sin θ + T cos θ = dy, θ found by halving. Side B read from end 2 is
  // the same: its arc leaves end 2 along the run and its tangent reaches end 1.
  const auto side = [](double r, double dx, double dy) {
    double lo = 0, hi = PI / 2;
    for (int i = 0; i < 200; ++i) {
      const double th = (lo + hi) / 2, T = (dy - r * std::sin(th)) / std::cos(th);
      (r * (1 - std::cos(th)) + T * std::sin(th) < dx ? lo : hi) = th;
    }
    return std::pair{r * lo, (dy - r * std::sin(lo)) / std::cos(lo)};
  };
  const auto [arc_a, t_a] = side(269, 206, 323);
  const auto [arc_b, t_b] = side(323, 314, 323);
  const double plan_a = arc_a + t_a, plan_b = arc_b + t_b;
  const SKan_Module& m = SKan_M;
  ASSERT_EQ(m.Piece_TyokuSun1, 18);
  ASSERT_EQ(m.Piece_TyokuSun2, 18);
  const auto nA = static_cast<std::size_t>(m.SKan_PathCntA), nB = static_cast<std::size_t>(m.SKan_PathCntB);
  ASSERT_EQ(nA, 3u);
  ASSERT_EQ(nB, 3u);
  EXPECT_NEAR(m.SKan_PathA[nA].SegSum, plan_a, 1e-6);
  EXPECT_NEAR(m.SKan_PathB[nB].SegSum, plan_b, 1e-6);
  // The developed sides' straights (side A's last piece, side B's first) at their true lengths: the
  // tangent with its share of the drop.
  const auto flat = [](const SKan_DevPt& p, const SKan_DevPt& q) { return std::hypot(p.X - q.X, p.Y - q.Y); };
  EXPECT_NEAR(flat(m.SKan_DevA[3], m.SKan_DevA[2]), std::hypot(t_a, 452 * t_a / plan_a), 1e-6);
  EXPECT_NEAR(flat(m.SKan_DevB[2], m.SKan_DevB[1]), std::hypot(t_b, 452 * t_b / plan_b), 1e-6);
  EXPECT_NEAR(std::hypot(m.SKan_DevB[nB].X - m.SKan_DevA[nA].X, m.SKan_DevB[nB].Y - m.SKan_DevA[nA].Y), 377, 1e-6);
  // Side A's arc is its first piece, side B's its last.
  EXPECT_NEAR(Drawn_Arc(m.SKan_DevA[2], false), std::hypot(arc_a, 452 * arc_a / plan_a), 0.1);
  EXPECT_NEAR(Drawn_Arc(m.SKan_DevB[3], true), std::hypot(arc_b, 452 * arc_b / plan_b), 0.1);
  EXPECT_NEAR(m.SKan_DevA[nA].SegSum, std::hypot(plan_a, 452), 0.1);
  EXPECT_NEAR(m.SKan_DevB[nB].SegSum, std::hypot(plan_b, 452), 0.1);
}

// S管_R whose top plate drops 562 (H2 629 over H1 67) with a straight of 121 at end 2: W1 428, F1 82, W2 95,
// F2 = 82 + 428 - 95 = 415, the run L = 556.4 - 103 - 18 - 18 = 417.4 between the straights. Side B's
// inner radius is (L² + 82² - 2·428·82) / (4·82), side A's (L² + 415² - 2·95·415) / (4·415), the other
// arc of each side that much plus its end's width; each side's two arcs turn alike. The dropping plate's
// arcs, rebuilt through their developed ends, missed its start by -0.02, -0.73 mm. Each side plate lays its
// top edge as one even slope along the side: each arc of the top plate is as long as its plan arc, r·θ and
// (r + w)·θ, climbing by its share of the drop, √(arc² + (562·arc / side)²), and each side as long as
// √(side² + 562²) (side A's arcs had come out 7.2 mm short of its 942.2).
TEST_F(SPipeDevelopTest, ADroppingRadiusedPlateCloses) {
  Developed("S管_R", {{"W1", "428"}, {"H1", "67"}, {"F1", "82"}, {"W2", "95"}, {"H2", "629"}, {"L1", "556.4"},
                     {"S2", "121"}});
  EXPECT_EQ(Tenkai_Error_Text, "");
  EXPECT_EQ(Tenchi_Top[0], 562);
  const std::vector<double> gaps = Stored_Gaps();
  ASSERT_EQ(gaps.size(), 4u);
  for (std::size_t k = 0; k < gaps.size(); ++k) EXPECT_LT(gaps[k], 0.01) << "contour " << k + 1;
  const double L = 417.4;
  // Each side is an S of two arcs of radii r and r + w turning alike by θ over the offset f and the run L:
  // (2r + w)(1 - cos θ) = f, (2r + w) sin θ = L; its length (2r + w)·θ.
  const auto turn = [L](double w, double f) {
    const double r = (L * L + f * f - 2 * w * f) / (4 * f), span = 2 * r + w;
    return std::pair{r, std::acos(1 - f / span)};
  };
  const auto side = [&](double w, double f) {
    const auto [r, th] = turn(w, f);
    return (2 * r + w) * th;
  };
  const double plan_a = side(95, 415) + 103, plan_b = side(428, 82) + 103;
  const SKan_Module& m = SKan_M;
  EXPECT_NEAR(m.SKan_L, L, 1e-9);
  const auto nA = static_cast<std::size_t>(m.SKan_PathCntA), nB = static_cast<std::size_t>(m.SKan_PathCntB);
  EXPECT_NEAR(m.SKan_PathA[nA].SegSum, plan_a, 1e-6);
  EXPECT_NEAR(m.SKan_PathB[nB].SegSum, plan_b, 1e-6);
  // The straights at end 2 at their true lengths, their share of the drop; the end-2 edge W2 across.
  for (const auto* dev : {&m.SKan_DevA, &m.SKan_DevB}) {
    const auto n = dev == &m.SKan_DevA ? nA : nB;
    const double plan = dev == &m.SKan_DevA ? plan_a : plan_b;
    EXPECT_NEAR(std::hypot((*dev)[n].X - (*dev)[n - 1].X, (*dev)[n].Y - (*dev)[n - 1].Y), std::hypot(103, 562 * 103 / plan),
                1e-6);
  }
  EXPECT_NEAR(std::hypot(m.SKan_DevB[nB].X - m.SKan_DevA[nA].X, m.SKan_DevB[nB].Y - m.SKan_DevA[nA].Y), 95, 1e-6);
  // The two arcs before each side's straight at end 2: side A's first on r + 95, its second on r; side B's
  // first on r, its second on r + 428.
  const auto [rA, thA] = turn(95, 415);
  const auto [rB, thB] = turn(428, 82);
  const auto edge = [](double arc, double plan) { return std::hypot(arc, 562 * arc / plan); };
  EXPECT_NEAR(Drawn_Arc(m.SKan_DevA[nA - 2], false), edge((rA + 95) * thA, plan_a), 0.1);
  EXPECT_NEAR(Drawn_Arc(m.SKan_DevA[nA - 1], false), edge(rA * thA, plan_a), 0.1);
  EXPECT_NEAR(Drawn_Arc(m.SKan_DevB[nB - 2], true), edge(rB * thB, plan_b), 0.1);
  EXPECT_NEAR(Drawn_Arc(m.SKan_DevB[nB - 1], true), edge((rB + 428) * thB, plan_b), 0.1);
  EXPECT_NEAR(m.SKan_DevA[nA].SegSum, std::hypot(plan_a, 562), 0.1);
  EXPECT_NEAR(m.SKan_DevB[nB].SegSum, std::hypot(plan_b, 562), 0.1);
}

// S管_R typed while its ends have no joint yet: W1 357, F1 247, W2 125, F2 = 247 + 357 - 125 = 479, H2 534
// over H1 421, L1 374 with S2 2. The TFD joints chosen afterwards take 18 at each end, more than S2, so the
// bends are laid over L = 374 - 18 - 18 = 338, where side B's inner radius (L² + F1² - 2·W1·F1) / (4·F1)
// would be (338² + 247² - 2·357·247) / 988 = -1.12, an arc bent the wrong way. Side B forms from
// L = √(2·357·247 - 247²) = 339.63 on (side A, (L² + 479² - 2·125·479) / 1916, from any run), so from
// L1 = 36 + 339.63: the held length is refused on the run the joints make, naming the least whole length,
// and the box takes it. `retyped` is the length the user then types, none to take the box's; the item
// develops with both sides' radii as the run gives them, and its dropping plates close.
void SPipeDevelopTest::Held_Length_Refused_Then(const std::string& retyped) {
  Entered("S管_R", {{"W1", "357"}, {"H1", "421"}, {"F1", "247"}, {"W2", "125"}, {"H2", "534"}, {"L1", "374"},
                     {"S1", "0"}, {"S2", "2"}});
  if (HasFatalFailure()) return;
  Input_F_Entry& f = *Input_F_E;
  const int16_t l1 = Box_Of("L1");
  ASSERT_GE(l1, 0);
  ASSERT_FALSE(host.said.empty());
  EXPECT_EQ(host.said.back(), "入力ｴﾗｰ: L1は376以上を入力して下さい");
  EXPECT_EQ(f.Size[l1].Text.get(), "376");
  EXPECT_EQ(Input_F->Sizes()[Sym::L1], 376);

  vb::ScopedDialogHost guard(host);
  host.said.clear();
  if (!retyped.empty()) {
    f.Size[l1].UserClick();
    f.Size[l1].Text = "";
    f.Size[l1].Type(retyped + "\r");
  }
  f.Size[26].Text = "";
  f.Size[26].Type("1+");
  EXPECT_TRUE(host.said.empty()) << host.said.front();
  const double length = retyped.empty() ? 376 : vb::Val(retyped);
  EXPECT_EQ(vb::Val(f.Size[l1].Text.get()), length);
  ASSERT_EQ(Figure_Ready, -1);
  f.CB_Tenkai.UserClick();
  EXPECT_EQ(Tenkai_Error_Text, "");
  const SKan_Module& m = SKan_M;
  const double L = length - 36;
  EXPECT_NEAR(m.SKan_L, L, 1e-9);
  EXPECT_NEAR(m.SKan_ArcB1.R, (L * L + 247 * 247 - 2 * 357 * 247) / (4 * 247.0), 1e-9);
  EXPECT_GE(m.SKan_ArcB1.R, 0);
  EXPECT_NEAR(m.SKan_ArcA2.R, (L * L + 479 * 479 - 2 * 125 * 479) / (4 * 479.0), 1e-9);
  const std::vector<double> gaps = Stored_Gaps();
  ASSERT_EQ(gaps.size(), 4u);
  for (std::size_t k = 0; k < gaps.size(); ++k) EXPECT_LT(gaps[k], 0.01) << "contour " << k + 1;
}

TEST_F(SPipeDevelopTest, ALengthTheJointsLeaveTooShortForSideBIsRefusedOnceTheyAreChosen) {
  Held_Length_Refused_Then("");
}

TEST_F(SPipeDevelopTest, ALengthTypedALittleLongerAfterTheRefusalIsTakenAndCloses) {
  Held_Length_Refused_Then("380");
}

}  // namespace
}  // namespace s_pipe_check_test
}  // namespace mrx6
