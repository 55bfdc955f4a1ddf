#include "mrx6/transfers/mrx4_select.h"

#include <filesystem>

#include "mrx6/common/current_job.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/forms/mrx4_settings_f.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/forms/tenkai_settei_f.h"
#include "mrx6/shell/dataapp_form.h"
#include "mrx6/shell/spec_lists.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/shell/startup.h"
#include "mrx6/transfers/mrx4_settings.h"
#include "mrx6/transfers/transfer_run.h"
#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"
#include "platform/process/launch.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

MRX4_Last_Run MRX4_Last;
std::vector<std::string> MRX4_Menu_Command = {"wine", "{folder}/menu.exe"};

namespace {

namespace fs = std::filesystem;
using mrx4::Tensou_Ita_Jouken;
using mrx4::Tensou_Zai_ID;

// Groups of the job: square items of developable shapes, round items set up for plasma transfers, with
// the transferred flag as asked (= 0 for the selection list, <> 0 for the restore list).
constexpr const char* Kaku_Groups =
    "SELECT k.ﾃﾞｰﾀＩＤ, k.ﾀﾞｸﾄ材質ＩＤ, d.材質名, t.板厚区分 FROM Data_角_単体設定 AS k "
    "INNER JOIN [Spec_形状名（角）] AS s ON s.形状名ＩＤ = k.形状名ID "
    "INNER JOIN Spec_板厚 AS t ON t.板厚ＩＤ = k.板厚ＩＤ1 "
    "INNER JOIN Spec_ﾀﾞｸﾄ材質 AS d ON d.ﾀﾞｸﾄ材質ＩＤ = k.ﾀﾞｸﾄ材質ＩＤ "
    "WHERE k.ﾃﾞｰﾀＩＤ = ? AND s.展開ﾌﾗｸﾞ <> 0 AND k.ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ {flag} "
    "GROUP BY k.ﾃﾞｰﾀＩＤ, k.ﾀﾞｸﾄ材質ＩＤ, d.材質名, t.板厚区分";
constexpr const char* Maru_Groups =
    "SELECT r.ﾃﾞｰﾀID, r.鉄板材質, d.材質名, t.板厚区分 FROM Data_丸副_単体設定 AS r "
    "INNER JOIN Spec_板厚 AS t ON t.板厚ＩＤ = r.鉄板寸度 "
    "INNER JOIN Spec_ﾀﾞｸﾄ材質 AS d ON d.ﾀﾞｸﾄ材質ＩＤ = r.鉄板材質 "
    "WHERE r.ﾃﾞｰﾀID = ? AND r.ﾌﾟﾗｽﾞﾏ変換設定ﾌﾗｸﾞ <> 0 AND r.ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ {flag} "
    "GROUP BY r.ﾃﾞｰﾀID, r.鉄板材質, d.材質名, t.板厚区分";

std::string With(std::string sql, const char* key, const std::string& text) {
  const std::size_t at = sql.find(key);
  return sql.replace(at, std::string_view(key).size(), text);
}

struct Layout {
  int32_t kaku_zai, kaku_gap, round_zai, round_gap;
};

std::string Line(const std::string& zai, int32_t width, int32_t gap, const std::string& ita) {
  return StrCut_M(zai, width) + "\t" + vb::Space(gap) + StrCut_M(ita, 8);
}

std::string Text(const db::Value& v) { return v.IsNull() ? "" : v.AsString(); }

// Rebuilds a group list and its line table: square groups, then the round groups that no square line
// already holds. The table grows with the list, so any number of groups is listed.
void Group_List(vb::ListBox& list, std::vector<MRX4_Group_Row>& rows, const char* flag, const Layout& lay) {
  rows.clear();
  list.Clear();
  for (int pass = 0; pass < 2; ++pass) {
    db::Recordset rs;
    rs.Open(Data_Con, With(pass == 0 ? Kaku_Groups : Maru_Groups, "{flag}", flag), {Bukken_ID});
    for (; !rs.Eof(); rs.MoveNext()) {
      const std::string zai = vb::CStr(rs.Fields(1).AsDouble(0));
      const std::string ita = Text(rs["板厚区分"].Get());
      if (pass == 1) {
        bool held = false;
        for (const MRX4_Group_Row& r : rows) held = held || (r.zai == zai && r.ita == ita);
        if (held) continue;
      }
      const std::string name = Text(rs["材質名"].Get());
      list.AddItem(pass == 0 ? Line(name, lay.kaku_zai, lay.kaku_gap, ita) : Line(name, lay.round_zai, lay.round_gap, ita));
      rows.push_back({zai, ita});
    }
  }
  if (list.ListCount() > 0) list.ListIndex = 0;
}

// The group of a line into Tensou_Zai_ID and Tensou_Ita_Jouken; false after a message naming a class that
// gives no thickness condition.
bool Group_Set(const MRX4_Group_Row& row, const char* title) {
  const std::string jouken = Ita_Jouken_Of(row.ita);
  if (jouken.empty()) {
    vb::MsgBox("板厚区分「" + row.ita + "」には板厚の条件がないため転送できません", vb::vbOKOnly | vb::vbExclamation, title);
    return false;
  }
  Tensou_Zai_ID = static_cast<int16_t>(vb::Val(row.zai));
  Tensou_Ita_Jouken = jouken;
  return true;
}

std::string Id_Text(double id) { return vb::CStr(id); }

}  // namespace

