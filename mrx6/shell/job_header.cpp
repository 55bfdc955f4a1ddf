/*
 * Moves the job header between the database row in Data_ﾒｲﾝ_設定, the header form and the
 * program-wide job values. Saving turns the form's names into ids, appends names not yet known and
 * writes the row, all in one transaction. Loading clears the job values, reads the row of
 * Bukken_ID with its joined names and expands the spec set ids into sizes, names and fixed-width
 * records. The save does not refill the Job_ values itself; DataMain_Load does that, for whichever
 * job Bukken_ID then names. The expansion reads the in-memory spec tables (Siyo_*_Ary), so those
 * must be filled before a load.
 */
#include "mrx6/shell/job_header.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <optional>
#include <vector>

#include "mrx6/common/current_job.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/name_lists.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/shell/bukken_form.h"
#include "mrx6/shell/spec_lists.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/forms/controls.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

// Assigned by DataMain_Write before its row is stored; DataMain_Save puts the former name and
// number back when the save fails.
std::string Bukken_Name;
std::string Bukken_No;
std::string Bukken_Prefix;
// At 0 DataMain_Write appends a new row; at any other value it modifies the row of Bukken_ID and
// leaves its system as stored.
int16_t Bukken_Edit_Mode = 0;
double Tanpin_No2_Next = 1;

// The three records hold their texts padded or cut to fixed widths by Fixed_Text, so compare them
// with equally padded text or trim them first.
Siyo_Rec_Type Siyo_Rec;
Sonota_Rec_Type Sonota_Rec;
Pak_Rec_Type Pak_Rec;
std::string Job_Siyo_Name;
std::string Job_Tepp_Zai, Job_Angle_Zai, Job_Syo_Zai;
std::string Job_Haze;
// The job's flags read from the header row, this one among them, are -1 for set and 0 for not set;
// test them against 0, not against 1.
int16_t Job_Yojo = 0;
std::string Job_Siel_Zai;
std::array<int16_t, 3> Job_Siel_Place{};
std::string Job_Pak_Name;
std::array<int16_t, 6> Job_Length{};
std::string Job_Lib, Job_Angle_Color;
int16_t Job_Hokyo_Yoko = 0;
std::array<int16_t, 2> Job_Hokyo_Tate{};
int16_t MRX_Flag = 0;
std::string Job_ItaThick_Name;
std::array<int16_t, 5> Job_ItaThick{};
std::array<int16_t, 4> Job_Kiri_Size{};
int16_t Job_Kouatu = 0;
std::string Job_Angle_Name;
std::array<int16_t, 5> Job_Angle_Size{}, Job_Angle_Kubun{};
std::string Job_Kouhou_Name;
std::array<int16_t, 5> Job_Kouhou_Tei{}, Job_Kouhou_Kou{};
std::string Job_Hokyo_Name;
std::array<int16_t, 3> Job_YokoHokyo{}, Job_TateHokyo_Tei{}, Job_TateHokyo_Kou{};
std::string Job_Pak_KyoZai, Job_Pak_KyoSize, Job_Pak_FGZai;
std::array<std::string, 4> Job_Pak_FGSize;
// Counted from 0, while Siyo_Slit_Ary is counted from 1: entry 0 here is table row 1, and each
// entry carries its table number.
std::array<Teisyaku_Type, 6> Teisyaku_List{};
std::array<std::string, 6> Teisyaku_Names;

namespace {

// Gives the local calendar day, not the UTC one, as ten characters such as 2024-09-30; the buffer
// of 16 leaves room for the terminator.
std::string Local_Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

}  // namespace

// Replaceable source of the date DataMain_Write stores in 日付. Whatever is put here must return the
// stored form yyyy-mm-dd; Reset_Job_Header_Record_State puts the clock back.
std::function<std::string()> Date_Today = Local_Today;

// Width counts characters, not bytes: 標準仕様 at width 20 gets 16 blanks although it takes more than
// four bytes. A longer text is cut to its first `width` characters.
std::string Fixed_Text(std::string_view text, int32_t width) {
  const int32_t n = vb::Len(text);
  return n >= width ? vb::Left(text, width) : std::string(text) + vb::Space(width - n);
}

std::string Date_Show(std::string_view stored) {
  std::string d(stored);
  // Tests only the length and the two dashes, and the length first, so that the indexing stays in
  // range. 2024-09-30 00:00:00 becomes 2024/09/30; a text of another form, the empty one included,
  // comes back unchanged.
  if (d.size() >= 10 && d[4] == '-' && d[7] == '-') {
    d[4] = d[7] = '/';
    d.resize(10);
  }
  return d;
}

// Kept apart from Bukken_Clear, which does not touch Siyo_Rec; a full reset needs both calls.
void Siyo_Rec_Clear() { Siyo_Rec = {}; }

