// The names the job database stores for the program's words: the joint methods, the joint kinds, the
// seams, the top/bottom settings and the divisions, as Data.mdb keeps them in either language. The item
// holds these names (mrx6/common/item.h), and whatever works on an item below the forms (the checks, the
// figures, the development, the hand-over) compares with them; only a form shows a word in the user's
// language (the Word_ vocabulary of mrx6/common/ui_language.h, whose Japanese forms are these names), and
// it translates a chosen word back to its name (Stored_Name of mrx6/sketch/lang_spec.h) before anything
// below it sees it. A name compared as the shown word would hold in English matches nothing: "TFD" is no
// stored joint, and a seam "Pittsburgh" has no allowances.
#pragma once
#include <string_view>

namespace mrx6 {

// Seam kinds.
inline constexpr std::string_view Stored_BP = "BP", Stored_Pittsburgh = "三井", Stored_SpotWeld = "ｽﾎﾟｯﾄ溶接",
                                  Stored_Weld = "溶接";
// The fifth and sixth seam kinds have no name: an item without a seam falls in the fifth.
inline constexpr std::string_view Stored_Seam7 = "", Stored_Seam8 = "";
// Joint methods.
inline constexpr std::string_view Stored_TFD = "共板", Stored_TFD_FG = "共板FG", Stored_FG = "FG",
                                  Stored_In_FG = "内FG", Stored_In_TFD = "内共板", Stored_Free_Seam = "切放",
                                  Stored_Com_FG = "相FG", Stored_Don_TFD = "ﾄﾞﾝ付共板", Stored_Don_FG = "ﾄﾞﾝ付FG",
                                  Stored_In_Bend2 = "内ﾋｮｯﾄｺ", Stored_In_Bend = "内曲げ", Stored_Out_Bend = "外曲げ",
                                  Stored_Close = "ｸﾞﾙ巻き", Stored_Metz = "ﾒｯﾂ", Stored_Op_TFD = "ﾐﾐ付共板",
                                  Stored_No_Seam = "ﾊｾﾞ抜き", Stored_In_S = "差込S", Stored_In_W = "差込W",
                                  Stored_KD_TFD = "KD共板", Stored_KD_FG = "KDFG";
// Joint kinds.
inline constexpr std::string_view Stored_Kind_TFD = "共板", Stored_Kind_FG = "FG", Stored_Kind_Insert = "差込";
// Top and bottom settings.
inline constexpr std::string_view Stored_Tenchi_None = "なし", Stored_Tenchi_Middle = "上下芯",
                                  Stored_Bot_Even = "地平", Stored_Top_Even = "天平", Stored_Bot_Up = "地上り",
                                  Stored_Bot_Down = "地下り", Stored_Top_Up = "天上り", Stored_Top_Down = "天下り";
// Divisions.
inline constexpr std::string_view Stored_Div_None = "無", Stored_Div2 = "2分割", Stored_Div3 = "3分割",
                                  Stored_Div4 = "4分割", Stored_Div5 = "5分割", Stored_Div6 = "6分割";

}  // namespace mrx6
