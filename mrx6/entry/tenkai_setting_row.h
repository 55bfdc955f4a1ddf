// The per-item development settings row (Data_角_展開設定): the same columns, order, sources and
// round-shape branches in Data.mdb (TenkaiSetting_Save, after an item's part rows) and in 3DData.mdb
// (the 3D hand-over). The row stores the item development values (mrx6/common/tenkai_setting_state.h,
// where the development reads them); the writer and the clearing the item load starts from are the
// entry's, so they live here. The clearing also empties the box plate taking of the entry frame
// (entry_frame_state.h).
#pragma once
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace db {
class Connection;
}

namespace mrx6 {

// Adds the development settings row of the current item under `id`.
void Tenkai_Setting_Write(db::Connection& con, double id);
// Adds the row for Nyuryoku_ID to Data.mdb.
void TenkaiSetting_Save();
// Every value the row stores back to its state before any classification (the joint texts of FG_Siro
// stay), so that a classification that fills only empty values starts from nothing.
void Item_Development_Values_Clear();

}  // namespace mrx6
