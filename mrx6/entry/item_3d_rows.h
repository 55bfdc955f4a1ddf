// The 3D hand-over: the item on Input_F written into 3DData.mdb for the viewer, as registration writes
// it into Data.mdb (header, connection-end, size, top/bottom, opening and development-settings rows),
// under a 入力ＩＤ of 3DData.mdb's own. Each press replaces the set of the press before it, in one
// transaction, so the file holds the one item being shown and never a half-written set. Data.mdb is
// only read (its Spec_ tables).
#pragma once

namespace mrx6 {

// The 入力ＩＤ of the set just written to 3DData.mdb (the viewer's argument after Last_3D_NyuryokuID).
extern double Data3D_ID;

namespace kaku_records {
// Writes the set of the item of `sizes`; true when it is stored. A failure is reported to the user and leaves 3DData.mdb as
// it was (the viewer must not be started then). (The entry form's hook of the same name is in
// entry_seams.h.)
bool Data3D_Save(Item_Size& sizes);
}  // namespace kaku_records

void Reset_Item_3D_State();

}  // namespace mrx6
