/*
 * Lays out and runs the form on which a job's specification is entered or corrected. The
 * constructor places the controls and wires their events; each load then fills the lists and, when
 * Bukken_Edit_Mode is -1, shows the stored job in them. The lists have to be filled before the job
 * is shown, because most stored ids are turned into list positions. The input button checks the
 * entries, copies them into the shared current-job values, saves, and closes the form only if the
 * save succeeds. Correction and new entry share this path and differ mainly in the job id and in
 * where the air system name comes from.
 */
#include "mrx6/shell/bukken_form.h"

#include "mrx6/common/current_job.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/name_lists.h"
#include "mrx6/common/settings_tables.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/spec_lists.h"
#include "mrx6/shell/start_f.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace {

// Adds a name list to the box through the shared list fill.
void Name_List_Fill(vb::ListControl& box, const char* key) {
  // The key and the target box are handed over in shared variables, so both must be set before
  // NameList_Set runs. List_Combo goes on pointing at the box afterwards, which is why the form's
  // Unload handler resets it.
  List_Key = key;
  List_Combo = &box;
  NameList_Set();
}

// Selects entry `index` when the list has it, else nothing.
void Select_Position(vb::ListControl& box, int index) {
  // With four entries, 0 to 3 are accepted, while 4 or -1 selects nothing. A stored id of 0 shown
  // as id - 1 therefore leaves the list empty instead of picking a wrong entry.
  box.ListIndex = index >= 0 && index < box.ListCount() ? static_cast<int16_t>(index) : int16_t{-1};
}

// Lists the names of a specification array's sets and selects the first, so that a set's number
// can be worked out from its position in the box.
template <typename Ary>
void Set_Names_Fill(vb::ComboBox& box, const Ary& ary) {
  box.Clear();
  // Sets are numbered from 1 and slot 0 is passed over, so set n lands at position n - 1; saving
  // and loading both rely on that offset.
  for (int n = 1; n <= Siyo_Set_Count; ++n) {
    // The first unnamed set ends the list. Skipping it and going on would shift the later sets and
    // break the link between position and set number.
    if (ary[static_cast<std::size_t>(n)].仕様名.empty()) break;
    box.AddItem(ary[static_cast<std::size_t>(n)].仕様名);
  }
  if (box.ListCount() > 0) box.ListIndex = 0;
}

// "yyyy-mm-dd..." into year, month and day texts; false for anything else.
bool Date_Parts(const std::string& stored, std::string& y, std::string& m, std::string& d) {
  // The length is tested first, so the characters at 4 and 7 exist when they are read. Only the
  // two dashes are checked, not that the rest are digits, and the three results stay untouched
  // when the answer is false.
  if (stored.size() < 10 || stored[4] != '-' || stored[7] != '-') return false;
  y = stored.substr(0, 4);
  m = stored.substr(5, 2);
  d = stored.substr(8, 2);
  return true;
}

// In the order of the form's English caption list.
constexpr Caption_Row kSet_Bukken_F_English[] = {
    Title("Spec property"),
    Cap("Label1", 9, "Property No"),
    Cap("Label1", 6, "Site name"),
    Cap("Label1", 15, "Please limit ten leters"),
    Cap("Label1", 7, "Floor"),
    Cap("Label1", 2, "Air"),
    Cap("LB_K", 1, "Material"),
    Cap("Label1", 5, "Rib"),
    Cap("Label1", 8, "Customer"),
    Cap("Label1", 16, "Own name"),
    Cap("Label1", 3, "Orderer"),
    Cap("Label1", 10, "Delivery date"),
    Cap("Label1", 11, "Y"),
    Cap("Label1", 12, "M"),
    Cap("Label1", 13, "D"),
    Cap("Label1", 20, "Delivery time"),
    Cap("Label1", 14, "Delivery place"),
    Cap("Label1", 17, "Supplier duct"),
    Cap("Label1", 19, "Supplier FG"),
    Cap("Label1", 18, "Supplier parts"),
    Cap("Label1", 0, "Spec name"),
    Cap("Label1", 1, "Others set up"),
    Cap("LB_K", 2, "Angle material"),
    Cap("Label1", 4, "Angle coating"),
    Cap("LB_K", 6, "Parts material"),
    Cap("LB_K", 8, "Gasket"),
    Cap("Frame1", "Set up reinforce"),
    Cap("Chk_Ho", 0, "Horizontal"),
    Cap("Chk_Ho", 1, "Vertical"),
    Cap("Chk_Yojo", "Cover"),
    Cap("F_Siel", "Set up seal"),
    Cap("LB_Siel", 0, "Material"),
    Cap("LB_Siel", 1, "Place"),
    Cap("Chk_Siel", 0, "Seam"),
    Cap("Chk_Siel", 1, "Angle"),
    Cap("Chk_Siel", 2, "Rivet"),
    Cap("CB_Close", "Close"),
    // Controls the English list leaves in Japanese although the user sees them: English too.
    Cap("L_Sikibetu", "Item mark"),
    Cap("F_App", "MRX6 display"),
    Cap("OB_App", 0, "Normal"),
    Cap("OB_App", 1, "Slip No."),
    Cap("CK_Place_App", "In order"),
};

}  // namespace

