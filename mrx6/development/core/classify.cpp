#include "mrx6/development/core/classify.h"

#include <optional>
#include <string>


#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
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
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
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
std::function<void()> Part_Buttons_First = [] {};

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

void Material_Class(const std::string& material_name) {
  std::optional<db::DataStamp> settings;
  try {
    settings = Tenkai_Con.Stamp();
  } catch (const db::Error&) {
    // No settings to read: the lookups find nothing, as they tell themselves.
  }
  if (settings && Last_Material.done && Last_Material.name == material_name && Last_Material.settings == *settings) {
    Zai_TenkaiID = Last_Material.tenkai;
    Zai_ItaAtsuID = Last_Material.itaatsu;
  } else {
    const int16_t material = Lookup_Id(TenkaiDB_Lookup("[材質（ﾀﾞｸﾄ）]", "ﾀﾞｸﾄ材質ID", "材質名", material_name));
    Zai_TenkaiID = Lookup_Id(TenkaiDB_Lookup_Num("[設定_材質別ｺｰﾄﾞ]", "展開設定ID", "材質ID", material));
    Zai_ItaAtsuID = Lookup_Id(TenkaiDB_Lookup_Num("[設定_材質別ｺｰﾄﾞ]", "材質・板厚ID", "材質ID", material));
    Last_Material = settings ? Classified_Material{true, material_name, *settings, Zai_TenkaiID, Zai_ItaAtsuID}
                             : Classified_Material{};
  }
  // Each developed part is coded for Ruza by this material-and-thickness id; without it every plate of
  // the item would be handed over as material 0.
  Item_MaterialID = Zai_ItaAtsuID;
}

// The classification's rows of the current shape in its family's descriptor.
const Family_Shape& Shape_Rows() { return Family_Rows_Of(Development_Item().shape); }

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

// The plate taking: the shape's own (its descriptor's plate_taking) by its entered sizes, and the joint
// sizes and the fixture short pipes' plate taking, which every shape takes.
void Plate_Taking_Of_Item(const Item& item) {
  Teisyaku_Itadori = 0;
  Tyoku_SetuSize_Tomo = 0;
  Tyoku_SetuSize_Sonota = 0;
  Item_Size sizes = item.sizes;
  const Size_View entered{sizes};
  if (const Plate_Taking_Fn own = Shape_Rows().plate_taking) own(entered);
  const KeijoBetu_Rec& k = KeijoBetu_Set;
  if (Joined_As_Duct(item.shape)) {
    Tyoku_SetuSize_Tomo = k.直管短管接続サイズ_共板;
    Tyoku_SetuSize_Sonota = k.直管短管接続サイズ_その他;
  }
  Kigu_Itadori = Max_Of(entered.W1, entered.H1) <= k.器具短管板取り1最大サイズ ? k.器具短管板取りﾊﾟﾀｰﾝ : int16_t{1};
}

}  // namespace

bool Joined_As_Duct(const std::string& shape) {
  const Family_Shape* row = Family_Shape_Of(shape);
  return row != nullptr && row->joined_as_duct;
}

void Kei_Classify_Item(const Item& item) {
  // The entry form classifies its item at every size typed: the settings' look-ups below are made in one
  // snapshot of the settings file, with one lock, where each would take and give back its own.
  const db::ReadSnapshot snapshot(Tenkai_Con);
  Development_Item_Set(item);
  Setu_Info_Get(item);
  ItaAtsu_Code = ItaAtsu_Code_Of(item.thicknesses[0]);
  Tenkai_ItaAtsu_Code = ItaAtsu_Code;
  Material_Class(item.material);
  Naikyou_Set_Item();
  TyokuSun_Set_Item();
  HazeSiro_Set_Item();
  // The joint margins above used the pattern values of the previous fetch.
  Naikyou_Pattern_Get_Item();
  Ears_And_Cuts();
  Plate_Taking_Of_Item(item);
  // The shape's own plate taking is the classified item's: it starts on its first choice whenever that item
  // is classified, whatever item was developed or loaded before it (a load leaves the column's value of any
  // shape in it).
  if (Family_Rows_Of(item.shape).own_plates_reset) Jingasa_Itadori = 0;
  Part_Buttons_First();
  ItaAtsu_Hosei2 = 2 * ItaAtsu_Hosei[static_cast<std::size_t>(ItaAtsu_Code)];
  Maru_Bun = Shape_Rows().strip_division ? 1 : 0;
  TunagiHaze_Set(0);
}

void Ends_Classify_Item(const Item& item) {
  Development_Item_Set(item);
  Setu_Info_Get(item);
  ItaAtsu_Code = ItaAtsu_Code_Of(item.thicknesses[0]);
  Tenkai_ItaAtsu_Code = ItaAtsu_Code;
  Naikyou_Set_Item();
  TyokuSun_Set_Item();
  HazeSiro_Set_Item();
  Naikyou_Pattern_Get_Item();
}

void Material_Classify_Item(const Item& item) { Material_Class(item.material); }

void Reset_Tenkai_Classify_State() {
  Last_Material = {};
  Zai_TenkaiID = 0;
  Zai_ItaAtsuID = 0;
  Tyoku_SetuSize_Tomo = Tyoku_SetuSize_Sonota = 0;
  ItaAtsu_Hosei2 = 0;
  Part_Buttons_First = [] {};
}

}  // namespace mrx6
