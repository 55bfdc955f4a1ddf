#include "mrx6/reports/report_run.h"

#include <array>

#include "mrx6/common/data_folders.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shipped_files.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/reports/print_dates.h"
#include "mrx6/reports/report_rows.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/start_f.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_error.h"
#include "platform/files/paths.h"
#include "platform/forms/runtime.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace fs = std::filesystem;

std::unique_ptr<sheet::Workbook> Report_TemplateBook;
std::unique_ptr<sheet::Workbook> Report_Book;
sheet::Worksheet* Report_TemplateSheet = nullptr;
sheet::Worksheet* Report_Sheet = nullptr;
fs::path Report_TemplatePath;
std::string Report_BookName;
Report_Sheet_Procedures Report_Sheet_Procs;
std::function<void()> Select_DataMain_Show = [] {};

namespace {

constexpr const char* Template_Name = "BaseSheet.xlsx";

// What a run sets around a sheet procedure.
enum class Around {
  None,
  Square,    // before: openings off; after: the shape name emptied
  Parts,     // after: the four group names of the round and secondary entry emptied
  Block,     // before: figures on the block print form, the block entry named; after: back on Print_F
  Openings,  // before: openings on; after: off
};

using Procedure = std::function<void()> Report_Sheet_Procedures::*;
using Mode_Procedure = std::function<void(int16_t)> Report_Sheet_Procedures::*;

// The sheet table: the rows in the order a run builds them, each with the box that ticks it.
struct Sheet_Row {
  int16_t box;
  const char* sheet;
  Procedure procedure;        // or
  Mode_Procedure with_mode;   // called with `mode`
  int16_t mode;
  Around around;
};
constexpr Sheet_Row Sheet_Table[] = {
    {0, "単品図_角", &Report_Sheet_Procedures::Report_TanpinKaku, nullptr, 0, Around::Square},
    {1, "単品図_丸副", &Report_Sheet_Procedures::Report_TanpinMaruFuku, nullptr, 0, Around::Parts},
    {2, "単品図_ﾌﾞﾛｯｸ", &Report_Sheet_Procedures::Report_TanpinBlock, nullptr, 0, Around::Block},
    {3, "ﾀﾞｸﾄ㎡ﾘｽﾄ", nullptr, &Report_Sheet_Procedures::Report_DuctM2List, 0, Around::None},
    {10, "ﾀﾞｸﾄ㎡ﾘｽﾄ(ﾌﾟﾗｽﾞﾏ)", nullptr, &Report_Sheet_Procedures::Report_DuctM2List, 1, Around::None},
    {11, "ﾀﾞｸﾄ㎡比較ﾘｽﾄ", &Report_Sheet_Procedures::Report_DuctM2Compare, nullptr, 0, Around::None},
    {4, "丸ﾀﾞｸﾄﾘｽﾄ", &Report_Sheet_Procedures::Report_MaruDuctList, nullptr, 0, Around::None},
    {5, "ﾌﾗﾝｼﾞﾘｽﾄ", &Report_Sheet_Procedures::Report_FlangeList, nullptr, 0, Around::None},
    {6, "定尺ﾘｽﾄ", &Report_Sheet_Procedures::Report_TeisyakuList, nullptr, 0, Around::None},
    {7, "単品図_開口", &Report_Sheet_Procedures::Report_TanpinKaikou, nullptr, 0, Around::Openings},
    {8, "消耗品ﾘｽﾄ", &Report_Sheet_Procedures::Report_ShoumouList, nullptr, 0, Around::None},
    {9, "消耗品ﾘｽﾄ(丸副資材)", &Report_Sheet_Procedures::Report_ShoumouMaruList, nullptr, 0, Around::None},
};
constexpr const char* Summary_Sheet = "総合集計㎡ﾘｽﾄ";

void Clear_Group_Names() {
  MF_Maru_Name.clear();
  MF_Kisei_Name.clear();
  MF_FG_Name.clear();
  MF_Hood_Name.clear();
}

void Before(Around around) {
  switch (around) {
    case Around::Square: Kaikou_On = 0; break;
    case Around::Block:
      Target_Form = &PrintBK_F.Instance();
      Input_Form_Name = "Input_Blk_K_F";
      break;
    case Around::Openings: Kaikou_On = -1; break;
    default: break;
  }
}

void After(Around around) {
  switch (around) {
    case Around::Square: Shape_Name.clear(); break;
    case Around::Parts: Clear_Group_Names(); break;
    case Around::Block: Target_Form = &Print_F.Instance(); break;
    case Around::Openings: Kaikou_On = 0; break;
    default: break;
  }
}

// A slot no procedure is pointed at yet: the sheet gets the template's rows and nothing more.
void Template_Only(const char* sheet_name) {
  const int32_t rows = Report_TemplateSheet ? Report_TemplateSheet->LastRow() : 1;
  Report_CopyRows(0, 0, 1, rows < 1 ? 1 : rows, sheet_name);
  Report_TemplateSheet = nullptr;
}

// The values a run sets at its start, kept so that a run that cannot start leaves them as they were.
struct Shared_Values {
  std::string print_mode = Print_Mode, kaikou_mode = Kaikou_Mode, shape_name = Shape_Name;
  std::array<std::string, 4> group_names{MF_Maru_Name, MF_Kisei_Name, MF_FG_Name, MF_Hood_Name};
  std::string done_text = Print_Done_Text;
  double base_x = Print_Base_X, base_y = Print_Base_Y;

