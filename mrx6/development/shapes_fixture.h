// The item of the straight-duct, short-pipe, chamber and plate tests, set up by hand as the part set-up
// and the classification would leave it: a duct W 400 × H 300, 1000 long; single seam 8, double seam 10;
// both ends FG with a flange of 15 and a return of 5, no ears; the connection cut between two faces of
// one plate 12 wide and 6 + 5 = 11 deep. A new Data.mdb gives the part set-up its shape table, the
// shape families are registered as the start-up registers them, and the part set-up makes the
// development sizes from the entered ones as the program does. Helpers read the streams back as moves
// and walk a contour.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/development_state_reset.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/heibei.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/settings/settings_fixture.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/view.h"
#include "mrx6/common/development_seams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/forms/entry_sizes.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/files/test_folder.h"
#include "platform/picture/picture.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6 {

inline constexpr double Shapes_W = 400, Shapes_H = 300, Shapes_L = 1000;
inline constexpr double Shapes_S = 8, Shapes_D = 10;          // seam allowances
inline constexpr double Shapes_F = 15, Shapes_K = 5;          // FG flange and return
inline constexpr double Shapes_CutHalf = 6, Shapes_CutDepth = 11;  // connection cut between faces

class Tenkai_Shapes_Test : public testing::Tenkai_Settings_Test, public Part_Block_Fixture {
 protected:
  void SetUp() override {
    Tenkai_Settings_Test::SetUp();
    Entry_Sizes_Hand();
    // A test that starts again (SetUp once more) starts from a fresh part: its sizes too.
    Part_Block = {};
    Register_Shape_Families(MRX6_Catalogue());
    testing::New_DataMdb(home_ / "Data.mdb");
    Data_Con.Open(home_ / "Data.mdb");
    vb::Unload(Purazuma_F);
    HazeSiro_S = Shapes_S;
    HazeSiro_W = Shapes_D;
    FG_Cut = {0, 1, 1};
    Mimi_Set = {0, 1, 1};
    for (std::size_t e : {1, 2}) {
      FG_Siro[e] = {"FG", Shapes_F, Shapes_K};
      Entered_Joint(e, "FG");
    }
    KeijoBetu_Set.直管短管接続サイズ_その他 = 2 * Shapes_CutHalf;
    KeijoBetu_Set.接合部カットH_その他 = Shapes_CutDepth - Shapes_K;
    Shape("定尺");
    Sizes(Shapes_W, Shapes_H, Shapes_L);
    Hanten_Sentaku = 0;
    Tenkai_Line_Show = -1;
  }
  void TearDown() override {
    vb::Unload(Purazuma_F);
    Data_Con.Close();
    Tenkai_Settings_Test::TearDown();
  }

  // The shape chosen as the entry form chooses it (the development window reads the form's) and handed
  // to the development with the item.
  static void Shape(const std::string& name) {
    Tenkai_Shape = Shape_Name = name;
    Entered_Shape(name);
  }
  // The shapes' rows as the start-up registers them, for a test whose development reads them (the size
  // remap, the report sizes, the mirroring).
  static void Families() { Register_Shape_Families(MRX6_Catalogue()); }
  // The entered sizes W, H and L, and the same as development sizes with their metre copy for a test that
  // calls a plate's builder without the part set-up.
  void Sizes(double w, double h, double l) {
    for (std::size_t s : {0, 2}) Part_Block[s] = Entered_Sizes[s] = w;
    for (std::size_t s : {1, 3}) Part_Block[s] = Entered_Sizes[s] = h;
    Part_Block[Sym::L1] = Entered_Sizes[Sym::L1] = l;
    Sizes_M();
  }
  void Sizes_M() {
    for (std::size_t s = 0; s < Part_Block.size(); ++s) Part_Copies.M_Block[s] = Part_Block[s] / 1000;
  }
  // Empty lists and strip entries, as a new part starts.
  static void Lists_Empty() {
    Outline_Cnt = Kei_Cnt = Rib_Cnt = Ori_Cnt = 0;
    Heibei_Entries_Clear();
    Setu_SiroRec_Cnt = 0;
  }

  // Starts part `index` of `count` of the item being drawn, its area and seam entries empty, as the
  // development starts each part.
  static void Begin_Part(int16_t count, int16_t index) {
    Part_Count = {count, index};
    Part_Next();
    Heibei_Entries_Clear();
    Setu_SiroRec_Cnt = 0;
  }