// The captions go to the default instance Set_Bukken_F, not to whichever form object happens to be
// loading.
void Lang_Set_Bukken_F() { Apply_Captions(*Set_Bukken_F, kSet_Bukken_F_English); }

// Only layout and event wiring belong here; list contents and selections are set by Form_Load, so
// they are renewed at each load.
Set_Bukken_F_Form::Set_Bukken_F_Form() {
  Caption = "物件仕様";
  Move(0, 0, 9135, 10455);
  ScaleWidth = 9015;
  ScaleHeight = 10050;

  auto label = [](vb::Label& l, const char* caption, double left, double top, double width) {
    l.Caption = caption;
    l.Move(left, top, width, 255);
  };
  auto big = [](vb::Control& c) {
    c.FontSize = 12;
    c.FontBold = true;
  };

  label(Label1[9], "物件No", 240, 120, 1200);
  TB_BNum.Move(240, 400, 2400, 400);
  big(TB_BNum);
  label(L_Denpyo, "伝票番号", 2880, 120, 1200);
  TB_Denpyo.Move(2880, 400, 2400, 400);
  big(TB_Denpyo);
  label(Label1[6], "現場名", 240, 960, 1000);
  label(Label1[15], "10文字以内にしてください", 1320, 960, 2600);
  Label1[15].ForeColor = vb::vbRed;
  CBox_Place.Move(240, 1240, 5295, 420);
  big(CBox_Place);
  CK_Place_App.Caption = "正順表示";
  CK_Place_App.Move(5700, 1280, 1400, 300);

  label(L_Sikibetu, "単品記号名", 240, 1800, 1200);
  TB_Sikibetu.Move(240, 2080, 1300, 300);
  label(Label1[7], "階", 1680, 1800, 800);
  TB_Floor.Move(1680, 2080, 900, 300);
  label(Label1[2], "系統名", 2760, 1800, 1000);
  CB_AirType.Move(2760, 2080, 1100, 300);
  label(LB_K[1], "鉄板材質", 4020, 1800, 1200);
  CB_Tepp_Zai.Move(4020, 2080, 1800, 300);
  label(Label1[5], "リブ", 6000, 1800, 800);
  CB_Lib.Move(6000, 2080, 1800, 300);

  label(Label1[8], "客先名", 240, 2520, 1200);
  CBox_YourN.Move(240, 2800, 2600, 300);
  label(Label1[16], "自社名", 3000, 2520, 1200);
  CBox_Company.Move(3000, 2800, 2600, 300);
  label(Label1[3], "発注者", 5760, 2520, 1200);
  CB_OrderName.Move(5760, 2800, 2600, 300);

  label(Label1[10], "納期", 240, 3240, 1800);
  static const char* const units[] = {"年", "月", "日"};
  // Each date part takes a 1200 step: the boxes start at 240, 1440 and 2640, and each unit label
  // starts 20 past the right edge of its box. Labels 11 to 13 pair with boxes 0 to 2.
  for (int16_t i = 0; i < 3; ++i) {
    TB_Nouki[i].Move(240 + i * 1200.0, 3520, 800, 300);
    label(Label1[11 + i], units[i], 1060 + i * 1200.0, 3560, 300);
  }
  label(Label1[20], "納品時間", 240, 3960, 1200);
  CBox_Nouki.Move(240, 4240, 2600, 300);
  label(Label1[14], "納品場所", 3000, 3960, 2600);
  CBox_NouhinP.Move(3000, 4240, 2600, 300);

  F_Order.Move(240, 4680, 8500, 900);
  // The three labels are put into the frame before they are moved, because a control's position
  // counts from its container. Placed first, they would be laid out against the form.
  for (int16_t i = 17; i <= 19; ++i) Label1[i].Container = &F_Order;
  label(Label1[17], "角ﾀﾞｸﾄ 発注先", 120, 240, 2600);
  CBox_OrderKaku.Move(120, 500, 2600, 300);
  label(Label1[19], "フランジ 発注先", 2880, 240, 2600);
  CBox_OrderFG.Move(2880, 500, 2600, 300);
  label(Label1[18], "副資材 発注先", 5640, 240, 2600);
  CBox_OrderMaruF.Move(5640, 500, 2600, 300);

  label(Label1[0], "仕様名", 240, 5760, 1200);
  CB_Siyo[0].Move(240, 6040, 3000, 300);
  label(Label1[1], "その他設定", 3480, 5760, 1200);
  CB_Siyo[1].Move(3480, 6040, 3000, 300);
  label(LB_K[2], "ｱﾝｸﾞﾙ材質", 240, 6480, 3000);
  CB_Angle_Zai.Move(240, 6760, 3000, 300);
  label(Label1[4], "ｱﾝｸﾞﾙ塗装", 3480, 6480, 1200);
  CB_Angle_Color.Move(3480, 6760, 3000, 300);
  label(LB_K[6], "消耗品材質", 240, 7200, 3000);
  CB_Syo_Zai.Move(240, 7480, 3000, 300);
  label(LB_K[8], "ﾊﾟｯｷﾝ材質", 3480, 7200, 1200);
  CB_Pak.Move(3480, 7480, 3000, 300);

  Frame1.Caption = "補強設定";
  Frame1.Move(240, 8040, 2540, 700);
  static const char* const hokyo[] = {"横", "縦", "ﾀｲﾛｯﾄ"};
  for (int16_t i = 0; i < 3; ++i) {
    Chk_Ho[i].Caption = hokyo[i];
    // Wide enough for "Horizontal" and "Vertical" beside their marks.
    Chk_Ho[i].Move(100 + i * 1210.0, 300, 1200, 300);
  }
  // The third reinforcement box is never shown. Form_Load unticks it, and its state is still
  // written as the second value of Job_Hokyo_Tate.
  Chk_Ho[2].Visible = false;
  Chk_Yojo.Caption = "養生あり";
  Chk_Yojo.Move(240, 8880, 1400, 300);
  F_Siel.Caption = "ｼｰﾙ設定";
  F_Siel.Move(2880, 8040, 4200, 1300);
  label(LB_Siel[0], "材質", 120, 240, 1300);  // the heading of the place beside it
  CB_Siel_Zai.Move(120, 500, 1800, 300);
  label(LB_Siel[1], "箇所", 1500, 240, 560);
  static const char* const siel[] = {"ハゼ", "アングル", "リベット"};
  for (int16_t i = 0; i < 3; ++i) {
    Chk_Siel[i].Caption = siel[i];
    Chk_Siel[i].Move(2100, 240 + i * 320.0, 1800, 300);
  }
  Chk_MRX.Caption = " ＭＲＸ変換不可メッセージを表示する";
  // Hidden, yet its value still counts: a corrected job sets it from the stored flag, and the save
  // turns it back into MRX_Flag.
  Chk_MRX.Visible = false;
  CB_Input.Move(7320, 8280, 1455, 495);
  CB_Close.Caption = "閉じる";
  CB_Close.Move(7320, 9000, 1455, 495);
  F_App.Caption = "MRX6表示設定";
  F_App.Move(11160, 10200, 2400, 700);
  OB_App[0].Caption = "通常";
  OB_App[0].Move(120, 300, 1000, 300);
  OB_App[1].Caption = "伝票番号";
  OB_App[1].Move(1200, 300, 1100, 300);

  // Style 2 is the drop-down list, which takes no typed text. The free-text name boxes, such as
  // the site and the customer, are left out so that new names can be typed.
  for (vb::ComboBox* list : {&CB_AirType, &CB_Tepp_Zai, &CB_Lib, &CBox_Nouki, &CBox_NouhinP, &CB_Siyo[0],
                             &CB_Siyo[1], &CB_Angle_Zai, &CB_Angle_Color, &CB_Syo_Zai, &CB_Pak, &CB_Siel_Zai})
    list->Style = 2;

  // Tab order: the Enter ring, then the 仕様 choices, the buttons and the display settings.
  int16_t tab = 0;
  // The ring takes tab places 0 to 18, so Tab and Enter follow the same order; the controls below
  // continue from 19.
  for (int16_t p = 0; p <= 18; ++p) Ring_Box(p).TabIndex = tab++;
  for (vb::Control* c : std::initializer_list<vb::Control*>{
           &CB_Siyo[0], &CB_Siyo[1], &CB_Angle_Zai, &CB_Angle_Color, &CB_Syo_Zai, &CB_Pak, &Chk_Ho[0], &Chk_Ho[1],
           &Chk_Yojo, &CB_Siel_Zai, &Chk_Siel[0], &Chk_Siel[1], &Chk_Siel[2], &CB_Input, &CB_Close, &OB_App[0],
           &OB_App[1], &CK_Place_App})
    c->TabIndex = tab++;

  // Events.
  Load = [this] { Form_Load(); };
  // No reference to a box of the closed form stays behind.
  Unload = [](int16_t&) { List_Combo = nullptr; };
  CB_Input.Click = [this] { CB_Input_Click(); };
  CB_Close.Click = [this] { CB_Close_Click(); };
  CK_Place_App.Click = [this] { CK_Place_App_Click(); };
  OB_App.Click = [this](int16_t Index) { OB_App_Click(Index); };
  Chk_MRX.Click = [this] { Chk_MRX_Click(); };
  for (int16_t p = 0; p <= 18; ++p) {
    // Positions 11 to 13 are the date boxes. They form a control array, whose key event carries an
    // index, so they are wired separately below.
    if (p >= 11 && p <= 13) continue;
    Ring_Box(p).KeyPress = [this, p](int16_t& KeyAscii) {
      Move_Focus(p, KeyAscii);
      // 42 is the asterisk, used as the step-back key. It is cleared only after Move_Focus has
      // seen it, and so is not typed into the box.
      if (KeyAscii == 42) KeyAscii = 0;
    };
  }
  TB_Nouki.KeyPress = [this](int16_t Index, int16_t& KeyAscii) {
    // Index 0 to 2 becomes ring position 11 to 13.
    Move_Focus(static_cast<int16_t>(11 + Index), KeyAscii);
    if (KeyAscii == 42) KeyAscii = 0;
  };
  CB_Siyo.Click = [this](int16_t) { Jump(); };
  Chk_Ho.Click = [this](int16_t) { Jump(); };
  Chk_Siel.Click = [this](int16_t) { Jump(); };
  for (vb::Control* c : {static_cast<vb::Control*>(&CB_Angle_Color), static_cast<vb::Control*>(&CB_Angle_Zai),
                         static_cast<vb::Control*>(&CB_Pak), static_cast<vb::Control*>(&CB_Syo_Zai),
                         static_cast<vb::Control*>(&CB_Siel_Zai)})
    c->Click = [this] { Jump(); };
  // A free-text name left empty reads "なし".
  for (vb::ComboBox* box : {&CBox_Place, &CBox_YourN, &CBox_Company, &CB_OrderName, &CBox_OrderKaku,
                            &CBox_OrderMaruF, &CBox_OrderFG})
    box->LostFocus = [box] {
      // This runs only when a box is left. A site name box that was never entered can still be
      // empty, and CB_Input_Click tests for that.
      if (box->Text->empty()) box->Text = "なし";
    };
}

