// The job list "物件選択": the user makes an existing job the current job, or deletes a job. Two forms
// share the buttons and the line rules: DataApp_F (pattern 通常 with the square-item count, or pattern
// 副資材: jobs with round or secondary-material items) and Data_App_Ver2_F (通常 with the voucher number
// first). The main menu's 既存物件 opens the one that the display setting Hyouji_Koumoku names.
//
// Every job is listed in the 通常 lists, also one whose site, system or client row is missing or that
// has no items yet: its missing names show as blanks and its count as 0.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/form.h"

namespace mrx6 {

// The text cut or blank-padded to exactly `width` CP932 bytes; a double-byte character that the cut
// would split is left out and one blank takes its place.
std::string StrCut_M(std::string_view text, int32_t width);
// The job columns that the job lists share, from the texts of a job row (see Job_List_Form::Row_Texts):
// number, the site's first 12 characters, floor, system and date, each fitted with its tab and blanks,
// then the 仕様 set name.
std::string Job_Line_Head(const std::array<std::string, 8>& t, const std::string& spec);

class Job_List_Form : public vb::Form {
 public:
  // Row r of the list: the job's id and its texts: 1 site name (whole), 2 job number, 3 floor,
  // 4 system, 5 date, 6 first 12 characters of the site name, 7 voucher number as shown (Ver2 only).
  std::vector<double> Row_IDs;
  std::vector<std::array<std::string, 8>> Row_Texts;
  double Row_Count = 0;

  vb::ListBox List_Data{this, "List_Data"};
  vb::CommandButton CB_Load{this, "CB_Load"};  // 選　択
  vb::CommandButton CB_Del{this, "CB_Del"};    // 削　除
  vb::CommandButton CB_Exit{this, "CB_Exit"};  // 戻　る
  vb::ControlArray<vb::Label> Label1{this, "Label1", {vb::Range(0, 7)}};  // column headings

  void Form_Load();
  void CB_Load_Click();
  void CB_Del_Click();
  void CB_Exit_Click();
  // Deletes the job of the selected line (items with their part rows, then the header); no job is
  // current afterwards.
  void Select_DelData();

 protected:
  explicit Job_List_Form(bool voucher_column);
  // The 副資材 pattern of DataApp_F; false for the other lists.
  virtual bool Fuku_Pattern() const { return false; }
  virtual void Before_List() {}

  // The list of jobs; one the file cannot give is told by what it lacks and stays empty.
  void Make_List(bool fuku);

 private:
  // The list's lines from the query `sql`; a db::Error when the file cannot give them.
  void Make_Rows(const std::string& sql, bool fuku);
  bool voucher_;
};

class DataApp_F_Form : public Job_List_Form {
 public:
  DataApp_F_Form();
  vb::CommandButton CB_App_Pattern{this, "CB_App_Pattern"};
  void CB_App_Pattern_Click();
  // Builds the 副資材 list (jobs with round or secondary-material items).
  void Make_ListFuku();

 protected:
  bool Fuku_Pattern() const override;
  void Before_List() override;
};

class Data_App_Ver2_F_Form : public Job_List_Form {
 public:
  Data_App_Ver2_F_Form();
};

inline auto& DataApp_F = vb::DefaultInstance<DataApp_F_Form>("DataApp_F");

// The job list in English when UI_Language is "英語"; nothing otherwise. The main menu's 既存物件 runs it
// before the list opens.
void Lang_DataApp_F();
inline auto& Data_App_Ver2_F = vb::DefaultInstance<Data_App_Ver2_F_Form>("Data_App_Ver2_F");

}  // namespace mrx6
