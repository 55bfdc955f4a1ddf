#include "mrx6/entry/tenkai_setting_row.h"

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/shell/spec_refresh.h"
#include "platform/db/recordset.h"

namespace mrx6 {

void Tenkai_Setting_Write(db::Connection& con, double id) {
  db::Recordset rs;
  rs.OpenTableToAdd(con, "Data_角_展開設定");
  rs.AddNew();
  rs["入力ID"] = id;
  static const char* const fg[] = {"FGｼﾛ_W1", "FGｼﾛ_W2", "FGｼﾛ_W3", "FGｼﾛ_W4"};
  static const char* const back[] = {"FG返しｼﾛ_W1", "FG返しｼﾛ_W2", "FG返しｼﾛ_W3", "FG返しｼﾛ_W4"};
  for (int n = 1; n <= 4; ++n) rs[fg[n - 1]] = FG_Siro[n].FG_W;
  // A ﾒｯﾂ end's return margin is its set-back: the classification gives the end 0 and a development run
  // puts the set-back in its place, and the row holds the set-back whether or not a development has run
  // since (3D on an item loaded for correction copies it undeveloped).
  for (int n = 1; n <= 4; ++n)
    rs[back[n - 1]] = FG_Siro[n].Kouhou == Stored_Metz ? Metz_Siro[n] : FG_Siro[n].FG_Kaesi;
  rs["ﾊｾﾞｼﾛ_S"] = HazeSiro_S;
  rs["ﾊｾﾞｼﾛ_W"] = HazeSiro_W;
  rs["内ﾊｾﾞｼﾛ_S"] = UchiHazeSiro_S;
  rs["内ﾊｾﾞｼﾛ_W"] = UchiHazeSiro_W;
  rs["ﾐﾐ設定_S"] = Mimi_Set[1];
  rs["ﾐﾐ設定_W"] = Mimi_Set[2];
  rs["FGｶｯﾄ_S"] = FG_Cut[1];
  rs["FGｶｯﾄ_W"] = FG_Cut[2];
  // An item that chose no split stores the one its development took.
  rs["ﾂﾏ板分割数"] = TumaIta_Bunkatu != 0 ? TumaIta_Bunkatu : Tenkai_TumaIta_Split;
  rs["ﾂﾏ板ﾊｾﾞｼﾛ_S"] = TumaHazeSiro_S;
  rs["ﾂﾏ板ﾊｾﾞｼﾛ_W"] = TumaHazeSiro_W;
  rs["落下防止ﾊｾﾞ"] = Rakka_Haze != 0;
  rs["ﾎﾞｯｸｽﾊｾﾞｼﾛ_S"] = BoxHazeSiro_S;
  rs["ﾎﾞｯｸｽﾊｾﾞｼﾛ_W"] = BoxHazeSiro_W;
  rs["繋ぎﾊｾﾞｼﾛ_S"] = TunagiHazeSiro_S;
  rs["繋ぎﾊｾﾞｼﾛ_W"] = TunagiHazeSiro_W;
  rs["直寸法_W1"] = TyokuSun_W1;
  rs["直寸法_W2"] = TyokuSun_W2;
  rs["直寸法_W3"] = TyokuSun_W3;
  rs["直寸法_W4"] = TyokuSun_W4;
  rs["定尺板取り"] = Teisyaku_Itadori;
  rs["器具短管板取種類"] = Family_Rows_Of(Tenkai_Shape).setting_row.last_part_plates ? Jingasa_Itadori : Kigu_Itadori;
  rs["ﾎﾞｯｸｽﾊｾﾞｼﾛ_S_2"] = BoxHazeSiro_S;
  rs["ﾎﾞｯｸｽﾊｾﾞｼﾛ_W_2"] = BoxHazeSiro_W;
  rs["繋ぎﾊｾﾞｼﾛ_S_2"] = TunagiHazeSiro_S;
  rs["繋ぎﾊｾﾞｼﾛ_W_2"] = TunagiHazeSiro_W;
  const Setting_Row& rule = Family_Rows_Of(Shape_Name).setting_row;
  if (rule.plates_column) rs["ボックス板取種類"] = *rule.plates_column;
  rs["角丸板取種類"] = KakuMaru_Set.Itadori;
  rs["角丸ﾊｾﾞｼﾛ_S"] = KakuMaru_Set.Haze_S;
  rs["角丸ﾊｾﾞｼﾛ_W"] = KakuMaru_Set.Haze_W;
  rs["角丸円弧ﾊｾﾞ"] = KakuMaru_Set.Arc_Haze;
  rs["角丸ﾆｯﾌﾟﾙｼﾛ"] = KakuMaru_Set.Nipple_Siro;
  rs["角丸口径ﾏｲﾅｽ寸法"] = KakuMaru_Set.Bore_Minus;
  rs["角丸ﾆｯﾌﾟﾙ重ねｼﾛ"] = KakuMaru_Set.Nipple_Overlap;
  rs["角丸ﾆｯﾌﾟﾙ補正"] = KakuMaru_Set.Nipple_Hosei;
  rs["ホッパー2枚取パターン"] = Hopper2Mai_Pattern;

  // "角ダクト入力" is the word the toggle shows while the round palette is on screen.
  if (Input_Kind == "角ダクト入力") {
    if (rule.seam_margin_column) {
      rs["ﾊｾﾞｼﾛ_S"] = Maru_Haze_TY;
      rs["内ﾊｾﾞｼﾛ_S"] = UchiHazeSiro_S_Org;
      rs["内ﾊｾﾞｼﾛ_W"] = UchiHazeSiro_W_Org;
    } else {
      rs["ﾊｾﾞｼﾛ_S"] = HazeSiro_S_Org;
      rs["ﾊｾﾞｼﾛ_W"] = HazeSiro_W_Org;
      rs["内ﾊｾﾞｼﾛ_S"] = UchiHazeSiro_S_Org;
      rs["内ﾊｾﾞｼﾛ_W"] = UchiHazeSiro_W_Org;
      if (rule.one_stroke_division) rs["定尺板取り"] = Maru_Bun;
      else rs["FG返しｼﾛ_W4"] = Maru_Haze_TY;
    }
  }
  rs.Update();
  rs.Close();
}

void TenkaiSetting_Save() { Tenkai_Setting_Write(Data_Con, Nyuryoku_ID); }

void Item_Development_Values_Clear() {
  for (FG_Siro_Rec& end : FG_Siro) end.FG_W = end.FG_Kaesi = 0;
  TyokuSun_W1 = TyokuSun_W2 = TyokuSun_W3 = TyokuSun_W4 = 0;
  HazeSiro_S = HazeSiro_W = UchiHazeSiro_S = UchiHazeSiro_W = 0;
  Mimi_Set = {};
  FG_Cut = {};
  TumaIta_Bunkatu = 0;
  Tenkai_TumaIta_Split = 0;
  TumaHazeSiro_S = TumaHazeSiro_W = 0;
  Rakka_Haze = 0;
  BoxHazeSiro_S = BoxHazeSiro_W = TunagiHazeSiro_S = TunagiHazeSiro_W = 0;
  Teisyaku_Itadori = Kigu_Itadori = Jingasa_Itadori = Box_ItaTori = BLBox_Itadori = Hopper2Mai_Pattern = 0;
  Maru_Bun = 0;
  KakuMaru_Set = {};
}

}  // namespace mrx6
