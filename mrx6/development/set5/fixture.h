// The items of the later special shapes' tests: entered sizes in Entered_Sizes, the development run's own
// set-up (the catalogue installed on the run's first call, the sizes prepared by the part set-up), no
// straight lengths and no flange margins unless a test sets them. A test either runs the whole
// development (Run) or calls an entry on a freshly headed part (Develop), whose plate areas stay as the
// entry wrote them, before the close rounds them. Helpers read a plate back as its moves.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/set5/frame.h"
#include "mrx6/development/shapes_fixture.h"
#include "mrx6/development/part_block_fixture.h"

namespace mrx6::set5_test {

class Set5_Test : public Tenkai_Shapes_Test {
 protected:
  void SetUp() override {
    Tenkai_Shapes_Test::SetUp();
    Lang_Words_Set("日本語");
    Entered_Sizes = {};
    TyokuSun_W1 = TyokuSun_W2 = TyokuSun_W3 = 0;
    for (std::size_t e : {1, 2}) FG_Siro[e] = {"FG", 0, 0};
    // One arc-division band for the drawing of the bolt holes.
    EnkoBun_Tbl[1].最大サイズ = 100000;
    EnkoBun_Tbl[1].分割数 = 72;
  }

  // The item as entered: its shape and its sizes by slot.
  static void Item(const std::string& shape, std::initializer_list<std::pair<int, double>> sizes) {
    Shape(shape);
    Entered_Sizes = {};
    for (const auto& [slot, value] : sizes) Entered_Sizes[static_cast<std::size_t>(slot)] = value;
  }
  // The whole development as the window starts it.
  static void Run() { Tenkai_Call_Item(); }
  // The entry alone on a part headed as the run heads it.
  template <typename Entry>
  void Develop(Entry entry) {
    Lists_Empty();
    Stream_Put(Outline_List, Outline_Cnt, {Op::Part_Head, 1});
    Stream_Put(Rib_List, Rib_Cnt, {Op::Part_Head, 1});
    Stream_Put(Ori_List, Ori_Cnt, {Op::Part_Head, 1});
    Kind_Now = {};
    entry(Part_View);
  }

  // The item developed by the run and drawn in the development view as the run scaled it, written as a
  // PNG.
  void Picture(const std::string& name) {
    Run();
    ASSERT_EQ(Tenkai_Error_Text, "");
    Png(1, name);
  }

  // Everything the run stored for part 1: outline, inner shape, rib and fold lines, kind record.
  static std::vector<double> Stored_Part() {
    std::vector<double> s;
    for (const Tenkai_Item_Stream* st : {&Item_Zahyou, &Item_Kei, &Item_Rib, &Item_Ori}) {
      for (int i = 0; i < st->Used_End(1); ++i) s.push_back((*st)(1, i));
      s.push_back(-1);
    }
    s.insert(s.end(), Item_Kind[1].begin(), Item_Kind[1].end());
    return s;
  }
};

// One plate of the working outline: its openings and holes before the start, its start point and moves.
struct Plate_Read {
  std::vector<double> before;              // the entries between 99 and the start entry
  double x0 = 0, y0 = 0;
  std::vector<std::array<double, 3>> moves;  // (code, dx, dy) of the plain moves
  std::vector<std::pair<double, double>> points;  // the contour's corners, from the start
};

// The plates of Outline_List in order.
inline std::vector<Plate_Read> Plates() {
  std::vector<Plate_Read> out;
  const auto end = static_cast<std::size_t>(Outline_Cnt);
  std::size_t i = 0;
  while (i < end) {
    if (Outline_List[i] != Op::Piece_Start) {
      ++i;
      continue;
    }
    Plate_Read p;
    ++i;
    // Openings and holes: (5, x, y) with a circle (6, r) or moves (code, dx, dy), (8, x, y).
    while (i < end && Outline_List[i] != Op::Start_Point) {
      const std::size_t n = Outline_List[i] == Op::Circle ? 2 : 3;
      for (std::size_t j = 0; j < n; ++j) p.before.push_back(Outline_List[i++]);
    }
    p.x0 = Outline_List[i + 1];
    p.y0 = Outline_List[i + 2];
    i += 3;
    double x = p.x0, y = p.y0;
    p.points.push_back({x, y});
    while (i < end && Outline_List[i] != Op::Piece_End) {
      p.moves.push_back({Outline_List[i], Outline_List[i + 1], Outline_List[i + 2]});
      x += Outline_List[i + 1];
      y += Outline_List[i + 2];
      p.points.push_back({x, y});
      // An arc (2 or 3: its end, then its centre) takes two more values than a move.
      i += Outline_List[i] == 2 || Outline_List[i] == 3 ? 5 : 3;
    }
    out.push_back(p);
  }
  return out;
}

inline bool Closes(const Plate_Read& p) {
  return std::fabs(p.points.back().first - p.x0) < 1e-9 && std::fabs(p.points.back().second - p.y0) < 1e-9;
}

// The inner-shape lines of each plate of Kei_List: its start point and its (code, dx, dy) steps.
struct Kei_Read {
  double x0 = 0, y0 = 0;
  std::vector<std::array<double, 3>> steps;
};
inline std::vector<Kei_Read> Kei_Plates() {
  std::vector<Kei_Read> out;
  const auto end = static_cast<std::size_t>(Kei_Cnt);
  std::size_t i = 0;
  while (i + 3 < end && Kei_List[i] == Op::Piece_Start && Kei_List[i + 1] == Op::Start_Point) {
    Kei_Read k;
    k.x0 = Kei_List[i + 2];
    k.y0 = Kei_List[i + 3];
    i += 4;
    while (i < end && Kei_List[i] != Op::Kei_Piece_End) {
      k.steps.push_back({Kei_List[i], Kei_List[i + 1], Kei_List[i + 2]});
      i += 3;
    }
    ++i;
    out.push_back(k);
  }
  return out;
}

}  // namespace mrx6::set5_test
