/*
 * Turns a table of rows into the marking texts of one part. The rows are tried from the top until
 * one serves the current plate-taking kind and part, and its entries are then worked out from the
 * sizes and corner allowances. Kind, part number and edge records are shared state, so the walk
 * belongs after the part's end-1 edges are written.
 */
#include "mrx6/development/marking/box_texts.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace {

bool Row_Serves(const Box_Row& row) {
  int16_t kind = 0;
  switch (row.source) {
    case Kind_Source::Any: break;
    case Kind_Source::Teisyaku: kind = Teisyaku_Itadori; break;
    case Kind_Source::Box: kind = Box_ItaTori; break;
    case Kind_Source::BLBox: kind = BLBox_Itadori; break;
  }
  if (row.source != Kind_Source::Any) {
    bool listed = false;
    // The k >= 0 test keeps the -1 fillers from matching a kind that is itself -1.
    for (int16_t k : row.kinds) listed = listed || (k >= 0 && k == kind);
    if (!listed) return false;
  }
  // With three parts, 1 is the first, 2 the middle and 3 the last; a single part counts as the
  // first, not the last.
  const int16_t p = Part_Count[1], n = Part_Count[0];
  const bool first = p == 1, last = !first && p == n;
  switch (row.part) {
    case Part_Pick::Any: return true;
    case Part_Pick::First: return first;
    case Part_Pick::Last: return last;
    case Part_Pick::Middle: return !first && !last;
  }
  return false;
}

using L = Plate_Letter;
constexpr auto KB = Kind_Source::Box;
constexpr auto PA = Part_Pick::Any;

// A plate taking other than 1 or 2 matches no row, so the box gets no texts.
constexpr Box_Row Deformed_Box_Rows[] = {
    {KB, Kinds(1), PA, {{{1, L::天板, "", Half_S12}, {2, L::地板, "", Half_S12}, {3, L::ツマ, "", Half_H}}}},
    {KB, Kinds(2), PA,
     {{{1, L::天板, "", Half_S12}, {2, L::地板, "", Half_S12}, {3, L::ツマ, "１", Half_H}, {4, L::ツマ, "２", Half_H}}}},
};

}  // namespace

Marking_Texts Box_Texts(std::span<const Box_Row> rows, const Size_View& sizes) {
  // Only the records this part's end-1 edges wrote count: one it did not write (a duct wrapped at end 1
  // has no end-1 edge) is no allowance, whatever an earlier part or run left in its place.
  const auto start = [](int16_t record) {
    return record <= Setu_SiroRec_Cnt ? Setu_SiroRec[static_cast<std::size_t>(record)].Start : 0.0;
  };
  const Box_Sizes s{sizes.slot, sizes.W1, sizes.H1, sizes.W2, sizes.H2, start(1), start(2), start(3)};
  Marking_Texts texts;
  for (const Box_Row& row : rows) {
    if (!Row_Serves(row)) continue;
    std::string key = Tenkai_Shape;
    for (const Box_Entry& e : row.entries) {
      // Unused places have a null x, so the walk must stop before e.x is called.
      if (e.N == 0) break;
      if (e.size_hw) key = "マーキングH×W";
      const double y = e.y ? e.y(s) : 0.0;
      texts.push_back({e.N, key, Plate_Label(e.letter, e.suffix), e.x(s), y, e.angle ? e.angle(s) : 0.0});
    }
    // The first serving row wins, so a narrower row must stand above a wider one.
    break;
  }
  return texts;
}

Marking_Texts Deformed_Box_Texts(const Size_View& sizes) { return Box_Texts(Deformed_Box_Rows, sizes); }

}  // namespace mrx6
