// The DXF transfer as a user makes it: a six-face box with a round opening entered on the entry form and the
// opening form, registered, and written by 転送's DXF転送; the drawing read back as a CAD program reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/entry/kaikou_f_entry.h"
#include "mrx6/handover/dxf_name_f.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/program/program_fixture.h"
#include "platform/dxf/dxf_cad_view_test_support.h"
#include "platform/geometry/curves.h"
#include "platform/geometry/point2.h"
#include "platform/process/testing/path_first.h"

namespace mrx6 {
namespace {

using testing::ProgramTest;

using vb::Point2;
using vb::Segment2;

// The drawing's lines joined end to end (to 0.01) into connected groups, each with its end points' counts.
struct Chain {
  std::vector<Segment2> segments;
  bool closed = true;  // every end point met by an even number of ends
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
};

std::vector<Chain> Chains(const std::vector<Segment2>& lines) {
  auto key = [](const Point2& p) { return std::make_pair(std::lround(p.x * 100), std::lround(p.y * 100)); };
  std::map<std::pair<long, long>, std::size_t> group_of;
  std::vector<std::size_t> parent(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) parent[i] = i;
  auto find = [&](std::size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  };
  std::map<std::pair<long, long>, int> ends;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (const Point2& p : {lines[i].a, lines[i].b}) {
      ++ends[key(p)];
      const auto [it, fresh] = group_of.emplace(key(p), i);
      if (!fresh) parent[find(i)] = find(it->second);
    }
  }
  std::map<std::size_t, Chain> by_root;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Chain& c = by_root[find(i)];
    c.segments.push_back(lines[i]);
    for (const Point2& p : {lines[i].a, lines[i].b}) {
      c.closed = c.closed && ends[key(p)] % 2 == 0;
      c.x0 = std::min(c.x0, p.x), c.y0 = std::min(c.y0, p.y), c.x1 = std::max(c.x1, p.x), c.y1 = std::max(c.y1, p.y);
    }
  }
  std::vector<Chain> chains;
  chains.reserve(by_root.size());
  for (auto& [_, c] : by_root) chains.push_back(std::move(c));
  return chains;
}

// A box 600 wide, 400 high and 500 long, its face 1 the W1 × L1 plate 600 × 500. A round opening of 200 on
// it, its centre 200 from the face's left edge and 150 from its foot, leaves 400 to the right and 350 to the
// far end. An end plate is developed seen from inside the box, the opening 400 from its left edge; a new
// installation cuts the plates with the box's outer face up, which mirrors them, so that on the cut path the
// face reads as the opening form drew it: the opening 200 from the plate's left edge and 150 up. The drawing
// holds every plate's outline closed and the opening a closed circle of radius 100 there, wholly on its face.
TEST_F(ProgramTest, TheDXFTransferDrawsABoxsRoundOpeningClosedWhereItStandsOnItsFace) {
  const vb::testing::Path_First suite(MRX6_PROGRAM_FOLDER);  // the DXF template shipped beside MRX6
  New_Job();
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CBF_Box_Click();
  f.CB_Box[0].UserClick();
  ASSERT_EQ(Shape_Name, "6面ﾎﾞｯｸｽ");
  Item_Number("SA", "1");
  Sizes_Typed({{"W1", "600"}, {"H1", "400"}, {"L1", "500"}});
  f.Size[26].Type("1+");
  ASSERT_EQ(Figure_Ready, -1);

  f.CB_Kaikou.UserClick();
  Kaikou_F_Entry& k = Kaikou_F_E();
  ASSERT_TRUE(k.Visible);
  k.CBox_Kei[0].SetFocus();
  k.CBox_Kei[0].Text = "丸";
  k.CBox_Kei[0].PressKey(13);
  k.TB_X[0].Type("200\r");
  k.TB_Y[0].Type("150\r");
  k.TB_Size1[0].Type("200\r");
  EXPECT_EQ(k.TB_X2[0].Text.get(), "400");
  EXPECT_EQ(k.TB_Y2[0].Text.get(), "350");
  k.CB_Exit.UserClick();
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  f.CB_Out.UserClick();
  ASSERT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_開口").AsInt32(), 1);
  f.CB_Cancel.UserClick();

  Start_F->CB_Purazuma.UserClick();
  SelectNest_F_Form& form = *SelectNest_F;
  ASSERT_TRUE(form.Visible);
  form.TB_SavePath.Text = "物件B";
  form.CB_DXF.UserClick();
  dialogs.Answer(vb::vbOK, "DXF出力終了");
  DXF_Name_F->CB_DXF_Make.UserClick();
  const std::filesystem::path drawing = home / "DXF" / "DXFLink.dxf";
  ASSERT_TRUE(std::filesystem::exists(drawing));

  const dxf::testing::CadView cad = dxf::testing::ReadWithEzdxf(drawing);
  EXPECT_EQ(cad.info.at("AUDIT"), std::vector<std::string>{"0"});
  std::vector<Segment2> lines;
  if (cad.entities.count("LINE")) {
    for (const auto& l : cad.entities.at("LINE"))
      lines.push_back({{std::stod(l[0]), std::stod(l[1])}, {std::stod(l[2]), std::stod(l[3])}});
  }
  const std::vector<Chain> chains = Chains(lines);
  for (const Chain& c : chains) EXPECT_TRUE(c.closed) << "open chain from (" << c.x0 << ", " << c.y0 << ")";

  // The opening: the chain of many short segments, the only one that is no plate.
  const auto circle = std::find_if(chains.begin(), chains.end(), [](const Chain& c) { return c.segments.size() > 20; });
  ASSERT_NE(circle, chains.end());
  const Point2 centre{(circle->x0 + circle->x1) / 2, (circle->y0 + circle->y1) / 2};
  for (const Segment2& s : circle->segments)
    EXPECT_NEAR(std::hypot(s.a.x - centre.x, s.a.y - centre.y), 100, 0.01);

  // Its plate: the outline round it, drawn first. The face is the outline less its seam strips, whose
  // corners are the second and the last but one of the outline's x and y.
  const auto plate = std::find_if(chains.begin(), chains.end(), [&](const Chain& c) {
    return &c != &*circle && c.x0 < centre.x && centre.x < c.x1 && c.y0 < centre.y && centre.y < c.y1;
  });
  ASSERT_NE(plate, chains.end());
  std::set<long> xs, ys;
  for (const Segment2& s : plate->segments) {
    for (const Point2& p : {s.a, s.b}) xs.insert(std::lround(p.x * 100)), ys.insert(std::lround(p.y * 100));
  }
  ASSERT_GE(xs.size(), 4u);
  ASSERT_GE(ys.size(), 4u);
  const double left = *std::next(xs.begin()) / 100.0, right = *std::prev(xs.end(), 2) / 100.0;
  const double foot = *std::next(ys.begin()) / 100.0, far_end = *std::prev(ys.end(), 2) / 100.0;
  EXPECT_NEAR(right - left, 600, 0.01);
  EXPECT_NEAR(far_end - foot, 500, 0.01);
  EXPECT_NEAR(centre.x - left, 200, 0.01);
  EXPECT_NEAR(centre.y - foot, 150, 0.01);
  EXPECT_GE(circle->x0, left);
  EXPECT_LE(circle->x1, right);
  EXPECT_GE(circle->y0, foot);
  EXPECT_LE(circle->y1, far_end);
}

}  // namespace
}  // namespace mrx6
