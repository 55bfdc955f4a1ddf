#include "mrx6/development/settings/nest_settings.h"

#include <cmath>

#include "mrx6/common/tenkai_store.h"
#include "mrx6/development/settings/set_frame.h"
#include "mrx6/common/development_seams.h"
#include "platform/db/value.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

std::array<ItaSize_XY, 8> ItaSize_Table{};

Marking_Values Marking_Settings;
std::array<std::string, 7> Marking_PlateText;
std::string KeitouNo_Hyphen;
std::string ItaNo_Hyphen;

int16_t NEST転送制限1 = 0, NEST転送制限2 = 0, NEST転送制限3 = 0;
int16_t Nest_Mode = 0;
std::string Teisyaku_Send;
int16_t Nest_CSV_Out = 0;
namespace {
bool nest_row_read = false;  // Nest_Settings_Read()
}  // namespace
bool Nest_Settings_Read() { return nest_row_read; }

CADLink_Values CADLink_Settings;

void TenkaiSet_ItaSize(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    w.Table("切断板ｻｲｽﾞ設定", 7);
    for (std::size_t k = 1; k <= 7; ++k) {
      w.Next_Row();
      w.Dbl("X", ItaSize_Table[k].X);
      w.Dbl("Y", ItaSize_Table[k].Y);
    }
  });
}

namespace {

constexpr const char* Plate_Letter_Columns[7] = {
    "ﾏｰｷﾝｸﾞ文字（天板）", "ﾏｰｷﾝｸﾞ文字（地板）", "ﾏｰｷﾝｸﾞ文字（左板）", "ﾏｰｷﾝｸﾞ文字（右板）",
    "ﾏｰｷﾝｸﾞ文字（前板）", "ﾏｰｷﾝｸﾞ文字（後板）", "ﾏｰｷﾝｸﾞ文字（ツマ）"};

// The sizes are taken from their text: the number at its start, 0 when none.
void Marking_Size(Tenkai_Walk& w, std::string_view column, double& value) {
  if (w.Loading())
    w.Lead(column, value);
  else
    w.Dbl(column, value);
}

// A hyphen column holds Yes for "no hyphen" (the text " ") and No for "-".
db::Value Hyphen_Column(const std::string& hyphen) {
  if (hyphen == " ") return true;
  if (hyphen == "-") return false;
  return {};  // any other text leaves the column as it is
}
void Hyphen_Load(const db::Value& column, std::string& hyphen) {
  if (!column.IsNull()) hyphen = column.AsBool() ? " " : "-";
}

// Printed characters are raised to the next hundredth unless they lie within a thousandth above one
// (2.505 -> 2.51, 2.5005 -> 2.5), so a size typed with a stray digit still prints on the grid.
double Print_Size_Up(double value) { return std::floor(value * 100 + 0.9) / 100; }

}  // namespace

void TenkaiSet_Marking(const std::string& mode) {
  Marking_Values& m = Marking_Settings;
  db::Value keitou = Hyphen_Column(KeitouNo_Hyphen), ita = Hyphen_Column(ItaNo_Hyphen);
  Tenkai_Member(mode, [&](Tenkai_Walk& w) {
    w.Table("ﾏｰｷﾝｸﾞ設定", 1);
    w.Next_Row();
    Marking_Size(w, "ﾏｰｷﾝｸﾞ横", m.ﾏｰｷﾝｸﾞ横);
    Marking_Size(w, "ﾏｰｷﾝｸﾞ縦", m.ﾏｰｷﾝｸﾞ縦);
    Marking_Size(w, "ﾏｰｷﾝｸﾞ移動距離", m.ﾏｰｷﾝｸﾞ移動距離);
    Marking_Size(w, "ﾏｰｷﾝｸﾞ行間", m.ﾏｰｷﾝｸﾞ行間);
    Marking_Size(w, "印刷・表示横", m.印刷_表示横);
    Marking_Size(w, "印刷・表示縦", m.印刷_表示縦);
    Marking_Size(w, "印刷・表示移動距離", m.印刷_表示移動距離);
    Marking_Size(w, "印刷・表示行間", m.印刷_表示行間);
    w.Bool("文字列1", m.文字列1);
    w.Bool("文字列2", m.文字列2);
    w.Dbl("ハゼ面積", m.ハゼ面積);
    w.Dbl("接続口面積", m.接続口面積);
    for (std::size_t i = 0; i < 7; ++i) {
      // A plate without a letter is written as one blank, in memory as well.
      if (!w.Loading() && Marking_PlateText[i].empty()) Marking_PlateText[i] = " ";
      w.Text(Plate_Letter_Columns[i], Marking_PlateText[i]);
    }
    w.Raw("ﾏｰｷﾝｸﾞ文字（系統間）", keitou);
    w.Raw("ﾏｰｷﾝｸﾞ文字（板間）", ita);
    w.Int("文字列②　サイズ", m.文字列2_サイズ);
    w.Int("文字列②　自由文字", m.文字列2_自由文字);
    w.Int("系統名表示", m.系統名表示);
    w.Int("ﾏｰｷﾝｸﾞ印字設定", m.ﾏｰｷﾝｸﾞ印字設定);
  });
  if (mode != "LOAD") return;
  m.印刷_表示横 = Print_Size_Up(m.印刷_表示横);
  m.印刷_表示縦 = Print_Size_Up(m.印刷_表示縦);
  Hyphen_Load(keitou, KeitouNo_Hyphen);
  Hyphen_Load(ita, ItaNo_Hyphen);
}