  void Restore() const {
    Print_Mode = print_mode;
    Kaikou_Mode = kaikou_mode;
    Shape_Name = shape_name;
    MF_Maru_Name = group_names[0];
    MF_Kisei_Name = group_names[1];
    MF_FG_Name = group_names[2];
    MF_Hood_Name = group_names[3];
    Print_Done_Text = done_text;
    Print_Base_X = base_x;
    Print_Base_Y = base_y;
  }
};

void Release() {
  Report_TemplateSheet = nullptr;
  Report_Sheet = nullptr;
  Report_TemplateBook.reset();
  Report_Book.reset();
}

// The workbook the disk refused: message 144 with the cause, naming the file, in the user's language.
void Book_Not_Saved(const sheet::Error& e, const fs::path& book) {
  Msg_Show_Failure(144, vb::FileError(e.what(), book, e.Code()), book);
}

}  // namespace

std::string Report_Safe_Name(const std::string& prefix) {
  std::string name;
  for (const char ch : prefix) {
    switch (ch) {
      case '/': case '\\': case '\0': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
        name += '_';
        break;
      default: name += ch;
    }
  }
  // "." and ".." name folders, not files.
  if (!name.empty() && name.find_first_not_of('.') == std::string::npos) name.insert(name.begin(), '_');
  return name;
}

fs::path Report_Book_Path() { return fs::path(Data_Folder) / Report_BookName; }

fs::path Report_Template() { return Shipped_File_At_Home(Template_Name); }