// Gives the box at a ring position, which must be 0 to 18, as nothing checks the range. Move_Focus
// and the event wiring use fixed positions: 1 for the slip number, 5 for the air system, 11 to 13
// for the date and 18 for the last box. Inserting or moving a box means changing those numbers
// too.
vb::Control& Set_Bukken_F_Form::Ring_Box(int16_t position) {
  vb::Control* const ring[] = {&TB_BNum,        &TB_Denpyo,      &CBox_Place,   &TB_Sikibetu,   &TB_Floor,
                               &CB_AirType,     &CB_Tepp_Zai,    &CB_Lib,       &CBox_YourN,    &CBox_Company,
                               &CB_OrderName,   &TB_Nouki[0],    &TB_Nouki[1],  &TB_Nouki[2],   &CBox_Nouki,
                               &CBox_NouhinP,   &CBox_OrderKaku, &CBox_OrderFG, &CBox_OrderMaruF};
  return *ring[position];
}

// After a choice, sends the focus to the input button, but only for a new job. Form_Load keeps
// jump_ off while it fills the lists and leaves it off for a correction, where several choices may
// be changed in turn.
void Set_Bukken_F_Form::Jump() {
  if (jump_) CB_Input.SetFocus();
}

// Prepares the form for a new job first and then, for a correction, lays the stored job over those
// defaults.
void Set_Bukken_F_Form::Form_Load() {
  Lang_Set_Bukken_F();
  // Selecting an entry from code raises Click in VB, and a Click here would try to move the focus
  // before the form is on show.
  jump_ = false;
  CB_AirType.Clear();
  for (const char* k : {"SA", "RA", "SOA", "OA", "EA", "SEA"}) CB_AirType.AddItem(k);
  CB_AirType.ListIndex = 0;

  Name_List_Fill(CB_Lib, "Lib_M.txt");
  Select_Position(CB_Lib, 0);
  Chk_Ho[0].Value = vb::vbChecked;
  Chk_Ho[1].Value = vb::vbChecked;
  Chk_Ho[2].Value = vb::vbUnchecked;
  Name_List_Fill(CB_Angle_Color, "Angle_Color_M.txt");
  Select_Position(CB_Angle_Color, 1);  // the second entry, not the first
  Name_List_Fill(CB_Tepp_Zai, "Tepp_Zai_M.txt");
  Select_Position(CB_Tepp_Zai, 0);
  Name_List_Fill(CB_Angle_Zai, "Angle_Zai_M.txt");
  Select_Position(CB_Angle_Zai, 0);
  Name_List_Fill(CB_Syo_Zai, "Syomo_M.txt");
  Select_Position(CB_Syo_Zai, 0);
  Name_List_Fill(CB_Siel_Zai, "Siel_M.txt");
  Select_Position(CB_Siel_Zai, 0);

  // For these three lists the position plus 1 is the set number, which Siyo_Output_M uses to find
  // the chosen set.
  Set_Names_Fill(CB_Siyo[0], Siyo_Main_Ary);
  Set_Names_Fill(CB_Siyo[1], Siyo_Sonota_Ary);
  Set_Names_Fill(CB_Pak, Siyo_Pak_Ary);

  jump_ = true;
  // Site names start in reverse order; ticking CK_Place_App refills the box in forward order.
  SpecCombo_SetRev(CBox_Place, "Spec_現場名");
  SpecCombo_Set(CBox_YourN, "Spec_客先名");
  SpecCombo_Set(CB_OrderName, "Spec_発注者名称");
  SpecCombo_Set(CBox_NouhinP, "Spec_納品場所");
  SpecCombo_Set(CBox_Nouki, "Spec_制限時間");
  SpecCombo_Set(CBox_Company, "Spec_自社名");
  SpecCombo_Set(CBox_OrderKaku, "Spec_発注先（角ﾀﾞｸﾄ）");
  SpecCombo_Set(CBox_OrderMaruF, "Spec_発注先（丸・副資材）");
  SpecCombo_Set(CBox_OrderFG, "Spec_発注先（FG）");

  if (Bukken_Edit_Mode == -1) {
    // The air system cannot be changed in a correction. The hidden list keeps its first entry
    // selected, which lets the save's check for missing choices pass, while the name itself is
    // taken from Stored_Keitou.
    CB_AirType.Visible = false;
    CB_Input.Caption = Cap_Syusei;
    jump_ = false;
    Siyou_SyuseiSet();
  } else {
    TB_BNum.Visible = true;
    CBox_Place.Visible = true;
    TB_Floor.Visible = true;
    CB_AirType.Visible = true;
    // The button's caption is more than a label: CB_Input_Click reads the mode back from it.
    CB_Input.Caption = Cap_Touroku;
  }

  L_Denpyo.Visible = false;
  TB_Denpyo.Visible = false;
  // 0 and 10 both mean the normal display, and 1 shows the slip number. For any other value the
  // slip number stays hidden and neither option is set here.
  if (Hyouji_Koumoku == 0 || Hyouji_Koumoku == 10) {
    OB_App[0].Value = true;
  } else if (Hyouji_Koumoku == 1) {
    L_Denpyo.Visible = true;
    TB_Denpyo.Visible = true;
    OB_App[1].Value = true;
  }
}

