#include "mrx6/shell/entry_item.h"

#include <string>

#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/item_working_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/spec_name_id.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/lang_spec.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

bool Shown(const vb::Control& c) { return c.EffectiveVisible(false); }

}  // namespace

Item Item_Of_Entry_Form(const Input_F_Form& f) {
  const Item_Size& sizes = f.Sizes();
  Item item;
  item.shape = Shape_Name;
  for (int k = 0; k < Item_Stored_Slots; ++k) item.sizes[static_cast<std::size_t>(k)] = sizes[static_cast<std::size_t>(k)];
  for (int16_t end = 0; end < 4; ++end) {
    Item_End& e = item.ends[static_cast<std::size_t>(end)];
    const vb::ComboBox& joint = f.CB_Kuti[static_cast<int16_t>(3 * end)];
    // The item holds the joint by its stored name, whatever word the list shows.
    e.joint = Stored_Name(joint);
    item.layout.joint_shown[static_cast<std::size_t>(end)] = Shown(joint);
    // The steel boxes stand for the joints with an angle frame only.
    const vb::ComboBox& steel = f.CB_Kuti[static_cast<int16_t>(3 * end + 1)];
    const vb::ComboBox& material = f.CB_Kuti[static_cast<int16_t>(3 * end + 2)];
    if (steel.Visible) e.steel_size = steel.Text;
    if (material.Visible) e.steel_material = material.Text;
    e.blanked = f.CK_Mekura[end].Value == vb::vbChecked;
    // The row stores what the form shows; a hidden box only while the program itself fills the form, or
    // where it holds the steel the loaded item was stored with.
    const bool driven = Auto_Input_ID > 0;
    const bool kept = driven || Kuti_Steel_Loaded[static_cast<std::size_t>(end)];
    if (joint.Visible || driven) e.row.joint = vb::RTrim(Stored_Name(kJointMethods, joint));
    if (steel.Visible || kept) e.row.steel_size = vb::RTrim(steel.Text);
    if (material.Visible || kept) e.row.steel_material = vb::RTrim(material.Text);
    e.row.blanked = f.CK_Mekura[end].Visible && e.blanked;
    // Registration stores the setting of an end whose frame is shown, and the offsets the item's figure
    // worked out last.
    if (f.F_Tenchi[end].Visible) {
      e.top_bottom = vb::RTrim(Stored_Name(kTopBottom, f.CBox_Tenchi[end]));
      e.top_bottom_amount = vb::Val(f.TB_Tenchi[end].Text);
    }
    e.top_offset = Tenchi_Top[static_cast<std::size_t>(end)];
    e.bottom_offset = Tenchi_Bottom[static_cast<std::size_t>(end)];
  }
  // A piece the program itself enters (a block's) takes its block's steel, whatever its boxes show.
  if (Auto_Input_ID > 0) {
    item.flange_material = Angle_Zai;
  } else {
    for (const Item_End& e : item.ends)
      if (!e.steel_material.empty()) {
        item.flange_material = e.steel_material;
        break;
      }
  }
  for (int16_t i = 0; i < 3; ++i) item.thicknesses[static_cast<std::size_t>(i)] = f.CB_Tepp_Size[i].Text;
  // The settings know a material by the name stored with the item, whatever name the box shows.
  item.material = Stored_Name(kMaterials, f.CB_Tepp_Zai);
  item.seam = vb::RTrim(Stored_Name(kSeams, f.CB_Haze));
  // The inner seam box holds the job's seam for every shape, which registration stores with it; a box
  // taken away from the form holds none.
  if (f.CB_Haze2.Visible) item.inner_seam = vb::RTrim(Stored_Name(kSeams, f.CB_Haze2));
  item.layout.inner_seam_shown = Shown(f.CB_Haze2);
  item.rib = Stored_Name(kRibs, f.CB_Lib);
  if (const std::string seal = vb::RTrim(f.TB_Siel.Text); !seal.empty()) item.seal = seal;
  item.quantity = vb::CInt(vb::Val(f.Size[26].Text));
  item.number1 = f.TB_TanpinNbr1.Text;
  item.number2 = f.TB_TanpinNbr2.Text;
  Item_Options& o = item.options;
  o.across = f.OB_Ho_Yoko_Ari.Value;
  if (o.across) o.across_kind = Yoko_Hokyo_Kind;
  o.along = Tate_Hokyo == -1 && f.OB_Ho_Tate_Ari.Value;
  if (Tate_Hokyo == -1) o.along_count = Tate_Hokyo_Su;
  for (std::size_t k = 0; k < o.along_panel_counts.size(); ++k)
    o.along_panel_counts[k] = o.along_count > static_cast<int16_t>(k) ? TateHo_Num_Of(k) : int16_t{0};
  o.across_required = Yoko_Hokyo_Siyo[0] != 0;
  o.guide = Guide_Ari == -1;
  o.division_joints = Bunkatu_Kouhou;
  o.slope = Koubai_Muki;
  o.spare_number = f.TB_YobiNo.Text;
  o.checked = f.CK_R.Value != vb::vbUnchecked;
  o.direction = Entry_Direction(f);
  if (f.F_Erubo.Visible) o.branch_elbow_direction = vb::RTrim(f.CBox_R_Muki.Text);
  if (f.F_Fure.Visible) o.flange_kind = vb::RTrim(f.CBox_Fure.Text);
  // The division is stored by its row in the divisions' table, 1 (none) when the box is empty.
  if (!f.CB_Bunkatu.Text.get().empty())
    o.divisions = Spec_NameToID("[Spec_分割数]", "分割数ID", "分割数", vb::RTrim(Stored_Name(f.CB_Bunkatu))).value_or(0);
  o.box_divisions = static_cast<int16_t>(vb::Val(f.CBox_Bun.Text));
  if (f.F_Uchibari.Visible && f.OB_Uchibari[0].Value) o.lining = "25t";
  else if (f.F_Uchibari.Visible && f.OB_Uchibari[1].Value) o.lining = "50t";
  if (f.F_Box_BL.Visible) o.box_joint = vb::RTrim(Stored_Name(f.CBox_Setu));
  if (Family_Rows_Of(item.shape).standard_length_id) o.plate_size = vb::RTrim(Stored_Name(kStandardLengths, f.CB_Choku_Size));
  return item;
}

std::string Entry_Direction(const Input_F_Form& f) { return f.OB_Muki[1].Value && !f.OB_Muki[0].Value ? "左" : "右"; }

void Development_Item_Of_Entry_Form() {
  if (Input_F.IsLoaded()) Development_Item_Set(Item_Of_Entry_Form(*Input_F));
}

void Classify_Entry_Item() {
  if (!Kei_Classify) return;
  Input_F_Form& f = *Input_F;
  f.CB_Tenkai.Enabled = true;
  Kei_Classify(Item_Of_Entry_Form(f));
}

}  // namespace mrx6