  static std::vector<double> Stream(const Tenkai_List& list, double count, double from = 0) {
    return {list.begin() + static_cast<long>(from), list.begin() + static_cast<long>(count)};
  }

  // Draws the stored parts of the item in the development window and, when asked for them
  // (vb::testing::PicturesWanted), writes them as PNGs for a person to look at.
  static void Png(int16_t parts, const std::string& name) {
    for (int16_t p = 1; p <= parts; ++p) {
      Tenkai_Bun_No = p;
      Tenkai_View_Reset();
      Tenkai_Byouga();
      if (!vb::testing::PicturesWanted()) continue;
      const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
      const auto dir = std::filesystem::path(out ? out : std::filesystem::temp_directory_path().string()) /
                       "development_shapes";
      std::filesystem::create_directories(dir);
      vb::WritePng(Purazuma_F->Pic1, (dir / (name + "_" + std::to_string(p) + ".png")).string(), 2);
    }
  }
};

// Opening n of face `face` as the opening form leaves an entered row: its kind, its place (x, y) and its
// size w × h, everything else cleared.
inline Kaikou_Rec& Put_Opening(int16_t face, std::size_t n, const std::string& kind, double x, double y, double w,
                               double h) {
  Kaikou_Rec& e = Kaikou_List[static_cast<std::size_t>(face)][n];
  e = {};
  e.Men = face;
  e.Keijyou = kind;
  e.X = x;
  e.Y = y;
  e.W = w;
  e.H = h;
  return e;
}

// ---- Hand model of the edges, in the order the outline takes them.

using Entries = std::vector<double>;
inline void Put(Entries& e, std::initializer_list<double> v) { e.insert(e.end(), v); }

// One FG connection edge over a face `width` wide, tab pointing up (sign +1, drawn left to right) or
// down (sign -1, right to left). A plate corner stands the flange F, steps over the seam allowance and
// stands the return K; a corner between two faces is a V cut of half width 6 and depth 11 instead. The
// run between carries both edge marks (3073) when neither end is cut, else the edge flag of its place in
// the run (2049 first, 1 middle, 1025 last).
inline void FG_Edge(Entries& e, double sign, double width, double start_siro, double end_siro, bool start_cut,
                    bool end_cut, double run_code) {
  const double s = sign;
  if (start_cut) {
    Put(e, {4097, s * Shapes_CutHalf, s * Shapes_CutDepth});
  } else {
    Put(e, {1, 0, s * Shapes_F, 1, s * start_siro, 0, 1, 0, s * Shapes_K});
  }
  const double run = width - (start_cut ? Shapes_CutHalf : 0) - (end_cut ? Shapes_CutHalf : 0);
  Put(e, {start_cut || end_cut ? run_code : 3073, s * run, 0});
  if (end_cut) {
    Put(e, {4097, s * Shapes_CutHalf, -s * Shapes_CutDepth});
  } else {
    Put(e, {1, 0, -s * Shapes_K, 1, s * end_siro, 0, 1, 0, -s * Shapes_F});
  }
}

// A contour's corner points from its start entry (4, x, y) to its end (253): lines and arcs by their
// relative ends, a full circle (6, r) stays at its point.
struct Contour_Walk {
  std::vector<std::pair<double, double>> points;
  bool closed = false;
};
inline Contour_Walk Walk_Contour(const std::vector<double>& s, std::size_t at) {
  Contour_Walk w;
  double x = s.at(at + 1), y = s.at(at + 2);
  const double x_0 = x, y_0 = y;
  w.points.push_back({x, y});
  std::size_t i = at + 3;
  while (i < s.size() && s[i] != Op::Piece_End) {
    const double code = s[i];
    if (code == Op::Arc_CCW || code == Op::Arc_CW) {
      x += s[i + 1];
      y += s[i + 2];
      i += 5;
    } else if (code == Op::Circle) {
      i += 2;
    } else {
      x += s[i + 1];
      y += s[i + 2];
      i += 3;
    }
    w.points.push_back({x, y});
  }
  w.closed = std::fabs(x - x_0) < 1e-9 && std::fabs(y - y_0) < 1e-9;
  return w;
}

// The contours of an outline stream: each from its start entry (99, 4, x, y), the 99 left off, to its 253.
inline std::vector<std::vector<double>> Split_Contours(const std::vector<double>& s) {
  std::vector<std::vector<double>> out;
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    if (s[i] == Op::Piece_Start && s[i + 1] == Op::Start_Point) {
      std::size_t j = i + 4;
      while (j < s.size() && s[j] != Op::Piece_End) j += (s[j] == Op::Arc_CCW || s[j] == Op::Arc_CW) ? 5 : 3;
      out.emplace_back(s.begin() + static_cast<long>(i + 1), s.begin() + static_cast<long>(j + 1));
      i = j;
    }
  }
  return out;
}

