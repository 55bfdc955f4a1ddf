/*
 * Lists the items of the current job by thickness group, lets the user pick some and hands them to
 * the nesting program, a CAD program or a DXF drawing. CB_ItaBun_Click starts the listing:
 * List_Group runs the query and List_Rows fills List_Data and Nest_Item_List side by side, so a
 * row number means the same item in both. The send handlers copy the selection into
 * Nest_Item_List, settle Nest_Folder through 展開保存先_Make, and then start the hand-over. They remake
 * the list last, because that empties Nest_Item_List, which the flagging calls before it still
 * need.
 */
#include "mrx6/handover/select_nest_f.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "formats/handover_files.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/data_copy.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/list_heads.h"
#include "mrx6/common/listed_number.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/tenkai_store.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/forms/tenkai_settei_f.h"
#include "mrx6/handover/dxf_name_f.h"
#include "mrx6/handover/dxf_output.h"
#include "mrx6/handover/nest_items.h"
#include "mrx6/handover/nest_restore_f.h"
#include "mrx6/handover/nest_transfer.h"
#include "mrx6/handover/tline_output.h"
#include "mrx6/shell/start_f.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/cp932.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

// Index 0 to 2 of the thickness group, set by CB_ItaBun_Click. CK_SelectNum picks the piece limit
// by it, and OB_Teisyaku_Send_Click uses it to remake the same group.
int16_t ItaBun_Group = 0;
// -1 makes CB_Send_Click treat the transfer as one for a DXF drawing. It holds for one transfer:
// CB_Send_Click sets it back to 0 at its end, and Form_Load clears it too.
int16_t Nest_DXF_Flag = 0;
// Arguments passed on to the nesting program. CB_Send_Click works on a copy when it adds its own.
std::vector<std::string> Mrx6_Args;
// The DXF and straight-line handlers call through these hooks, so SelectNest_Install must have
// filled them before the first click.
Fabrication_Services Fabrication_Hooks;

namespace {

// The value of Nest_Mode that stands for 材質NEST; CB_DXFVer_Click switches between it and 0.
constexpr int16_t Zaisitu_Nest = 10;

// Rows find their control by name and array index, so renaming or renumbering a control means
// changing its row as well. CB_NestVer, CB_DXFVer and Label3 have no row because their text
// depends on the mode or the folder and is built in code.
constexpr Caption_Row kSelectNest_F_English[] = {
    Title("Ruza transmission"),
    Cap("Label1", 0, "Item No"),
    Cap("Label1", 1, "Name of shape"),
    Cap("Label1", 2, "Material"),
    Cap("Label1", 4, "Thickness"),
    Cap("Label1", 5, "Quantity"),
    Cap("Label1", 6, "Date"),
    Cap("Frame1", "Select all data"),
    Cap("CB_Reset", "Return flag"),
    Cap("Frame3", "Select thickness"),
    Cap("CB_ItaBun", 2, "1.5t ～"),
    Set("Label_Eng1", 0, Caption_Property::Visible, 1),
    Set("Label_Eng1", 1, Caption_Property::Visible, 1),
    Set("Label4", 1, Caption_Property::Visible, 0),
    Cap("CB_Send", "Nesting"),
    Cap("CB_Exit", "Return"),
    Cap("Frame5", "Standard transmission"),
    Cap("OB_Teisyaku_Send", 0, "Yes"),
    Cap("OB_Teisyaku_Send", 1, "No"),
    Cap("CB_DXF", "DXF transmission"),
    // Controls the English list leaves in Japanese although the user sees them: English too.
    Cap("Label1", 3, "W/φ"),
    Cap("Label1", 8, "Changing this may keep nesting from working."),
    Cap("Label4", 0, "Pieces"),
    Cap("Frame4", "Transfer limits by thickness"),
    Cap("Label5", 2, "1.5t ～"),
    Cap("CB_Limitt_Save", "Modify"),
    Cap("F_CSV", "CSV output"),
    Cap("CK_CSV", "Write"),
    Cap("Label2", "Save folder"),
    Cap("Label6", "Lets transferred data be sent again"),
    Cap("Label7", "As a rule, each item is sent once"),
    Cap("CB_TW_CAD", "TW_CAD transfer"),
    Cap("Command1", "Straight line data"),
    Cap("CB_TenkaiInf", "Transfer settings"),
};

// The thickness boxes: name and the frame F_Ita that holds them.
struct Ita_Box {
  const char* caption;
  // Compared exactly in Ita_Box_Of, without tolerance: a thickness of 0.55 belongs to no box.
  double thickness;
  // Index into F_Ita, the same 0 to 2 as the thickness groups.
  int16_t frame;
};
// The position in this table is also the index in CK_Ita1. Boxes of one frame must stand next to
// each other, because the constructor starts a new row of boxes whenever the frame changes.
constexpr std::array<Ita_Box, 8> Ita_Boxes = {{
    {"0.5t", 0.5, 0},
    {"0.6t", 0.6, 0},
    {"0.8t", 0.8, 0},
    {"1.0t", 1.0, 1},
    {"1.2t", 1.2, 1},
    {"1.5t", 1.5, 2},
    {"1.6t", 1.6, 2},
    {"2.3t", 2.3, 2},
}};

// The thickness ids of the three groups.
struct Ita_Group {
  // Both ends are included; they go into the BETWEEN of the query in List_Rows.
  int16_t first_id, last_id;
};
// Indexed by the CB_ItaBun button: button 1 lists the ids 4 and 5. The ids must agree with the
// 板厚ＩＤ values of the database.
constexpr std::array<Ita_Group, 3> Ita_Groups = {{{1, 3}, {4, 5}, {6, 8}}};

// Encodes the whole text as CP932. One character that CP932 cannot hold makes the conversion
// throw, and then the text is returned unconverted instead of losing that character.
std::string Ansi_Or_Utf8(const std::string& text) {
  try {
    return vb::ToCP932(text);
  } catch (const vb::RuntimeError&) {
    return text;
  }
}

// 展開Path.dat of the home folder: the work folder, for whoever looks where the files were developed.
void TenkaiPath_Write() {
  const std::filesystem::path file = vb::HomeFolder() / "展開Path.dat";
  // Nest_Folder must already name the folder of this transfer, so the send handlers call
  // 展開保存先_Make before they come here.
  vb::Write_File_Whole(file, Ansi_Or_Utf8(Nest_Folder));
}

bool Zaisitu_Mode() { return Nest_Mode == Zaisitu_Nest; }

// 設定_NEST as it now stands; a row that cannot be written is told, the settings in memory stay.
void Save_Nest_Settings() {
  try {
    TenkaiSet_Nest("SAVE");
  } catch (const helmcam::Error& e) {
    // Catching here lets the callers go on: a mode button still updates its caption and
    // CB_Exit_Click still closes the form when the save fails.
    Msg_Show_Failure(131, e);
  }
}

}  // namespace

