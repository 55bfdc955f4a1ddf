// The item load of the secondary-material form (DataMF_Load): one stored round fitting or
// secondary-material item of Data.mdb back onto InputMF_F for modification. The item's main row (item,
// sizes and six spec names) and its kind's row are read and checked before the form is touched; then the
// item numbers go in, the kind's buttons are pressed as a user would, the combos and options get the
// stored names, the sizes go into their boxes by the slot map, the entry is completed with "+", the
// sketch is drawn once per box and the register button reads 修正.
//
// An item whose rows are incomplete (no size row, a spec id without its row, a missing kind row) is
// refused with "この単品は読み込めません。登録データが不完全です。" and the form stays as it was.
#pragma once

namespace mrx6 {

// Loads item `id` (its 丸副入力ID, also in Nyuryoku_ID) onto InputMF_F. True when loaded; false when the
// item was refused (the message has been shown, nothing changed).
bool DataMF_Load(double& id);

}  // namespace mrx6
