// The report run: the job's report workbook built from the template, one sheet per ticked box of the
// report menu, in the order of the sheet table. The sheet procedures stand in later modules and are
// pointed at their slots in Report_Sheet_Procs; the run calls them through those slots.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/sheet/workbook.h"

namespace mrx6 {

// ---- Driver state, live during one run ----
extern std::unique_ptr<sheet::Workbook> Report_TemplateBook;  // the template, opened for reading
extern std::unique_ptr<sheet::Workbook> Report_Book;          // the job's report workbook
// The template sheet of the sheet being built (nullptr when the template lacks it); set before each
// procedure.
extern sheet::Worksheet* Report_TemplateSheet;
// The report sheet being filled; set by Report_CopyRows when it prepares a sheet.
extern sheet::Worksheet* Report_Sheet;
extern std::filesystem::path Report_TemplatePath;
// The workbook's file name: the job's report prefix, made safe as a file name, then "帳票.xlsx".
extern std::string Report_BookName;

// The sheet procedures. Each prepares its sheet (Report_CopyRows), writes the job header
// (Report_JobHeader) and its body; a failure it does not absorb is thrown and recorded by the run. Until
// a procedure is pointed here, its slot prepares the sheet with the template's rows alone.
struct Report_Sheet_Procedures {
  std::function<void()> Report_TanpinKaku;
  std::function<void()> Report_TanpinMaruFuku;
  std::function<void()> Report_TanpinBlock;
  std::function<void(int16_t)> Report_DuctM2List;
  std::function<void()> Report_DuctM2Compare;
  std::function<void()> Report_MaruDuctList;
  std::function<void()> Report_FlangeList;
  std::function<void()> Report_TeisyakuList;
  std::function<void()> Report_TanpinKaikou;
  std::function<void()> Report_ShoumouList;
  std::function<void()> Report_ShoumouMaruList;
  std::function<void(int16_t)> Report_TotalM2;
};
extern Report_Sheet_Procedures Report_Sheet_Procs;

// The job selection form of the summary sheet, shown without blocking; a no-op until that form is built.
extern std::function<void()> Select_DataMain_Show;

// The file name a job's report prefix gives: every character that a file name cannot hold or that would
// lead out of the data folder (/ \ NUL : * ? " < > |) becomes "_", and a name of dots alone gets a "_"
// before it.
std::string Report_Safe_Name(const std::string& prefix);
// Data_Folder / Report_BookName, for the current job.
std::filesystem::path Report_Book_Path();
// The template in the home folder, copied there on first use from the one shipped beside the programs
// (mrx6/common/shipped_files.h). An empty path when there is none.
std::filesystem::path Report_Template();

// The run. The form passes 0; the job selection form passes its ㎡ option (0 周長, 1 プラズマ), which only
// the summary sheet uses. The user learns the outcome from messages 30, 31 or 32.
void Print_Make(int16_t mode);

void Reset_Report_Run_State();

}  // namespace mrx6
