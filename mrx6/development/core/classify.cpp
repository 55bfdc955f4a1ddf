#include "mrx6/development/core/classify.h"

#include <optional>
#include <string>


#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/development/core/joining_seam.h"
#include "mrx6/development/core/joint_margins.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/seam_allowances.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/lang_spec.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

int16_t Zai_TenkaiID = 0;
int16_t Zai_ItaAtsuID = 0;
int16_t Tyoku_SetuSize_Tomo = 0, Tyoku_SetuSize_Sonota = 0;
double ItaAtsu_Hosei2 = 0;

namespace {

// A looked-up id as a whole number: no row, an empty cell or a text that is no number gives 0 (no
// class), as does a number no Integer holds.
int16_t Lookup_Id(const db::Value& v) {
  double d = 0;
  switch (v.type()) {
    case db::Value::Type::Integer:
    case db::Value::Type::Double:
      d = v.AsDouble();
      break;
    case db::Value::Type::Text:
      if (!vb::IsNumeric(v.AsString())) return 0;
      d = vb::Val(v.AsString());
      break;
    default:
      return 0;
  }
  if (d < -32768.5 || d >= 32767.5) return 0;
  return vb::CInt(d);
}

// The material classified last, with the settings it was classified under. The two ids follow from the
// name and the settings alone, so the same name under the same settings is not looked up again: a stored
// item's load classifies the material its form shows, and the hand-over then classifies the item's own,
// most often the same one.
struct Classified_Material {
  bool done = false;
  std::string name;
  db::DataStamp settings;
  int16_t tenkai = 0, itaatsu = 0;
};
Classified_Material Last_Material;

void Material_Class() {
  std::optional<db::DataStamp> settings;
  try {
    settings = Tenkai_Con.Stamp();
  } catch (const db::Error&) {
    // No settings to read: the lookups find nothing, as they tell themselves.
  }
  if (settings && Last_Material.done && Last_Material.name == Zai_Name && Last_Material.settings == *settings) {
    Zai_TenkaiID = Last_Material.tenkai;
    Zai_ItaAtsuID = Last_Material.itaatsu;
  } else {
    const int16_t material = Lookup_Id(TenkaiDB_Lookup("[材質（ﾀﾞｸﾄ）]", "ﾀﾞｸﾄ材質ID", "材質名", Zai_Name));
    Zai_TenkaiID = Lookup_Id(TenkaiDB_Lookup_Num("[設定_材質別ｺｰﾄﾞ]", "展開設定ID", "材質ID", material));
    Zai_ItaAtsuID = Lookup_Id(TenkaiDB_Lookup_Num("[設定_材質別ｺｰﾄﾞ]", "材質・板厚ID", "材質ID", material));
    Last_Material = settings ? Classified_Material{true, Zai_Name, *settings, Zai_TenkaiID, Zai_ItaAtsuID}
                             : Classified_Material{};
  }
  // Each developed part is coded for Ruza by this material-and-thickness id; without it every plate of
  // the item would be handed over as material 0.
  Item_MaterialID = Zai_ItaAtsuID;
}

// The classification's rows of the current shape in its family's descriptor.
const Family_Shape& Shape_Rows() { return Family_Rows_Of(Shape_Name); }

void Ears_And_Cuts() {
  if (Shape_Rows().ears_one) {
    Mimi_Set[1] = Mimi_Set[2] = 1;
  } else {
    Mimi_Set[1] = SetuKuti.接合部カットパターン_S;
    Mimi_Set[2] = SetuKuti.接合部カットパターン_W;
  }
  // A seam side without allowance has nothing to cut; a negative allowance keeps the cut as it is.
  if (HazeSiro_S > 0) FG_Cut[1] = SetuKuti.FGカット_S;
  else if (HazeSiro_S == 0) FG_Cut[1] = 1;
  if (HazeSiro_W > 0) FG_Cut[2] = SetuKuti.FGカット_W;
  else if (HazeSiro_W == 0) FG_Cut[2] = 1;
}

// Plate taking of straight and short ducts and of fixture short pipes, by the larger of W1 and H1.
void Duct_Plate_Taking(double w1, double h1, double l1) {
  Teisyaku_Itadori = 0;
  Tyoku_SetuSize_Tomo = 0;
  Tyoku_SetuSize_Sonota = 0;
  const double m = Max_Of(w1, h1);
  const KeijoBetu_Rec& k = KeijoBetu_Set;
  if (Shape_Rows().plate_taking == Plate_Taking::Straight_Duct) {
    if (Tenkai_Setu_Names[1] == Word_Close || Tenkai_Setu_Names[2] == Word_Close) {
      // A wrapped duct takes its end plate with the body: two pieces once it outgrows one plate.
      if (2 * l1 + w1 > Tuma_Set.ﾂﾏ板長さ_1枚取) {
        Teisyaku_Itadori = 6;
        TumaIta_Bunkatu = 2;
      } else {
        Teisyaku_Itadori = 5;
        TumaIta_Bunkatu = 1;
      }
    } else {
      Teisyaku_Itadori = m <= k.板取り1最大サイズ ? k.直管短管板取りﾊﾟﾀｰﾝ : int16_t{1};
    }
  }
  if (Joined_As_Duct(Shape_Name)) {
    Tyoku_SetuSize_Tomo = k.直管短管接続サイズ_共板;
    Tyoku_SetuSize_Sonota = k.直管短管接続サイズ_その他;
  }
  Kigu_Itadori = m <= k.器具短管板取り1最大サイズ ? k.器具短管板取りﾊﾟﾀｰﾝ : int16_t{1};
}

void Box_Plate_Taking(double w1, double h1, double l1, double f1) {
  const double o = 2 * (l1 + w1);
  const Plate_Taking taking = Shape_Rows().plate_taking;
  if (taking == Plate_Taking::Box6) {
    const ItaTori6Men_Rec& s = ItaTori6Men_Set;
    if (o <= s.ﾂﾏ板長さ_3枚取) {
      if (s.繋ぎ_3枚 >= 1 && s.繋ぎ_3枚 <= 5) Box_ItaTori = s.繋ぎ_3枚;
    } else if (o <= s.ﾂﾏ板長さ_4枚取) {
      if (s.繋ぎ_4枚 >= 1 && s.繋ぎ_4枚 <= 3) Box_ItaTori = static_cast<int16_t>(s.繋ぎ_4枚 + 2);
    } else {
      Box_ItaTori = 5;
    }
    Rakka_Haze = s.落ち防止カット;
  } else if (taking == Plate_Taking::Box5) {
    const ItaTori5Men_Rec& s = ItaTori5Men_Set;
    if (o <= s.ﾂﾏ板長さ_2枚取) {
      if (s.繋ぎ_2枚 >= 1 && s.繋ぎ_2枚 <= 6) Box_ItaTori = s.繋ぎ_2枚;
    } else if (o <= s.ﾂﾏ板長さ_3枚取) {
      if (s.繋ぎ_3枚 >= 1 && s.繋ぎ_3枚 <= 4) Box_ItaTori = static_cast<int16_t>(s.繋ぎ_3枚 + 2);
    } else {
      Box_ItaTori = 6;
    }
    Rakka_Haze = s.落ち防止カット;
  } else if (taking == Plate_Taking::Square_To_Round) {
    const ItaToriKakuMaru_Rec& s = ItaToriKakuMaru_Set;
    KakuMaru_Set.Haze_S = s.繋ぎﾊｾﾞ_S;
    KakuMaru_Set.Haze_W = s.繋ぎﾊｾﾞ_W;
    KakuMaru_Set.Arc_Haze = s.円弧ﾊｾﾞ;
    KakuMaru_Set.Nipple_Siro = s.ﾆｯﾌﾟﾙ差込ｼﾛ;
    KakuMaru_Set.Bore_Minus = s.口径ﾏｲﾅｽ寸法;
    KakuMaru_Set.Nipple_Overlap = s.ﾆｯﾌﾟﾙ重ねｼﾛ;
    KakuMaru_Set.Nipple_Hosei = s.ﾆｯﾌﾟﾙ補正;
    // Thick transitions are joined without seams.
    if (ItaAtsu_Code == 6) KakuMaru_Set.Haze_S = KakuMaru_Set.Haze_W = 0;
    const double p = 2 * (w1 + h1);
    if (p <= s.上限_1枚取) KakuMaru_Set.Itadori = 1;
    else if (p <= s.上限_2枚取) KakuMaru_Set.Itadori = 2;
    else if (p <= s.上限_4枚取) KakuMaru_Set.Itadori = vb::CInt(s.種類_4枚取り);
  } else if (taking == Plate_Taking::BL5) {
    BLBox_Itadori = ItaToriBL_Set[1].展開ﾊﾟﾀｰﾝ;
  } else if (taking == Plate_Taking::BL6) {
    BLBox_Itadori = ItaToriBL_Set[2].展開ﾊﾟﾀｰﾝ;
  } else if (taking == Plate_Taking::Deformed_Box || taking == Plate_Taking::Deformed_Box_U) {
    const double t = taking == Plate_Taking::Deformed_Box_U ? 2 * l1 + 2 * w1 + 2 * f1 : 2 * l1 + 2 * w1;
    // A plate taking chosen in the development window stays.
    if (Box_ItaTori == 0) Box_ItaTori = t > Tuma_Set.ﾂﾏ板長さ_1枚取 ? int16_t{2} : int16_t{1};
    Rakka_Haze = 落ち防止カット;
  }
}

}  // namespace

