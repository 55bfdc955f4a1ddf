// The UI language and the program-wide vocabulary. One setting, UI_Language, names the language ("日本語"
// or "英語"); the words below hold the current language's form of every word that other modules put
// into combo lists and captions and compare with combo texts, captions and stored item data. The words
// are compared as exact text, so every blank counts ("登  録" has two).
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace vb {
class ListControl;
}

namespace mrx6 {

// "日本語" or "英語"; empty until start-up runs Lang_Init, which is its only writer.
extern std::string UI_Language;

// Caption words set with the language at start-up.
extern std::string Cap_Touroku, Cap_Syusei, Cap_TenkaiLineOn, Cap_TenkaiLineOff, Cap_Omote, Cap_Ura,
    Cap_Honme, Cap_RakkaHazeOn, Cap_RakkaHazeOff, Cap_ToKaku, Cap_ToMaru, Cap_RenbanOn, Cap_RenbanOff;
// Seam kinds.
extern std::string Word_BP, Word_Pittsburgh, Word_SpotWeld, Word_Weld, Word_Seam7, Word_Seam8;
// Sheet widths and cutting lines.
extern std::string Word_3Shaku, Word_4Shaku, Word_6Shaku, Word_Slit1, Word_Slit2, Word_Slit3, Word_Plasma;
// Plate materials.
extern std::string Word_Zinc, Word_SUS, Word_SS, Word_Steel, Word_Bonding, Word_SUS304, Word_SUS430,
    Word_Iron;
// Joint methods.
extern std::string Word_TFD, Word_TFD_FG, Word_FG, Word_In_FG, Word_In_TFD, Word_Free_Seam, Word_Com_FG,
    Word_Don_TFD, Word_Don_FG, Word_In_Bend2, Word_In_Bend, Word_Out_Bend, Word_Close, Word_Metz,
    Word_Op_TFD, Word_No_Seam, Word_In_S, Word_In_W, Word_KD_TFD, Word_KD_FG;
// Joint kinds.
extern std::string Word_Kind_TFD, Word_Kind_FG, Word_Kind_Insert;
// Top and bottom settings.
extern std::string Word_Tenchi_None, Word_Tenchi_Middle, Word_Bot_Even, Word_Top_Even, Word_Bot_Up,
    Word_Bot_Down, Word_Top_Up, Word_Top_Down;
// Divisions.
extern std::string Word_Div_None, Word_Div2, Word_Div3, Word_Div4, Word_Div5, Word_Div6;
// Opening shapes.
extern std::string Word_Open_Square, Word_Open_Round, Word_Open_Oval, Word_Open_Oval_W, Word_Open_Oval_H;
// Caption words that follow Lang_Words_Set.
extern std::string Cap_TopRight, Cap_TopDown, Cap_Angle, Cap_LAngle, Cap_RAngle, Cap_DrainHole, Cap_Pieces,
    Cap_UpAngle, Cap_DnAngle, Cap_Division, Cap_BoltHoles, Cap_BoltSize, Cap_CuffSeam, Cap_Material,
    Cap_Thickness, Cap_Seam, Cap_InSeam, Cap_Rib, Cap_PlateSize, Cap_EruboDire, Cap_FureDire, Cap_Hokyo,
    Cap_Division2, Cap_Tenchi, Cap_Kouhou, Cap_SteelSize, Cap_SteelMaterial;

// Start-up: UI_Language = "英語" when the suite's language choice (vb::UiLanguage) is English, else
// "日本語"; then the main menu's captions, then every word in that language.
void Lang_Init();
// The caption words, then the other words, in UI_Language.
void Lang_Words_All();
// The caption words set at start-up (Cap_Touroku to Cap_RenbanOff) in UI_Language; any other language
// text changes nothing.
void Lang_Caption_Words();
// Every other word in the given language, whatever UI_Language holds, so a caller can switch the
// vocabulary for a while (the reports always use the Japanese words) and switch it back with
// Lang_Words_Set(UI_Language). A text other than "日本語" or "英語" changes nothing.
void Lang_Words_Set(const std::string& language);

// A list filled from the words keeps the word behind each item it shows (the item's ItemData holds the
// word's code), so the name stored for a chosen item is the word's Japanese form in either language.
// Adds `word` (one of the words above, not a copy of one) to the end of the list.
void Add_Word(vb::ListControl& list, const std::string& word);
// Adds `shown` to the end of the list with `stored` behind it, for a name of the shop's own lists that no
// word stands for (a plate material, a rib): the item shows the name in the screen's language while
// Stored_Word of its ItemData gives back the stored name, as for a word.
void Add_Named(vb::ListControl& list, const std::string& shown, const std::string& stored);
// The code of one of the words above (not a copy of one), 0 for any other text.
int32_t Word_Code(const std::string& word);
// The Japanese form of the word whose code an item keeps, or the stored name an item added by Add_Named
// keeps; empty when the code names neither (0, the ItemData of an item that was added as plain text).
std::string Stored_Word(int32_t code);
// The Japanese form of `word` (one of the words above, not a copy of one), for a name the program keeps
// in memory rather than in a box; any other text comes back as it is.
std::string Japanese_Word(const std::string& word);
// The word a form shows for a stored name (mrx6/common/stored_names.h) in the current language: "TFD" in
// English for the 共板 an item holds; a name no word stands for, or whose word has no form in the
// language, comes back as it is.
std::string Shown_Word(const std::string& stored);
// A caption word a sketch draws where its own Japanese reads a little otherwise than the word's Japanese
// form ("左角度" beside Cap_LAngle's "左側角度", "天側→" beside Cap_TopRight's "天→"): the sketch's own
// text on a Japanese screen, the word of the current language on an English one.
std::string Drawn_Word(const std::string& word, const char* japanese);

// Caption procedure of the main menu: acts only in English. The main menu's form lives in a library
// above this one, so its captions come through Start_F_Captions, which the main menu points at its own
// caption table while it exists (a no-op otherwise).
void Lang_Start_F();
extern std::function<void()> Start_F_Captions;

// Replaces `value` by `result_column` of the first row of `table` whose `key_column` equals it; the
// value stays when no row matches or the result is empty (Null). The table name comes in square
// brackets ("[Spec_ﾀﾞｸﾄ材質]"); the value is bound as a parameter, never spliced into the query.
void Spec_Lookup(const std::string& table, const std::string& result_column, const std::string& key_column,
                 std::string& value);

// Specification tables of the job database with their Japanese and English name columns.
struct Spec_Table {
  const char* table;
  const char* japanese_column;
  const char* english_column;
};
inline constexpr Spec_Table kMaterials{"[Spec_ﾀﾞｸﾄ材質]", "材質名", "材質名_英語"};
inline constexpr Spec_Table kRibs{"[Spec_ﾘﾌﾞ]", "ﾘﾌﾞ名称", "ﾘﾌﾞ名称_英語"};
inline constexpr Spec_Table kSeams{"[Spec_ﾊｾﾞ]", "ﾊｾﾞ種類", "ﾊｾﾞ種類_英語"};
inline constexpr Spec_Table kStandardLengths{"[仕様_定尺設定]", "仕様名", "仕様名_英語"};
inline constexpr Spec_Table kJointMethods{"[Spec_工法]", "工法名", "工法名_英語"};
inline constexpr Spec_Table kTopBottom{"[Spec_天平地平]", "天地名称", "天地名称_英語"};
// A specification name into its English name by the table (Spec_Lookup); it stays when none is found.
void To_English(const Spec_Table& spec, std::string& name);

// The current job's plate material and rib into their English names (called in English mode only).
void Lang_Spec_Names();
// Called once all specification tables are loaded and after a link import; does nothing.
void Lang_Spec_Hook();

// The state before start-up: UI_Language and every word empty.
void Reset_UI_Language_State();

}  // namespace mrx6