// Builds one list line from fields of fixed width with tabs between them. The order of the fields
// has to follow the headings set in the constructor.
std::string SelectNest_Row_Text(const Nest_Row_Fields& r) {
  // A number of fewer than 6 characters gets the wider field: "AB12" is set to 30, "AB1234" to 20.
  const int16_t w1 = vb::Len(r.nbr1) < 6 ? 30 : 20;
  std::string t = "  " + Fix_Width2(r.nbr1, w1);
  t += "\t    " + Fix_Width2(r.nbr2, 6);
  t += "\t  " + Fix_Width2(r.shape, 30);
  t += "\t  " + Fix_Width2(r.material, 10);
  t += "\t  " + Fix_Width2(r.thickness, 6);
  t += "\t  " + Fix_Width2(vb::CStr(r.size1), 6);
  t += "\t " + Fix_Width2(vb::CStr(r.size2), 6);
  t += "\t  " + Fix_Width2(vb::CStr(r.quantity), 4);
  t += "\t  " + Fix_Width2(r.date, 20);
  return t;
}

// Gives the index in Ita_Boxes, which is also the index in CK_Ita1, or -1 when no box fits: "1.2"
// gives 4, "1.4" gives -1.
int16_t Ita_Box_Of(const std::string& thickness) {
  // Val reads just the leading number of a text, so without this test something like "1.2 x" would
  // pass as 1.2.
  if (!vb::IsNumeric(thickness)) return -1;
  const double t = vb::Val(thickness);
  for (std::size_t k = 0; k < Ita_Boxes.size(); ++k)
    if (Ita_Boxes[k].thickness == t) return static_cast<int16_t>(k);
  return -1;
}