void Print_Make(int16_t mode) {
  const Shared_Values before;
  Print_Mode = "True";
  Kaikou_Mode = "False";
  Print_Base_X = 1250;
  Print_Base_Y = Print_F->Pic1.Height - 1000;
  Shape_Name.clear();
  Clear_Group_Names();
  Print_Done_Text.clear();
  // Every run counts its own drawings, the summary run from the job choice too, so the completion
  // message never shows an earlier run's counts.
  Print_DateTotals();
  vb::DoEvents();

  // A workbook that cannot stand under its name in the data folder (a job's system and floor long
  // enough to pass the longest file name the disk takes) is refused before anything is built or saved.
  Report_BookName = Report_Safe_Name(Bukken_Prefix) + "帳票.xlsx";
  Report_Book_Name = Report_BookName;
  const fs::path book_path = Report_Book_Path();
  std::error_code book_state;
  const fs::file_status book_file = fs::status(book_path, book_state);
  if (book_state == std::errc::filename_too_long) {
    before.Restore();
    Msg_Text1 = book_path.string();
    Msg_Show(111);
    return;
  }

  // Without the template no sheet can be built: the user is told which file is missing, and the values
  // set above go back, so the entry forms draw boxes again instead of printed values.
  Report_TemplatePath = Report_Template();
  try {
    if (Report_TemplatePath.empty()) throw sheet::Error("no template");
    Report_TemplateBook = sheet::Workbook::Open(Report_TemplatePath);
  } catch (const sheet::Error& e) {
    const fs::path named = Report_TemplatePath.empty() ? vb::HomeFolder() / Template_Name : Report_TemplatePath;
    Release();
    before.Restore();
    Msg_Text1 = named.string();
    Msg_Show(dynamic_cast<const sheet::TooLargeError*>(&e) != nullptr ? 112 : 110);
    return;
  }
  try {
    Print_DateFlags_Save();
  } catch (const db::Error& e) {
    // The job database the disk refuses is told with its cause before anything is built.
    Release();
    before.Restore();
    Msg_Db_Error(e, fs::path(Data_Folder) / Data_DBName);
    return;
  }

  try {
    if (fs::is_regular_file(book_file)) {
      Report_Book = sheet::Workbook::Open(book_path);
    } else {
      Report_Book = sheet::Workbook::Create();
      Report_Book->Save(book_path);
    }
  } catch (const sheet::LockedError&) {
    Report_Book.reset();
  } catch (const sheet::Error& e) {
    // A workbook the disk refuses (full, read only) is told with its cause; nothing is built.
    if (e.Code() != 0) {
      Release();
      before.Restore();
      Book_Not_Saved(e, book_path);
      return;
    }
    // Not recorded itself: every sheet procedure then fails, and those failures are.
    Report_Book.reset();
  } catch (const helmcam::Error&) {
    Report_Book.reset();
  }

  Target_Form = &Print_F.Instance();
  bool failed = false;
  auto run = [&](const char* sheet_name, const std::function<void()>& procedure) {
    Report_TemplateSheet = Report_TemplateBook->Find(sheet_name);
    Report_Page_Ends.clear();
    try {
      if (procedure)
        procedure();
      else
        Template_Only(sheet_name);
    } catch (const helmcam::Error&) {
      failed = true;
    }
    // What the sheet holds, finished or not, prints page by page.
    try {
      Report_Print_Pages();
    } catch (const helmcam::Error&) {
      failed = true;
    }
  };
  for (const Sheet_Row& row : Sheet_Table) {
    if (Print_F->CBox_Print[row.box].Value != vb::vbChecked) continue;
    Before(row.around);
    if (row.procedure) {
      run(row.sheet, Report_Sheet_Procs.*row.procedure);
    } else {
      const auto& with_mode = Report_Sheet_Procs.*row.with_mode;
      run(row.sheet, with_mode ? std::function<void()>([&] { with_mode(row.mode); }) : nullptr);
    }
    After(row.around);
  }
  if (Select_Main_Mode == "集計表") {
    const auto& summary = Report_Sheet_Procs.Report_TotalM2;
    run(Summary_Sheet, summary ? std::function<void()>([&] { summary(mode); }) : nullptr);
    Select_Main_Mode.clear();
  }

  // The finish: the workbook opens on the sheet built last, which stands first.
  if (failed) Msg_Show(30);
  bool saved = false, told = false;
  if (Report_Book) {
    try {
      const std::vector<std::string> names = Report_Book->SheetNames();
      if (!names.empty()) Report_Book->Activate(names.front());
      Report_Book->Save(book_path);
      saved = true;
    } catch (const sheet::LockedError&) {
    } catch (const sheet::Error& e) {
      // Not a workbook open elsewhere: the disk refused it, and the user is told why; the old workbook
      // stands as it was.
      if (e.Code() != 0) {
        Book_Not_Saved(e, book_path);
        told = true;
      }
    } catch (const helmcam::Error&) {
    }
  }
  if (!failed && !saved && !told) Msg_Show(31);
  Release();
  Print_Mode.clear();
  if (!failed && saved) Msg_Show(32);
}

void Reset_Report_Run_State() {
  Release();
  Report_TemplatePath.clear();
  Report_BookName.clear();
  Report_Sheet_Procs = {};
  Select_DataMain_Show = [] {};
}

}  // namespace mrx6