// Empties what a load fills but leaves Bukken_ID, Bukken_Name, Bukken_No and Bukken_Prefix alone.
// DataMain_Load relies on this: it clears first and then still selects by Bukken_ID. A new Job_
// value needs its line here, or the former job's value survives when the next load finds no row.
void Bukken_Clear() {
  Bukken_Material.clear();
  Bukken_Rib.clear();
  Sonota_Rec = {};
  Pak_Rec = {};
  Job_Siyo_Name.clear();
  Job_Tepp_Zai.clear();
  Job_Angle_Zai.clear();
  Job_Syo_Zai.clear();
  Job_Haze.clear();
  Job_Yojo = 0;
  Job_Siel_Zai.clear();
  Job_Siel_Place = {};
  Job_Pak_Name.clear();
  Job_Length = {};
  Job_Keitou.clear();
  Job_Lib.clear();
  Job_Angle_Color.clear();
  Job_Hokyo_Yoko = 0;
  Job_Hokyo_Tate = {};
  MRX_Flag = 0;
  Job_ItaThick_Name.clear();
  Job_ItaThick = {};
  Job_Kouatu = 0;
  Job_Kiri_Size = {};
  Job_Angle_Name.clear();
  Job_Angle_Size = {};
  Job_Angle_Kubun = {};
  Job_Kouhou_Name.clear();
  Job_Kouhou_Tei = {};
  Job_Kouhou_Kou = {};
  Job_Hokyo_Name.clear();
  Job_YokoHokyo = {};
  Job_TateHokyo_Tei = {};
  Job_TateHokyo_Kou = {};
  Job_Pak_KyoZai.clear();
  Job_Pak_KyoSize.clear();
  Job_Pak_FGZai.clear();
  Job_Pak_FGSize = {};
  Teisyaku_List = {};
  Teisyaku_Names = {};
}

namespace {

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 1000.5 gives 1000.
int16_t Rounded(double v) { return vb::CInt(v); }

// Siyo_Rec from spec set s: the names of the sets it combines and its seam, each in its fixed width.
void Siyo_Rec_From(int16_t s) {
  // The main set holds no values of its own for thickness, method, angle and reinforcement, only
  // the ids of the sets it combines; each name is fetched through its id.
  const Siyo_Main_Type& m = Siyo_At(Siyo_Main_Ary, s);
  Siyo_Rec.Siyo = Fixed_Text(m.仕様名, 20);
  Siyo_Rec.ItaThick = Fixed_Text(Siyo_At(Siyo_ItaThick_Ary, m.板厚ID).仕様名, 20);
  Siyo_Rec.Kouhou = Fixed_Text(Siyo_At(Siyo_Kouhou_Ary, m.工法ID).仕様名, 20);
  Siyo_Rec.Angle = Fixed_Text(Siyo_At(Siyo_Angle_Ary, m.ｱﾝｸﾞﾙID).仕様名, 20);
  Siyo_Rec.Haze = Fixed_Text(Siyo_Name_Entry(1, m.ﾊｾﾞID), 10);
  Siyo_Rec.Hokyo = Fixed_Text(Siyo_At(Siyo_Hokyo_Ary, m.補強ID).仕様名, 20);
}

// Sonota_Rec from other-settings set o; list values are entries of the length lists.
void Sonota_Rec_From(int16_t o) {
  const Siyo_Sonota_Type& t = Siyo_At(Siyo_Sonota_Ary, o);
  Sonota_Rec.Name = Fixed_Text(t.仕様名, 20);
  // The order is fixed, since Job_Length takes these values by position. ﾀﾞｸﾄ長辺 and 三井ﾊｾﾞ変換L are
  // lengths in themselves and are only rounded; the other five are entry numbers that must go
  // through Siyo_Size_Entry first.
  Sonota_Rec.Value = {Rounded(Siyo_Size_Entry(4, t.ﾌﾞﾛｯｸ_短管L)), Rounded(Siyo_Size_Entry(4, t.最低内R)),
                      Rounded(t.ﾀﾞｸﾄ長辺),
                      Rounded(Siyo_Size_Entry(1, t.共板_R曲長さ)), Rounded(Siyo_Size_Entry(1, t.FG_R曲長さ)),
                      Rounded(Siyo_Size_Entry(3, t.ﾌﾞﾛｯｸ_ﾀﾞｸﾄ伸び)), Rounded(t.三井ﾊｾﾞ変換L)};
}

// Copies the first six of the seven values; the last, 三井ﾊｾﾞ変換L, stays in Sonota_Rec alone.
// Sonota_Rec_From must have run before.
void Job_Length_From_Sonota() {
  for (std::size_t i = 0; i < Job_Length.size(); ++i) Job_Length[i] = Sonota_Rec.Value[i];
}

}  // namespace