// Where each contour of an outline stream starts: the start entry (4, x, y) right after its piece's 99,
// the place Walk_Contour takes. Openings placed before a contour (99 then 5) are not contour starts.
inline std::vector<std::size_t> Contour_Starts(const std::vector<double>& s) {
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    if (s[i] == Op::Piece_Start && s[i + 1] == Op::Start_Point) at.push_back(i + 1);
  }
  return at;
}

// Every contour of an outline stream walked from its start entry, in the order the outline holds them.
inline std::vector<Contour_Walk> Walk_Contours(const std::vector<double>& s) {
  std::vector<Contour_Walk> walks;
  for (std::size_t at : Contour_Starts(s)) walks.push_back(Walk_Contour(s, at));
  return walks;
}

// Shop check on an outline stream: every contour comes back to its start within `tol` mm, a failure
// traced by the contour's number. Returns how many contours the stream holds, for the caller to hold
// against the plates it drew.
inline int Expect_Contours_Return(const std::vector<double>& s, double tol) {
  int contours = 0;
  for (std::size_t at : Contour_Starts(s)) {
    ++contours;
    SCOPED_TRACE(contours);
    const Contour_Walk w = Walk_Contour(s, at);
    EXPECT_LT(std::hypot(w.points.front().first - w.points.back().first,
                         w.points.front().second - w.points.back().second),
              tol);
  }
  return contours;
}

// The two long sides of a warped plate laid flat, measured along its inner-shape lines (from its 99 to
// its 254) as a pair: the side drawn from the start point up to the far end's line, and the side drawn
// after that line and its end's strip back to the near end's line; each line by its step, each arc by
// its radius times its turn.
inline std::pair<double, double> Plate_Sides(const std::vector<double>& k) {
  auto piece = [&](std::size_t i) {
    const double dx = k.at(i + 1), dy = k.at(i + 2);
    if (k[i] != 2 && k[i] != 3) return std::hypot(dx, dy);
    // The arc entry's centre is given from its start: the turn between the radii to start and end.
    const double sx = -k.at(i + 3), sy = -k.at(i + 4), ex = dx + sx, ey = dy + sy;
    return std::hypot(sx, sy) * std::fabs(std::atan2(sx * ey - sy * ex, sx * ex + sy * ey));
  };
  auto next = [&](std::size_t i) { return i + (k[i] == 2 || k[i] == 3 ? 5 : 3); };
  std::pair<double, double> e{0, 0};
  // The far end's line is the line followed by the pen's move back along it.
  std::size_t i = 4;
  for (; !(k.at(i) == 1 && k.at(i + 3) == 20); i = next(i)) e.first += piece(i);
  // The near end's line follows the second side, five steps before the group's end.
  const std::size_t near_end = k.size() - 1 - 5 * 3;
  for (i += 5 * 3; i < near_end; i = next(i)) e.second += piece(i);
  return e;
}

// The groups of a list that open with 99 and close with `end` (253, or 254 in the inner-shape list), as
// streams: what lies between two groups is left out.
inline std::vector<std::vector<double>> Piece_Groups(const std::vector<double>& s, double end) {
  std::vector<std::vector<double>> g;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != Op::Piece_Start) continue;
    const auto e = std::find(s.begin() + static_cast<long>(i), s.end(), end);
    g.emplace_back(s.begin() + static_cast<long>(i), e + 1);
    i = static_cast<std::size_t>(e - s.begin());
  }
  return g;
}

// The blocks of a list each ended by `end`: every entry belongs to the block its next `end` closes, and
// entries after the last `end` to none.
inline std::vector<std::vector<double>> Blocks_Ended_By(const std::vector<double>& s, double end) {
  std::vector<std::vector<double>> out;
  std::vector<double> cur;
  for (double v : s) {
    cur.push_back(v);
    if (v == end) {
      out.push_back(cur);
      cur.clear();
    }
  }
  return out;
}

// Block g (1-based) of a list, up to and with its `end`; empty when the list has fewer blocks.
inline std::vector<double> Nth_Block(const std::vector<double>& s, int g, double end) {
  const auto blocks = Blocks_Ended_By(s, end);
  return g >= 1 && static_cast<std::size_t>(g) <= blocks.size() ? blocks[static_cast<std::size_t>(g) - 1]
                                                                 : std::vector<double>{};
}

