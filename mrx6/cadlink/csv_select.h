// The selection forms of the CSV lists, one design on two sources: Select_CSV_Ita_F ("ＣＳＶ物件選択")
// lists the jobs of Data.mdb and writes CSVIta.csv, one line per square item of the ticked jobs;
// Select_CSV_Sheet_F ("ＣＳＶシート選択") lists the NC sheets Ruza recorded in D_NCData of its Ruza.mdb
// and writes CSVSheet.csv, one line per ticked sheet. Both narrow the list to a date range on request.
// The ticked ids go into the shared Select_BukkenIDs in list order.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/forms/forms.h"

namespace mrx6 {

// MRX6's own connection to Ruza.mdb (<home>/Ruza/Ruza.mdb), read only.
extern db::Connection NestDB_Con;
std::filesystem::path NestDB_Path();
// "Open" opens it with the suite's database password (a db::Error when it cannot be opened), "Close"
// closes it; other words do nothing.
void NestDB_OpenClose(const std::string& mode);

class CSV_Select_Form : public vb::Form {
 public:
  explicit CSV_Select_Form(bool sheet);

  vb::Label Label1{this, "Label1"};  // 物件選択
  vb::ControlArray<vb::Label> L_Head{this, "L_Head", {vb::Range(0, 8)}};
  vb::ListBox List_Data{this, "List_Data"};
  vb::Frame Frame1{this, "Frame1"};  // 転送データ一括選択
  vb::ControlArray<vb::CommandButton> CB_CKOnOFF{Frame1, "CB_CKOnOFF", {0, 1}};
  vb::Frame Frame2{this, "Frame2"};  // 日付選択
  vb::ControlArray<vb::OptionButton> OB_Date{Frame2, "OB_Date", {0, 1}};
  vb::Frame F_Date{Frame2, "F_Date"};  // 日付範囲選択
  vb::ControlArray<vb::Label> L_Side{F_Date, "L_Side", {0, 1}};  // 開始, 終了
  vb::ControlArray<vb::ComboBox> CBox_Year{F_Date, "CBox_Year", {0, 1}};
  vb::ControlArray<vb::ComboBox> CBox_Month{F_Date, "CBox_Month", {0, 1}};
  vb::ControlArray<vb::ComboBox> CBox_Day{F_Date, "CBox_Day", {0, 1}};
  vb::ControlArray<vb::Label> L_Unit{F_Date, "L_Unit", {vb::Range(0, 5)}};  // 年 月 日 of both rows
  vb::CommandButton CB_ReList{Frame2, "CB_ReList"};
  vb::CommandButton CB_Inf{this, "CB_Inf"};
  vb::CommandButton CB_Select{this, "CB_Select"};
  vb::CommandButton CB_Exit{this, "CB_Exit"};

  // CSV_Ita_日付_Set_Y / CSV_Sheet_日付_Set_Y and their month and day twins, by side (0 start, 1 end).
  void 日付_Set_Y(int16_t side);
  void 日付_Set_M(int16_t side);
  void 日付_Set_D(int16_t side);
  // CSV_Ita_Make_List / CSV_Sheet_Make_List.
  void Make_List(int16_t mode);
  // CSV_Ita_物件ID_保存 / CSV_Sheet_物件ID_保存.
  void 物件ID_保存(int16_t& flag);
  // CSV_Ita_Output / CSV_Sheet_Output. False when the file could not be written (the user was told).
  bool Output();

  void Form_Load();
  void OB_Date_Click(int16_t Index);
  void CB_ReList_Click();
  void CB_CKOnOFF_Click(int16_t Index);
  void CB_Select_Click();
  void CB_Exit_Click();

  std::vector<double> Line_IDs;  // the id of each listed line
  int16_t Filter_Mode = 0;
  std::string Start_Text, End_Text;

 private:
  bool sheet_;
};

class Select_CSV_Ita_F_Form : public CSV_Select_Form {
 public:
  Select_CSV_Ita_F_Form() : CSV_Select_Form(false) {}
};
class Select_CSV_Sheet_F_Form : public CSV_Select_Form {
 public:
  Select_CSV_Sheet_F_Form() : CSV_Select_Form(true) {}
};

inline auto& Select_CSV_Ita_F = vb::DefaultInstance<Select_CSV_Ita_F_Form>("Select_CSV_Ita_F");
inline auto& Select_CSV_Sheet_F = vb::DefaultInstance<Select_CSV_Sheet_F_Form>("Select_CSV_Sheet_F");

// The last day of month M of year Y as the day box finds it (25 to 31), 0 when "Y/M/25" is no date.
int CSV_Last_Day(const std::string& year, const std::string& month);
// True when the text "Y/M/D" is a calendar date.
bool CSV_Date_Valid(const std::string& text);

void Lang_Select_CSV_Ita_F();
void Lang_Select_CSV_Sheet_F();

void Reset_CSV_Select_State();

}  // namespace mrx6