bool Joined_As_Duct(const std::string& shape) {
  const Family_Shape* row = Family_Shape_Of(shape);
  return row != nullptr && row->joined_as_duct;
}

void Kei_Classify_Item() {
  Setu_Info_Get();
  ItaAtsu_Code = ItaAtsu_Code_Of(Tenkai_ItaAtsu[1]);
  Tenkai_ItaAtsu_Code = ItaAtsu_Code;
  Material_Class();
  Naikyou_Set_Item();
  TyokuSun_Set_Item();
  HazeSiro_Set_Item();
  // The joint margins above used the pattern values of the previous fetch.
  Naikyou_Pattern_Get_Item();
  Ears_And_Cuts();
  const double w1 = Input_Size[Sym::W1], h1 = Input_Size[Sym::H1], f1 = Input_Size[Sym::F1], l1 = Input_Size[Sym::L1];
  Duct_Plate_Taking(w1, h1, l1);
  if (Family_Rows_Of(Tenkai_Shape).own_plates_reset) Jingasa_Itadori = 0;
  Box_Plate_Taking(w1, h1, l1, f1);
  ItaAtsu_Hosei2 = 2 * ItaAtsu_Hosei[static_cast<std::size_t>(ItaAtsu_Code)];
  Maru_Bun = Shape_Rows().round_division ? 1 : 0;
  TunagiHaze_Set(0);
}

void Material_Classify_Item() {
  Zai_Name = Stored_Name(kMaterials, Input_F->CB_Tepp_Zai);
  Material_Class();
}

void Reset_Tenkai_Classify_State() {
  Last_Material = {};
  Zai_TenkaiID = 0;
  Zai_ItaAtsuID = 0;
  Tyoku_SetuSize_Tomo = Tyoku_SetuSize_Sonota = 0;
  ItaAtsu_Hosei2 = 0;
}

}  // namespace mrx6
