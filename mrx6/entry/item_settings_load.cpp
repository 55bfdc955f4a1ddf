#include "mrx6/entry/item_settings_load.h"

#include <functional>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/shell/spec_refresh.h"
#include "platform/text/vb_number.h"
#include "platform/db/recordset.h"

namespace mrx6 {

namespace {

// The opening shapes by 開口形状ID 1-5.
constexpr const char* Kaikou_Shapes[] = {"四角", "丸", "ｵｰﾊﾞﾙ", "ｵｰﾊﾞﾙ横指定", "ｵｰﾊﾞﾙ縦指定"};

// Reads one column into a setting. Each column stands alone: a database without it (an older one), an
// empty value or a value that does not convert leaves the setting as it was, and the next column is read.
void Take(db::Recordset& rs, const char* column, const std::function<void(const db::Field&)>& set) {
  if (!rs.HasField(column)) return;
  const db::Field f = rs[column];
  if (f.IsNull()) return;
  try {
    set(f);
  } catch (const db::Error&) {
    // the stored value is no value of the setting's kind
  }
}
void Take(db::Recordset& rs, const char* column, double& v) {
  Take(rs, column, [&v](const db::Field& f) { v = f.AsDouble(); });
}
void Take(db::Recordset& rs, const char* column, int16_t& v) {
  Take(rs, column, [&v](const db::Field& f) { v = f.AsInt16(); });
}

}  // namespace

void Kaikou_Load(double& id) {
  Kaikou_Rows_New();
  Kaikou_List_Erase();
  db::Recordset rs;
  rs.Open(Data_Con, "SELECT * FROM Data_角_開口 WHERE 入力ＩＤ = ?", {id});
  for (; !rs.Eof(); rs.MoveNext()) {
    const int16_t face = rs[1].AsInt16(0);
    if (face < 1 || face > 7) continue;
    auto& on_face = Kaikou_List[face];
    Kaikou_Rec* slot = nullptr;
    for (Kaikou_Rec& k : on_face)
      if (k.Men <= 0) {
        slot = &k;
        break;
      }
    if (slot == nullptr) continue;  // a face holds ten openings
    Kaikou_Rec& k = *slot;
    k.Men = face;
    k.X = rs[2].AsDouble(0);
    k.Y = rs[3].AsDouble(0);
    k.X2 = rs[4].AsDouble(0);
    k.Y2 = rs[5].AsDouble(0);
    k.Keijyou_ID = rs[6].AsInt16(0);
    k.Keijyou = k.Keijyou_ID >= 1 && k.Keijyou_ID <= 5 ? Kaikou_Shapes[k.Keijyou_ID - 1] : "";
    k.W = rs[7].AsDouble(0);
    k.H = rs[8].AsDouble(0);
    if (rs[10].IsNull()) {
      k.Kijyun = 1;
      k.Kiten = 1;
    } else {
      k.Kijyun = rs[10].AsInt16();
      k.Kiten = rs[11].AsInt16(0);
    }
  }
}

void TenkaiSetting_Load(double& id) {
  db::Recordset rs;
  rs.Open(Data_Con, "SELECT * FROM Data_角_展開設定 WHERE 入力ID = ?", {id});
  if (rs.Eof()) {
    // An item stored without its settings row (or whose row was lost) must not be developed with the
    // previous item's margins and plate takings: it is classified afresh from what the form now shows.
    Item_Development_Values_Clear();
    if (Kei_Classify) Kei_Classify(0);
  } else {
    static const char* const fg[] = {"FGｼﾛ_W1", "FGｼﾛ_W2", "FGｼﾛ_W3", "FGｼﾛ_W4"};
    static const char* const back[] = {"FG返しｼﾛ_W1", "FG返しｼﾛ_W2", "FG返しｼﾛ_W3", "FG返しｼﾛ_W4"};
    for (int n = 1; n <= 4; ++n) Take(rs, fg[n - 1], FG_Siro[n].FG_W);
    for (int n = 1; n <= 4; ++n) Take(rs, back[n - 1], FG_Siro[n].FG_Kaesi);
    Take(rs, "ﾊｾﾞｼﾛ_S", HazeSiro_S);
    Take(rs, "ﾊｾﾞｼﾛ_W", HazeSiro_W);
    Take(rs, "内ﾊｾﾞｼﾛ_S", UchiHazeSiro_S);
    Take(rs, "内ﾊｾﾞｼﾛ_W", UchiHazeSiro_W);
    Take(rs, "ﾐﾐ設定_S", Mimi_Set[1]);
    Take(rs, "ﾐﾐ設定_W", Mimi_Set[2]);
    Take(rs, "FGｶｯﾄ_S", FG_Cut[1]);
    Take(rs, "FGｶｯﾄ_W", FG_Cut[2]);
    Take(rs, "ﾂﾏ板分割数", TumaIta_Bunkatu);
    Take(rs, "ﾂﾏ板ﾊｾﾞｼﾛ_S", TumaHazeSiro_S);
    Take(rs, "ﾂﾏ板ﾊｾﾞｼﾛ_W", TumaHazeSiro_W);
    Take(rs, "落下防止ﾊｾﾞ", [](const db::Field& f) { Rakka_Haze = f.AsBool() ? -1 : 0; });
    Take(rs, "ﾎﾞｯｸｽﾊｾﾞｼﾛ_S", BoxHazeSiro_S);
    Take(rs, "ﾎﾞｯｸｽﾊｾﾞｼﾛ_W", BoxHazeSiro_W);
    Take(rs, "繋ぎﾊｾﾞｼﾛ_S", TunagiHazeSiro_S);
    Take(rs, "繋ぎﾊｾﾞｼﾛ_W", TunagiHazeSiro_W);
    Take(rs, "直寸法_W1", TyokuSun_W1);
    Take(rs, "直寸法_W2", TyokuSun_W2);
    Take(rs, "直寸法_W3", TyokuSun_W3);
    Take(rs, "直寸法_W4", TyokuSun_W4);
    // The column holds the plate division of the one-stroke round elbow as well: both read it.
    Take(rs, "定尺板取り", [](const db::Field& f) { Teisyaku_Itadori = Maru_Bun = f.AsInt16(); });
    Take(rs, "器具短管板取種類", [](const db::Field& f) { Kigu_Itadori = Jingasa_Itadori = f.AsInt16(); });
    // The second copies of the box and joining seam allowances win when the database has them.
    bool second = false;
    Take(rs, "ﾎﾞｯｸｽﾊｾﾞｼﾛ_S_2", [&second](const db::Field&) { second = true; });
    if (second) {
      Take(rs, "ﾎﾞｯｸｽﾊｾﾞｼﾛ_S_2", BoxHazeSiro_S);
      Take(rs, "ﾎﾞｯｸｽﾊｾﾞｼﾛ_W_2", BoxHazeSiro_W);
      Take(rs, "繋ぎﾊｾﾞｼﾛ_S_2", TunagiHazeSiro_S);
      Take(rs, "繋ぎﾊｾﾞｼﾛ_W_2", TunagiHazeSiro_W);
    }
    Take(rs, "ボックス板取種類", [](const db::Field& f) { Box_ItaTori = BLBox_Itadori = f.AsInt16(); });
    // No square-to-round takes no plate at all: an empty, zero or unreadable kind is one plate.
    KakuMaru_Set.Itadori = 0;
    Take(rs, "角丸板取種類", [](const db::Field& f) {
      if (vb::Val(f.AsString()) != 0) KakuMaru_Set.Itadori = f.AsInt16();
    });
    Take(rs, "角丸ﾊｾﾞｼﾛ_S", KakuMaru_Set.Haze_S);
    Take(rs, "角丸ﾊｾﾞｼﾛ_W", KakuMaru_Set.Haze_W);
    Take(rs, "角丸円弧ﾊｾﾞ", KakuMaru_Set.Arc_Haze);
    Take(rs, "角丸ﾆｯﾌﾟﾙｼﾛ", KakuMaru_Set.Nipple_Siro);
    Take(rs, "角丸口径ﾏｲﾅｽ寸法", KakuMaru_Set.Bore_Minus);
    Take(rs, "角丸ﾆｯﾌﾟﾙ重ねｼﾛ", KakuMaru_Set.Nipple_Overlap);
    Take(rs, "角丸ﾆｯﾌﾟﾙ補正", KakuMaru_Set.Nipple_Hosei);
    Take(rs, "ホッパー2枚取パターン", Hopper2Mai_Pattern);
  }
  if (KakuMaru_Set.Itadori == 0) KakuMaru_Set.Itadori = 1;
  HazeSiro_S_Org = HazeSiro_S;
  HazeSiro_W_Org = HazeSiro_W;
  UchiHazeSiro_S_Org = UchiHazeSiro_S;
  UchiHazeSiro_W_Org = UchiHazeSiro_W;
  if (Shape_Name == "丸T管" || Shape_Name == "丸Y管") Maru_Haze_TY = HazeSiro_S;
  else if (!rs.Eof()) Take(rs, "FG返しｼﾛ_W4", Maru_Haze_TY);
}

}  // namespace mrx6