// Shows the stored job Bukken_ID in the controls. It relies on Form_Load having filled the lists,
// since it selects entries by position or by name.
void Set_Bukken_F_Form::Siyou_SyuseiSet() {
  // Names are joined from the left: a job whose name row has gone still loads, that box empty.
  db::Recordset rs;
  rs.Open(Data_Con,
          "SELECT M.*, G.現場名, C.客先名, O.名称 AS 発注者名, P.場所名, T.時間名称, J.会社名, OK.角ﾀﾞｸﾄ発注先名, "
          "OM.丸・副資材発注先名, OF.FG発注先名, K.系統名 "
          "FROM Data_ﾒｲﾝ_設定 AS M "
          "LEFT JOIN Spec_発注者名称 AS O ON O.発注者ID = M.発注者ID "
          "LEFT JOIN Spec_納品場所 AS P ON P.納品場所ID = M.納期場所ID "
          "LEFT JOIN Spec_制限時間 AS T ON T.制限時間ID = M.納期時間ID "
          "LEFT JOIN Spec_自社名 AS J ON J.自社名ID = M.自社名ID "
          "LEFT JOIN [Spec_発注先（FG）] AS OF ON OF.FG発注先ID = M.FG発注先ID "
          "LEFT JOIN [Spec_発注先（角ﾀﾞｸﾄ）] AS OK ON OK.角ﾀﾞｸﾄ発注先ID = M.角ﾀﾞｸﾄ発注先ID "
          "LEFT JOIN [Spec_発注先（丸・副資材）] AS OM ON OM.丸・副資材発注先ID = M.丸・副資材発注先ID "
          "LEFT JOIN Spec_客先名 AS C ON C.客先名ID = M.客先名ID "
          "LEFT JOIN Spec_現場名 AS G ON G.物件名ID = M.物件名ID "
          "LEFT JOIN Spec_系統名 AS K ON K.系統ID = M.系統ID "
          "WHERE M.ﾃﾞｰﾀＩＤ = ?",
          {Bukken_ID});
  // With no such job the form keeps the defaults that Form_Load has just set.
  if (rs.Eof()) return;
  auto text = [&rs](const char* column) { return rs[column].AsString(""); };
  auto tick = [&rs](const char* column) { return rs[column].AsBool(false) ? vb::vbChecked : vb::vbUnchecked; };
  // A missing id reads as 0. In the lists that use id - 1 this selects nothing, and the save then
  // asks for a choice; in the rib and paint lists it selects the first entry.
  auto id = [&rs](const char* column) { return static_cast<int>(rs[column].AsInt32(0)); };

  Stored_Keitou = text("系統名");
  TB_BNum.Text = text("物件No");
  CBox_Place.Text = text("現場名");
  TB_Floor.Text = text("階");
  CBox_YourN.Text = text("客先名");
  CB_OrderName.Text = text("発注者名");
  // Delivery place and time are pure drop-down lists, so the stored name is looked up among the
  // entries, not written as text.
  Select_Position(CBox_NouhinP, CBox_NouhinP.FindItem(text("場所名")));
  Select_Position(CBox_Nouki, CBox_Nouki.FindItem(text("時間名称")));
  CBox_Company.Text = text("会社名");
  CBox_OrderKaku.Text = text("角ﾀﾞｸﾄ発注先名");
  CBox_OrderMaruF.Text = text("丸・副資材発注先名");
  CBox_OrderFG.Text = text("FG発注先名");
  Select_Position(CB_Siyo[0], id("仕様ID") - 1);
  Select_Position(CB_Siyo[1], id("その他設定ID") - 1);
  // Rib and angle paint take the id itself as the position; the other lists id - 1.
  Select_Position(CB_Lib, id("ﾘﾌﾞID"));
  // Id 1 is the second entry here, but the first entry in the plate material list below.
  Select_Position(CB_Angle_Color, id("ｱﾝｸﾞﾙ塗装ID"));
  Select_Position(CB_Tepp_Zai, id("鉄板材質ID") - 1);
  Select_Position(CB_Angle_Zai, id("ｱﾝｸﾞﾙ材質ID") - 1);
  Select_Position(CB_Syo_Zai, id("消耗品材質ID") - 1);
  Select_Position(CB_Pak, id("ﾊﾟｯｷﾝ材質ID") - 1);
  Select_Position(CB_Siel_Zai, id("ｼｰﾙ材質ID") - 1);
  Chk_Ho[0].Value = tick("補強設定(横)");
  Chk_Ho[1].Value = tick("補強設定(縦)");
  Chk_MRX.Value = tick("MRXﾌﾗｸﾞ");
  std::string y, m, d;
  // A stored value of another form leaves the three date boxes as they are.
  if (Date_Parts(text("納期"), y, m, d)) {
    TB_Nouki[0].Text = y;
    TB_Nouki[1].Text = m;
    TB_Nouki[2].Text = d;
  }
  Chk_Yojo.Value = tick("養生ID");
  Chk_Siel[0].Value = tick("ｼｰﾙ場所(ﾊｾﾞ)");
  Chk_Siel[1].Value = tick("ｼｰﾙ場所(ｱﾝｸﾞﾙ)");
  Chk_Siel[2].Value = tick("ｼｰﾙ場所(ﾘﾍﾞｯﾄ)");
  TB_Denpyo.Text = text("伝票番号");
}