// Expands spec set `s` and packing set `g` into the Job_ values: each part is cleared, looked up
// by the id the main set holds, then copied with its sizes rounded to whole numbers. Job_Pak_Name
// is the exception: it is read here but not looked up from `g`, so the caller assigns it
// beforehand, as DataMain_Load does.
void Siyo_Job_Set(int16_t s, int16_t g) {
  const Siyo_Main_Type& m = Siyo_At(Siyo_Main_Ary, s);

  ItaThick_Rec_Clear();
  const Siyo_ItaThick_Type& ita = Siyo_At(Siyo_ItaThick_Ary, m.板厚ID);
  Job_ItaThick_Name = ita.仕様名;
  // A thickness set of 450, 750, 1500, 2.5 and 3.5 is held as 450, 750, 1500, 2 and 4.
  for (std::size_t i = 0; i < 5; ++i) Job_ItaThick[i] = Rounded(ita.板厚[i]);
  Job_Kouatu = 0;

  Angle_Rec_Clear();
  const Siyo_Angle_Type& angle = Siyo_At(Siyo_Angle_Ary, m.ｱﾝｸﾞﾙID);
  Job_Angle_Name = angle.仕様名;
  for (std::size_t i = 0; i < 5; ++i) {
    Job_Angle_Kubun[i] = angle.ｱﾝｸﾞﾙ区分[i];
    Job_Angle_Size[i] = Rounded(angle.サイズ区分[i]);
  }

  Kouhou_Rec_Clear();
  const Siyo_Kouhou_Type& kouhou = Siyo_At(Siyo_Kouhou_Ary, m.工法ID);
  Job_Kouhou_Name = kouhou.仕様名;
  Job_Kouhou_Tei = kouhou.低圧;
  Job_Kouhou_Kou = kouhou.高圧;

  Hokyo_Rec_Clear();
  const Siyo_Hokyo_Type& hokyo = Siyo_At(Siyo_Hokyo_Ary, m.補強ID);
  Job_Hokyo_Name = hokyo.仕様名;
  // By position: low pressure, high pressure, spacing. The vertical reinforcement below instead
  // has one array of three for each pressure.
  Job_YokoHokyo = {Rounded(hokyo.横補強_低圧), Rounded(hokyo.横補強_高圧), Rounded(hokyo.横補強_間隔)};
  for (std::size_t i = 0; i < 3; ++i) {
    Job_TateHokyo_Tei[i] = Rounded(hokyo.縦補強_低圧[i]);
    Job_TateHokyo_Kou[i] = Rounded(hokyo.縦補強_高圧[i]);
  }

  Pak_Rec_Clear();
  const Siyo_Pak_Type& p = Siyo_At(Siyo_Pak_Ary, g);
  // The packing set stores entry numbers: materials are looked up in name list 9, sizes in name
  // list 10.
  Job_Pak_KyoZai = Siyo_Name_Entry(9, p.共板_材質);
  Job_Pak_FGZai = Siyo_Name_Entry(9, p.FG_材質);
  Job_Pak_KyoSize = Siyo_Name_Entry(10, p.共板_ｻｲｽﾞ);
  for (std::size_t i = 0; i < 4; ++i) Job_Pak_FGSize[i] = Siyo_Name_Entry(10, p.FG_ｻｲｽﾞ[i]);
  // The record repeats the Job_Pak_ values in fixed widths, so it is built after they are filled.
  Pak_Rec.Name = Fixed_Text(Job_Pak_Name, 20);
  Pak_Rec.KyoZai = Fixed_Text(Job_Pak_KyoZai, 15);
  Pak_Rec.KyoSize = Fixed_Text(Job_Pak_KyoSize, 4);
  Pak_Rec.FGZai = Fixed_Text(Job_Pak_FGZai, 15);
  for (std::size_t i = 0; i < 4; ++i) Pak_Rec.FGSize[i] = Fixed_Text(Job_Pak_FGSize[i], 4);

  // The six standard lengths are the same for every spec set.
  for (int16_t i = 1; i <= 6; ++i) {
    // Row 0 of the table is not read; the loop takes rows 1 to 6.
    const Siyo_Slit_Type& e = Siyo_Slit_Ary[static_cast<std::size_t>(i)];
    // The two flags are brought to 1 or 0 whatever non-zero value the table holds, unlike the
    // header's -1 flags.
    Teisyaku_List[static_cast<std::size_t>(i - 1)] = {i, static_cast<int16_t>(e.使用ﾌﾗｸﾞ != 0 ? 1 : 0),
                                                      static_cast<int16_t>(e.初期ﾌﾗｸﾞ != 0 ? 1 : 0),
                                                      Rounded(e.ｻｲｽﾞ_共板), Rounded(e.ｻｲｽﾞ_FG)};
  }
  // These are copies of the words as they read now; words changed later do not reach
  // Teisyaku_Names until it is filled again.
  const auto words = Teisyaku_Words();
  for (std::size_t i = 0; i < words.size(); ++i) Teisyaku_Names[i] = *words[i];
}

