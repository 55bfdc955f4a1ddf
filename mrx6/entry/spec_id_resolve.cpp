#include "mrx6/entry/spec_id_resolve.h"

#include <string>

#include "mrx6/common/current_job.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/spec_name_id.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/sketch/accessory_list.h"
#include "platform/db/connection.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

Spec_ID_Set Spec_IDs;

namespace {

// The lookup of a name that may be empty: 0 for the empty name.
int16_t Optional_ID(std::string_view table, std::string_view id_column, std::string_view name_column,
                    const std::string& name) {
  return name.empty() ? int16_t{0} : Item_Spec_ID(table, id_column, name_column, name);
}

// The lookup of a name that stands for none as "なし": 0 for it, and for the empty name unless the
// name must be there (a box the form shows and left empty).
int16_t None_Or_ID(std::string_view table, std::string_view id_column, std::string_view name_column,
                   const std::string& name, bool needed = false) {
  if (name == "なし" || (name.empty() && !needed)) return 0;
  return Item_Spec_ID(table, id_column, name_column, vb::RTrim(name));
}

}  // namespace

int16_t Item_Spec_ID(std::string_view table, std::string_view id_column, std::string_view name_column,
                     std::string_view name) {
  // The name is the one behind the box (Stored_Name), never its English form: the tables are looked up
  // by their Japanese names only.
  const std::optional<int16_t> id = Spec_NameToID(table, id_column, name_column, name);
  if (!id) throw Item_Record_Error(std::string(table) + " に「" + std::string(name) + "」がありません");
  return *id;
}

Item_Steel Item_Steel_Of_Figure() {
  Item_Steel steel;
  for (int16_t i = 0; i <= Accessory_Last && i < static_cast<int16_t>(Accessory_List.size()); ++i)
    steel.accessories.push_back(Accessory_List[static_cast<std::size_t>(i)]);
  steel.division_steel = Hokyo_Sizes;
  return steel;
}