// A stream entry by entry against its hand model: as many entries, each within `tol`, a wrong entry
// named by its place.
inline void Expect_Stream_Near(const std::vector<double>& got, const std::vector<double>& want, double tol = 1e-9) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], tol) << "entry " << i;
}

// A straight segment of a seam side's edge table as a plate routine leaves it: its length, and the cut
// kinds at its start and end on side 1 and on side 2.
struct Straight_Seg {
  double length;
  std::string s1_start, s1_end, s2_start, s2_end;
};
// An edge table of segments 1-3 on seam sides 1 and 2 holds the segments wanted, each straight along y
// (dx 0, dy its length, both end angles 180) with its cut kinds; segments past those wanted are empty.
template <class Table>
void Expect_Straight_Segments(const Table& t, const std::vector<Straight_Seg>& want) {
  for (std::size_t k = 1; k <= 3; ++k) {
    SCOPED_TRACE("segment " + std::to_string(k));
    if (k > want.size()) {
      EXPECT_EQ(t[k][1].length, 0);
      continue;
    }
    const Straight_Seg& w = want[k - 1];
    for (std::size_t s : {1, 2}) {
      EXPECT_EQ(t[k][s].dx, 0);
      EXPECT_NEAR(t[k][s].dy, w.length, 1e-9);
      EXPECT_NEAR(t[k][s].length, w.length, 1e-9);
      EXPECT_EQ(t[k][s].Angle_S, 180);
      EXPECT_EQ(t[k][s].Angle_E, 180);
    }
    EXPECT_EQ(t[k][1].Cut_S, w.s1_start);
    EXPECT_EQ(t[k][1].Cut_E, w.s1_end);
    EXPECT_EQ(t[k][2].Cut_S, w.s2_start);
    EXPECT_EQ(t[k][2].Cut_E, w.s2_end);
  }
}

// Shop check: every contour comes back to its start within 0.01 mm.
inline void Expect_Contours_Closed(const std::vector<std::vector<double>>& contours) {
  for (std::size_t c = 0; c < contours.size(); ++c) {
    const Contour_Walk w = Walk_Contour(contours[c], 0);
    EXPECT_NEAR(w.points.back().first, w.points.front().first, 0.01) << "contour " << c + 1;
    EXPECT_NEAR(w.points.back().second, w.points.front().second, 0.01) << "contour " << c + 1;
  }
}

// Shop check on the outline drawn: `count` contours, each back at its start within 0.01 mm, the first two
// (a piece's top and bottom plates, cut alike) the same contour.
inline void Expect_Closed_Top_Bottom_Alike(std::size_t count) {
  const std::vector<double> s(Outline_List.begin(), Outline_List.begin() + static_cast<long>(Outline_Cnt));
  const auto contours = Split_Contours(s);
  ASSERT_EQ(contours.size(), count);
  Expect_Contours_Closed(contours);
  EXPECT_EQ(contours[0], contours[1]);
}

// One line (1) or arc (2 counter-clockwise, 3 clockwise) entry of a stream at `i`, from the point (x, y):
// appends the points it reaches (an arc in steps of `step` radians, then its exact end) and returns its
// length; `i` moves past the entry.
inline double Walk_Stream_Step(const std::vector<double>& s, std::size_t& i, double x, double y, double step,
                               std::vector<std::pair<double, double>>& out) {
  const double c = s[i];
  if (c == Op::Arc_CCW || c == Op::Arc_CW) {
    const double cx = x + s[i + 3], cy = y + s[i + 4], ex = x + s[i + 1], ey = y + s[i + 2];
    const double r = std::hypot(x - cx, y - cy);
    const double a0 = std::atan2(y - cy, x - cx), a1 = std::atan2(ey - cy, ex - cx);
    double sweep = c == Op::Arc_CCW ? a1 - a0 : a0 - a1;
    while (sweep < 0) sweep += 2 * PI;
    const double dir = c == Op::Arc_CCW ? 1 : -1;
    for (double t = step; t < sweep; t += step) out.push_back({cx + r * std::cos(a0 + dir * t), cy + r * std::sin(a0 + dir * t)});
    out.push_back({ex, ey});
    i += 5;
    return r * sweep;
  }
  out.push_back({x + s[i + 1], y + s[i + 2]});
  i += 3;
  return std::hypot(s[i - 2], s[i - 1]);
}

}  // namespace mrx6