// The order must match rows 1 to 6 of Siyo_Slit_Ary, because names and lengths are paired by
// position. Pointers are returned so that a caller sees the words' present text.
std::array<const std::string*, 6> Teisyaku_Words() {
  return {&Word_3Shaku, &Word_4Shaku, &Word_6Shaku, &Word_Slit1, &Word_Slit2, &Word_Slit3};
}

// ---------------------------------------------------------------------------------------------------
// Name tables.

namespace {

// Fills the list from the table's second column, a null name as an empty text, and selects the
// table's first row in either direction. Rows A, B, C reversed are listed C, B, A with index 2
// selected, which is A again.
void Fill_Combo(vb::ListControl& combo, std::string_view table, bool reverse) {
  combo.Clear();
  std::vector<std::string> names;
  db::Recordset rs;
  rs.OpenTable(Data_Con, table);
  for (; !rs.Eof(); rs.MoveNext()) names.push_back(rs[1].AsString(""));
  rs.Close();
  if (reverse) std::reverse(names.begin(), names.end());
  for (const std::string& n : names) combo.AddItem(n);
  // An empty table leaves nothing to select.
  if (combo.ListCount() > 0) combo.ListIndex = reverse ? static_cast<int16_t>(combo.ListCount() - 1) : int16_t{0};
}

}  // namespace

void SpecCombo_Set(vb::ListControl& combo, std::string_view table) { Fill_Combo(combo, table, false); }
void SpecCombo_SetRev(vb::ListControl& combo, std::string_view table) { Fill_Combo(combo, table, true); }

// Appends the name without looking for an equal one, so callers look it up first. The query that
// matches no row only supplies the columns. The id is read after Update, once the row has its key.
// Inside DataMain_Save the row belongs to the open transaction and goes when that is rolled back.
int32_t SpecName_Add(std::string_view name, std::string_view table) {
  db::Recordset rs;
  rs.Open(Data_Con, "SELECT * FROM [" + std::string(table) + "] WHERE 0 = 1");
  rs.AddNew();
  rs[1] = std::string(name);
  rs.Update();
  const int32_t id = rs[0].AsInt32();
  rs.Close();
  return id;
}

