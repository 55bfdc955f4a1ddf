// The openings of the transferred items for Hole.ent: one 256-byte record per Inpfile.ent record, 20
// opening slots of six 16-bit values (MRX4 face, 開口形状ID, X, Y, W, H) and a 16-byte text of NULs.
// The record writers of the twelve codes with openings call HoleEnt_Set for an item whose 開口ﾌﾗｸﾞ is
// True; the run writes records 1 .. Inp_RecNo - 1 at its end.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "mrx6/transfers/mrx4_records.h"

namespace mrx6::mrx4 {

inline constexpr int HoleEnt_Slots = 20;

struct HoleEnt_Slot {
  int16_t Face = 0, Kind = 0, X = 0, Y = 0, W = 0, H = 0;
  friend bool operator==(const HoleEnt_Slot&, const HoleEnt_Slot&) = default;
};
struct HoleEnt_Rec {
  std::array<HoleEnt_Slot, HoleEnt_Slots + 1> Slot{};  // slots 1-20; element 0 is unused
  std::string Image() const;                         // the 256 bytes on file
};
// Records 1-151 by record number; element 0 is unused.
extern std::array<HoleEnt_Rec, MRX4_Max_Rec + 1> HoleEnt_Ary;

// Fills the slots of record Inp_RecNo from the opening rows of the item (入力ＩＤ at full width), in the
// order of the rows, through the opening writer of Inp_Code. The rows are found wherever they stand in
// Tensou_Kaikou_Rs, so an item after one whose openings were never taken still gets its own. More than
// 20 rows, or a value a slot cannot hold, is a Transfer_Stop.
void HoleEnt_Set(double item_id, int16_t flag);

// The 丸 rule: for 開口形状ID 2, W and H are the row's Ｗ（φ）ｻｲｽﾞ and Ｈｻｲｽﾞ.
void HoleEnt_MaruSize(int16_t& w, int16_t& h);
// Slot `slot` of record Inp_RecNo, with the 開口形状ID of the current opening row.
void HoleEnt_Store(int16_t slot, int16_t face, int16_t x, int16_t y, int16_t w, int16_t h);

void Reset_Hole_File_State();

}  // namespace mrx6::mrx4
