// The program's start-up leaves no seam empty. The check runs in a process of its own, as main() starts:
// the resets of the test fixtures point some hooks too, and a hook that only a reset sets is empty in the
// user's hands (every part developed from zero sizes, a button that throws bad_function_call).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "mrx6/checks/branch/check_frame.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_satellites.h"
#include "mrx6/common/item_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/size_block.h"
#include "mrx6/common/sketch_arguments.h"
#include "mrx6/common/tenkai_store.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/body_plates.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/handover/files.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/development/core/mirror.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/angle_elbow/mesh.h"
#include "mrx6/development/s_pipe/mesh.h"
#include "mrx6/development/handover/zahyou_rewrite.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/inputmf_f_entry.h"
#include "mrx6/entry/shape_recalc.h"
#include "mrx6/entry/family_hooks.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/entry/opening_sketch.h"
#include "mrx6/handover/nest_folders.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/program/program_install.h"
#include "mrx6/program/program_state_reset.h"
#include "mrx6/reports/print_size_call.h"
#include "mrx6/reports/report_run.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tanpin_no.h"
#include "mrx6/transfers/transfer_run.h"
#include "platform/text/error.h"

namespace mrx6 {
namespace {

// What a hook holds, as a text that differs between two different procedures: empty for an empty hook,
// the address of a plain function, else the type of the callable (each lambda has a type of its own).
template <class R, class... A>
std::string Held(const std::function<R(A...)>& hook) {
  if (!hook) return "";
  if (const auto* f = hook.template target<R (*)(A...)>()) return "function " + std::to_string(reinterpret_cast<std::uintptr_t>(*f));
  return hook.target_type().name();
}
template <class R, class... A>
std::string Held(R (*hook)(A...)) {
  return hook ? "function " + std::to_string(reinterpret_cast<std::uintptr_t>(hook)) : "";
}
std::string Figure(const char* shape) { return Figure_Registered(shape) ? "figure" : ""; }
std::string MRX4_Writer(const char* name) { return mrx4::Find_MRX4_Writer(name) != nullptr ? "writer" : ""; }

enum class Start {
  Installed,  // empty or a stand-in until the start-up points it: the start-up must change it
  Ready,      // holds its procedure from the program's first instruction on, and the start-up keeps one
  Test_Only,  // a fault-injection point of the tests: the program leaves it empty
};

struct Hook_Row {
  const char* name;
  Start start;
  std::function<std::string()> held;
};

#define HOOK(hook, start) Hook_Row{#hook, Start::start, [] { return Held(hook); }}

// Every seam of the libraries below the program: each global hook, each slot of a hook table, and the
// figure table by one shape of several families. The check and development tables are the catalogue's
// too; its own test holds every family to its descriptor's rows.
std::vector<Hook_Row> Hooks() {
  return {
      // The main menu and the job.
      HOOK(Start_F_L_BName, Ready),
      HOOK(Start_F_Load_DBTxt, Ready),
      HOOK(Start_F_Captions, Ready),
      HOOK(Show_DBName, Ready),
      HOOK(End_Program, Ready),
      HOOK(Date_Today, Ready),
      HOOK(Kei_Classify, Installed),
      HOOK(Menu_Hooks.InputF_Syoki_Set, Installed),
      HOOK(Menu_Hooks.InputF_Call, Installed),
      HOOK(Menu_Hooks.InputF_Select_Input_Kind, Installed),
      HOOK(Menu_Hooks.InputMF_Clear_M, Installed),
      HOOK(Menu_Hooks.InputMF_Initialise, Installed),
      HOOK(Menu_Hooks.Blk_SizeBox_Reset, Ready),
      HOOK(Menu_Hooks.Blk_Initialise, Ready),
      HOOK(Menu_Hooks.Print_Flag_Init, Installed),
      HOOK(Menu_Hooks.Print_Date_Make, Installed),
      HOOK(Menu_Hooks.ItaSize_Save, Installed),
      HOOK(Menu_Hooks.Syurui_Read, Installed),
      HOOK(Menu_Hooks.Zahyou_Rewrite_Nest, Installed),
      HOOK(Menu_Hooks.NestData_Clear, Installed),
      HOOK(Menu_Hooks.Nest_List_Select, Installed),
      HOOK(Menu_Hooks.CSV_Start, Ready),
      // The entry form, its checks and its sketch.
      HOOK(Siyo_Set_Hook, Ready),
      HOOK(Size_Block_Clear_Hook, Ready),
      HOOK(Mata_SKan_Shin, Ready),
      HOOK(Mata_SKan_Shin_Tate, Ready),
      HOOK(Mata_SKan_Uchi, Ready),
      HOOK(Mata_SKan_Soto, Ready),
      HOOK(Sumi_Size_Keep, Ready),
      HOOK(Sumi_Size_Clear, Installed),
      HOOK(Next_TanpinNo, Ready),
      HOOK(Time_Now, Ready),
      HOOK(Shape_Recalc, Installed),
      HOOK(DataKaku_Save, Installed),
      HOOK(DataKaku_Save_Ren, Installed),
      HOOK(Mekura_Save, Installed),
      HOOK(Data3D_Save, Installed),
      HOOK(DataSelect_Make_List, Installed),
      HOOK(DataMF_Save, Ready),
      HOOK(Make_ListMF, Ready),
      HOOK(Kaikou_Call, Installed),
      HOOK(Kaikou_Heisi_Settings, Installed),
      HOOK(Viewer_Start, Installed),
      HOOK(HazeSiro_Set, Installed),
      // The development.
      HOOK(TenkaiDB_Open, Installed),
      HOOK(TenkaiDB_Copy, Installed),
      HOOK(TenkaiSet_Nest, Installed),
      HOOK(Tenkai_Call, Installed),
      HOOK(Heibei_Calc, Installed),
      HOOK(Purazuma_Setup, Installed),
      HOOK(Purazuma_F_Show, Installed),
      HOOK(Tenkai_Selector_Apply, Installed),
      HOOK(Tenkai_Size_Set_Hook, Installed),
      HOOK(TyokuSun_Set, Installed),
      HOOK(Naikyou_Set, Installed),
      HOOK(Naikyou_Pattern_Get, Installed),
      HOOK(Making_TyokkanBox, Installed),
      HOOK(Making_Erubo, Installed),
      HOOK(Making_Erubo_Guru, Installed),
      HOOK(Making_Erubo2Mai, Installed),
      HOOK(Marking_Rotate, Installed),
      HOOK(Marking_SmallSize_Adjust, Installed),
      HOOK(Marking_Moji2_Adjust, Installed),
      HOOK(Tenkai_BL5Box_P6, Installed),
      HOOK(SKan_Mesh_Builder, Installed),
      HOOK(KhenEru_Mesh_Builder, Installed),
      HOOK(TenkaiFile_Write_Check, Test_Only),
      HOOK(Zahyou_Write_Check, Test_Only),
      // The hand-over.
      HOOK(NestData_Handover, Installed),
      HOOK(NestData_Copy_Check, Test_Only),
      HOOK(Fabrication_Hooks.DXF_Name_Show, Installed),
      HOOK(Fabrication_Hooks.DXF_Output, Installed),
      HOOK(Fabrication_Hooks.TLine_Output, Installed),
      // The reports.
      HOOK(Report_Sheet_Procs.Report_TanpinKaku, Installed),
      HOOK(Report_Sheet_Procs.Report_TanpinMaruFuku, Installed),
      HOOK(Report_Sheet_Procs.Report_TanpinBlock, Installed),
      HOOK(Report_Sheet_Procs.Report_DuctM2List, Installed),
      HOOK(Report_Sheet_Procs.Report_DuctM2Compare, Installed),
      HOOK(Report_Sheet_Procs.Report_MaruDuctList, Installed),
      HOOK(Report_Sheet_Procs.Report_FlangeList, Installed),
      HOOK(Report_Sheet_Procs.Report_TeisyakuList, Installed),
      HOOK(Report_Sheet_Procs.Report_TanpinKaikou, Installed),
      HOOK(Report_Sheet_Procs.Report_ShoumouList, Installed),
      HOOK(Report_Sheet_Procs.Report_ShoumouMaruList, Installed),
      HOOK(Report_Sheet_Procs.Report_TotalM2, Installed),
      HOOK(Select_DataMain_Show, Installed),
      // The figure table, one shape of each registrar.
      Hook_Row{"elbow figures", Start::Installed, [] { return Figure("ｴﾙﾎﾞ"); }},
      Hook_Row{"branch figures", Start::Installed, [] { return Figure("２又_C-C"); }},
      Hook_Row{"wrap figures", Start::Installed, [] { return Figure("U字管"); }},
      Hook_Row{"S-pipe figures", Start::Installed, [] { return Figure("S管_R"); }},
      Hook_Row{"straight and box figures", Start::Installed, [] { return Figure("6面ﾎﾞｯｸｽ"); }},
      Hook_Row{"fitting figures", Start::Installed, [] { return Figure("角丸"); }},
      // The MRX4 record writers, one writer of each family.
      Hook_Row{"short-pipe records", Start::Installed, [] { return MRX4_Writer("Inp_Tankan_71"); }},
      Hook_Row{"elbow records", Start::Installed, [] { return MRX4_Writer("Inp_Erubo_11"); }},
  };
}

// The entry hooks stand in the families' entry folders by stem and shape name, apart from the
// descriptors: a table under a stem the catalogue lacks or given twice, or a row whose name is no shape of
// that family (a misspelt name, a shape moved to another family), would lose its hooks without a word.
// Each fault is written to stderr; the count is returned.
int Entry_Hook_Row_Faults() {
  int faults = 0;
  const auto fault = [&faults](const std::string& what) {
    std::fprintf(stderr, "entry hooks: %s\n", what.c_str());
    ++faults;
  };
  std::set<std::string> stems;
  for (const Entry_Family_Hooks& table : Entry_Family_Hook_Tables()) {
    const std::string stem = table.stem;
    if (!stems.insert(stem).second) fault("a second table under the stem " + stem);
    if (table.shapes.empty()) fault("the table of " + stem + " has no row");
    for (const Entry_Shape_Hooks& row : table.shapes) {
      const Shape_Family* family = Family_Of(row.name);
      const Entry_Hooks& h = row.hooks;
      if (family == nullptr) {
        fault(std::string(row.name) + " of " + stem + " is no shape of the catalogue");
      } else if (stem != family->stem) {
        fault(std::string(row.name) + " of " + stem + " is a shape of " + family->stem);
      } else if (&Entry_Hooks_Of(row.name) != &h) {
        fault(std::string(row.name) + " of " + stem + " is not the row the entry form finds");
      }
      if (!h.slope_direction && !h.incline && !h.split && !h.offsets && !h.offsets_after_redraw && !h.after_redraw)
        fault(std::string(row.name) + " of " + stem + " has no hook");
    }
  }
  // A shape whose family keeps no hooks for it has none.
  const Entry_Hooks& none = Entry_Hooks_Of("ｴﾙﾎﾞ");
  if (none.slope_direction || none.incline || none.split || none.offsets || none.after_redraw)
    fault("ｴﾙﾎﾞ has a hook");
  return faults;
}

// In the process of the check: what every hook holds at the program's start, Install_MRX6, then every
// row against its kind, and the families' entry hook tables against the catalogue. Each fault is written
// to stderr; the exit code counts them.
[[noreturn]] void Start_Up_Check() {
  const std::vector<Hook_Row> rows = Hooks();
  std::vector<std::string> before;
  before.reserve(rows.size());
  for (const Hook_Row& row : rows) before.push_back(row.held());
  Install_MRX6();
  int faults = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string after = rows[i].held();
    const char* fault = nullptr;
    switch (rows[i].start) {
      case Start::Installed:
        if (after.empty()) fault = "is empty after the start-up";
        else if (after == before[i]) fault = "still holds its stand-in: the start-up never pointed it";
        break;
      case Start::Ready:
        if (after.empty()) fault = "is empty after the start-up";
        break;
      case Start::Test_Only:
        if (!after.empty()) fault = "is a test's fault-injection point, yet the start-up set it";
        break;
    }
    if (fault) {
      std::fprintf(stderr, "%s %s\n", rows[i].name, fault);
      ++faults;
    }
  }
  faults += Entry_Hook_Row_Faults();
  std::exit(faults);
}

// The printed single-item sheets redraw each shape by the figure procedure of its family's descriptor row,
// as the program's start-up registers the rows: the shapes, grouped by the procedure that draws them.
TEST(Mrx6StartUp, GivesEachPrintedShapeItsSheetSketch) {
  Reset_All_State();
  Install_MRX6();
  struct Drawn {
    const char* procedure;
    std::vector<std::string> shapes;
  };
  const Drawn drawn[] = {
      {"Byouga_Box_Side", {"5面ﾎﾞｯｸｽ"}},
      {"Byouga_Box", {"6面ﾎﾞｯｸｽ"}},
      {"Byouga_BL5Box_Print, Byouga_BL5Box_Print_Side", {"BL5面ﾎﾞｯｸｽ"}},
      {"Byouga_Box_Kaikou_Side", {"5面ﾎﾞｯｸｽ_開口"}},
      {"Byouga_Box_Kaikou_Side", {"6面ﾎﾞｯｸｽ_開口"}},
      {"Byouga_BLBox_Kaikou", {"BL5面ﾎﾞｯｸｽ_開口"}},
      {"Byouga_HBox_U", {"変形ﾎﾞｯｸｽ_U"}},
      {"Byouga_HBox_L", {"変形ﾎﾞｯｸｽ_L"}},
      {"Byouga_HBox_T", {"変形ﾎﾞｯｸｽ_T"}},
      {"Byouga_KhenEru", {"可変ｴﾙﾎﾞ_半径", "可変ｴﾙﾎﾞ_内", "可変ｴﾙﾎﾞ_芯", "可変ｴﾙﾎﾞ_高さ", "可変ｴﾙﾎﾞ_対角"}},
      {"Byouga_KoukakuErubo", {"広角ｴﾙﾎﾞ"}},
      {"Byouga_KoukakuUchikakuErubo", {"広角内角ｴﾙﾎﾞ"}},
      {"Byouga_KoubaiErubo", {"勾配角度ｴﾙﾎﾞ_内", "勾配角度ｴﾙﾎﾞ_R"}},
      {"Byouga_2Mata_RR", {"２又_R-R"}},
      {"Byouga_2Mata_RS", {"２又_R-S"}},
      {"Byouga_2Mata_SS", {"２又_S-S"}},
      {"Byouga_2Mata_SC", {"２又_S-C"}},
      {"Byouga_2Mata_CC", {"２又_C-C"}},
      {"Byouga_2Mata_KRKR", {"２又_KR-KR"}},
      {"Byouga_2Mata_KRS", {"２又_KR-S"}},
      {"Byouga_2Mata_RC", {"２又_R-C"}},
      {"Byouga_3Mata", {"３又"}},
      {"Byouga_Hari_R", {"ﾊﾘﾏｷ_R"}},
      {"Byouga_Hari_Uchikaku", {"ﾊﾘﾏｷ_内角"}},
      {"Byouga_Hari_Ryoukaku", {"ﾊﾘﾏｷ_両角"}},
      {"Byouga_UjiKan", {"U字管"}},
      {"Byouga_Hari_Bun", {"ﾊﾘﾏｷ_分割"}},
      {"Byouga_Doren", {"ﾄﾞﾚﾝRR", "ﾄﾞﾚﾝR直", "ﾄﾞﾚﾝ直直"}},
      {"Byouga_Heishiban", {"閉止板FG"}},
      {"Byouga_Heishiban_Tomo", {"閉止板共板"}},
      {"Byouga_Heishiban", {"切板_角"}},
      {"Byouga_Kiriita_Maru", {"切板_丸"}},
      {"Byouga_Kiriita_Kakukaku", {"切板_角角"}},
      {"Byouga_Kiriita_Kakukaku", {"切板_角直"}},
      {"Byouga_Kiriita_Kakukaku", {"切板_角R"}},
      {"Byouga_Hood_Hako", {"ﾌｰﾄﾞ箱形"}},
      {"Byouga_Hood_Yama", {"ﾌｰﾄﾞ山形"}},
      {"Byouga_Sleeb", {"ｽﾘｰﾌﾞ_ﾂﾊﾞ無"}},
      {"Byouga_Sleeb_Tsuba", {"ｽﾘｰﾌﾞ_ﾂﾊﾞ付"}},
      {"Byouga_Tyokkan", {"定尺", "勾配_直管", "短管", "勾配_短管", "ﾁｬﾝﾊﾞｰ"}},
      {"Byouga_Tankan_KanmatuKoubai", {"短管_管末勾配"}},
      {"Byouga_Erubo", {"ｴﾙﾎﾞ"}},
      {"Byouga_EruboK", {"勾配_ｴﾙﾎﾞ", "勾配ｴﾙﾎﾞ立"}},
      {"Byouga_EruTeper", {"ﾃｰﾊﾟｰｴﾙﾎﾞ", "内ﾃｰﾊﾟｰｴﾙﾎﾞ", "外ﾃｰﾊﾟｰｴﾙﾎﾞ", "両ﾃｰﾊﾟｰｴﾙﾎﾞ"}},
      {"Byouga_SirentE", {"消音ｴﾙﾎﾞ内Ｒ", "消音ｴﾙﾎﾞ内角", "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ"}},
      {"Byouga_SirentE_Box", {"消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型"}},
      {"Byouga_SirentTankan", {"消音短管"}},
      {"Byouga_SKan", {"S管_R", "S管_内角", "S管_両角", "S管_ﾀｲｺ", "S管_R_中直"}},
      {"Byouga_KoubaiSKan", {"勾配_S管_R"}},
      {"Byouga_SKan_2Bun", {"S管_2分割"}},
      {"Byouga_SKan_3Bun", {"S管_3分割"}},
      {"Byouga_Hopper_2Mai", {"ﾎｯﾊﾟｰ2枚取り"}},
      {"Byouga_HopperR", {"ﾎｯﾊﾟｰR"}},
      {"Byouga_Hopper", {"勾配_ﾎｯﾊﾟｰ", "ﾎｯﾊﾟｰ", "ﾊｺﾞｲﾀ", "ﾎｯﾊﾟｰ天地分割", "ﾎｯﾊﾟｰﾂﾏ分割", "ﾎｯﾊﾟｰ縦分割"}},
      {"Byouga_KakudoHopper", {"角度ﾎｯﾊﾟｰ"}},
      {"Byouga_BL6Box_Side, Byouga_BL6Box_Print", {"BL6面ﾎﾞｯｸｽ", "BL6面ﾎﾞｯｸｽ分離", "BL6面ﾎﾞｯｸｽ分割"}},
      {"Byouga_BLBox_Kaikou_Side", {"BL6面ﾎﾞｯｸｽ_開口"}},
      {"Byouga_Kakumaru", {"角丸"}},
      {"Byouga_KataRHagoita", {"片Rﾊｺﾞｲﾀ"}},
      {"Byouga_HanenHagoita", {"半円ﾊｺﾞｲﾀ"}},
      {"Byouga_Gakubuchi", {"額縁"}},
      {"Byouga_YKan", {"Y管"}},
      {"Byouga_KoubaiBox", {"勾配ﾎﾞｯｸｽ"}},
      {"Byouga_Hood_KakuR", {"ﾌｰﾄﾞR", "ﾌｰﾄﾞ角"}},
      {"Byouga_Jingasa", {"陣笠_丸", "陣笠_角"}},
      {"Byouga_KoubaiHeishiban", {"勾配閉止板_共板", "勾配閉止板_FG"}},
      {"Byouga_KiguTan", {"器具短管", "器具短管内ﾋｮｯﾄｺ"}},
      {"Byouga_KiguTan_Fure", {"器具短管ﾌﾚ", "器具短管ﾌﾚ内ﾋｮｯﾄｺ"}},
      {"Byouga_TKan", {"T管両R", "T管Rﾃｰﾊﾟｰ", "T管ﾃｰﾊﾟｰR", "T管両ﾃｰﾊﾟｰ"}},
      {"Byouga_Cross", {"ｸﾛｽ管両R", "ｸﾛｽ管Rﾃｰﾊﾟｰ", "ｸﾛｽ管ﾃｰﾊﾟｰR", "ｸﾛｽ管両ﾃｰﾊﾟｰ"}},
      {"Byouga_Garari", {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ"}},
      {"Byouga_Garari_Box", {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型"}},
      {"Byouga_HenkeiTankan", {"変形短管"}},
      {"Byouga_S90", {"S90"}},
      {"Byouga_UtiTomoMen", {"内共板面指定"}},
      {"Byouga_MaruErubo", {"丸ｴﾙﾎﾞ_内繋ぎ", "丸ｴﾙﾎﾞ_内外繋ぎ", "丸ｴﾙﾎﾞ_一筆書き", "丸ｴﾙﾎﾞ_外繋ぎ", "丸ｴﾙﾎﾞ_横繋ぎ"}},
      {"Byouga_MaruIkeiErubo", {"丸異径ｴﾙﾎﾞ"}},
      {"Byouga_MaruRKan", {"丸R管"}},
      {"Byouga_MaruTKan", {"丸T管"}},
      {"Byouga_MaruTankan", {"丸短管"}},
      {"Byouga_MaruYKan", {"丸Y管"}},
      {"Byouga_MaruCross", {"丸ｸﾛｽ管"}},
      {"Byouga_MaruRTKan", {"丸RT管"}},
      {"Byouga_MaruSKan", {"丸S管", "丸S管_一筆書き"}},
      {"Byouga_MaruPinky", {"丸ﾋﾟﾝｷｰ"}},
      {"Byouga_MaruIkeiSKan", {"丸異径S管"}},
      {"Byouga_MaruFG", {"丸FG"}},
      {"Byouga_MaruWRTYB", {"丸WRTYB管"}},
      {"Byouga_MaruWRE", {"丸WRE管"}},
      {"Byouga_MaruWOT", {"丸WOT"}},
      {"Byouga_MaruOPinky", {"丸Oﾋﾟﾝｷｰ"}},
      {"Byouga_MaruOCollar", {"丸Oｶﾗｰ"}},
      {"Byouga_MaruTYKan", {"丸TY管"}},
      {"Byouga_MaruRTYKan", {"丸RTY管"}},
      {"Byouga_MaruRyoKakudoTankan", {"丸両角度短管"}},
      {"Byouga_MaruHKan", {"丸H管"}},
  };
  std::set<std::string> expected;
  for (const Drawn& d : drawn) {
    for (const std::string& shape : d.shapes) {
      SCOPED_TRACE(shape);
      EXPECT_TRUE(expected.insert(shape).second);
      const Sheet_Sketch* sketch = Sheet_Sketch_Of(shape);
      ASSERT_NE(sketch, nullptr);
      EXPECT_STREQ(sketch->procedure, d.procedure);
      // Every argument list reads and names the sizes its figure reads, and no other: the redraw hands
      // them by name.
      Shape_Name = shape;
      EXPECT_NO_THROW(Figure_Arguments(shape, Redraw_Sizes(*sketch), Sizes_Handed::Leading));
    }
  }
  EXPECT_EQ(expected.size(), 140u);
  // No other shape of the catalogue is redrawn.
  std::set<std::string> sketched;
  for (const Shape_Family& family : Shape_Families())
    for (const Family_Shape& shape : family.shapes)
      if (shape.sheet_sketch.procedure != nullptr) sketched.insert(shape.name);
  EXPECT_EQ(sketched, expected);
}

// The entry form redraws a stored item by the recalculation row of its family's descriptor, as the
// program's start-up registers the rows: the figure (a recorder in its place) gets the stored sizes in its
// own order, 0 for its working values, the cross pipes their body length W2 + L1 + L2 = 300 + 1000 + 150;
// a family that is not registered gives its shapes no row, and they are not redrawn.
TEST(Mrx6StartUp, RedrawsAStoredItemByItsDescriptorsRecalculationRow) {
  Reset_All_State();
  Install_MRX6();
  // Every row reads, names no slot past the stored sizes (SitaR1-SitaR8 41-48, R1_Max 49, R2_Max 50), and
  // names the size each of its items stands for, which it hands the figure by that name.
  const std::array<double, Size_Slot::Sin_Fure + 1> stored{};
  for (const Shape_Family& family : Shape_Families())
    for (const Family_Shape& shape : family.shapes)
      if (shape.recalc.arguments.given()) {
        SCOPED_TRACE(shape.name);
        for (const Sketch_Argument& a : Sketch_Arguments_Of(shape.recalc.arguments.text())) {
          EXPECT_NO_THROW(Sketch_Argument_Value(a, stored));
          EXPECT_GE(a.size, 0);
        }
      }
  // ... and hands the figure the start-up registers for its shape just the sizes that figure names: a
  // recorder in the figure's place, named as it is, refuses no row (the sizes part the recalculation
  // runs first hands them alike, and runs none here).
  std::size_t rows_handed = 0;
  for (const Shape_Family& family : Shape_Families())
    for (const Family_Shape& shape : family.shapes)
      if (shape.recalc.arguments.given() && Figure_Registered(shape.name)) {
        SCOPED_TRACE(shape.name);
        Register_Figure(std::string(shape.name), [](Figure_Args) {});
        Shape_Name = shape.name;
        EXPECT_NO_THROW(kaku_records::Shape_Sizes(Input_F->Sizes()));
        ++rows_handed;
      }
  EXPECT_GT(rows_handed, 100u);
  std::map<std::string, std::vector<double>> seen;
  for (const char* shape : {"ｴﾙﾎﾞ", "ｸﾛｽ管両R", "試験管"})
    Register_Figure(std::string(shape),
                    [&seen, name = std::string(shape)](Figure_Args a) { seen[name].assign(a.begin(), a.end()); });
  Load_Size = {};
  Load_Size.W1 = 401, Load_Size.H1 = 251, Load_Size.W2 = 300, Load_Size.H2 = 252;
  Load_Size.F1 = 151, Load_Size.F2 = 152, Load_Size.R1 = 153, Load_Size.R2 = 554, Load_Size.Up = 9;
  Load_Size.Sita1 = 30, Load_Size.Sita2 = 40, Load_Size.R2_Max = 555;
  Load_Size.L1 = 1000, Load_Size.L2 = 150, Load_Size.S1 = 200;
  for (const char* shape : {"ｴﾙﾎﾞ", "ｸﾛｽ管両R"}) {
    Shape_Name = shape;
    Shape_Recalc(Input_F->Sizes());
  }
  EXPECT_EQ(seen["ｴﾙﾎﾞ"], (std::vector<double>{401, 251, 300, 252, 151, 152, 153, 554, 9, 0, 0, 555}));
  EXPECT_EQ(seen["ｸﾛｽ管両R"], (std::vector<double>{1450}));

  // A family of its own in place of the catalogue: its row is read as the catalogue's are (L1 - S1, a
  // constant and an Integer 0 under the names they stand for, R2_Max as itself), the recorder, standing in
  // no figure, gets them in the order of the sizes (the slots, then the handed values), and the elbow,
  // whose family is gone, is not redrawn.
  static constexpr Family_Shape shapes[] = {
      {.name = "試験管", .recalc = {.arguments = "Body_Length=L1-S1 Rise=#40 Error=0i R2_Max"}}};
  static const Shape_Family families[] = {{.stem = "test", .shapes = shapes, .tenkai = {}}};
  Register_Shape_Families(families);
  seen.clear();
  for (const char* shape : {"試験管", "ｴﾙﾎﾞ"}) {
    Shape_Name = shape;
    Shape_Recalc(Input_F->Sizes());
  }
  EXPECT_EQ(seen["試験管"], (std::vector<double>{555, 0, 40, 800}));
  EXPECT_FALSE(seen.contains("ｴﾙﾎﾞ"));
  // A row that names no size for a constant, or names one twice, is refused and draws nothing.
  static constexpr Family_Shape faulty[] = {{.name = "試験管", .recalc = {.arguments = "W1 #40"}},
                                            {.name = "ｴﾙﾎﾞ", .recalc = {.arguments = "W1 Rise=UP W1=W2"}}};
  static const Shape_Family faulty_families[] = {{.stem = "test", .shapes = faulty, .tenkai = {}}};
  Register_Shape_Families(faulty_families);
  Register_Figure("ｴﾙﾎﾞ", [&seen](Figure_Args a) { seen["ｴﾙﾎﾞ"].assign(a.begin(), a.end()); });
  seen.clear();
  for (const char* shape : {"試験管", "ｴﾙﾎﾞ"}) {
    SCOPED_TRACE(shape);
    Shape_Name = shape;
    EXPECT_THROW(Shape_Recalc(Input_F->Sizes()), helmcam::Error);
  }
  EXPECT_TRUE(seen.empty());
  Reset_All_State();
}

TEST(Mrx6StartUp, LeavesNoHookOfTheProgramEmpty) {
  // The check runs in a new process of this program (not a fork of this one), so that it sees the
  // hooks as main() sees them: after the static initialisation alone.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(Start_Up_Check(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace mrx6