namespace {

// One name of the header: its table, where the form shows it and where the header row keeps its id.
struct Header_Name {
  // The table's key column and the header's column are given separately because their names can
  // differ: 納品場所ID of Spec_納品場所 is kept in the header as 納期場所ID.
  const char* table;
  const char* id_column;
  const char* name_column;
  // A plain function pointer, since the table is constant and the form exists only at run time.
  vb::ComboBox& (*box)(Set_Bukken_F_Form&);
  const char* header_column;
  bool free_text;  // typed names: blank gives 0, a new name is appended
  bool refill;     // the box is filled again after an append
};

// Name_IDs runs parallel to this table and kSystemName is a position in it, so a row inserted
// ahead of Spec_系統名 means changing kSystemName as well.
constexpr Header_Name kHeaderNames[] = {
    {"Spec_現場名", "物件名ID", "現場名", [](Set_Bukken_F_Form& f) -> vb::ComboBox& { return f.CBox_Place; }, "物件名ID", true, false},
    {"Spec_客先名", "客先名ID", "客先名", [](Set_Bukken_F_Form& f) -> vb::ComboBox& { return f.CBox_YourN; }, "客先名ID", true, true},
    {"仕様_総合設定", "ID", "仕様名", [](Set_Bukken_F_Form& f) -> vb::ComboBox& { return f.CB_Siyo[0]; }, "仕様ID", false, false},
    {"仕様_その他設定", "ID", "仕様名", [](Set_Bukken_F_Form& f) -> vb::ComboBox& { return f.CB_Siyo[1]; }, "その他設定ID", false, false},
    {"Spec_系統名", "系統ID", "系統名", [](Set_Bukken_F_Form& f) -> vb::ComboBox& { return f.CB_AirType; }, "系統ID", false, false},
    {"Spec_ﾘﾌﾞ", "ﾘﾌﾞID", "ﾘﾌﾞ名称", [](Set_Bukken_F_Form& f) -> vb::ComboBox& { return f.CB_Lib; }, "ﾘﾌﾞID", false, false},
    {"Spec_ｱﾝｸﾞﾙ塗装", "ｱﾝｸﾞﾙ塗装ID", "名称", [](Set_Bukken_F_Form& f) -> vb::ComboBox& { return f.CB_Angle_Color; }, "ｱﾝｸﾞﾙ塗装ID", false, false},
    {"Spec_発注者名称", "発注者ID", "名称", [](Set_Bukken_F_Form& f) -> vb::ComboBox& { return f.CB_OrderName; }, "発注者ID", true, true},
    {"Spec_納品場所", "納品場所ID", "場所名", [](Set_Bukken_F_Form& f) -> vb::ComboBox& { return f.CBox_NouhinP; }, "納期場所ID", true, false},
    {"Spec_制限時間", "制限時間ID", "時間名称", [](Set_Bukken_F_Form& f) -> vb::ComboBox& { return f.CBox_Nouki; }, "納期時間ID", true, false},
    {"Spec_自社名", "自社名ID", "会社名", [](Set_Bukken_F_Form& f) -> vb::ComboBox& { return f.CBox_Company; }, "自社名ID", true, true},
    {"Spec_発注先（角ﾀﾞｸﾄ）", "角ﾀﾞｸﾄ発注先ID", "角ﾀﾞｸﾄ発注先名", [](Set_Bukken_F_Form& f) -> vb::ComboBox& { return f.CBox_OrderKaku; }, "角ﾀﾞｸﾄ発注先ID", true, true},
    {"Spec_発注先（丸・副資材）", "丸・副資材発注先ID", "丸・副資材発注先名", [](Set_Bukken_F_Form& f) -> vb::ComboBox& { return f.CBox_OrderMaruF; }, "丸・副資材発注先ID", true, true},
    {"Spec_発注先（FG）", "FG発注先ID", "FG発注先名", [](Set_Bukken_F_Form& f) -> vb::ComboBox& { return f.CBox_OrderFG; }, "FG発注先ID", true, true},
    {"Spec_ﾀﾞｸﾄ材質", "ﾀﾞｸﾄ材質ＩＤ", "材質名", [](Set_Bukken_F_Form& f) -> vb::ComboBox& { return f.CB_Tepp_Zai; }, "鉄板材質ID", false, false},
    {"Spec_補強_材質", "補強材質ＩＤ", "材質名", [](Set_Bukken_F_Form& f) -> vb::ComboBox& { return f.CB_Angle_Zai; }, "ｱﾝｸﾞﾙ材質ID", false, false},
    {"Spec_消耗品材質", "消耗品材質ＩＤ", "材質名", [](Set_Bukken_F_Form& f) -> vb::ComboBox& { return f.CB_Syo_Zai; }, "消耗品材質ID", false, false},
    {"仕様_ﾊﾟｯｷﾝ設定", "ID", "仕様名", [](Set_Bukken_F_Form& f) -> vb::ComboBox& { return f.CB_Pak; }, "ﾊﾟｯｷﾝ材質ID", false, false},
    {"Spec_ｼｰﾙ", "ｼｰﾙＩＤ", "ｼｰﾙ名称", [](Set_Bukken_F_Form& f) -> vb::ComboBox& { return f.CB_Siel_Zai; }, "ｼｰﾙ材質ID", false, false},
};
constexpr std::size_t kSystemName = 4;  // Spec_系統名: written for a new job only

// The ids DataMain_NameID_Set resolved, for DataMain_Write, in the order of kHeaderNames.
std::array<std::optional<int32_t>, std::size(kHeaderNames)> Name_IDs;

// The id of the first row whose name equals the text (the engine's comparison: case and width folded),
// the text bound as a parameter.
std::optional<int32_t> Name_Lookup(const Header_Name& n, const std::string& text) {
  db::Recordset rs;
  // Only values can be bound, so the table and column names are joined in; they come from the
  // constants of kHeaderNames, never from what was typed.
  rs.Open(Data_Con,
          "SELECT [" + std::string(n.id_column) + "], [" + std::string(n.name_column) + "] FROM [" + n.table +
              "] WHERE [" + n.name_column + "] = ?",
          {text});
  if (rs.Eof()) return std::nullopt;
  return rs[0].AsInt32();
}

// A name box filled again after its typed name was appended, and the name as typed.
struct Refilled_Box {
  vb::ComboBox* box;
  const char* table;
  std::string typed;
};

// Resolves the nineteen names of the form. A list-bound name that its table lacks is reported and
// false returned (the header cannot name it); nothing else stops the save. Every box filled again is
// added to `refilled`.
bool DataMain_NameID_Set(Set_Bukken_F_Form& form, std::vector<Refilled_Box>& refilled) {
  for (std::size_t k = 0; k < std::size(kHeaderNames); ++k) {
    const Header_Name& n = kHeaderNames[k];
    vb::ComboBox& box = n.box(form);
    // Copied before anything refills the box, with its trailing blanks, so that a failed save can
    // give back exactly what was typed. The lookup uses the trimmed text.
    const std::string typed = box.Text;
    const std::string text = vb::RTrim(typed);
    // Drops the id of an earlier save, which would otherwise pass for this one's.
    Name_IDs[k].reset();
    if (n.free_text) {
      if (text.empty()) {
        // Id 0 stands for no name, so a blank box appends nothing to its table.
        Name_IDs[k] = 0;
        continue;
      }
      Name_IDs[k] = Name_Lookup(n, text);
      if (!Name_IDs[k]) {
        Name_IDs[k] = SpecName_Add(typed, n.table);
        if (n.refill) {
          // Noted before the refill, so that the box is already on the list if the refill itself
          // throws.
          refilled.push_back({&box, n.table, typed});
          SpecCombo_Set(box, n.table);
        }
      }
    } else {
      Name_IDs[k] = Name_Lookup(n, text);
      // In an edit the system box is hidden and 系統ID is not written, so a system name missing from
      // its table must not stop the save. For a new job it must be found like the other list
      // names.
      const bool written = k != kSystemName || Bukken_Edit_Mode == 0;
      if (!Name_IDs[k] && written) {
        vb::MsgBox("「" + text + "」が" + n.table + "にありません。", vb::vbOKOnly + vb::vbExclamation, "登録エラー");
        return false;
      }
    }
  }
  return true;
}

}  // namespace

