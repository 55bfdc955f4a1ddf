/*
 * Writes one header row per item, either new or over the row of Nyuryoku_ID, and returns its id.
 * Columns are filled by position, with the CAD-link import replacing some of the resolved ids by
 * its own. Registration also moves the form on to the next item number and leaves Kuti_WH,
 * Item_Suryo and Tanpin2_First for later writers. The two Tantai_Save functions differ only in the
 * CAD switch and store the returned id in Nyuryoku_ID, which part rows then use as their key.
 */
#include "mrx6/entry/item_header_row.h"

#include <cmath>
#include <ctime>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/item_delete.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/entry/spec_id_resolve.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/spec_refresh.h"
#include "platform/db/recordset.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

double Nyuryoku_ID = 0;
double Kanren_No = 0;
double Tanpin2_First = 0;
int16_t Kaikou_Flag = 0;
std::array<double, 8> Kuti_WH{};

namespace {

std::string Local_Time() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%H:%M:%S", &local);
  return text;
}

// Whether Kaikou_List holds an opening on a face 1-7.
bool Has_Openings() {
  // Face 0 is not searched, and an entry counts only when its Men is above 0, so lists holding
  // just blank entries give false.
  for (int f = 1; f <= 7; ++f)
    for (const Kaikou_Rec& k : Kaikou_List[f])
      if (k.Men > 0) return true;
  return false;
}

// Columns 11 and 12 of an imported member: the job's seam kind, or the seam the import chose.
void CAD_Seams(const Spec_ID_Set& ids, int16_t& haze, int16_t& haze2) {
  // The job's seam goes into both columns: Word_BP gives 1 and 1, Word_Pittsburgh 2 and 2,
  // anything else 0 and 0. A CADLink_HazeNo above 0 overrides both, but acts only as a switch:
  // column 11 takes the resolved Haze_ID.
  const std::string seam = vb::RTrim(Job_Haze);
  haze = haze2 = seam == Word_BP ? 1 : seam == Word_Pittsburgh ? 2 : 0;
  if (CADLink_HazeNo > 0) {
    haze = ids.Haze_ID;
    haze2 = CADLink_Haze2No;
  }
}

}  // namespace

std::function<std::string()> Time_Now = Local_Time;

