// The date-range job selection (Select_DataMain) with its procedures: the jobs listed with the number of
// their square-duct pieces, chosen into Select_BukkenIDs and Select_GenbaName, then the take-off form
// (mode "トヴァン") or the job ㎡ summary (mode "集計表") of the reports.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/forms/select_datamain_f.h"

namespace mrx6 {

class Select_DataMain_Entry : public Select_DataMain_Form {
 public:
  Select_DataMain_Entry();

  // Per listed row: 0 job id, 1 site name, 2 job number, 3 floor, 4 system name, 5 date (yyyy/mm/dd),
  // 6 the first 12 characters of the site name (7 unused); and the row's job id. As many rows as jobs.
  std::vector<std::array<std::string, 8>> Job_Table;
  std::vector<double> Job_IDs;
  double Listed_Count = 0;
  int16_t Selected_Count = 0;
  int16_t Area_Basis = 0;   // 0 周長, 1 プラズマ (the summary only)
  int16_t Date_Filter = 0;  // 0 every job, 1 only the jobs dated in the range
  // The range as "yyyy-mm-dd", set by リスト更新.
  std::string Start_Date, End_Date;

  void Make_ListTovan(int16_t& filter);
  void Make_ListM2(int16_t& filter);
  void 物件ID_保存(int16_t& flag);
  void 日付_Set_Y(int16_t side);
  void 日付_Set_M(int16_t side);
  void 日付_Set_D(int16_t side);
  void 日付_確認(int16_t& flag, const std::string& date_text);
  void フォーム_各種変更();

  void Form_Load();
  void CB_ReList_Click();
  void CB_CKOnOFF_Click(int16_t index);
  void CB_Select_Click();
  void CB_Exit_Click();
  void OB_Date_Click(int16_t index);
  void OB_M2_Click(int16_t index);

 private:
  void Make_List(int16_t filter, bool counted_only);
};

// Builds Select_DataMain and Tovan_F with their procedures and points the print form's 物件㎡一覧 at the
// job selection.
void Job_Select_Install();

}  // namespace mrx6
