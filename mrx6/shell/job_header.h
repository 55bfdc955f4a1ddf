// The job header (物件): one row of Data_ﾒｲﾝ_設定 per job, whose names live in small name tables
// (Spec_現場名, Spec_客先名, ...) and are stored as ids. This module saves the header shown on the job
// header form (DataMain_Save), reads the current job's header back into the current-job values that the
// entry forms, checks and figures use (DataMain_Load), copies a spec set and a gasket set into those
// values (Siyo_Job_Set) and fills a combo box from a name table (SpecCombo_Set, SpecCombo_SetRev).
//
// The current job's key is Bukken_ID (current_job.h); Job_Keitou and Tanpin_Prefix stand there too.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vb {
class ListControl;
}

namespace mrx6 {

// ---- The current job as the user sees it.
extern std::string Bukken_Name;    // site name
extern std::string Bukken_No;      // job number as typed (empty stays empty)
extern std::string Bukken_Prefix;  // first 6 characters of the site name, then system name and floor
// 0 while the job header form creates a job, -1 while it edits the current job's header.
extern int16_t Bukken_Edit_Mode;
// Next second item number of the entry forms; 1 whenever another job becomes current.
extern double Tanpin_No2_Next;

// ---- Current-job values, from the job's spec sets and header. Flags are 0 for no; yes is -1 where
// they come from a stored yes/no or a reinforcement box, 1 where the header form sets them from a tick
// (curing and sealant places), so readers test for non-zero.

// Spec set names, each blank-padded (or cut) to its width: set 20, thickness class 20, joint methods 20,
// angle class 20, seam 10, reinforcement 20 characters.
struct Siyo_Rec_Type {
  std::string Siyo, ItaThick, Kouhou, Angle, Haze, Hokyo;
};
extern Siyo_Rec_Type Siyo_Rec;

// The job's other-settings set: name (20 characters) and seven values: 1 block short-pipe L, 2 minimum
// inner R, 3 duct long side, 4 common-plate R-bend length, 5 flange R-bend length, 6 block duct
// extension, 7 三井ﾊｾﾞ変換L (element k - 1 holds value k).
struct Sonota_Rec_Type {
  std::string Name;
  std::array<int16_t, 7> Value{};
};
extern Sonota_Rec_Type Sonota_Rec;

// The job's gasket set as texts: name (20), common-plate material (15) and size (4), flange material
// (15) and sizes 1-4 (4 each).
struct Pak_Rec_Type {
  std::string Name, KyoZai, KyoSize, FGZai;
  std::array<std::string, 4> FGSize;
};
extern Pak_Rec_Type Pak_Rec;

extern std::string Job_Siyo_Name;
extern std::string Job_Tepp_Zai, Job_Angle_Zai, Job_Syo_Zai;  // plate, angle and consumable material
extern std::string Job_Haze;                                  // seam name (10 characters)
extern int16_t Job_Yojo;                                      // curing
extern std::string Job_Siel_Zai;                              // sealant
extern std::array<int16_t, 3> Job_Siel_Place;                 // sealant at seams, angles, rivets
extern std::string Job_Pak_Name;                              // gasket set name
extern std::array<int16_t, 6> Job_Length;                     // Sonota_Rec values 1-6
extern std::string Job_Lib, Job_Angle_Color;                  // rib and angle paint (Job_Keitou: system)
extern int16_t Job_Hokyo_Yoko;                                // transverse reinforcement
extern std::array<int16_t, 2> Job_Hokyo_Tate;                 // longitudinal, tie rod
extern int16_t MRX_Flag;                                      // show the "no MRX conversion" message

// From the job's spec set (Siyo_Job_Set).
extern std::string Job_ItaThick_Name;
extern std::array<int16_t, 5> Job_ItaThick;  // duct-size limits of 05t, 06t, 08t, 10t, 12t
// The seam cut-out sizes of the job; element 0 comes from the seam cut-out size dialog.
extern std::array<int16_t, 4> Job_Kiri_Size;
extern int16_t Job_Kouatu;                    // 0 low pressure
extern std::string Job_Angle_Name;
extern std::array<int16_t, 5> Job_Angle_Size, Job_Angle_Kubun;
extern std::string Job_Kouhou_Name;
extern std::array<int16_t, 5> Job_Kouhou_Tei, Job_Kouhou_Kou;
extern std::string Job_Hokyo_Name;
extern std::array<int16_t, 3> Job_YokoHokyo, Job_TateHokyo_Tei, Job_TateHokyo_Kou;
extern std::string Job_Pak_KyoZai, Job_Pak_KyoSize, Job_Pak_FGZai;
extern std::array<std::string, 4> Job_Pak_FGSize;

// Standard length i + 1: its number, use and initial flags (1/0), common-plate and flange lengths.
struct Teisyaku_Type {
  int16_t No = 0, Use = 0, Init = 0, Kyo = 0, FG = 0;
};
extern std::array<Teisyaku_Type, 6> Teisyaku_List;
extern std::array<std::string, 6> Teisyaku_Names;
// The words that name the six standard lengths, in their order (Teisyaku_Names holds their texts).
std::array<const std::string*, 6> Teisyaku_Words();

// Today's date as the header save stores it in 日付 ("yyyy-mm-dd"). Tests put a fixed day here.
extern std::function<std::string()> Date_Today;

// ---- Procedures.

// The delivery date of the three boxes as stored ("yyyy-mm-dd"), or nothing when year, month and day
// name no date. Years of one or two digits read as 2000-2029 (0-29) and 1930-1999 (30-99).
std::optional<std::string> Nouki_Date(const std::string& y, const std::string& m, const std::string& d);

// Saves the header of the loaded job header form (Set_Bukken_F): names to ids (new free-text names
// appended), then the row added (Bukken_Edit_Mode 0) or modified (-1), all in one transaction; then the
// main menu shows the site name. False, with a message shown and nothing stored, when a list-bound name
// is missing from its table or the database refuses a row; Bukken_ID, Bukken_Name and Bukken_No are
// then as they were.
bool DataMain_Save();
// Fills the current-job values from the header row of Bukken_ID. A job whose name rows are missing loads
// with those names empty. False (values cleared) when the job has no header row; a Data_Table_Error
// (values cleared) when a set's id in it is a text.
bool DataMain_Load();
// Spec set s and gasket set g (positions 1-20) into the current-job values.
void Siyo_Job_Set(int16_t s, int16_t g);
// Siyo_Rec, Sonota_Rec and Job_Length from spec set s and other-settings set o, as a load builds them.
void Siyo_Rec_Set_From_Sets(int16_t s, int16_t o);

// Empties the combo and adds the name column (second column) of every row of the table, in table order
// (SpecCombo_Set, first entry selected) or last row first (SpecCombo_SetRev, last entry selected: the
// table's first row).
void SpecCombo_Set(vb::ListControl& combo, std::string_view table);
void SpecCombo_SetRev(vb::ListControl& combo, std::string_view table);
// Appends a name to a name table and returns the id the database gave it.
int32_t SpecName_Add(std::string_view name, std::string_view table);

// A text left-aligned in `width` characters: blank-padded, or cut.
std::string Fixed_Text(std::string_view text, int32_t width);
// "yyyy/mm/dd" of a stored date ("yyyy-mm-dd", with or without a time of day); other text unchanged.
std::string Date_Show(std::string_view stored);

// The job values (not Bukken_ID) and Siyo_Rec to empty, as before a job is loaded or saved.
void Bukken_Clear();
void Siyo_Rec_Clear();

void Reset_Job_Header_Record_State();

}  // namespace mrx6
