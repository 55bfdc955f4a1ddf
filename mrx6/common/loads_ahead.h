// The load-ahead hint: the lowest and highest ids of the items the coming loads take, when the caller
// knows them (a slice of a job's development sets it). The entry's item loads read by it; it stands here
// so that the development's slices set it without the entry's headers.
#pragma once

#include <optional>

namespace mrx6 {

// The lowest and highest ids of the items the coming loads take, when the caller knows them (a slice of
// a job's development): the run of loads then reads ahead from its first load on, and only the job's
// items between them, in DataKaku_Load, TenkaiSetting_Load and Kaikou_Load, instead of the whole job's.
// Unset: the whole job's, from the second load in a row.
struct Item_Id_Span {
  double low = 0, high = 0;
  bool operator==(const Item_Id_Span&) const = default;
};
extern std::optional<Item_Id_Span> Loads_Ahead_Span;

}  // namespace mrx6