// Builds the stored form yyyy-mm-dd from three typed parts, or returns nothing when a part is
// blank, holds something other than digits, or the parts make no date. So 2024, 3, 5 gives
// 2024-03-05, and 2024, 2, 30 gives nothing.
std::optional<std::string> Nouki_Date(const std::string& y, const std::string& m, const std::string& d) {
  auto number = [](const std::string& s) -> std::optional<int> {
    const std::string t = vb::Trim(s);
    // Four digits at most, which also keeps the sum below from overflowing. Full-width digits are
    // refused, being several bytes each and none of them 0 to 9.
    if (t.empty() || t.size() > 4) return std::nullopt;
    int v = 0;
    for (char c : t) {
      if (c < '0' || c > '9') return std::nullopt;
      v = v * 10 + (c - '0');
    }
    return v;
  };
  auto year = number(y), month = number(m), day = number(d);
  if (!year || !month || !day) return std::nullopt;
  int yy = *year;
  // Years typed with one or two digits are completed: 24 gives 2024, 29 gives 2029, 30 gives 1930
  // and 95 gives 1995. The typed length decides, so 0024 stays 24 and is refused below.
  if (vb::Trim(y).size() <= 2) yy += yy < 30 ? 2000 : 1900;
  const std::chrono::year_month_day ymd{std::chrono::year{yy}, std::chrono::month{static_cast<unsigned>(*month)},
                                        std::chrono::day{static_cast<unsigned>(*day)}};
  // The calendar check knows month lengths and leap years: 29 February passes in 2024 and fails in
  // 2023, and month 0 or 13 fails too.
  if (yy < 100 || !ymd.ok()) return std::nullopt;
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", yy, *month, *day);
  return std::string(text);
}

namespace {

// Call only after DataMain_NameID_Set has returned true: the ids are dereferenced without a test,
// and only then is each one written here sure to be set.
void DataMain_Write(Set_Bukken_F_Form& form) {
  db::Recordset rs;
  if (Bukken_Edit_Mode == 0) {
    rs.Open(Data_Con, "SELECT * FROM Data_ﾒｲﾝ_設定 WHERE 0 = 1");
    rs.AddNew();
    rs["系統ID"] = *Name_IDs[kSystemName];
  } else {
    rs.Open(Data_Con, "SELECT * FROM Data_ﾒｲﾝ_設定 WHERE ﾃﾞｰﾀＩＤ = ?", {Bukken_ID});
    // A job that is no longer in the table raises an error; it is not appended again under a new
    // id.
    if (rs.Eof()) throw vb::RuntimeError("Data_ﾒｲﾝ_設定 holds no job " + vb::CStr(Bukken_ID) + " to modify");
  }
  for (std::size_t k = 0; k < std::size(kHeaderNames); ++k) {
    // In an edit this id may be empty, so it must not be dereferenced; for a new job it is already
    // written above.
    if (k == kSystemName) continue;
    rs[kHeaderNames[k].header_column] = *Name_IDs[k];
  }

  const std::string bnum = form.TB_BNum.Text;
  rs["物件No"] = bnum.empty() ? std::string("-") : bnum;
  // The program keeps the number as typed, so an empty one stays empty here while the row stores
  // "-".
  Bukken_No = bnum;
  Bukken_Name = form.CBox_Place.Text;
  const std::string floor = form.TB_Floor.Text;
  rs["階"] = floor.empty() ? std::string("-") : floor;
  rs["補強設定(横)"] = form.Chk_Ho[0].Value == vb::vbChecked;
  rs["補強設定(縦)"] = form.Chk_Ho[1].Value == vb::vbChecked;
  rs["MRXﾌﾗｸﾞ"] = form.Chk_MRX.Value == vb::vbChecked;

  // All three parts are needed; with one left blank 納期 is not assigned, and in a new job it stays
  // null.
  const std::string y = form.TB_Nouki[0].Text, m = form.TB_Nouki[1].Text, d = form.TB_Nouki[2].Text;
  // The form has refused a date that does not exist before the save began.
  if (!y.empty() && !m.empty() && !d.empty()) {
    if (const auto date = Nouki_Date(y, m, d)) rs["納期"] = *date;
  }

  rs["養生ID"] = form.Chk_Yojo.Value == vb::vbChecked;
  rs["ｼｰﾙ場所(ﾊｾﾞ)"] = form.Chk_Siel[0].Value == vb::vbChecked;
  rs["ｼｰﾙ場所(ｱﾝｸﾞﾙ)"] = form.Chk_Siel[1].Value == vb::vbChecked;
  rs["ｼｰﾙ場所(ﾘﾍﾞｯﾄ)"] = form.Chk_Siel[2].Value == vb::vbChecked;
  const std::string denpyo = form.TB_Denpyo.Text;
  rs["伝票番号"] = denpyo.empty() ? std::string("-") : denpyo;
  // Stamped on every save, so after an edit it is the day of the edit.
  rs["日付"] = Date_Today();
  rs.Update();
  // The new key can be read only after Update has stored the row and before the recordset closes.
  if (Bukken_Edit_Mode == 0) Bukken_ID = rs["ﾃﾞｰﾀＩＤ"].AsDouble();
  rs.Close();
}

}  // namespace

