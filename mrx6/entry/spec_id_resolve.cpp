#include "mrx6/entry/spec_id_resolve.h"

#include <string>

#include "mrx6/common/current_job.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/item_working_state.h"
#include "mrx6/common/spec_name_id.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/entry_item.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/lang_spec.h"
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

}  // namespace

int16_t Item_Spec_ID(std::string_view table, std::string_view id_column, std::string_view name_column,
                     std::string_view name) {
  // The name is the one behind the box (Stored_Name), never its English form: the tables are looked up
  // by their Japanese names only.
  const std::optional<int16_t> id = Spec_NameToID(table, id_column, name_column, name);
  if (!id) throw Item_Record_Error(std::string(table) + " に「" + std::string(name) + "」がありません");
  return *id;
}

void Spec_ID_Resolve() {
  Input_F_Form& f = *Input_F;
  Spec_ID_Set& s = Spec_IDs;
  // A few dozen look-ups of one item, each of which would otherwise take and give back the file's lock
  // to see whether the names it keeps still hold: one lock for them all.
  const db::ReadSnapshot snapshot(Data_Con);

  // The master spells a few shapes its own way (the top-sloped elbow without the voiced mark).
  s.Kei_Name_ID = Item_Spec_ID("[Spec_形状名(角）]", "形状名ＩＤ", "形状名", Master_Name_Of(Shape_Name));
  s.Tepp_Zai_ID = Optional_ID("[Spec_ﾀﾞｸﾄ材質]", "ﾀﾞｸﾄ材質ＩＤ", "材質名", vb::RTrim(Stored_Name(kMaterials, f.CB_Tepp_Zai)));
  for (int16_t i = 0; i < 3; ++i)
    s.Tepp_Size_ID[i] = Optional_ID("[Spec_板厚]", "板厚ＩＤ", "板厚名", f.CB_Tepp_Size[i].Text);
  s.Haze_ID = Optional_ID("[Spec_ﾊｾﾞ]", "ﾊｾﾞID", "ﾊｾﾞ種類", vb::RTrim(Stored_Name(kSeams, f.CB_Haze)));
  s.Haze2_ID = Optional_ID("[Spec_ﾊｾﾞ]", "ﾊｾﾞID", "ﾊｾﾞ種類", f.CB_Haze2.Visible ? vb::RTrim(Stored_Name(kSeams, f.CB_Haze2)) : "");
  s.Lib_ID = Optional_ID("[Spec_ﾘﾌﾞ]", "ﾘﾌﾞID", "ﾘﾌﾞ名称", vb::RTrim(Stored_Name(kRibs, f.CB_Lib)));
  s.Siel_ID = Optional_ID("[Spec_ｼｰﾙ]", "ｼｰﾙID", "ｼｰﾙ名称", vb::RTrim(f.TB_Siel.Text));

  std::string lining;
  if (f.F_Uchibari.Visible && f.OB_Uchibari[0].Value) lining = "25t";
  else if (f.F_Uchibari.Visible && f.OB_Uchibari[1].Value) lining = "50t";
  s.Uchibari_ID = Optional_ID("[Spec_内貼]", "内貼ID", "内貼名称", lining);

  s.Muki_ID = Item_Spec_ID("[Spec_向き]", "向きID", "向き", Entry_Direction(f));

  // The kind is the item's own, chosen by its list, its joints or its load; the list only shows it.
  if (f.OB_Ho_Yoko_Ari.Value)
    s.Yoko_Ho_ID = Optional_ID("[Spec_補強名称]", "補強ID", "補強名", vb::RTrim(Yoko_Hokyo_Kind));

  // Connection ends: a hidden combo is read only while the program itself drives the form, or where it
  // holds the steel the loaded item was stored with.
  for (Kuti_ID_Rec& k : s.Kuti_IDs) k = {};
  for (int16_t e = 0; e < 4; ++e) {
    auto read = [&](int16_t idx) -> std::string {
      const vb::ComboBox& combo = f.CB_Kuti[static_cast<int16_t>(3 * e + idx)];
      const bool loaded = idx > 0 && Kuti_Steel_Loaded[static_cast<std::size_t>(e)];
      if (!combo.Visible && Auto_Input_ID <= 0 && !loaded) return std::string();
      // The joint method shows its English name in English; the name behind it is stored.
      return vb::RTrim(idx == 0 ? Stored_Name(kJointMethods, combo) : std::string(combo.Text));
    };
    Kuti_ID_Rec& k = s.Kuti_IDs[e];
    k.Kouhou_ID = Optional_ID("[Spec_工法]", "工法ＩＤ", "工法名", read(0));
    k.Kouzai_Size_ID = Optional_ID("[Spec_補強_ｻｲｽﾞ]", "補強鋼材ｻｲｽﾞID", "鋼材ｻｲｽﾞ", read(1));
    k.Kouzai_Zai_ID = Optional_ID("[Spec_補強_材質]", "補強材質ID", "材質名", read(2));
    k.Mekura = f.CK_Mekura[e].Visible && f.CK_Mekura[e].Value == vb::vbChecked ? 1 : 0;
  }

  // Accessory entries, up to the first one without a name.
  if (Accessory_Last >= 0) {
    s.Hokyo_IDs.assign(static_cast<std::size_t>(Accessory_Last) + 1, Hokyo_ID_Rec{});
    for (int16_t i = 0; i <= Accessory_Last && i < static_cast<int16_t>(Accessory_List.size()); ++i) {
      const Accessory_Rec& a = Accessory_List[i];
      if (a.Name.empty()) break;
      Hokyo_ID_Rec& h = s.Hokyo_IDs[i];
      // A flange frame is named by its end's joint; the kind is stored under the joint's Japanese name,
      // the one the entry carries, and a KDFG end's frames are those of ﾄﾞﾝ付FG.
      const std::string kind =
          vb::RTrim(a.Stored == Stored_KD_FG ? std::string(Stored_Don_FG) : a.Stored);
      h.Hokyo_ID = Item_Spec_ID("[Spec_補強名称]", "補強ID", "補強名", kind);
      h.Kouzai_Size_ID = Item_Spec_ID("[Spec_補強_ｻｲｽﾞ]", "補強鋼材ｻｲｽﾞID", "鋼材ｻｲｽﾞ", vb::RTrim(a.SteelSize));
      const bool flange = Is_FG_Joint(a.Name);
      h.Kouzai_Zai_ID =
          Item_Spec_ID("[Spec_補強_材質]", "補強材質ID", "材質名", vb::RTrim(flange ? Angle_Zai : Job_Angle_Zai));
      const std::string dir = vb::RTrim(a.Dir);
      h.Hokyo_Muki_ID = Item_Spec_ID("[Spec_向き]", "向きID", "向き", dir.empty() ? "なし" : dir);
    }
  }

  s.Bunkatu_ID = f.CB_Bunkatu.Text.get().empty() ? int16_t{1}
                                           : Item_Spec_ID("[Spec_分割数]", "分割数ID", "分割数", vb::RTrim(Stored_Name(f.CB_Bunkatu)));
  s.Box_Kouhou_ID = f.F_Box_BL.Visible ? Item_Spec_ID("[Spec_工法]", "工法ＩＤ", "工法名", vb::RTrim(Stored_Name(f.CBox_Setu))) : 0;
  s.R_Muki_ID = f.F_Erubo.Visible ? Item_Spec_ID("[Spec_二又ｴﾙﾎﾞ向き]", "二又ｴﾙﾎﾞ向きID", "二又ｴﾙﾎﾞ向き",
                                                 vb::RTrim(f.CBox_R_Muki.Text))
                                  : 0;
  s.Fure_ID = f.F_Fure.Visible ? Item_Spec_ID("[Spec_二又ﾌﾚ設定]", "二又ﾌﾚ設定ID", "二又ﾌﾚ設定名称", vb::RTrim(f.CBox_Fure.Text))
                               : 0;
  s.Choku_Size_ID = Family_Rows_Of(Shape_Name).standard_length_id ? Item_Spec_ID("[Spec_定尺板寸法]", "定尺板寸法ID", "寸法名",
                                                        vb::RTrim(Stored_Name(kStandardLengths, f.CB_Choku_Size)))
                                         : 0;
  for (int16_t i = 0; i < 3; ++i)
    s.Angle_Size_ID[i] =
        Optional_ID("[Spec_補強_ｻｲｽﾞ]", "補強鋼材ｻｲｽﾞID", "鋼材ｻｲｽﾞ", vb::RTrim(Hokyo_Sizes[i]));
}

void Reset_Spec_ID_State() { Spec_IDs = {}; }

}  // namespace mrx6
