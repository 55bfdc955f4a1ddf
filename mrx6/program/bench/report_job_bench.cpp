// How long the report workbook of a big job takes: a job of generated square items (elbows, short
// pipes and standard lengths, some in block groups) is stored into a fresh Data.mdb, then the report
// menu's every box is ticked and the run builds and saves the workbook, as 作成 does, with the
// program's own start-up (Install_MRX6) pointing the sheet procedures.
// Headless: no window; the run's completion message is answered OK.
//
//   build/mrx6/program/bench/report_job_bench [--items=N] [--out=FILE]
//
// Prints one line "items=N seconds=S cpu_seconds=C bytes=B": the run's wall and CPU time and the
// workbook's size. --out copies the workbook there, for a comparison of two builds' workbooks.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "mrx6/common/current_job.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/data_schema.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shop_lists_fixture.h"
#include "mrx6/common/tenkai_schema.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/program/program_install.h"
#include "mrx6/program/program_state_reset.h"
#include "mrx6/reports/print_dates.h"
#include "mrx6/reports/report_run.h"
#include "mrx6/shell/job_header.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/dialogs/scripted_dialog_host.h"
#include "platform/forms/form.h"
#include "platform/process/testing/path_first.h"

namespace fs = std::filesystem;

namespace mrx6 {
namespace {

// Runs on Data_Con, so Run must have opened the job database first.
void Exec(const std::string& sql, const std::vector<db::Value>& params = {}) { Data_Con.Execute(sql, params); }

// The names the items point at, as a shop's lists hold them.
void Shop_Names() {
  // Comes before the inserts: the plain INSERTs below need their ids to be free, while the OR
  // REPLACE ones overwrite a row that already holds the id.
  testing::Replace_Shipped_Lists(Data_Con);
  // These ids are a contract with the rest of the program: the job header in Run points at the
  // rows numbered 100, and Store_Item picks materials 1 and 2 and ribs 0 and 1. Change an id here
  // and there together.
  const std::pair<const char*, std::vector<db::Value>> rows[] = {
      {"INSERT INTO Spec_現場名 (物件名ID, 現場名) VALUES (?, ?)", {100, "東病院"}},
      {"INSERT INTO Spec_制限時間 (制限時間ID, 時間名称) VALUES (?, ?)", {100, "午前"}},
      {"INSERT INTO Spec_納品場所 (納品場所ID, 場所名) VALUES (?, ?)", {100, "現場"}},
      {"INSERT INTO Spec_系統名 (系統ID, 系統名) VALUES (?, ?)", {100, "SA-1"}},
      {"INSERT INTO Spec_ｱﾝｸﾞﾙ塗装 (ｱﾝｸﾞﾙ塗装ID, 名称) VALUES (?, ?)", {100, "錆止め"}},
      {"INSERT INTO Spec_ｼｰﾙ (ｼｰﾙＩＤ, ｼｰﾙ名称) VALUES (?, ?)", {100, "ｼﾘｺﾝ"}},
      {"INSERT INTO Spec_客先名 (客先名ID, 客先名) VALUES (?, ?)", {100, "客"}},
      {"INSERT INTO Spec_発注者名称 (発注者ID, 名称) VALUES (?, ?)", {100, "山田"}},
      {"INSERT INTO Spec_自社名 (自社名ID, 会社名) VALUES (?, ?)", {100, "自社"}},
      {"INSERT INTO [Spec_発注先（角ﾀﾞｸﾄ）] (角ﾀﾞｸﾄ発注先ID, 角ﾀﾞｸﾄ発注先名) VALUES (?, ?)", {100, "角屋"}},
      {"INSERT INTO [Spec_発注先（丸・副資材）] (丸・副資材発注先ID, 丸・副資材発注先名) VALUES (?, ?)", {100, "丸屋"}},
      {"INSERT INTO [Spec_発注先（FG）] (FG発注先ID, FG発注先名) VALUES (?, ?)", {100, "FG屋"}},
      {"INSERT OR REPLACE INTO Spec_ﾀﾞｸﾄ材質 (ﾀﾞｸﾄ材質ＩＤ, 材質名) VALUES (?, ?)", {1, "SGCC"}},
      {"INSERT OR REPLACE INTO Spec_ﾀﾞｸﾄ材質 (ﾀﾞｸﾄ材質ＩＤ, 材質名) VALUES (?, ?)", {2, "SUS304"}},
      {"INSERT INTO Spec_ﾘﾌﾞ (ﾘﾌﾞID, ﾘﾌﾞ名称) VALUES (?, ?)", {0, "無"}},
      {"INSERT INTO Spec_ﾘﾌﾞ (ﾘﾌﾞID, ﾘﾌﾞ名称) VALUES (?, ?)", {1, "有"}},
      {"INSERT INTO Spec_補強名称 (補強ID, 補強名, 転送名称) VALUES (?, ?, ?)", {1, "四方補強", "四方"}},
      {"INSERT INTO Spec_補強_材質 (補強材質ＩＤ, 材質名) VALUES (?, ?)", {1, "SS400"}},
      {"INSERT OR REPLACE INTO Spec_補強_ｻｲｽﾞ (補強鋼材ｻｲｽﾞＩＤ, 鋼材ｻｲｽﾞ) VALUES (?, ?)", {101, "3*25"}},
      {"INSERT OR REPLACE INTO Spec_消耗品材質 (消耗品材質ＩＤ, 材質名) VALUES (?, ?)", {100, "ﾕﾆｸﾛ"}},
  };
  for (const auto& [sql, values] : rows) Exec(sql, values);
}

// Reads the shape table row by row and returns the id of the first exact name match. A missing
// name ends the process with status 2, so callers need not check the result.
int Shape_Id(const std::string& shape) {
  db::Recordset rs;
  rs.Open(Data_Con, "SELECT 形状名ID, 形状名 FROM [Spec_形状名（角）]");
  for (; !rs.Eof(); rs.MoveNext())
    if (rs[1].AsString("") == shape) return rs[0].AsInt16();
  std::fprintf(stderr, "report_job_bench: no square shape %s\n", shape.c_str());
  std::exit(2);
}

// Item k of the job: an elbow, a short pipe or a standard length by turns, every seventh trio a block
// group of three, sizes and quantities varying with k.
void Store_Item(double job, int k, int elbow, int short_pipe, int teisyaku) {
  // k = 0, 1, 2 gives elbow, short pipe, standard length, and k = 3 starts again with an elbow.
  const int kind = k % 3;
  const int shape = kind == 0 ? elbow : kind == 1 ? short_pipe : teisyaku;
  // k / 3 numbers the trios, and trios 6, 13, 20 and so on become blocks. Items 18 to 20 get 1 +
  // 18 / 21 = 1, items 39 to 41 get 1 + 39 / 21 = 2, and the rest get 0. The division is on
  // integers, so the three items of a trio share one number.
  const double block = (k / 3) % 7 == 6 ? 1 + k / 21 : 0;
  // W runs from 300 to 700 and H from 200 to 300; k = 10 gives W 350 and H 200.
  const double w = 300 + 50 * (k % 9), h = 200 + 25 * (k % 5);
  // The eight bound values go to the question marks in column order. The quantity 1 + k % 3
  // follows the shape: 1 for elbows, 2 for short pipes, 3 for standard lengths. Every eleventh
  // item, from k = 0, carries the longer number text, and 1 + k keeps the second number unique
  // within the job.
  Exec("INSERT INTO Data_角_単体設定 (ﾃﾞｰﾀＩＤ, 形状名ID, ﾀﾞｸﾄ材質ＩＤ, 板厚ＩＤ1, 板厚ＩＤ2, 板厚ＩＤ3, 開口ﾌﾗｸﾞ, 分割数, 数量, "
       "ﾊｾﾞＩＤ, 内ﾊｾﾞID, ﾘﾌﾞＩＤ, ｼｰﾙＩＤ, 内貼ID, 向きID, 単品番号1, 単品番号2, 関連No, 二又ｴﾙﾎﾞ向きID, 二又ﾌﾚ設定ID, "
       "ﾌﾞﾛｯｸID, 横補強ﾌﾗｸﾞ, 横補強名称, 縦補強ﾌﾗｸﾞ, 縦補強数, 縦補強数1, 勾配向き, 入力日付) "
       "VALUES (?, ?, ?, 1, 0, 0, 0, 1, ?, 1, 0, ?, 0, 0, 1, ?, ?, 0, 1, 0, ?, 0, 0, 0, 0, 0, 9, '2024-05-02')",
       {job, shape, 1 + k % 2, 1 + k % 3, k % 4 == 0 ? 1 : 0, k % 11 == 0 ? "LONGNUMBER" : "SA", 1 + k, block});
  // Taken before the next insert, which would change it; the rows below are tied to the item by
  // this id.
  const double id = static_cast<double>(Data_Con.LastInsertId());
  Exec("INSERT INTO Data_角_㎡数 (入力ＩＤ, ㎡数, ﾌﾟﾗｽﾞﾏ㎡数) VALUES (?, ?, ?)", {id, 0.5 + 0.01 * (k % 50), 0.6});
  // Both ends get the same W and H. R2 is R1 plus the width, so k = 10 has R1 150, R2 500 and L1
  // 400; a standard length has L1 1820 whatever k is.
  Exec("INSERT INTO Data_角_ｻｲｽﾞ (入力ＩＤ, W1, H1, W2, H2, L1, R1, R2, Sita1) VALUES (?, ?, ?, ?, ?, ?, 150, ?, 90)",
       {id, w, h, w, h, kind == 2 ? 1820 : 300 + 10 * (k % 20), 150 + w});
  Exec("INSERT INTO Data_角_天平地平 (入力ＩＤ, [天平地平（W1)], [天平地平（W1)ｻｲｽﾞ], [天平地平（W2)], [天平地平（W2)ｻｲｽﾞ], "
       "[天平地平（W3)], [天平地平（W3)ｻｲｽﾞ], [天平地平（W4)], [天平地平（W4)ｻｲｽﾞ]) VALUES (?, 0, 0, 0, 0, 0, 0, 0, 0)",
       {id});
  Exec("INSERT INTO Data_角_接続口 (入力ＩＤ, [1工法ID], [1鋼材材質ID], [1閉止板], [2工法ID], [2鋼材材質ID], [2閉止板], "
       "[3工法ID], [3鋼材材質ID], [3閉止板], [4工法ID], [4鋼材材質ID], [4閉止板], "
       "[1鋼材ｻｲｽﾞID], [2鋼材ｻｲｽﾞID], [3鋼材ｻｲｽﾞID], [4鋼材ｻｲｽﾞID]) "
       "VALUES (?, 2, ?, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
       {id, k % 5 == 0 ? 1 : 0});
  Exec("INSERT INTO Data_角_展開設定 (入力ＩＤ, 定尺板取り) VALUES (?, 0)", {id});
  Exec("INSERT INTO Data_角_消耗品関連 (入力ID, 数量, ﾎﾞﾙﾄﾅｯﾄ合計数, ｸﾘｯﾌﾟ合計数, ﾍｸｽ合計数, 共板ｺｰﾅｰ合計数, ﾘﾍﾞｯﾄ合計数, "
       "ﾊﾟｯｷﾝ合計数, ﾊﾟｯｷﾝ材質ID, ﾊﾟｯｷﾝｻｲｽﾞID, [共板FG（W)], [共板FG（H)], [ｶﾞｲﾄﾞ（H)], [ｶﾞｲﾄﾞ（L)]) "
       "VALUES (?, 1, 8, 4, 2, 4, 16, 0, 9, 9, 0, 0, 0, 0)",
       {id});
}

// User plus system time of this whole process, all its threads included but not child processes.
// It counts from the start of the process, so a caller takes the difference of two readings.
double Cpu_Seconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Returns the exit status: 0 when the workbook was made, 1 when the run ended without it, 2 when
// no temporary folder could be created.
int Run(int items, const fs::path& out) {
  char folder_template[] = "/tmp/helmcam-report-bench.XXXXXX";
  // mkdtemp writes the chosen name over the X's, so the template must be a writable array;
  // afterwards it holds the folder's path.
  if (!mkdtemp(folder_template)) {
    std::perror("report_job_bench: mkdtemp");
    return 2;
  }
  const fs::path dir = folder_template;
  const fs::path home = dir / "home";
  fs::create_directories(home);
  // Set before the start-up and the default folder calls below, so that a folder derived from this
  // variable lies inside the temporary one.
  setenv("HELMCAM_HOME", home.c_str(), 1);
  // The suite as installed: MRX6 with its report template beside it, its folder on PATH.
  const fs::path suite_folder = dir / "suite";
  fs::create_directories(suite_folder);
  fs::copy_file(HELMCAM_BASESHEET, suite_folder / "BaseSheet.xlsx");
  { std::FILE* f = std::fopen((suite_folder / "mrx6").c_str(), "w"); std::fputs("#!/bin/sh\nexit 0\n", f); std::fclose(f); }
  // A search along PATH passes over a file that is not executable.
  fs::permissions(suite_folder / "mrx6", fs::perms::owner_all);
  vb::testing::Path_First suite(suite_folder);

  vb::ScriptedDialogHost dialogs;
  // Declared after dialogs, so it is destroyed first and the host outlives its guard.
  vb::ScopedDialogHost dialog_guard{dialogs};
  Reset_All_State();
  Install_MRX6();
  Lang_Init();
  Data_Folder = Default_Data_Folder();
  Data_DBName = "Data.mdb";
  Tenkai_Folder = Default_Tenkai_Folder();
  Tenkai_DBName = "展開Data.mdb";
  // The folder has to exist before a database file can be created in it.
  fs::create_directories(Data_Folder);
  DataMdb_Create(fs::path(Data_Folder) / "Data.mdb");
  Data_Con.Open(fs::path(Data_Folder) / "Data.mdb");
  TenkaiMdb_Create(home / "展開Data.mdb");
  Tenkai_Con.Open(home / "展開Data.mdb");

  double job = 0;
  {
    // One transaction holds the whole job: an item takes seven inserts, so 200 items are 1,400
    // statements that would otherwise each commit on their own.
    db::Transaction tr(Data_Con);
    Shop_Names();
    // Inserted with a provisional number just to obtain the job's id; the update below fills in
    // the real header.
    Exec("INSERT INTO Data_ﾒｲﾝ_設定 (物件No) VALUES (?)", {"J"});
    job = static_cast<double>(Data_Con.LastInsertId());
    Exec("UPDATE Data_ﾒｲﾝ_設定 SET 物件No = 'J-100', 階 = '3F', 物件名ID = 100, 納期時間ID = 100, 納期場所ID = 100, "
         "系統ID = 100, ｱﾝｸﾞﾙ塗装ID = 100, ｼｰﾙ材質ID = 100, 客先名ID = 100, 発注者ID = 100, 自社名ID = 100, "
         "角ﾀﾞｸﾄ発注先ID = 100, [丸・副資材発注先ID] = 100, FG発注先ID = 100, 日付 = '2024-05-01', 養生ID = 0, "
         "消耗品材質ID = 100 "
         "WHERE ﾃﾞｰﾀＩＤ = ?",
         {job});
    // Looked up once for the job, as each call scans the shape table.
    const int elbow = Shape_Id("ｴﾙﾎﾞ"), short_pipe = Shape_Id("短管"), teisyaku = Shape_Id("定尺");
    for (int k = 0; k < items; ++k) Store_Item(job, k, elbow, short_pipe, teisyaku);
    tr.Commit();
  }
  TenkaiSet_TyokkanItaToriKeijo("LOAD");
  Bukken_ID = job;
  Bukken_Prefix = "A工事";
  Print_Defaults[13] = 1;  // ㎡ by 周長
  Print_Date_Make();
  for (int16_t i = 0; i <= 11; ++i) Print_F->CBox_Print[i].Value = vb::vbChecked;
  Print_F->CK_OutTei.Value = vb::vbUnchecked;
  // Queued beforehand, because the message appears while Print_Make is still running.
  dialogs.Answer(vb::vbOK);
  // Both clocks start after the job is stored and the boxes are ticked, so the figures cover
  // Print_Make alone. CPU time can exceed wall time if the work is spread over threads.
  const auto start = std::chrono::steady_clock::now();
  const double cpu_start = Cpu_Seconds();
  Print_Make(0);
  const double cpu = Cpu_Seconds() - cpu_start;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  const fs::path book = Report_Book_Path();
  int rc = 0;
  // Success needs three things: no dialog failure, at least one message shown, and the workbook on
  // disk. The check for an empty transcript also makes back() valid in the other branch.
  if (!dialogs.Failures().empty() || dialogs.Transcript().empty() || !fs::exists(book)) {
    for (const auto& f : dialogs.Failures()) std::fprintf(stderr, "report_job_bench: %s\n", f.c_str());
    for (const auto& s : dialogs.Transcript()) std::fprintf(stderr, "report_job_bench: shown: %s\n", s.prompt.c_str());
    std::fprintf(stderr, "report_job_bench: the run did not end with its workbook\n");
    rc = 1;
  } else {
    std::printf("items=%d seconds=%.3f cpu_seconds=%.3f bytes=%llu\n", items, seconds, cpu,
                static_cast<unsigned long long>(fs::file_size(book)));
    std::printf("message: %s\n", dialogs.Transcript().back().prompt.c_str());
    // Copied before the temporary folder is removed; overwriting lets a repeated run reuse the
    // same name.
    if (!out.empty()) fs::copy_file(book, out, fs::copy_options::overwrite_existing);
  }
  // The databases are closed before their folder is deleted.
  Data_Con.Close();
  Tenkai_Con.Close();
  vb::Forms::Reset();
  std::error_code ec;
  // With the error code passed in, a removal that fails neither throws nor changes the result.
  fs::remove_all(dir, ec);
  return rc;
}

}  // namespace
}  // namespace mrx6

int main(int argc, char** argv) {
  int items = 200;
  fs::path out;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // rfind from position 0 matches at the very start or not at all, so this is a prefix test. The
    // 8 is the length of "--items=": "--items=50" leaves "50". When an option is repeated, the
    // last one counts.
    if (a.rfind("--items=", 0) == 0) items = std::atoi(a.c_str() + 8);
    else if (a.rfind("--out=", 0) == 0) out = fs::absolute(a.substr(6));
    else {
      std::fprintf(stderr, "usage: report_job_bench [--items=N] [--out=FILE]\n");
      return 2;
    }
  }
  return mrx6::Run(items, out);
}