std::string Ita_Jouken_Of(const std::string& class_text) {
  if (class_text == "1.2以下") return "<=5";
  if (class_text == "1.5以上") return ">=6";
  return "";
}

// ---- SelectPurazuma_F

SelectPurazuma_F_Entry::SelectPurazuma_F_Entry() {
  Load = [this] { Form_Load(); };
  CB_Send.Click = [this] { CB_Send_Click(); };
  CB_Reset.Click = [this] { CB_Reset_Click(); };
  CB_TenkaiInf.Click = [this] { CB_TenkaiInf_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
}

void SelectPurazuma_F_Entry::Form_Load() { Lang_SelectPurazuma_F(); }

void SelectPurazuma_F_Entry::SelectList_Make(int16_t) {
  Group_List(List_Data, Rows, "= 0", {12, 2, 12, 2});
  if (List_Data.ListCount() == 0) vb::MsgBox("転送データがありません", vb::vbOKOnly, "データエラー");
  Show();
}

void SelectPurazuma_F_Entry::CB_Send_Click() {
  const int16_t i = List_Data.ListIndex;
  if (i < 0 || i >= static_cast<int16_t>(Rows.size())) {
    Msg_Show(9);  // "物件がないため転送できません", in the user's language
    return;
  }
  if (!Group_Set(Rows[static_cast<std::size_t>(i)], "選択エラー")) return;
  mrx4::Tensou_Sets_Open();
  mrx4::Tensou_End_Flag = 0;
  MRX4_Last = {};
  frmMRX変換->Show();
}

void SelectPurazuma_F_Entry::CB_Reset_Click() {
  SelectCheck_F.Instance();
  static_cast<SelectCheck_F_Entry&>(*SelectCheck_F).SelectRepairList_Make(0);
}

void SelectPurazuma_F_Entry::CB_TenkaiInf_Click() { 展開設定_F->Show(); }

void SelectPurazuma_F_Entry::CB_Exit_Click() {
  mrx4::Tensou_Sets_Close();
  vb::Unload(*this);
}

void SelectPurazuma_F_Entry::MRX_Check(int16_t zai, const std::string& jouken, int16_t pattern) {
  if (pattern != 1 && pattern != 2) return;
  const mrx4::Ita_Jouken ita = mrx4::Ita_Jouken_Parse(jouken);
  const std::string op = ita.op;
  if (pattern == 2) {
    // Every item of the group, developable or not, set up for plasma or not.
    db::Transaction tr(Data_Con);
    Data_Con.Execute("UPDATE Data_角_単体設定 SET ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ = ? WHERE ﾃﾞｰﾀＩＤ = ? AND ﾀﾞｸﾄ材質ＩＤ = ? AND 板厚ＩＤ1 " + op + " ?",
                     {false, Bukken_ID, zai, ita.bound});
    Data_Con.Execute("UPDATE Data_丸副_単体設定 SET ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ = ? WHERE ﾃﾞｰﾀID = ? AND 鉄板材質 = ? AND 鉄板寸度 " + op + " ?",
                     {false, Bukken_ID, zai, ita.bound});
    tr.Commit();
    SelectList_Make(0);
    return;
  }
  // Exactly the items that the last run wrote: an item that took no record stays ready for the next
  // transfer, and one beyond the run's limit was never written. All or none of them are flagged.
  if (!MRX4_Last.done) return;
  const mrx4::MRX4_Run_Result& run = MRX4_Last.result;
  {
    db::Transaction tr(Data_Con);
    for (double id : run.kaku_ids)
      Data_Con.Execute("UPDATE Data_角_単体設定 SET ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ = ? WHERE 入力ＩＤ = ? AND ﾃﾞｰﾀＩＤ = ? AND ﾀﾞｸﾄ材質ＩＤ = ? AND 板厚ＩＤ1 " +
                           op + " ?",
                       {true, id, Bukken_ID, zai, ita.bound});
    for (double id : run.maru_ids)
      Data_Con.Execute("UPDATE Data_丸副_単体設定 SET ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ = ? WHERE 丸副入力ID = ? AND ﾃﾞｰﾀID = ? AND 鉄板材質 = ? AND 鉄板寸度 " +
                           op + " ?",
                       {true, id, Bukken_ID, zai, ita.bound});
    tr.Commit();
  }
  const bool at_limit = MRX4_Last.at_limit;
  std::string unsent;
  for (const mrx4::MRX4_Skipped& s : run.skipped)
    unsent += std::string("\r") + (s.round ? "丸副入力ID " : "入力ＩＤ ") + Id_Text(s.id) + " " + s.shape;
  MRX4_Last = {};
  if (at_limit)
    vb::MsgBox("転送本数が転送最大本数を超えたため以降のデータは転送されません。\nMRXネスティング終了後にもう一度転送をして下さい。",
               vb::vbOKOnly, "確認");
  if (!unsent.empty())
    vb::MsgBox("次のデータは転送されていないため、転送済みにしていません。" + unsent, vb::vbOKOnly, "確認");
}

// ---- SelectCheck_F

SelectCheck_F_Entry::SelectCheck_F_Entry() {
  Load = [this] { Form_Load(); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
}

void SelectCheck_F_Entry::Form_Load() { Lang_SelectCheck_F(); }

void SelectCheck_F_Entry::SelectRepairList_Make(int16_t) {
  Group_List(List_Data, Rows, "<> 0", {10, 10, 12, 2});
  if (List_Data.ListCount() == 0) Msg_Show(1);
  Show();
}

void SelectCheck_F_Entry::CB_RePair_Click() {
  // The marked groups first: each restore rebuilds the selection list, never this one.
  std::vector<MRX4_Group_Row> marked;
  for (int16_t i = 0; i < List_Data.ListCount() && i < static_cast<int16_t>(Rows.size()); ++i)
    if (List_Data.Selected(i)) marked.push_back(Rows[static_cast<std::size_t>(i)]);
  auto& select = static_cast<SelectPurazuma_F_Entry&>(*SelectPurazuma_F);
  for (const MRX4_Group_Row& row : marked) {
    if (!Group_Set(row, "物件選択エラー")) continue;
    select.MRX_Check(Tensou_Zai_ID, Tensou_Ita_Jouken, 2);
  }
  vb::Unload(*this);
}

void SelectCheck_F_Entry::CB_Exit_Click() { vb::Unload(*this); }

// ---- frmMRX変換

frmMRX変換_Entry::frmMRX変換_Entry() {
  Load = [this] { Form_Load(); };
  Unload = [this](int16_t& Cancel) { Form_Unload(Cancel); };
  cmd変換開始.Click = [this] { cmd変換開始_Click(); };
  cmd変換設定.Click = [this] { cmd変換設定_Click(); };
  cmd戻る.Click = [this] { cmd戻る_Click(); };
}

void frmMRX変換_Entry::Form_Load() {
  Lang_frmMRX変換();
  Start_F->Enabled = false;
  Purazuma_F->Enabled = false;
}

bool frmMRX変換_Entry::変換設定_取込() { return mrx4::TransSetting_LoadAll(); }

void frmMRX変換_Entry::cmd変換開始_Click() {
  // A run that does not complete leaves nothing to flag, whatever an earlier press did.
  mrx4::Tensou_End_Flag = 0;
  MRX4_Last = {};
  if (!変換設定_取込()) return;
  // A transfer folder that has gone is told before the run writes anything, not after its three files.
  if (!vb::Dir_Exists(mrx4::Tensou_Folder)) {
    vb::MsgBox("保存先が見つかりません！。変換設定のファイル保存場所を指定し直して再度変換して下さい。", vb::vbOKOnly, "確認");
    return;
  }
  for (db::Recordset* rs : {&mrx4::Tensou_Kaku_Rs, &mrx4::Tensou_Maru_Rs})
    if (rs->IsOpen() && !(rs->Bof() && rs->Eof())) rs->MoveFirst();
  mrx4::MRX変換_Init(mrx4::Tensou_Folder);
  mrx4::MRX4_Run_Result result = mrx4::MRX変換_Main();
  if (!result.ok) return;
  const bool at_limit = (mrx4::Tensou_Kaku_Rs.IsOpen() && !mrx4::Tensou_Kaku_Rs.Eof()) ||
                        (mrx4::Tensou_Maru_Rs.IsOpen() && !mrx4::Tensou_Maru_Rs.Eof());
  MRX4_Last = {true, at_limit, std::move(result)};
  vb::MsgBox("終了", vb::vbOKOnly);
  mrx4::Tensou_End_Flag = -1;
}

void frmMRX変換_Entry::cmd変換設定_Click() {
  frm各種設定->Show();
}

void frmMRX変換_Entry::cmd戻る_Click() {
  if (mrx4::Tensou_End_Flag == -1) {
    auto& select = static_cast<SelectPurazuma_F_Entry&>(*SelectPurazuma_F);
    select.MRX_Check(Tensou_Zai_ID, Tensou_Ita_Jouken, 1);
    select.SelectList_Make(0);
  }
  vb::Unload(*this);
}

void frmMRX変換_Entry::Form_Unload(int16_t&) {
  mrx4::MRX変換_FileClose();
  Start_F->Enabled = true;
  Purazuma_F->Enabled = true;
  // Closing by the close box reports nothing back: the run's items stay unflagged.
  MRX4_Last = {};
  if (mrx4::MRX4_Kidou != 1) return;
  const std::string folder = mrx4::MRX4_Folder;
  std::error_code ec;
  // The item sets are closed before anything else, whether MRX4 then starts or not.
  mrx4::Tensou_Sets_Close();
  if (folder.empty() || !fs::is_directory(fs::path(folder), ec)) return;
  if (MRX4_Menu_Command.empty() || !fs::exists(fs::path(folder) / "menu.exe", ec)) {
    vb::MsgBox("ＭＲＸ起動に失敗しました。変換設定のＭＲＸ４保存場所を指定し直して下さい。", vb::vbOKOnly, "確認");
    return;
  }
  std::vector<std::string> args;
  for (std::size_t i = 1; i < MRX4_Menu_Command.size(); ++i) args.push_back(vb::Replace(MRX4_Menu_Command[i], "{folder}", folder));
  try {
    vb::Launch(vb::Replace(MRX4_Menu_Command[0], "{folder}", folder), args,
               {.working_folder = fs::path(folder), .window = vb::WindowStyle::Maximized, .wait = false});
  } catch (const vb::LaunchError&) {
    vb::MsgBox("ＭＲＸ起動に失敗しました。変換設定のＭＲＸ４保存場所を指定し直して下さい。", vb::vbOKOnly, "確認");
    return;
  }
  DB_OpenClose("Close");
  End_Program();
}

void MRX4_Select_Install() {
  SelectPurazuma_F.Build_As<SelectPurazuma_F_Entry>();
  SelectCheck_F.Build_As<SelectCheck_F_Entry>();
  frmMRX変換.Build_As<frmMRX変換_Entry>();
  MRX4_Settings_Install();
  Menu_Hooks.MRX4_Select = [](int16_t n) { static_cast<SelectPurazuma_F_Entry&>(*SelectPurazuma_F).SelectList_Make(n); };
  // A transfer cut off while its files took their names is finished at the next start.
  Start_Put_Right.MRX4_Transfer = mrx4::MRX4_Transfer_Finish;
}

void Reset_MRX4_Select_State() {
  MRX4_Last = {};
  MRX4_Menu_Command = {"wine", "{folder}/menu.exe"};
}

}  // namespace mrx6
