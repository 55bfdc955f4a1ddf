// The parts of a stored square item that the item list loads after the entry form is filled: its
// openings (Data_角_開口 into Kaikou_List) and its development settings (the Data_角_展開設定 row into
// the development settings the writers store again).
#pragma once
#include "mrx6/common/item.h"

namespace mrx6 {

// Kaikou_List emptied, then filled from the item's opening rows, grouped by face in stored order.
void Kaikou_Load(double& id);
// The development settings of the item's row, column by column; a column the job database lacks (or
// an empty one) leaves its setting as it was. An item without a row gets the values the classification
// (Kei_Classify) gives the item the form now shows, from cleared settings. The round seam values are
// kept apart afterwards; a square-to-round plate taking of 0 is one plate. Loads of a job's items one
// after another read the settings rows of the whole job once, while the job database keeps its stamp.
void TenkaiSetting_Load(double& id);
// The same for the stored item `item` (Item_Of_Stored) developed without a form: an item without a row
// gets the values the classification gives `item` itself.
void TenkaiSetting_Load(double id, const Item& item);

void Reset_Item_Settings_Load_State();

}  // namespace mrx6