void TenkaiSet_Nest_Member(const std::string& mode) {
  // 制御盤種類 packs the Ruza mode (tens) with the control-panel kind (ones); 定尺外しフラグ the CSV output
  // (tens) with the standard-length transfer (ones). The row is read into these first and unpacked in
  // full before anything in memory changes.
  std::array<int16_t, 3> limits = {NEST転送制限1, NEST転送制限2, NEST転送制限3};
  int16_t panel = 0;
  std::string dire = Shape_Dire_Init;
  std::string teisyaku;
  if (mode == "SAVE") {
    panel = vb::CInt(Nest_Mode + Seigyoban_Kind);
    // Never written from a text that is not a number: the row would lose the setting.
    if (!vb::IsNumeric(Teisyaku_Send))
      throw helmcam::Error("設定_NEST: the standard-length transfer \"" + Teisyaku_Send + "\" is not a number");
    teisyaku = vb::CStr(vb::CDbl(Teisyaku_Send) + 10.0 * Nest_CSV_Out);
  }
  if (mode == "LOAD") nest_row_read = false;
  Tenkai_Member(mode, [&](Tenkai_Walk& w) {
    w.Table("設定_NEST", 1);
    w.Next_Row();
    w.Int("NEST転送制限1", limits[0]);
    w.Int("NEST転送制限2", limits[1]);
    w.Int("NEST転送制限3", limits[2]);
    w.Int("制御盤種類", panel);
    w.Text("初期形状向き", dire);
    w.Text("定尺外しフラグ", teisyaku);
  });
  if (mode != "LOAD") return;
  int16_t send = 0, csv = 0;
  try {
    const double x = vb::Val(teisyaku);
    send = static_cast<int16_t>(vb::CInt(x) % 10);
    csv = vb::CInt(x / 10);
  } catch (const vb::RuntimeError& e) {
    throw Tenkai_Table_Error("設定_NEST", std::string("定尺外しフラグ: ") + e.what());
  }
  NEST転送制限1 = limits[0];
  NEST転送制限2 = limits[1];
  NEST転送制限3 = limits[2];
  Seigyoban_Kind = static_cast<int16_t>(panel % 10);  // the remainder keeps the sign, as Mod did
  Nest_Mode = vb::CInt(std::floor(panel / 10.0) * 10);
  Shape_Dire_Init = dire;
  if (dire == "1") Shape_Dire_Right = 0;
  if (dire == "2") Shape_Dire_Right = -1;
  // The transfer form offers 転送する and 転送しない only: any other stored digit reads as 転送する.
  Teisyaku_Send = send == 2 ? "2" : "1";
  Nest_CSV_Out = csv;
  nest_row_read = true;
}

void TenkaiSet_CADLink(const std::string& mode) {
  CADLink_Values& c = CADLink_Settings;
  Tenkai_Member(mode, [&](Tenkai_Walk& w) {
    w.Table("設定_CADLink", 1);
    w.Next_Row();
    w.Int("閉止板種類", c.閉止板種類);
    w.Int("CAD設定1", c.CAD設定1);
    w.Int("定尺変換", c.定尺変換);
    for (std::size_t i = 1; i <= 4; ++i) w.Dbl("共板" + std::to_string(i), c.共板[i]);
    for (std::size_t i = 1; i <= 4; ++i) w.Dbl("FG" + std::to_string(i), c.FG[i]);
    w.Int("CAD設定2", c.CAD設定2);
    w.Int("CAD設定3", c.CAD設定3);
    w.Int("CAD設定4", c.CAD設定4);
    w.Int("CAD設定5", c.CAD設定5);
    w.Dbl("CAD設定6", c.CAD設定6);
  });
  if (mode != "LOAD") return;
  // A 0 stands for the first choice (and the standard wait); it is saved as that choice from now on.
  if (c.CAD設定1 == 0) c.CAD設定1 = 1;
  if (c.定尺変換 == 0) c.定尺変換 = 1;
  if (c.CAD設定6 == 0) c.CAD設定6 = 100;
}

void Reset_Tenkai_Nest_Settings_State() {
  ItaSize_Table = {};
  Marking_Settings = {};
  Marking_PlateText = {};
  KeitouNo_Hyphen.clear();
  ItaNo_Hyphen.clear();
  NEST転送制限1 = NEST転送制限2 = NEST転送制限3 = 0;
  Nest_Mode = 0;
  Teisyaku_Send.clear();
  Nest_CSV_Out = 0;
  nest_row_read = false;
  CADLink_Settings = {};
}

}  // namespace mrx6