// Lays out the controls with their Japanese captions and attaches the handlers last, so nothing
// set during the layout can run one. Values that come from the settings are filled in later by
// Form_Load.
SelectNest_F_Form::SelectNest_F_Form() {
  Caption = "Nest転送";
  Move(0, 0, 14520, 9660);
  ScaleWidth = 14400;
  ScaleHeight = 9240;

  // Headings over the list's columns.
  struct Heading {
    // Index into Label1. The table runs from left to right on the screen, not by index: 4 (板厚)
    // stands before 3 (W・φ).
    int16_t index;
    const char* caption;
    double left;
  };
  // Each column as wide as the longer of its heading in either language and the fields under it; each
  // heading reaches up to the next one.
  constexpr Heading headings[] = {{0, "単品番号", 120},  {1, "形状名", 2520}, {2, "材質名", 4800}, {4, "板厚", 5880},
                                  {3, "W・φ", 6960},     {7, "H", 7560},      {5, "数量", 8160},   {6, "作成日時", 9180}};
  std::vector<vb::Label*> heads;
  for (const Heading& h : headings) {
    Label1[h.index].Caption = h.caption;
    // The width of 0 is a placeholder until Heads_Side_By_Side sets the headings out.
    Label1[h.index].Move(h.left, 120, 0, 255);
    heads.push_back(&Label1[h.index]);
  }
  List_Data.MultiSelect = 1;
  List_Data.Move(120, 420, 10200, 4740);
  // The right-hand limit is the edge of the list: 120 + 10200 = 10320.
  Heads_Side_By_Side(heads, List_Data.Left + List_Data.Width);

  Label2.Caption = "保存先フォルダ名";
  Label2.Move(120, 5280, 1620, 255);
  TB_SavePath.Move(1800, 5240, 3000, 315);
  // Up to four lines: the folder an empty name saves into is named from the second on (Form_Load), a
  // long one broken where the width runs out.
  Label3.Caption = "保存先フォルダ名が空白のときは　に保存されます";
  Label3.WordWrap = true;
  Label3.Move(4920, 5240, 5400, 1020);

  CB_NestVer.Move(120, 6300, 1800, 420);
  CB_DXFVer.Move(2040, 6300, 1800, 420);
  CB_Reset.Caption = "転送ﾌﾗｸﾞ復帰";
  CB_Reset.Move(4080, 6300, 1800, 420);
  Label6.Caption = "転送したﾃﾞｰﾀを再度転送できるようにします";
  Label6.Move(6000, 6380, 4320, 255);
  Label7.Caption = "原則的に転送は、1ﾃﾞｰﾀ1回です";
  Label7.Move(120, 6840, 4920, 255);
  Label1[8].Caption = "変更すると正常にネスティングできないときがあります。";
  Label1[8].Move(5160, 6840, 5160, 255);
  Label_Eng1[1].Caption =
      "in principle,the transmission is once per  one data.You can transmit the data Which is alredy transmitted.";
  Label_Eng1[1].Move(120, 7140, 10200, 255);
  Label_Eng1[1].Visible = false;

  Frame2.Caption = "転送板圧選択";
  Frame2.Move(120, 7500, 5000, 780);
  Frame2.Visible = false;
  const char* ob_ita[3] = {"0.5t ・ 0.6ｔ ・ 0.8ｔ", "1.0t ・ 1.2ｔ", "上記以外"};
  for (int16_t i = 0; i < 3; ++i) {
    OB_ItaBun[i].Caption = ob_ita[i];
    OB_ItaBun[i].Move(120 + 1620 * i, 330, 1560, 300);
  }

  CB_Send.Caption = "ネスティング";
  CB_Send.Move(120, 8520, 1560, 495);
  CB_TW_CAD.Caption = "TW_CAD転送";
  CB_TW_CAD.Move(1800, 8520, 1560, 495);
  CB_DXF.Caption = "DXF転送";
  CB_DXF.Move(3480, 8520, 1560, 495);
  Command1.Caption = "直管ラインデータ作成";
  Command1.Move(5160, 8520, 2160, 495);
  CB_TenkaiInf.Caption = "転送設定";
  CB_TenkaiInf.Move(7440, 8520, 1440, 495);
  CB_Exit.Caption = "戻る";
  CB_Exit.Move(12600, 8520, 1560, 495);

  // The right-hand column.
  Frame3.Caption = "転送板厚選択";
  Frame3.Move(10440, 120, 3840, 1560);
  const char* groups[3] = {"0.5t ～ 0.8t", "1.0t ～ 1.2t", "1.5t 以上"};
  for (int16_t i = 0; i < 3; ++i) {
    CB_ItaBun[i].Caption = groups[i];
    CB_ItaBun[i].Move(120, 300 + 400 * i, 3600, 360);
  }
  Label4[0].Caption = "転送本数";
  Label4[0].Move(10440, 1740, 1200, 255);
  L_Num.Alignment = 1;
  L_Num.Move(11700, 1740, 1200, 255);
  Label4[1].Caption = "本";
  Label4[1].Move(12960, 1740, 600, 255);
  Label_Eng1[0].Caption = "Number of transfer";
  Label_Eng1[0].Move(10440, 2040, 3840, 255);
  // Stays hidden in Japanese. The English table shows Label_Eng1 and hides Label4(1), the counter
  // word 本, which has no use there.
  Label_Eng1[0].Visible = false;

  Frame1.Caption = "転送データ一括選択";
  Frame1.Move(10440, 2400, 3840, 2640);
  CB_CKOnOFF[0].Caption = "ON";
  CB_CKOnOFF[0].Move(120, 300, 1200, 360);
  CB_CKOnOFF[1].Caption = "OFF";
  CB_CKOnOFF[1].Move(1440, 300, 1200, 360);
  const char* frames[3] = {"0.5t ～ 0.8ｔ", "1.0t ～ 1.2ｔ", "1.5t 以上"};
  for (int16_t k = 0; k < 3; ++k) {
    F_Ita[k].Caption = frames[k];
    F_Ita[k].Move(120, 780, 3600, 1680);
    // Group 0 is in front at the start; Select_CB_ItaBun changes frames from then on.
    F_Ita[k].Visible = k == 0;
  }
  int16_t in_frame = 0;
  for (std::size_t i = 0; i < Ita_Boxes.size(); ++i) {
    vb::CheckBox& box = CK_Ita1[static_cast<int16_t>(i)];
    // Restarts the column at the first box of a new frame. 0.8t is third in frame 0 and gets left
    // 120 + 2 * 1140 = 2400, while 1.0t opens frame 1 at 120 again.
    if (i > 0 && Ita_Boxes[i].frame != Ita_Boxes[i - 1].frame) in_frame = 0;
    // The container comes first because the position that follows is meant within the frame, not
    // within the form.
    box.Container = &F_Ita[Ita_Boxes[i].frame];
    box.Caption = Ita_Boxes[i].caption;
    box.Move(120 + 1140 * in_frame, 360, 1080, 300);
    // Every thickness starts ticked: ON selects the whole group.
    box.Value = vb::vbChecked;
    ++in_frame;
  }

  Frame4.Caption = "板厚別転送制限本数";
  Frame4.Move(10440, 5160, 3840, 1560);
  const char* limits[3] = {"0.5ｔ～0.8ｔ", "1.0ｔ～1.2ｔ", "1.5ｔ以上"};
  for (int16_t k = 0; k < 3; ++k) {
    Label5[k].Caption = limits[k];
    Label5[k].Move(120, 330 + 380 * k, 1500, 255);
    TB_Limitt[k].Move(1680, 300 + 380 * k, 900, 315);
  }
  CB_Limitt_Save.Caption = "修正";
  CB_Limitt_Save.Move(2700, 300, 1020, 1075);

  Frame5.Caption = "ネスティング　定尺転送";
  Frame5.Move(10440, 6840, 2280, 1200);
  OB_Teisyaku_Send[0].Caption = "転送する";
  OB_Teisyaku_Send[0].Move(120, 330, 1620, 300);
  OB_Teisyaku_Send[1].Caption = "転送しない";
  OB_Teisyaku_Send[1].Move(120, 690, 1620, 300);
  F_CSV.Caption = "CSV出力";
  F_CSV.Move(12840, 6840, 1440, 1200);
  CK_CSV.Caption = "出力する";
  CK_CSV.Move(120, 330, 1200, 300);

  // The handlers hold this, so the form must stay at the same address for as long as its controls
  // can call them.
  Load = [this] { Form_Load(); };
  CB_ItaBun.Click = [this](int16_t i) { CB_ItaBun_Click(i); };
  OB_ItaBun.Click = [this](int16_t i) { OB_ItaBun_Click(i); };
  CB_CKOnOFF.Click = [this](int16_t i) { CB_CKOnOFF_Click(i); };
  List_Data.Click = [this] { List_Data_Click(); };
  CB_Limitt_Save.Click = [this] { CB_Limitt_Save_Click(); };
  CB_NestVer.Click = [this] { CB_NestVer_Click(); };
  CB_DXFVer.Click = [this] { CB_DXFVer_Click(); };
  OB_Teisyaku_Send.Click = [this](int16_t i) { OB_Teisyaku_Send_Click(i); };
  CK_CSV.Click = [this] { CK_CSV_Click(); };
  CB_Send.Click = [this] { CB_Send_Click(); };
  CB_TW_CAD.Click = [this] { CB_TW_CAD_Click(); };
  CB_DXF.Click = [this] { CB_DXF_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  CB_TenkaiInf.Click = [this] { CB_TenkaiInf_Click(); };
  CB_Reset.Click = [this] { CB_Reset_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
}

// Works on the global form object, which must exist by then. Form_Load calls it before setting the
// texts that depend on mode and folder.
void Lang_SelectNest_F() { Apply_Captions(*SelectNest_F, kSelectNest_F_English); }

void SelectNest_F_Form::Form_Load() {
  // While this is set, OB_Teisyaku_Send_Click stores the choice but does not remake the list, so
  // presetting the option button below cannot start a query.
  loading_ = true;
  Lang_SelectNest_F();
  Label3.Caption = Empty_Name_Folder_Text();
  CB_TW_CAD.Visible = true;
  CB_DXF.Visible = true;
  Select_Nest_Ver(0);
  Select_DXF_Ver(0);
  TB_Limitt[0].Text = vb::CStr(NEST転送制限1);
  TB_Limitt[1].Text = vb::CStr(NEST転送制限2);
  TB_Limitt[2].Text = vb::CStr(NEST転送制限3);
  // "2" picks the second button; every other value, an empty one included, picks the first.
  OB_Teisyaku_Send[static_cast<int16_t>(Teisyaku_Send == "2" ? 1 : 0)].Value = true;
  Nest_DXF_Flag = 0;
  CK_CSV.Value = Nest_CSV_Out != 0 ? vb::vbChecked : vb::vbUnchecked;
  loading_ = false;
}

// Opens the first group that has something to send, trying 0, 1 and 2 in turn. With rows only in
// group 2, the form ends on group 2.
void SelectNest_F_Form::Nest_List_Select(int16_t) {
  for (int16_t group = 0; group < 3; ++group) {
    CB_ItaBun_Click(group);
    if (List_Data.ListCount() > 0) return;
  }
  // With all three groups empty the loop has stopped at group 2, so group 0 is chosen again to
  // bring buttons, frame and ItaBun_Group back to the start.
  CB_ItaBun_Click(0);
}

// Switches the form to one thickness group. The total is counted last, because listing already
// selects the rows whose thickness is ticked.
void SelectNest_F_Form::CB_ItaBun_Click(int16_t Index) {
  Select_CB_ItaBun(Index);
  SelectList_Make(Index);
  ItaBun_Group = Index;
  Select_Num(0);
}

void SelectNest_F_Form::Select_CB_ItaBun(int16_t Index) {
  for (int16_t k = 0; k < 3; ++k) {
    CB_ItaBun[k].BackColor = k == Index ? vb::vbRed : vb::vbGreen;
    F_Ita[k].Visible = k == Index;
  }
}

void SelectNest_F_Form::SelectList_Make(int16_t Index) {
  // An index outside the three groups leaves the present list as it is.
  if (Index < 0 || Index > 2) return;
  List_Group(Ita_Groups[static_cast<std::size_t>(Index)].first_id, Ita_Groups[static_cast<std::size_t>(Index)].last_id);
}

// A coarser split than the three buttons: 0 lists the ids 1 to 5, the first two groups together,
// and 1 lists 6 to 8. Other values do nothing.
void SelectNest_F_Form::SelectList_Make_All(int16_t Index) {
  if (Index == 0) List_Group(1, 5);
  if (Index == 1) List_Group(6, 8);
}

// Empties the list and its records together, fills them and selects the ticked thicknesses. If the
// query fails part of the way, the rows already read are dropped again, so half a list is not
// offered.
void SelectNest_F_Form::List_Group(int16_t first_id, int16_t last_id) {
  Nest_Item_List.clear();
  List_Data.Clear();
  try {
    List_Rows(first_id, last_id);
  } catch (const db::Error& e) {
    // A list the file cannot give is told by what the file lacks; nothing is offered to hand over.
    Nest_Item_List.clear();
    List_Data.Clear();
    Msg_Database_Box(e);
  }
  // Index of the last record, not a count: three rows give 2, an empty list gives -1.
  Nest_Item_Last = static_cast<int32_t>(Nest_Item_List.size()) - 1;
  Nest_Item_LastKaku = Nest_Item_Last;
  Nest_Item_LastMaru = Nest_Item_Last;
  // 0 means ON here, so a fresh list starts with its ticked thicknesses selected.
  CB_CKOnOFF_Click(0);
  // Reached after a failed query too, so the window then appears with an empty list.
  Show();
}

void SelectNest_F_Form::List_Rows(int16_t first_id, int16_t last_id) {
  const bool english = UI_Language == "英語";
  db::Recordset rs;
  // The inner joins drop an item that has no matching shape, thickness, material or size row. An
  // empty ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ counts as 0 and is listed; any other value than 0 keeps the item out.
  // Grouping by 入力ＩＤ gives one row per item even where a join matches several.
  rs.Open(Data_Con,
          "SELECT s.入力ＩＤ, s.単品番号1, s.単品番号2, k.形状名, k.形状名_英語, z.材質名, z.材質名_英語, t.板厚名, "
          "d.W1, d.H1, d.R1, s.数量, s.入力日付, s.入力時間 "
          "FROM Data_角_単体設定 AS s "
          "INNER JOIN [Spec_形状名(角）] AS k ON k.形状名ID = s.形状名ID "
          "INNER JOIN Spec_板厚 AS t ON t.板厚ＩＤ = s.板厚ＩＤ1 "
          "INNER JOIN Spec_ﾀﾞｸﾄ材質 AS z ON z.ﾀﾞｸﾄ材質ＩＤ = s.ﾀﾞｸﾄ材質ＩＤ "
          "INNER JOIN Data_角_ｻｲｽﾞ AS d ON d.入力ＩＤ = s.入力ＩＤ "
          "WHERE s.ﾃﾞｰﾀＩＤ = ? AND k.展開ﾌﾗｸﾞ <> 0 AND s.関連No = 0 AND COALESCE(s.ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ, 0) = 0 "
          "AND s.板厚ＩＤ1 BETWEEN ? AND ? "
          "GROUP BY s.入力ＩＤ ORDER BY s.入力ＩＤ",
          {Bukken_ID, first_id, last_id});
  for (; !rs.Eof(); rs.MoveNext()) {
    const std::string shape = rs["形状名"].AsString("");
    // Looked up by the Japanese name in both languages; the English name serves for display alone.
    const Family_Shape* shape_row = Family_Shape_Of(shape);
    // A shape without a family row gets a default Nest_Listing instead of being left out.
    const Nest_Listing listing = shape_row != nullptr ? shape_row->nest_listing : Nest_Listing{};
    // Skipped before either list is touched, so the two stay in step.
    if (listing.standard_length && Teisyaku_Send == "2") continue;
    Nest_Row_Fields r;
    r.nbr1 = rs["単品番号1"].AsString("");
    r.nbr2 = vb::CStr(Listed_Number(rs["単品番号2"]));
    r.shape = english ? rs["形状名_英語"].AsString("") : shape;
    r.material = rs[english ? "材質名_英語" : "材質名"].AsString("");
    r.thickness = rs["板厚名"].AsString("");
    // A shape listed by diameter shows R1 in the first size column; other shapes show W1 and H1.
    if (listing.by_diameter) {
      r.size1 = Listed_Number(rs["R1"]);
    } else {
      r.size1 = Listed_Number(rs["W1"]);
      r.size2 = Listed_Number(rs["H1"]);
    }
    r.quantity = Listed_Number(rs["数量"]);
    r.date = rs["入力日付"].AsString("") + " " + rs["入力時間"].AsString("");
    List_Data.AddItem(SelectNest_Row_Text(r));
    // Pushed directly after AddItem. Selection, totals and limits all rely on row i of List_Data
    // being record i here.
    Nest_Item_List.push_back({rs["入力ＩＤ"].AsDouble(0), -1, r.quantity, r.thickness});
  }
  rs.Close();
}

// The two mode buttons show the current mode, in English as well.
void SelectNest_F_Form::Select_Nest_Ver(int16_t) {
  const bool english = UI_Language == "英語";
  // Any kind other than 1 reads as the normal panel, including values that CB_NestVer_Click does
  // not switch.
  if (Seigyoban_Kind == 1) {
    CB_NestVer.Caption = english ? "Latest panel" : "最新制御盤";
  } else {
    CB_NestVer.Caption = english ? "Normal panel" : "通常制御盤";
  }
}

void SelectNest_F_Form::Select_DXF_Ver(int16_t) {
  const bool english = UI_Language == "英語";
  if (Zaisitu_Mode()) {
    CB_DXFVer.Caption = english ? "Material NEST" : "材質NEST";
  } else {
    CB_DXFVer.Caption = english ? "Normal NEST" : "通常NEST";
  }
}

// Carries the selection from the screen into the Selected field of the records, as -1 or 0. Flag
// comes back as -1 when at least one row is on, otherwise 0. Rows selected later are not in the
// records until this runs again.
void SelectNest_F_Form::Nest転送_チェック(int16_t& Flag) {
  Flag = 0;
  for (std::size_t i = 0; i < Nest_Item_List.size() && i < static_cast<std::size_t>(List_Data.ListCount()); ++i) {
    const bool on = List_Data.Selected(static_cast<int16_t>(i));
    Nest_Item_List[i].Selected = static_cast<int16_t>(on ? -1 : 0);
    if (on) Flag = -1;
  }
}

// Builds a text for display only: the added zero-width spaces mean the folder in it cannot be used
// as a path.
std::string SelectNest_F_Form::Empty_Name_Folder_Text() {
  // The program folder, where 展開保存先_Make puts the files when no name is typed.
  // A zero-width space between the folder's characters lets a long folder break across the label's
  // lines wherever its width runs out (a folder name has no spaces to break at).
  std::string folder;
  for (const char c : vb::HomeFolder().string()) {
    // Bytes of the form 10xxxxxx continue a character. 展 is E5 B1 95, so a space may go before E5
    // but not before B1 or 95, which would break the character.
    const bool continues = (static_cast<unsigned char>(c) & 0xC0) == 0x80;  // inside one UTF-8 character
    if (!folder.empty() && !continues) folder += "\u200B";
    folder += c;
  }
  return UI_Language == "英語" ? "When blank, saved to\n" + folder
                              : "保存先フォルダ名が空白のときは\n" + folder + "　に保存されます";
}

// Settles the work folder from the typed name. On success Flag is -1 and Nest_Folder is set; on
// any refusal Flag stays 0 and Nest_Folder keeps its former value.
void SelectNest_F_Form::展開保存先_Make(int16_t& Flag) {
  Flag = 0;
  const std::string name = vb::Trim(TB_SavePath.Text.get());
  std::error_code ec;
  // A name of blanks counts as empty too, because it was trimmed above.
  if (name.empty()) {
    std::filesystem::create_directories(vb::HomeFolder(), ec);
    if (ec) return;
    Nest_Folder = vb::HomeFolder().string();
    Flag = -1;
    return;
  }
  // Only a plain folder name: the development files of the folder are deleted before each transfer.
  if (!Plain_Folder_Name(name)) return;
  const std::filesystem::path folder = vb::HomeFolder() / "TenkaiData" / name;
  // A plain file of that name is not a directory, so it goes to the other branch, where
  // create_directories reports an error and the transfer is refused.
  if (std::filesystem::is_directory(folder, ec)) {
    Msg_Show(13);
    // 6 is the Yes button. Any other answer keeps the existing folder as it is and ends the
    // transfer.
    if (Msg_Answer != 6) {
      Msg_Show(14);
      return;
    }
  } else {
    std::filesystem::create_directories(folder, ec);
    if (ec) return;
  }
  Nest_Folder = folder.string();
  Flag = -1;
}

void SelectNest_F_Form::展開データ_Copy(int16_t) {
  using formats::Handover_File;
  static constexpr std::string_view files[] = {
      formats::Handover_File_Name(Handover_File::座標),   formats::Handover_File_Name(Handover_File::種類),
      formats::Handover_File_Name(Handover_File::ﾏｰｷﾝｸﾞ), formats::Handover_File_Name(Handover_File::座標CAD),
      formats::Handover_File_Name(Handover_File::ﾘﾌﾞ線),  formats::Handover_File_Name(Handover_File::折線)};
  const std::filesystem::path home = vb::HomeFolder();
  for (std::string_view f : files) {
    // The error code is not looked at: a file that was not there to remove is no reason to stop.
    std::error_code ec;
    std::filesystem::remove(home / f, ec);
  }
  for (std::string_view f : files) {
    try {
      vb::FileCopy(std::filesystem::path(Nest_Folder) / f, home / f);
    } catch (const vb::FileError&) {
      // a file the work folder lacks stays away, as before the copy
    }
  }
}

// Adds up pieces, not rows: two selected rows with quantities 3 and 5 show 8. CK_SelectNum reads
// the total back from this caption.
void SelectNest_F_Form::Select_Num(int16_t) {
  double total = 0;
  for (std::size_t i = 0; i < Nest_Item_List.size() && i < static_cast<std::size_t>(List_Data.ListCount()); ++i)
    if (List_Data.Selected(static_cast<int16_t>(i))) total += Nest_Item_List[i].Quantity;
  L_Num.Caption = vb::CStr(total);
}

// Returns -1 when the total is over the limit of the current group, else 0. The limit itself is
// still allowed: with a limit of 50, 50 pieces pass and 51 do not. The total is taken from L_Num,
// so Select_Num must have run since the selection last changed.
int16_t SelectNest_F_Form::CK_SelectNum(int16_t) {
  const std::array<int16_t, 3> limits = {NEST転送制限1, NEST転送制限2, NEST転送制限3};
  if (ItaBun_Group < 0 || ItaBun_Group > 2) return 0;
  const int16_t limit = limits[static_cast<std::size_t>(ItaBun_Group)];
  // Set before the comparison, so it holds the limit by the time CB_Send_Click shows message 12.
  Msg_Count = limit;
  return vb::Val(L_Num.Caption.get()) > limit ? int16_t{-1} : int16_t{0};
}

void SelectNest_F_Form::OB_ItaBun_Click(int16_t Index) { SelectList_Make(Index); }

// Selects rows for index 0 and clears them for any other index, for the ticked thicknesses.
void SelectNest_F_Form::CB_CKOnOFF_Click(int16_t Index) {
  for (std::size_t i = 0; i < Nest_Item_List.size() && i < static_cast<std::size_t>(List_Data.ListCount()); ++i) {
    const int16_t box = Ita_Box_Of(Nest_Item_List[i].Thickness);
    // Rows with an unticked or unknown thickness keep their state in both directions: with just
    // 0.5t ticked, OFF clears the 0.5 rows and leaves the 0.8 rows selected.
    if (box < 0 || CK_Ita1[box].Value != vb::vbChecked) continue;
    List_Data.SetSelected(static_cast<int16_t>(i), Index == 0);
  }
}

void SelectNest_F_Form::List_Data_Click() { Select_Num(0); }

void SelectNest_F_Form::CB_Limitt_Save_Click() {
  // All three are read into local values first, so an overflow in the last box does not leave the
  // first two limits changed.
  std::array<int16_t, 3> limits{};
  try {
    // Val turns a blank box into 0, and a limit of 0 refuses any transfer that has pieces. CInt
    // throws above 32767, so 40000 ends in the message below.
    for (int16_t k = 0; k < 3; ++k) limits[static_cast<std::size_t>(k)] = vb::CInt(vb::Val(TB_Limitt[k].Text.get()));
  } catch (const vb::RuntimeError&) {
    vb::MsgBox("制限本数は 32767 以下の数で入力して下さい。", vb::vbOKOnly + vb::vbExclamation, "入力ｴﾗｰ");
    return;
  }
  NEST転送制限1 = limits[0];
  NEST転送制限2 = limits[1];
  NEST転送制限3 = limits[2];
  Save_Nest_Settings();
}

void SelectNest_F_Form::CB_NestVer_Click() {
  // 1 - kind swaps 0 and 1. Another value is left alone, though the settings are still saved.
  if (Seigyoban_Kind == 0 || Seigyoban_Kind == 1) Seigyoban_Kind = static_cast<int16_t>(1 - Seigyoban_Kind);
  Save_Nest_Settings();
  Select_Nest_Ver(0);
}

void SelectNest_F_Form::CB_DXFVer_Click() {
  // 10 - mode swaps 0 and 10: 10 - 0 = 10 and 10 - 10 = 0. Other modes are not touched.
  if (Nest_Mode == 0 || Nest_Mode == Zaisitu_Nest) Nest_Mode = static_cast<int16_t>(Zaisitu_Nest - Nest_Mode);
  Save_Nest_Settings();
  Select_DXF_Ver(0);
}

void SelectNest_F_Form::OB_Teisyaku_Send_Click(int16_t Index) {
  Teisyaku_Send = Index == 0 ? "1" : "2";
  // List_Rows filters on Teisyaku_Send, so the group on screen has to be read again for the change
  // to show.
  if (!loading_) CB_ItaBun_Click(ItaBun_Group);
}

void SelectNest_F_Form::CK_CSV_Click() { Nest_CSV_Out = CK_CSV.Value == vb::vbChecked ? 1 : 0; }

// Sends the selected items to the nesting program, or to a DXF drawing when Nest_DXF_Flag is -1.
// List, selection, settings and limit are checked before the work folder is settled, so a transfer
// refused by them creates nothing on disk.
void SelectNest_F_Form::CB_Send_Click() {
  // Nothing to transfer: in 材質NEST mode the user may still open Ruza on its own, without a folder.
  auto open_ruza_alone = [] {
    Msg_Show(86);
    // 1 is the OK button; any other answer leaves things as they are.
    if (Msg_Answer == 1) NestPath_Reset(1);
  };
  if (List_Data.ListCount() == 0) {
    if (Zaisitu_Mode()) return open_ruza_alone();
    Msg_Show(9);
    return;
  }
  int16_t selected = 0;
  Nest転送_チェック(selected);
  if (selected == 0) {
    if (Zaisitu_Mode()) return open_ruza_alone();
    Msg_Show(10);
    return;
  }
  // Limits that no row gave would refuse every item as more than 0 pieces: the table is named instead.
  if (!Nest_Settings_Read()) {
    const std::string file = (std::filesystem::path(Tenkai_Folder) / Tenkai_DBName).string();
    vb::MsgBox(UI_Language == "英語"
                   ? "The transfer limits cannot be read from the table 設定_NEST of " + file + ", so nothing is transferred."
                   : file + " の表 設定_NEST を読み込めないため、転送規定本数がわからず転送できません。",
               vb::vbOKOnly + vb::vbExclamation, UI_Language == "英語" ? "Select Error" : "選択エラー");
    return;
  }
  if (CK_SelectNum(0) == -1) {
    Msg_Show(12);
    return;
  }
  int16_t folder_ok = 0;
  // Must come before TenkaiPath_Write, which writes the Nest_Folder chosen here.
  展開保存先_Make(folder_ok);
  if (folder_ok == 0) {
    Msg_Show(11);
    return;
  }
  // A hand-over made for a DXF drawing flags its items only once the drawing stands under its name: a
  // drawing that fails, or a kill before it is in place, leaves them to be sent again.
  const bool for_drawing = Nest_DXF_Flag == -1;
  // Stays false when the hand-over throws. Then no program is started and no drawing is made, but
  // the list is still remade below.
  bool handed_over = false;
  try {
    TenkaiPath_Write();
    handed_over = for_drawing ? Nest_Items_Handover_Unflagged() : Nest_Items_Handover();
  } catch (const helmcam::Error& e) {
    Msg_Show_Failure(132, e);
  }
  // A Ruza that cannot start gets no items: their flags go back while the list still holds them, and
  // the remade list offers them again. The hand-over folder stays; the next transfer takes a new one.
  if (handed_over && !for_drawing) {
    // A copy, so that "/CSV" does not pile up in Mrx6_Args from one transfer to the next.
    std::vector<std::string> args = Mrx6_Args;
    if (CK_CSV.Value == vb::vbChecked) args.push_back("/CSV");
    if (!Suite_Program_Start("ruza", args)) Nest_Items_Unflag();
  }
  // Flagged while the list still holds them, before it is remade without them.
  if (handed_over && for_drawing && Fabrication_Hooks.DXF_Output(0)) Nest_Items_Flag();
  Nest_List_Select(0);
  // Cleared once the transfer is done, so the next press of CB_Send is an ordinary one again.
  Nest_DXF_Flag = 0;
  Select_Num(0);
}

// Follows the path of CB_Send_Click without the piece limit, the settings check and the DXF case.
// An empty list or selection is simply refused here, in 材質NEST mode as well.
void SelectNest_F_Form::CB_TW_CAD_Click() {
  if (List_Data.ListCount() == 0) {
    Msg_Show(9);
    return;
  }
  int16_t selected = 0;
  Nest転送_チェック(selected);
  if (selected == 0) {
    Msg_Show(10);
    return;
  }
  int16_t folder_ok = 0;
  展開保存先_Make(folder_ok);
  if (folder_ok == 0) {
    Msg_Show(11);
    return;
  }
  // An exception leaves this false, so the CAD program is not started on files that were not
  // finished.
  bool developed = false;
  try {
    TenkaiPath_Write();
    developed = Nest_Items_Develop();
  } catch (const helmcam::Error& e) {
    Msg_Show_Failure(132, e);
  }
  // When the program does not start, the items are unflagged at once, because Nest_List_Select on
  // the next line clears the records they are found by.
  if (developed && !Program_Start(TWCAD_Program(), {})) Nest_Items_Unflag();
  Nest_List_Select(0);
  Select_Num(0);
}

void SelectNest_F_Form::CB_DXF_Click() { Fabrication_Hooks.DXF_Name_Show(); }

void SelectNest_F_Form::Command1_Click() { Fabrication_Hooks.TLine_Output(0); }

void SelectNest_F_Form::CB_TenkaiInf_Click() { 展開設定_F->Show(); }

void SelectNest_F_Form::CB_Reset_Click() { Select_CheckNest_F->SelectRepairList_Make(0); }

void SelectNest_F_Form::CB_Exit_Click() {
  // Saved before the form unloads. A failed save is reported, and the form closes all the same.
  Save_Nest_Settings();
  vb::Unload(*this);
}

// Connects the hooks to the real forms and outputs. It can be run again, as it merely assigns them
// anew.
void SelectNest_Install() {
  // Modeless, so this form can still be used while the name form is open.
  Fabrication_Hooks.DXF_Name_Show = [] { DXF_Name_F->Show(vb::vbModeless); };
  // The result matters: CB_Send_Click flags the items of a drawing only when this returns true.
  Fabrication_Hooks.DXF_Output = [](int16_t) { return DXF_Output(); };
  Fabrication_Hooks.TLine_Output = [](int16_t) { TLine_Output(); };
}

// Puts the globals of this form back to their starting values and connects the hooks again,
// replacing any that were exchanged. The form's controls and Nest_Item_List are not touched.
void Reset_SelectNest_State() {
  ItaBun_Group = 0;
  Nest_DXF_Flag = 0;
  Mrx6_Args.clear();
  SelectNest_Install();
}

}  // namespace mrx6