// Saves the form as a new or changed job and returns true once it is committed. False means
// nothing was stored, the user has been told, the typed entries are back and the current job is
// unchanged.
bool DataMain_Save() {
  Set_Bukken_F_Form& form = *Set_Bukken_F;
  // What the write sets before the row is stored; a refused row must not leave the program naming a
  // job the database does not hold.
  const double id_before = Bukken_ID;
  const std::string name_before = Bukken_Name, no_before = Bukken_No;
  std::vector<Refilled_Box> refilled;
  // A box filled again shows its table's first name; when the save does not happen, the names
  // appended are gone again and the user gets back what was typed, to correct or to try again.
  auto give_back_typed = [&refilled] {
    // Refilling replaces the box's text, so the typed name is set after it. Run this only once the
    // transaction is undone, or the list would still show the names being withdrawn.
    for (const Refilled_Box& r : refilled) {
      SpecCombo_Set(*r.box, r.table);
      r.box->Text = r.typed;
    }
  };
  try {
    // The names appended and the header row stand or fall together.
    db::Transaction tr(Data_Con);
    if (!DataMain_NameID_Set(form, refilled)) {
      // Rolled back before the boxes are refilled from the tables. Bukken_ID and the names need no
      // restoring here, because DataMain_Write has not run.
      tr.Rollback();
      give_back_typed();
      return false;
    }
    DataMain_Write(form);
    tr.Commit();
  } catch (const helmcam::Error& e) {
    // The transaction went out of scope on the way to this handler, so the refill below reads the
    // tables without the appended names.
    Bukken_ID = id_before;
    Bukken_Name = name_before;
    Bukken_No = no_before;
    give_back_typed();
    // The message text has to be in place before message 125 is shown.
    Msg_Text1 = Msg_Error_Text(e, Data_Con.path());
    Msg_Show(125);
    return false;
  }
  // Reached only after the commit, so the menu never names a job that was not stored.
  Start_F_L_BName(" " + Bukken_Name);
  return true;
}