// Enter moves one box on and the asterisk one box back, wrapping at both ends: Enter at 18 goes to
// 0, and the asterisk at 0 goes to 18. Other keys return at once and leave the focus alone.
void Set_Bukken_F_Form::Move_Focus(int16_t position, int16_t& KeyAscii) {
  int16_t target;
  if (KeyAscii == 13) {
    target = position == 18 ? int16_t{0} : static_cast<int16_t>(position + 1);
  } else if (KeyAscii == 42) {
    target = position == 0 ? int16_t{18} : static_cast<int16_t>(position - 1);
  } else {
    return;
  }
  // A hidden box cannot take the focus, so position 1 falls to the site name and position 5 to the
  // plate material when their own box is not shown.
  if (target == 1) {
    (TB_Denpyo.Visible ? static_cast<vb::Control&>(TB_Denpyo) : CBox_Place).SetFocus();
  } else if (target == 5) {
    (CB_AirType.Visible ? static_cast<vb::Control&>(CB_AirType) : CB_Tepp_Zai).SetFocus();
  } else {
    Ring_Box(target).SetFocus();
  }
}

void Set_Bukken_F_Form::CK_Place_App_Click() {
  if (CK_Place_App.Value == vb::vbChecked) {
    SpecCombo_Set(CBox_Place, "Spec_現場名");
  } else {
    SpecCombo_SetRev(CBox_Place, "Spec_現場名");
  }
}

