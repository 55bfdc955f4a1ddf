// The rows of a round fitting or secondary-material item of InputMF_F: the ids of its chosen names, the
// item row (Data_丸副_単体設定), the size row (Data_丸副_ｻｲｽﾞ), the one row of its kind (flexible duct,
// hood, canvas, net, flange-type item or ready-made fitting's ends), its angle-steel frames
// (Data_丸副_補強) and its consumables (Data_丸副_消耗品関連). The item and size rows and most kind rows are
// written by column position, so the column order of these tables (formats/job_schema.cpp) is part of
// the format. Every writer works inside the caller's transaction and throws on any failure.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace mrx6 {

// The ids of the item's chosen names, looked up before any row is written.
struct MF_Spec_ID_Set {
  int16_t Kind_Name_ID = 0;
  int16_t Kind_Group = 0;  // 形状種類: 1 plasma-cut, 2 ready-made or flexible, 3 flange-type, 4 other
  int16_t Tepp_Zai_ID = 0, Tepp_Size_ID = 0, Angle_Zai_ID = 0, Angle_Size_ID = 0, Bun_ID = 0;
  int16_t Kyan_Zai_ID = 0, Kyan_Spec_ID = 0, Kyan_Kuti1_ID = 0, Kyan_Kuti2_ID = 0;
  int16_t Hood_Siage_ID = 0, Hood_Bun_ID = 0, Fureki_ID = 0;
  int16_t Ami_Zai1_ID = 0, Ami_Zai2_ID = 0, Ami_Kouhou_ID = 0, Ami_Ho_ID = 0;
  int16_t Ana_W_ID = 0, Ana_H_ID = 0, Ana_Asi_ID = 0, Ana_Heiban_ID = 0, Ana_PointW_ID = 0, Ana_PointH_ID = 0;
};
extern MF_Spec_ID_Set MF_Spec_IDs;

// Ends 1-4 of a ready-made fitting: joint method (Spec_丸工法), angle size and angle material.
struct MF_End_ID {
  int16_t Kouhou_ID = 0, Angle_Size_ID = 0, Angle_Zai_ID = 0;
};
extern std::array<MF_End_ID, 4> MF_End_IDs;

// One angle-steel frame of a canvas joint or a flanged net: kind 1, 3 or 11 (0 none); the opening's W1
// and H1 (a frame is stored only when H is above 0), the angle size and material, the item quantity.
struct MF_Hokyo_Rec {
  int16_t Kind = 0;
  double W = 0, H = 0;
  int16_t Size_ID = 0, Zai_ID = 0;
  double Count = 0;
};
// Entries 1 and 2 are used.
extern std::array<MF_Hokyo_Rec, 3> MF_Hokyo_List;

// The consumables of one item, rebuilt from zero by every registration.
struct MF_Syoumou_Type {
  double M8 = 0, BN38 = 0, Clip = 0, Tape = 0, Bis = 0, Band = 0, Hex = 0;
  int16_t Corner = 0;
  double Rivet = 0, FG_W = 0, FG_H = 0;
};
extern MF_Syoumou_Type MF_Syoumou_Rec;

// The kind name and group of the form's item: the first non-empty of the plasma-cut, ready-made,
// flange-type and other kind (group 1 to 4); group 0 and an empty name when none is set.
std::string MF_Kind_Name(int16_t& group);

// Looks every chosen name of InputMF_F up (an empty combo is id 0 without a lookup). A name without its
// row is an Item_Record_Error, before any row is written.
void DataMF_Spec_IDs();

// The item row: a new row (mode 0) or the loaded item's row rewritten (mode 1, its part rows deleted
// first); advances item number 2 and leaves the item's 丸副入力ID in Nyuryoku_ID.
void DataMF_Tantai_Save(int16_t mode);
void DataMF_Size_Save();
void DataMF_Fureki_Save();
void DataMF_Hood_Save();
void DataMF_Kyan_Save();
void DataMF_Ami_Save();
void DataMF_FG_Save();
void DataMF_Setuzoku_Save();
// The kind's own row by the first of: flexible frame, hood frame, canvas frame, net frame shown, a
// flange-type kind, a ready-made fitting; a plasma-cut fitting has none.
void DataMF_Kind_Save();

// Fills entry `index` of MF_Hokyo_List for a joint method id of Spec_工法: kind 1 for FG and 相FG (2, 3),
// 3 for ﾄﾞﾝ付FG (9); any other method leaves the entry's sizes as they are with kind 0.
void MF_Hokyo_Entry(int16_t index, int16_t method_id);
// The frames of entries 1 and 2 up to the first without a height; then empties both entries.
void DataMF_Hokyo_Save();
// Works the consumables out and writes their row when the item has any.
void DataMF_Syoumou_Save();

void Reset_MF_Rows_State();

}  // namespace mrx6