// Loads the job Bukken_ID names into the job values. With no such row it returns false and the
// values stay cleared, so nothing of the former job remains in them. A damaged id or flag throws.
bool DataMain_Load() {
  Bukken_Clear();
  Siyo_Rec_Clear();
  Master_Path_Set();
  // Every name is joined from the left, so a job whose name row is missing still loads.
  db::Recordset rs;
  // The columns are read by position below, since three of them are called 材質名. A column added
  // anywhere but at the end shifts the numbers used by text, id and flag.
  rs.Open(Data_Con,
          "SELECT M.ﾃﾞｰﾀＩＤ, M.仕様ID, M.その他設定ID, M.[補強設定(横)], M.[補強設定（縦）], M.[補強設定（ﾀｲﾛｯﾄ）], "
          "R.ﾘﾌﾞ名称, K.系統名, AC.名称, M.MRXﾌﾗｸﾞ, TZ.材質名, AZ.材質名, M.養生ID, M.ﾊﾟｯｷﾝ材質ID, SZ.材質名, "
          "SL.ｼｰﾙ名称, M.[ｼｰﾙ場所（ﾊｾﾞ）], M.[ｼｰﾙ場所（ｱﾝｸﾞﾙ）], M.[ｼｰﾙ場所（ﾘﾍﾞｯﾄ）] "
          "FROM Data_ﾒｲﾝ_設定 AS M "
          "LEFT JOIN Spec_ｱﾝｸﾞﾙ塗装 AS AC ON AC.ｱﾝｸﾞﾙ塗装ID = M.ｱﾝｸﾞﾙ塗装ID "
          "LEFT JOIN Spec_ﾘﾌﾞ AS R ON R.ﾘﾌﾞID = M.ﾘﾌﾞID "
          "LEFT JOIN Spec_系統名 AS K ON K.系統ID = M.系統ID "
          "LEFT JOIN Spec_ﾀﾞｸﾄ材質 AS TZ ON TZ.ﾀﾞｸﾄ材質ＩＤ = M.鉄板材質ID "
          "LEFT JOIN Spec_補強_材質 AS AZ ON AZ.補強材質ＩＤ = M.ｱﾝｸﾞﾙ材質ID "
          "LEFT JOIN Spec_消耗品材質 AS SZ ON SZ.消耗品材質ＩＤ = M.消耗品材質ID "
          "LEFT JOIN Spec_ｼｰﾙ AS SL ON SL.ｼｰﾙＩＤ = M.ｼｰﾙ材質ID "
          "WHERE M.ﾃﾞｰﾀＩＤ = ?",
          {Bukken_ID});
  if (rs.Eof()) return false;
  auto text = [&rs](int i) { return rs[i].AsString(""); };
  // A set's id or a flag that is a text, no number, is a damaged header row: named, never read as another
  // set or as a flag not set.
  auto damaged = [&rs](int i) {
    // Only builds the error, naming column and value; id and flag throw it.
    return Data_Table_Error("Data_ﾒｲﾝ_設定." + rs[i].Name() + " holds a text that is no number", Data_Con.path(),
                            "Data_ﾒｲﾝ_設定", rs[i].Name(), Data_Table_Error::Problem::Not_A_Number, rs[i].AsString(""));
  };
  auto id = [&](int i) -> int16_t {
    const db::Value& v = rs[i].Get();
    // A text that reads as a number is accepted, so "3" gives 3; a null gives 0.
    if (v.type() == db::Value::Type::Text && !vb::IsNumeric(v.AsString())) throw damaged(i);
    return rs[i].AsInt16(0);
  };
  auto flag = [&](int i) -> int16_t {
    try {
      // Yields -1 or 0, with null as 0.
      return rs[i].AsBool(false) ? -1 : 0;
    } catch (const db::Error&) {  // the read converts only: the value is no flag
      throw damaged(i);
    }
  };

  // The three set ids are read before any record is filled, so a damaged one throws while the job
  // values are still empty.
  const int16_t s = id(1);
  const int16_t o = id(2);
  const int16_t g = id(13);
  Siyo_Rec_From(s);
  Sonota_Rec_From(o);
  // Taken from the record and therefore padded: 標準仕様 is held with 16 blanks after it. Job_Haze
  // below is padded to 10 in the same way.
  Job_Siyo_Name = Siyo_Rec.Siyo;
  Job_Tepp_Zai = text(10);
  Job_Angle_Zai = text(11);
  Job_Haze = Siyo_Rec.Haze;
  Job_Yojo = flag(12);
  Job_Syo_Zai = text(14);
  Job_Siel_Zai = text(15);
  Job_Siel_Place = {flag(16), flag(17), flag(18)};
  // Must come before Siyo_Job_Set, which copies this name into Pak_Rec.
  Job_Pak_Name = Siyo_At(Siyo_Pak_Ary, g).仕様名;
  Job_Length_From_Sonota();
  Siyo_Job_Set(s, g);
  Job_Keitou = text(7);
  Job_Lib = text(6);
  Job_Hokyo_Yoko = flag(3);
  Job_Hokyo_Tate = {flag(4), flag(5)};
  Job_Angle_Color = text(8);
  MRX_Flag = flag(9);
  // The job's plate material and rib by the names the user reads.
  Bukken_Material = Job_Tepp_Zai;
  Bukken_Rib = Job_Lib;
  if (UI_Language == "英語") Lang_Spec_Names();
  return true;
}

// Used by the header form's save, which builds the same records from its own choices.
void Siyo_Rec_Set_From_Sets(int16_t s, int16_t o) {
  // Fills only Siyo_Rec, Sonota_Rec and Job_Length; the sizes and names that Siyo_Job_Set expands
  // are left as they were. The lengths come last because they are copied from Sonota_Rec.
  Siyo_Rec_From(s);
  Sonota_Rec_From(o);
  Job_Length_From_Sonota();
}

// Returns the variables defined here to their starting values, the date source and the resolved
// ids included. Bukken_ID is not among them and keeps its value.
void Reset_Job_Header_Record_State() {
  Bukken_Clear();
  Siyo_Rec_Clear();
  Bukken_Name.clear();
  Bukken_No.clear();
  Bukken_Prefix.clear();
  Bukken_Edit_Mode = 0;
  Tanpin_No2_Next = 1;
  Date_Today = Local_Today;
  Name_IDs = {};
}

}  // namespace mrx6