void Set_Bukken_F_Form::OB_App_Click(int16_t Index) {
  // The display choice is saved at once, apart from the job, so closing without registering does
  // not undo it. The slip number box itself appears or disappears only at the next load.
  Hyouji_Koumoku = Index;
  HyoujiKoumoku_LoadSave("SAVE");
}

// -1 and 0 are VB's True and False.
void Set_Bukken_F_Form::Chk_MRX_Click() { MRX_Flag = Chk_MRX.Value == vb::vbChecked ? -1 : 0; }

// Registers or corrects the job. On a refusal the form stays open with its entries; only a
// completed save updates the start form and the name prefixes.
void Set_Bukken_F_Form::CB_Input_Click() {
  if (CBox_Place.Text->empty()) {
    Msg_Show(4);
    return;
  }
  if (CB_Input.Caption == Cap_Touroku) {
    Bukken_Edit_Mode = 0;
  } else if (CB_Input.Caption == Cap_Syusei) {
    Bukken_Edit_Mode = -1;
  }
  // A refused save leaves the current job as it was.
  const double current = Bukken_ID;
  // The id is 0 while a new job is saved, so the save does not run under the id of the job that
  // was current.
  if (Bukken_Edit_Mode == 0) Bukken_ID = 0;
  if (!Siyo_Output_M()) {
    Bukken_ID = current;
    // A save refused by the database comes after the form's choices replaced the current-job values:
    // the current job's own are read back, so entry goes on with the job the menu still names.
    if (current != 0) DataMain_Load();
    return;
  }
  Start_F->CB_Set.Enabled = false;
  const std::string system = Bukken_Edit_Mode == -1 ? Stored_Keitou : std::string(CB_AirType.Text);
  // The first six characters of the site, then the system, then the floor: site "ABCDEFGH", system
  // "SA" and floor "3F" give "ABCDEFSA3F". The boxes are read before the form is unloaded.
  Bukken_Prefix = vb::Left(CBox_Place.Text, 6) + system + std::string(TB_Floor.Text);
  Tanpin_Prefix = TB_Sikibetu.Text;
  vb::Unload(*this);
}

