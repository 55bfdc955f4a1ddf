// The development sizes of a part: every part of a square-duct development works on its own copy of the
// item's entered sizes, a block of 70 slots, never on the item itself; the run hands the part's
// procedures its block (Tenkai_Args::Sizes). Tenkai_Size_Set rebuilds the block it is handed at the start
// of every part: it copies the item's sizes, lets the remap move the sizes of the shape and part into the
// slots the development reads, writes the part's report sizes, writes the centimetre and metre copies of
// the remapped sizes that the marking and the sheet area read into the copies it is handed beside the
// block (Size_Copies, core/size_view.h; the run holds them with its block), and last adds the size
// corrections of the item's seam type and thickness (core/size_hosei.h).
//
// Setu_Info_Get is the step before, run by the item classification: it copies the joint texts, plate
// thickness names, rib, quantity and seam kinds of the item it is given into the item values that the
// classification, the part set-up and the developments read; the joints, the seams and the thicknesses
// for the readers at the entry form and the hand-over alone, for the run reads those of the item it is
// handed (Development_Joint, Development_Item()).
// What the window and the material's classification take of the item (which boxes the entry form showed,
// the material, the item numbers) they read from the item they are handed.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "mrx6/common/item.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {

// Builds the block it is handed from the sizes of the item it is given, the copies it is handed and the
// report sizes of the current part, then corrects the block; it touches no other block. An item of more
// than one part sets the run's Remap_Flag (core/run.h). Reads the branch set-backs and the cut width as
// they stand, so the part set-up sets those first.
// The copies are of the remapped, uncorrected sizes. In centimetres (copies.CM): slots 0-5, 12, 13 and 16
// are written (slot 16 unscaled for a shape that reports its diameter, the round cut plate). In metres
// (copies.M): slots 0-25, 28-37, 40 and 49-51 divided by 1000, slots 38 and 41-48 (angles and counts)
// copied as they are. Every other slot keeps what it held.
void Tenkai_Size_Set(const Item& item, std::array<double, 70>& block, Size_Copies& copies);
// The same for a caller that asks for the block alone (what a part's sizes were after a run): the copies
// are made and dropped.
void Tenkai_Size_Set(const Item& item, std::array<double, 70>& block);

// Copies the item's joint, thickness, rib, quantity and seam entries into the item values (the joints
// into Tenkai_Setu_Names, the seams into Haze_Name and UchiHaze_Name).
void Setu_Info_Get(const Item& item);

}  // namespace mrx6