double Header_Row_Write(const Item& item, const Spec_ID_Set& ids, const Item_Size& sizes, const Header_Write& how) {
  Input_F_Form& f = *Input_F;
  const Item_Options& o = item.options;
  db::Connection& con = *how.con;
  db::Recordset rs;
  if (how.rewrite) {
    // The old part rows and closing plates go first; the header row keeps its id and block link.
    Data_DeleteItem(Nyuryoku_ID, "角入力修正");
    // The header row must have outlived the deletion above. If no row has this id, the throw stops
    // the write before any column is set.
    rs.Open(con, "SELECT * FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {Nyuryoku_ID});
    if (rs.Eof()) throw Item_Record_Error("修正する単品 (入力ＩＤ " + vb::CStr(Nyuryoku_ID) + ") がありません");
  } else {
    rs.OpenTableToAdd(con, "Data_角_単体設定");
    rs.AddNew();
  }

  rs[1] = Bukken_ID;
  rs[2] = ids.Kei_Name_ID;
  rs[3] = ids.Tepp_Zai_ID;
  for (int i = 0; i < 3; ++i) rs[4 + i] = ids.Tepp_Size_ID[i];
  rs[9] = ids.Bunkatu_ID;
  rs[10] = how.quantity;
  int16_t haze = ids.Haze_ID, haze2 = ids.Haze2_ID;
  if (how.cad) CAD_Seams(ids, haze, haze2);
  rs[11] = haze;
  rs[12] = haze2;
  rs[13] = ids.Lib_ID;
  rs[14] = ids.Siel_ID;
  // The import gives a thickness, not an id: 25 becomes 1, 50 becomes 2 and any other value 0.
  rs[15] = how.cad ? int16_t(CADLink_UchibariAtsu == 25 ? 1 : CADLink_UchibariAtsu == 50 ? 2 : 0)
                   : ids.Uchibari_ID;
  rs[16] = how.cad ? CADLink_MukiID : ids.Muki_ID;
  rs[17] = static_cast<double>(o.box_divisions);
  rs[18] = ids.Box_Kouhou_ID;
  rs[19] = item.number1;
  rs[20] = vb::Val(item.number2);
  rs[22] = Kanren_No;
  rs[23] = how.cad ? CADLink_RMukiID : ids.R_Muki_ID;
  rs[24] = how.cad ? CADLink_FureID : ids.Fure_ID;
  // Set only on a new row that is not imported; a rewrite leaves the stored column 25 as it was.
  if (!how.rewrite && !how.cad && Auto_Input_ID > 0) rs[25] = Auto_Input_ID;

  // Every flag and count is written on every write, so a modification that switches an option off
  // stores it off.
  rs[26] = o.across;
  // With the option off the id is stored as 0, so no earlier kind remains on a rewritten row.
  rs[27] = o.across ? ids.Yoko_Ho_ID : int16_t{0};
  rs[28] = o.along;
  rs[29] = o.guide;
  for (int i = 0; i < 3; ++i) rs[30 + i] = o.division_joints[static_cast<std::size_t>(i)];
  rs[33] = static_cast<double>(o.along_count);
  for (std::size_t k = 0; k < 3; ++k) rs[34 + static_cast<int>(k)] = o.along_panel_counts[k];
  rs[37] = o.across_required;
  rs[38] = o.slope;
  rs[39] = ids.Choku_Size_ID;
  for (int i = 0; i < 3; ++i) rs[41 + i] = ids.Angle_Size_ID[i];

  // Item numbers: the next registration is offered the next number.
  if (!how.for_3d) {
    const double n = vb::Val(item.number2);
    if (n <= 998) {
      // Zero means not yet set, so only the first number sticks: after 5, 6 and 7 this still holds
      // 5 while the box offers 8.
      if (Tanpin2_First == 0) Tanpin2_First = n;
      f.TB_TanpinNbr2.Text = vb::CStr(n + 1);
    } else if (how.cad) {
      // An imported number above 998 carries its thousands into item number 1: "A" 1234 -> "A 1" 234.
      const double k = vb::Int(n / 1000);
      // The remainder after the thousands: 1234 gives k = 1 and r = 234, and the form is then
      // offered 235.
      const double r = vb::Int(n - 1000 * k);
      f.TB_TanpinNbr1.Text = item.number1 + " " + vb::CStr(k);
      // Columns 19 and 20 already hold the unsplit numbers and are overwritten here, before Update
      // stores the row.
      rs[19] = f.TB_TanpinNbr1.Text.get();
      rs[20] = r;
      if (Tanpin2_First == 0) Tanpin2_First = r;
      f.TB_TanpinNbr2.Text = vb::CStr(r + 1);
    } else {
      // Above 998 by hand, only the message is shown: the row is still written with its number,
      // and the box is not advanced.
      Msg_Show(36);
    }
  }

  const bool openings = how.openings && Has_Openings();
  Kaikou_Flag = openings ? -1 : 0;
  rs["開口ﾌﾗｸﾞ"] = openings;
  rs["入力日付"] = Date_Today();
  rs["入力時間"] = Time_Now();
  rs["単品予備"] = o.spare_number;
  rs["チェック項目"] = o.checked;
  rs.Update();
  // Read after Update, when a new row has its id; a rewrite gets its existing id back.
  const double id = rs[0].AsDouble();
  rs.Close();

  if (!how.for_3d) {
    const Item_Size& s = sizes;
    Kuti_WH = {s[0], s[2], s[4], s[6], s[1], s[3], s[5], s[7]};
    Item_Suryo = vb::CInt(how.quantity);
  }
  return id;
}

void Tantai_Save(const Item& item, const Item_Size& sizes, double quantity, double mode) {
  // Only a mode of exactly 1 rewrites; any other value adds a row.
  Header_Write how{&Data_Con, mode == 1, false, false, true};
  how.quantity = quantity;
  Nyuryoku_ID = Header_Row_Write(item, Spec_IDs, sizes, how);
}

void Tantai_Save_CAD(const Item& item, const Item_Size& sizes, double quantity, double mode) {
  Header_Write how{&Data_Con, mode == 1, true, false, true};
  how.quantity = quantity;
  Nyuryoku_ID = Header_Row_Write(item, Spec_IDs, sizes, how);
}

void Reset_Item_Header_State() {
  Nyuryoku_ID = 0;
  Kanren_No = 0;
  Tanpin2_First = 0;
  Kaikou_Flag = 0;
  Kuti_WH = {};
  // Also undoes a clock put in by a test.
  Time_Now = Local_Time;
}

}  // namespace mrx6