// Checks the entries, then replaces the shared current-job values and saves them. False from one
// of the checks means nothing was changed; false from DataMain_Save comes after the replacement,
// and the caller has to restore the job.
bool Set_Bukken_F_Form::Siyo_Output_M() {
  for (vb::ComboBox* list : {&CB_Siyo[0], &CB_Siyo[1], &CB_AirType, &CB_Lib, &CB_Angle_Color, &CB_Tepp_Zai,
                             &CB_Angle_Zai, &CB_Pak, &CB_Syo_Zai, &CB_Siel_Zai}) {
    // These lists must have a choice. Delivery time and place are not among them and may stay
    // empty.
    if (list->ListIndex == -1) {
      Msg_Show(5);
      return false;
    }
  }
  // A delivery date that does not exist is refused before anything changes, so the user can put it
  // right with every other entry kept.
  const std::string y = TB_Nouki[0].Text, m = TB_Nouki[1].Text, d = TB_Nouki[2].Text;
  // The date is tested only when all three parts are filled, so a job without a delivery date gets
  // past this check.
  if (!y.empty() && !m.empty() && !d.empty() && !Nouki_Date(y, m, d)) {
    vb::MsgBox(y + "/" + m + "/" + d + "という日付はありません。", vb::vbOKOnly, "日付入力エラー");
    return false;
  }
  // Both clears come before the first assignment; run later, they could wipe values already taken
  // from the form.
  Bukken_Clear();
  Siyo_Rec_Clear();
  // The first entry, at position 0, is set 1.
  const int16_t s = static_cast<int16_t>(CB_Siyo[0].ListIndex + 1);
  const int16_t o = static_cast<int16_t>(CB_Siyo[1].ListIndex + 1);
  // Siyo_Rec must be filled from the two sets before its name and seam are copied into the job
  // values below.
  Siyo_Rec_Set_From_Sets(s, o);
  Job_Siyo_Name = Siyo_Rec.Siyo;
  Job_Tepp_Zai = CB_Tepp_Zai.Text;
  Job_Angle_Zai = CB_Angle_Zai.Text;
  Job_Haze = Siyo_Rec.Haze;
  Job_Yojo = Chk_Yojo.Value == vb::vbChecked ? 1 : 0;
  Job_Syo_Zai = CB_Syo_Zai.Text;
  Job_Pak_Name = CB_Pak.Text;
  Job_Siel_Zai = CB_Siel_Zai.Text;
  for (int16_t i = 0; i < 3; ++i)
    Job_Siel_Place[static_cast<std::size_t>(i)] = Chk_Siel[i].Value == vb::vbChecked ? 1 : 0;
  Siyo_Job_Set(s, static_cast<int16_t>(CB_Pak.ListIndex + 1));
  // A correction keeps the stored system name, because the hidden list still stands on its first
  // entry and would turn a stored "RA" into "SA".
  Job_Keitou = Bukken_Edit_Mode == -1 ? Stored_Keitou : std::string(CB_AirType.Text);
  Job_Lib = CB_Lib.Text;
  // Reinforcement ticks are held as -1 and 0, unlike the cover and seal ticks above, which are 1
  // and 0.
  Job_Hokyo_Yoko = Chk_Ho[0].Value == vb::vbChecked ? -1 : 0;
  Job_Hokyo_Tate = {static_cast<int16_t>(Chk_Ho[1].Value == vb::vbChecked ? -1 : 0),
                    static_cast<int16_t>(Chk_Ho[2].Value == vb::vbChecked ? -1 : 0)};
  Job_Angle_Color = CB_Angle_Color.Text;
  MRX_Flag = Chk_MRX.Value == vb::vbChecked ? -1 : 0;
  CB_Close.SetFocus();
  return DataMain_Save();
}

// Leaves without saving the job. The focus goes to the start form only after this form has been
// unloaded.
void Set_Bukken_F_Form::CB_Close_Click() {
  vb::Unload(*this);
  Start_F->CB_KakuInput.SetFocus();
}

}  // namespace mrx6
