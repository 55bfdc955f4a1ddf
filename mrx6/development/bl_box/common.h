// What the BL box developments share: the seam words of their edges (their cut words are the plates'
// own, core/plate_state.h) and the small steps of the box plate frame (net outline start, area from the
// net outline, end of a plate's groups).
#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/development/core/face_plates.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/flat_plates.h"
#include "mrx6/development/core/streams.h"

namespace mrx6::bl_box {

inline const std::string Body_S = "ﾎﾞｯｸｽ本体ﾊｾﾞｼﾝｸﾞﾙ";
inline const std::string Body_D = "ﾎﾞｯｸｽ本体ﾊｾﾞﾀﾞﾌﾞﾙ";
inline const std::string Join_S = "ﾎﾞｯｸｽ繋ぎﾊｾﾞｼﾝｸﾞﾙ";
inline const std::string Join_D = "ﾎﾞｯｸｽ繋ぎﾊｾﾞﾀﾞﾌﾞﾙ";
inline const std::string Cover = "ﾊｾﾞかぶせ";

inline void Plain_Steps(const std::vector<std::pair<double, double>>& steps) {
  for (const auto& [dx, dy] : steps) Outline_Add(dx, dy, 0);
}
// The open end of a collar wall `width` long: the fold margin out, along and back, at the far end (up
// the plate, along +x) or the near end (down, along -x).
inline void Collar_End_Far(double width, double fold) {
  Outline_Add(0, fold, 0);
  Outline_Add(width, 0, 3072);
  Outline_Add(0, -fold, 0);
}
inline void Collar_End_Near(double width, double fold) {
  Outline_Add(0, -fold, 0);
  Outline_Add(-width, 0, 3072);
  Outline_Add(0, fold, 0);
}
inline void Kei_Steps(const std::vector<std::pair<double, double>>& steps) {
  for (const auto& [dx, dy] : steps) Kei_Move(dx, dy);
}
// The start of a plate's net outline at (x0, 0); its area is walked from the position returned.
inline double Kei_Open(double x0) {
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, x0, 0});
  return Kei_Cnt;
}
// The plate's area in its kind-record slot: the net outline drawn since `first`, plus the fold-margin
// strips (mm²) the net outline leaves out.
inline void Plate_Area(int slot, double first, double strips) {
  double& area = Kind_Now[static_cast<std::size_t>(slot)];
  Kei_Area(area, first, Kei_Cnt - 3);
  area += strips / 1000000;
}
// The end of a plate's inner-shape group and its own (empty) rib group.
inline void Plate_End_Rib() {
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});
  Rib_Line_Tyokkan(0, 0, 1);
}

}  // namespace mrx6::bl_box