Spec_ID_Set Spec_ID_Resolve(const Item& item, const Item_Steel& steel) {
  Spec_ID_Set s;
  const Item_Options& o = item.options;
  // A few dozen look-ups of one item, each of which would otherwise take and give back the file's lock
  // to see whether the names it keeps still hold: one lock for them all.
  const db::ReadSnapshot snapshot(Data_Con);

  // The master spells a few shapes its own way (the top-sloped elbow without the voiced mark).
  s.Kei_Name_ID = Item_Spec_ID("[Spec_形状名(角）]", "形状名ＩＤ", "形状名", Master_Name_Of(item.shape));
  s.Tepp_Zai_ID = Optional_ID("[Spec_ﾀﾞｸﾄ材質]", "ﾀﾞｸﾄ材質ＩＤ", "材質名", vb::RTrim(item.material));
  for (std::size_t i = 0; i < 3; ++i)
    s.Tepp_Size_ID[i] = Optional_ID("[Spec_板厚]", "板厚ＩＤ", "板厚名", item.thicknesses[i]);
  s.Haze_ID = Optional_ID("[Spec_ﾊｾﾞ]", "ﾊｾﾞID", "ﾊｾﾞ種類", item.seam);
  // The inner seam box stands for every shape; a shape without an inner seam shows it in no frame, and
  // the seam it holds is the one the job's specification put there.
  s.Haze2_ID = Optional_ID("[Spec_ﾊｾﾞ]", "ﾊｾﾞID", "ﾊｾﾞ種類", item.inner_seam);
  s.Lib_ID = Optional_ID("[Spec_ﾘﾌﾞ]", "ﾘﾌﾞID", "ﾘﾌﾞ名称", vb::RTrim(item.rib));
  s.Siel_ID = None_Or_ID("[Spec_ｼｰﾙ]", "ｼｰﾙID", "ｼｰﾙ名称", item.seal);
  s.Uchibari_ID = None_Or_ID("[Spec_内貼]", "内貼ID", "内貼名称", o.lining);
  s.Muki_ID = Item_Spec_ID("[Spec_向き]", "向きID", "向き", o.direction);
  // The kind is the item's own, chosen by its list, its joints or its load; the list only shows it.
  if (o.across) s.Yoko_Ho_ID = Optional_ID("[Spec_補強名称]", "補強ID", "補強名", vb::RTrim(o.across_kind));

  for (std::size_t e = 0; e < 4; ++e) {
    const Item_End_Row& row = item.ends[e].row;
    Kuti_ID_Rec& k = s.Kuti_IDs[e];
    k.Kouhou_ID = Optional_ID("[Spec_工法]", "工法ＩＤ", "工法名", row.joint);
    k.Kouzai_Size_ID = Optional_ID("[Spec_補強_ｻｲｽﾞ]", "補強鋼材ｻｲｽﾞID", "鋼材ｻｲｽﾞ", row.steel_size);
    k.Kouzai_Zai_ID = Optional_ID("[Spec_補強_材質]", "補強材質ID", "材質名", row.steel_material);
    k.Mekura = row.blanked ? 1 : 0;
  }

  // The flange angles take the material of the item's ends, every other piece the job's steel.
  const std::string flange_material = vb::RTrim(item.flange_material);
  // One record per entry, up to the first one without a name; those after it stay empty.
  s.Hokyo_IDs.assign(steel.accessories.size(), Hokyo_ID_Rec{});
  for (std::size_t i = 0; i < steel.accessories.size(); ++i) {
    const Accessory_Rec& a = steel.accessories[i];
    if (a.Name.empty()) break;
    Hokyo_ID_Rec& h = s.Hokyo_IDs[i];
    // A flange frame is named by its end's joint; the kind is stored under the joint's Japanese name,
    // the one the entry carries, and a KDFG end's frames are those of ﾄﾞﾝ付FG.
    const std::string kind = vb::RTrim(a.Stored == Stored_KD_FG ? std::string(Stored_Don_FG) : a.Stored);
    h.Hokyo_ID = Item_Spec_ID("[Spec_補強名称]", "補強ID", "補強名", kind);
    h.Kouzai_Size_ID = Item_Spec_ID("[Spec_補強_ｻｲｽﾞ]", "補強鋼材ｻｲｽﾞID", "鋼材ｻｲｽﾞ", vb::RTrim(a.SteelSize));
    h.Kouzai_Zai_ID = Item_Spec_ID("[Spec_補強_材質]", "補強材質ID", "材質名",
                                   Is_FG_Joint(a.Name) ? flange_material : vb::RTrim(Job_Angle_Zai));
    const std::string dir = vb::RTrim(a.Dir);
    h.Hokyo_Muki_ID = Item_Spec_ID("[Spec_向き]", "向きID", "向き", dir.empty() ? "なし" : dir);
  }

  // The division by its row in the divisions' table (1 for none): a name the table lacks is no id.
  if (o.divisions <= 0) throw Item_Record_Error("[Spec_分割数] にこの単品の分割数がありません");
  s.Bunkatu_ID = o.divisions;
  s.Box_Kouhou_ID = None_Or_ID("[Spec_工法]", "工法ＩＤ", "工法名", o.box_joint, true);
  s.R_Muki_ID = None_Or_ID("[Spec_二又ｴﾙﾎﾞ向き]", "二又ｴﾙﾎﾞ向きID", "二又ｴﾙﾎﾞ向き", o.branch_elbow_direction, true);
  s.Fure_ID = None_Or_ID("[Spec_二又ﾌﾚ設定]", "二又ﾌﾚ設定ID", "二又ﾌﾚ設定名称", o.flange_kind, true);
  s.Choku_Size_ID = Family_Rows_Of(item.shape).standard_length_id
                        ? Item_Spec_ID("[Spec_定尺板寸法]", "定尺板寸法ID", "寸法名", o.plate_size)
                        : 0;
  for (std::size_t i = 0; i < 3; ++i)
    s.Angle_Size_ID[i] = Optional_ID("[Spec_補強_ｻｲｽﾞ]", "補強鋼材ｻｲｽﾞID", "鋼材ｻｲｽﾞ", vb::RTrim(steel.division_steel[i]));
  return s;
}

void Reset_Spec_ID_State() { Spec_IDs = {}; }

}  // namespace mrx6
