// Small services that 仕様 editors, the job header and the entry forms share: filling a combo or
// list box with a name list or a length list of the job database, the master folder, clearing the
// item's dimension slots and the edit records of 仕様 editors.
//
// Filling a box takes three steps, repeated per box: clear the box if it should start empty (the fill
// only adds), set List_Key, point List_Combo at the box, then call NameList_Set or SizeList_Set:
//
//   Input_F->CB_Haze.Clear();
//   List_Key = "Haze_M.txt";
//   List_Combo = &Input_F->CB_Haze;
//   NameList_Set();
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>


namespace vb {
class ListControl;
}

namespace mrx6 {

// Which list a fill takes ("Haze_M.txt", "Nobi_M.txt", ...; keys compare as exact text).
extern std::string List_Key;
// The box a fill adds to. Forms that close set it to nullptr, so no reference to a closed form's box
// stays behind; a fill with no box is a run-time error.
extern vb::ListControl* List_Combo;

// Adds the entries of the name list chosen by List_Key to List_Combo, from entry 1 up to the first
// empty entry (19 at most). An unknown key adds nothing.
void NameList_Set();
// The name list a key fills (2 for "Lib_M.txt"), 0 for a key that names none.
int Name_List_Of(std::string_view key);
// Adds entries 1-8 of the extension lengths ("Nobi_M.txt") or 1-19 of the short-pipe lengths
// ("Tan_L_M.txt") to List_Combo, each as its shortest decimal text, 0 included. Other keys add nothing.
void SizeList_Set();

// The master folder: Data_Folder followed by "ﾏｽﾀ" and a separator.
extern std::string Master_Path;
void Master_Path_Set();

// ---- Edit records of 仕様 editors. Texts are blank-padded to their width in characters.

// A thickness class: name (20), the duct-size limits of 05t, 06t, 08t, 10t, 12t, the pressure option.
struct ItaThick_Rec_Type {
  std::string Name = std::string(20, ' ');
  std::array<int16_t, 5> Value{};
  int16_t Kouatu = 0;
};
// An angle class: name (20), size classes 1-5, angle classes 1-5, option.
struct Angle_Rec_Type {
  std::string Name = std::string(20, ' ');
  std::array<int16_t, 5> Size{}, Kubun{};
  int16_t Option = 0;
};
// Joint methods: name (20), five methods 05t-12t at low pressure, five at high pressure.
struct Kouhou_Rec_Type {
  std::string Name = std::string(20, ' ');
  std::array<int16_t, 5> Tei{}, Kou{};
};
// Reinforcement: name (20), then three values each in the order of Job_YokoHokyo, Job_TateHokyo_Tei
// and Job_TateHokyo_Kou.
struct Hokyo_Rec_Type {
  std::string Name = std::string(20, ' ');
  std::array<int16_t, 3> Yoko{}, Tate_Tei{}, Tate_Kou{};
};
// Angle and plate weights: SS and SUS kg/m of the flange angles 3*25 .. 5*75, SS plate kg/㎡ of
// 2.3t .. 5.0t.
struct Weight_Rec_Type {
  std::array<float, 8> SS{}, SUS{};
  std::array<float, 5> Plate{};
};

extern ItaThick_Rec_Type ItaThick_Rec;
extern Angle_Rec_Type Angle_Rec;
extern Kouhou_Rec_Type Kouhou_Rec;
extern Hokyo_Rec_Type Hokyo_Rec;
extern Weight_Rec_Type Weight_Rec;

// Each clears its record; what a clear keeps is noted. Pak_Rec and Sonota_Rec are the current job's
// (job_header.h).
void ItaThick_Rec_Clear();  // keeps the pressure option
void Angle_Rec_Clear();     // keeps the option
void Kouhou_Rec_Clear();
void Hokyo_Rec_Clear();
void Pak_Rec_Clear();       // name and texts blank; the four flange sizes filled with NUL characters
void Sonota_Rec_Clear();    // keeps block duct extension and 三井ﾊｾﾞ変換L (values 6 and 7)
void Weight_Rec_Clear();

void Reset_Spec_Lists_State();

}  // namespace mrx6
