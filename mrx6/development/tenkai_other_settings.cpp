/*
 * Ties ten rows of the arc-division table to the bands in memory, leaving the mode to
 * Tenkai_Member.
 */
#include "mrx6/development/tenkai_other_settings.h"

#include "mrx6/development/tenkai_set_frame.h"

namespace mrx6 {

std::array<EnkoBun_Rec, 11> EnkoBun_Tbl{};

void TenkaiSet_EnkoBun(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    w.Table("設定_円弧分割数", 10);
    // Row i belongs to band i, so this loop never touches element 0.
    for (int i = 1; i <= 10; ++i) {
      w.Next_Row();
      EnkoBun_Rec& r = EnkoBun_Tbl[static_cast<std::size_t>(i)];
      w.Int("分割数", r.分割数);
      w.Dbl("最大サイズ", r.最大サイズ);
      w.Dbl("丸ダクト分割数", r.丸ダクト分割数);
    }
  });
}

void Reset_Tenkai_Other_Settings_State() { EnkoBun_Tbl = {}; }

}  // namespace mrx6
