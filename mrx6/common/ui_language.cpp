/*
 * Keeps the user interface vocabulary in global strings that are rewritten in place when the
 * language changes. Two tables tie the address of each string to its Japanese and English text,
 * and Lang_Init picks the language before it fills them. List items carry a number besides their
 * text: a vocabulary word is numbered by its place in kWords, any other stored name by a register
 * that continues after the words. Stored_Word turns either number back into the stored text, so a
 * selection means the same in both languages.
 */
#include "mrx6/common/ui_language.h"

#include <deque>
#include <mutex>
#include <unordered_map>

#include "mrx6/common/development_state.h"
#include "mrx6/common/item_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/stored_names.h"
#include "platform/forms/controls.h"
#include "platform/text/ui_language.h"

namespace mrx6 {

// Holds the Japanese name of the language, 日本語 or 英語, once Lang_Init has run, and is empty before
// that and after a reset.
std::string UI_Language;

// These strings are empty until the setters below fill them from the tables. A word defined here
// without a table row would stay empty, and Word_Code would give it 0.
std::string Cap_Touroku, Cap_Syusei, Cap_TenkaiLineOn, Cap_TenkaiLineOff, Cap_Omote, Cap_Ura, Cap_Honme,
    Cap_RakkaHazeOn, Cap_RakkaHazeOff, Cap_ToKaku, Cap_ToMaru, Cap_RenbanOn, Cap_RenbanOff;
std::string Word_BP, Word_Pittsburgh, Word_SpotWeld, Word_Weld, Word_Seam7, Word_Seam8;
std::string Word_3Shaku, Word_4Shaku, Word_6Shaku, Word_Slit1, Word_Slit2, Word_Slit3, Word_Plasma;
std::string Word_Zinc, Word_SUS, Word_SS, Word_Steel, Word_Bonding, Word_SUS304, Word_SUS430, Word_Iron;
std::string Word_TFD, Word_TFD_FG, Word_FG, Word_In_FG, Word_In_TFD, Word_Free_Seam, Word_Com_FG,
    Word_Don_TFD, Word_Don_FG, Word_In_Bend2, Word_In_Bend, Word_Out_Bend, Word_Close, Word_Metz,
    Word_Op_TFD, Word_No_Seam, Word_In_S, Word_In_W, Word_KD_TFD, Word_KD_FG;
std::string Word_Kind_TFD, Word_Kind_FG, Word_Kind_Insert;
std::string Word_Tenchi_None, Word_Tenchi_Middle, Word_Bot_Even, Word_Top_Even, Word_Bot_Up, Word_Bot_Down,
    Word_Top_Up, Word_Top_Down;
std::string Word_Div_None, Word_Div2, Word_Div3, Word_Div4, Word_Div5, Word_Div6;
std::string Word_Open_Square, Word_Open_Round, Word_Open_Oval, Word_Open_Oval_W, Word_Open_Oval_H;
std::string Cap_TopRight, Cap_TopDown, Cap_Angle, Cap_LAngle, Cap_RAngle, Cap_DrainHole, Cap_Pieces,
    Cap_UpAngle, Cap_DnAngle, Cap_Division, Cap_BoltHoles, Cap_BoltSize, Cap_CuffSeam, Cap_Material,
    Cap_Thickness, Cap_Seam, Cap_InSeam, Cap_Rib, Cap_PlateSize, Cap_EruboDire, Cap_FureDire, Cap_Hokyo,
    Cap_Division2, Cap_Tenchi, Cap_Kouhou, Cap_SteelSize, Cap_SteelMaterial;

namespace {

constexpr const char* kJapanese = "日本語";
constexpr const char* kEnglish = "英語";

// One word in both languages. A word that has no English form holds the empty text in English.
struct Word_Row {
  // Points at the global itself, so a language switch reaches every reader of that global, and the
  // address also serves as the word's identity in Word_Code.
  std::string* word;
  // Many rows take this from data() of a stored name, which drops the length, so those names must
  // end in a zero byte.
  const char* japanese;
  const char* english;
};

// Caption words, set once at start-up with the language.
constexpr Word_Row kCaptionWords[] = {
    {&Cap_Touroku, "登  録", "Entry"},
    {&Cap_Syusei, "修  正", "Modification"},
    {&Cap_TenkaiLineOn, "展開線表示", "Deployment line ON"},
    {&Cap_TenkaiLineOff, "展開線非表示", "Deployment line OFF "},
    {&Cap_Omote, "オモテ面", "Front surface"},
    {&Cap_Ura, "ウラ面", "Back surface"},
    {&Cap_Honme, "本目", ""},
    {&Cap_RakkaHazeOn, "落下防止ハゼあり", "Fall prevention seam ON"},
    {&Cap_RakkaHazeOff, "落下防止ハゼなし", "Fall prevention seam OFF"},
    {&Cap_ToKaku, "角ダクトへ", "Duct"},
    {&Cap_ToMaru, "丸ダクトへ", "Round duct"},
    {&Cap_RenbanOn, "連番登録 ON ", "Serial Number ON"},
    {&Cap_RenbanOff, "連番登録 OFF", "Serial Number OFF"},
};

// Every other word, switched by Lang_Words_Set.
constexpr Word_Row kWords[] = {
    // Seam kinds
    {&Word_BP, Stored_BP.data(), "BP"},
    {&Word_Pittsburgh, Stored_Pittsburgh.data(), "Pittsburgh"},
    {&Word_SpotWeld, Stored_SpotWeld.data(), "Spot welding"},
    {&Word_Weld, Stored_Weld.data(), "Welding"},
    {&Word_Seam7, Stored_Seam7.data(), ""},
    {&Word_Seam8, Stored_Seam8.data(), ""},
    // Sheet widths and cutting lines
    {&Word_3Shaku, "3尺", "3 width"},
    {&Word_4Shaku, "4尺", "4 width"},
    {&Word_6Shaku, "6尺", "6 width"},
    {&Word_Slit1, "ｽﾘｯﾀ1", "Slit 1"},
    {&Word_Slit2, "ｽﾘｯﾀ2", "Slit 2"},
    {&Word_Slit3, "ｽﾘｯﾀ3", "Slit 3"},
    {&Word_Plasma, "ﾌﾟﾗｽﾞﾏ", "Plasma"},
    // Plate materials
    {&Word_Zinc, "亜鉛", "Zinc"},
    {&Word_SUS, "SUS", "SUS"},
    {&Word_SS, "SS", "SS"},
    {&Word_Steel, "鋼板", "Steel"},
    {&Word_Bonding, "ﾎﾞﾝﾃﾞ", "Bonding"},
    {&Word_SUS304, "SUS304", "SUS304"},
    {&Word_SUS430, "SUS430", "SUS430"},
    {&Word_Iron, "鉄", "Iron"},
    // Joint methods
    {&Word_TFD, Stored_TFD.data(), "TFD"},
    {&Word_TFD_FG, Stored_TFD_FG.data(), "TFD FG"},
    {&Word_FG, Stored_FG.data(), "FG"},
    {&Word_In_FG, Stored_In_FG.data(), "In FG"},
    {&Word_In_TFD, Stored_In_TFD.data(), "In TFD"},
    {&Word_Free_Seam, Stored_Free_Seam.data(), "Free seam"},
    {&Word_Com_FG, Stored_Com_FG.data(), "Com FG"},
    {&Word_Don_TFD, Stored_Don_TFD.data(), "Don TFD"},
    {&Word_Don_FG, Stored_Don_FG.data(), "Don FG"},
    {&Word_In_Bend2, Stored_In_Bend2.data(), "In bend2"},
    {&Word_In_Bend, Stored_In_Bend.data(), "In bend"},
    {&Word_Out_Bend, Stored_Out_Bend.data(), "Out bend"},
    {&Word_Close, Stored_Close.data(), "Close"},
    {&Word_Metz, Stored_Metz.data(), "Metz"},
    {&Word_Op_TFD, Stored_Op_TFD.data(), "Op TFD"},
    {&Word_No_Seam, Stored_No_Seam.data(), "No Seam"},
    {&Word_In_S, Stored_In_S.data(), "In S"},
    {&Word_In_W, Stored_In_W.data(), "In W"},
    {&Word_KD_TFD, Stored_KD_TFD.data(), "KD TFD"},
    {&Word_KD_FG, Stored_KD_FG.data(), "KD FG"},
    // Joint kinds
    {&Word_Kind_TFD, Stored_Kind_TFD.data(), "TFD"},
    {&Word_Kind_FG, Stored_Kind_FG.data(), "FG"},
    {&Word_Kind_Insert, Stored_Kind_Insert.data(), "差込"},
    // Top and bottom settings
    {&Word_Tenchi_None, Stored_Tenchi_None.data(), "Flat"},
    {&Word_Tenchi_Middle, Stored_Tenchi_Middle.data(), "Middle"},
    {&Word_Bot_Even, Stored_Bot_Even.data(), "Bot Even"},
    {&Word_Top_Even, Stored_Top_Even.data(), "Top Even"},
    {&Word_Bot_Up, Stored_Bot_Up.data(), "Bot Up"},
    {&Word_Bot_Down, Stored_Bot_Down.data(), "Bot Down"},
    {&Word_Top_Up, Stored_Top_Up.data(), "Top Up"},
    {&Word_Top_Down, Stored_Top_Down.data(), "Top Down"},
    // Divisions
    {&Word_Div_None, Stored_Div_None.data(), "Nothing"},
    {&Word_Div2, Stored_Div2.data(), "2 division"},
    {&Word_Div3, Stored_Div3.data(), "3 division"},
    {&Word_Div4, Stored_Div4.data(), "4 division"},
    {&Word_Div5, Stored_Div5.data(), "5 division"},
    {&Word_Div6, Stored_Div6.data(), "6 division"},
    // Opening shapes
    {&Word_Open_Square, "四角", "□"},
    {&Word_Open_Round, "丸", "○"},
    {&Word_Open_Oval, "ｵｰﾊﾞﾙ", "Oval"},
    {&Word_Open_Oval_W, "ｵｰﾊﾞﾙ横指定", "Oval W"},
    {&Word_Open_Oval_H, "ｵｰﾊﾞﾙ縦指定", "Oval H"},
    // Caption words
    {&Cap_TopRight, "天→", "Top→"},
    {&Cap_TopDown, "天↓", "Top↓"},
    {&Cap_Angle, "角度", "Angle"},
    {&Cap_LAngle, "左側角度", "L Angle"},
    {&Cap_RAngle, "右側角度", "R Angle"},
    {&Cap_DrainHole, "水抜穴φ", "Drain holeφ"},
    {&Cap_Pieces, "ピース数", "Division"},
    {&Cap_UpAngle, "上側角度", "Up Angle"},
    {&Cap_DnAngle, "下側角度", "Dn Angle"},
    {&Cap_Division, "分割数", "Division"},
    {&Cap_BoltHoles, "ボルト穴数", "Bolt Hole"},
    {&Cap_BoltSize, "ボルト穴径", "Bolt Size"},
    {&Cap_CuffSeam, "折返ﾊｾﾞ", "Cuff seam"},
    {&Cap_Material, "鉄板材質", "Material"},
    {&Cap_Thickness, "板厚", "Thickness"},
    {&Cap_Seam, "ハゼ", "Seam"},
    {&Cap_InSeam, "内ハゼ", "In seam"},
    {&Cap_Rib, "リブ", "Rib"},
    {&Cap_PlateSize, "板寸法", "Straight size"},
    {&Cap_EruboDire, "エルボ向き", "Erubo Dire"},
    {&Cap_FureDire, "フレ向き", "Direction"},
    {&Cap_Hokyo, "補強形状", "Horizontal rib"},
    {&Cap_Division2, "分割数", "Division"},
    {&Cap_Tenchi, "天地設定", "Top and bottom set up"},
    {&Cap_Kouhou, "接合工法", "Connection " "Method"},
    {&Cap_SteelSize, "鋼材サイズ", "Steel materials size"},
    {&Cap_SteelMaterial, "鋼材材質", "Steel materials " "Material"},
};

// Sets every word of the table to its form in the language; any other language text changes nothing.
template <std::size_t N>
void Set_Words(const Word_Row (&rows)[N], const std::string& language) {
  // The choice is made by comparing the full text, so an empty language, as after a reset, leaves
  // the words as they are.
  const bool japanese = language == kJapanese;
  if (!japanese && language != kEnglish) return;
  for (const Word_Row& row : rows) *row.word = japanese ? row.japanese : row.english;
}

}  // namespace

void Lang_Init() {
  // The suite's one language choice (the setting, else the desktop's locale) picks the language.
  UI_Language = vb::UiLanguage() == vb::Ui_Language::English ? kEnglish : kJapanese;
  // UI_Language must be set by now: both this call and the next one read it.
  Lang_Start_F();
  Lang_Words_All();
}

void Lang_Words_All() {
  Lang_Caption_Words();
  Lang_Words_Set(UI_Language);
}

// Caption words follow UI_Language, whereas Lang_Words_Set takes its language as an argument and
// can switch the other words without changing UI_Language or these captions.
void Lang_Caption_Words() { Set_Words(kCaptionWords, UI_Language); }

void Lang_Words_Set(const std::string& language) { Set_Words(kWords, language); }

// Looks the word up by address and not by text, so callers must pass the global itself: a copy
// with the same letters gives 0, and so does a word of kCaptionWords. Word_BP stands first in
// kWords and gets 1, Word_3Shaku stands seventh and gets 7.
int32_t Word_Code(const std::string& word) {
  // The code is the word's place in the vocabulary, counted from 1 so that 0 stays "no word". Every list
  // the entry form refills for each item is filled word by word with the words' codes, so the places are
  // indexed once; they are fixed with the vocabulary, whatever the language its words are in.
  static const std::unordered_map<const std::string*, int32_t> codes = [] {
    std::unordered_map<const std::string*, int32_t> places;
    // try_emplace keeps the first place if a global is listed twice. Inserting a row in the middle
    // of kWords shifts the codes of all rows after it.
    for (std::size_t i = 0; i < std::size(kWords); ++i)
      places.try_emplace(kWords[i].word, static_cast<int32_t>(i + 1));
    return places;
  }();
  const auto found = codes.find(&word);
  return found == codes.end() ? 0 : found->second;
}

// A text that is no vocabulary global is still added to the list, but its item data is left alone.
// NewIndex is read straight after AddItem because it refers to the item added last.
void Add_Word(vb::ListControl& list, const std::string& word) {
  list.AddItem(word);
  if (const int32_t code = Word_Code(word)) list.SetItemData(list.NewIndex(), code);
}

// Goes from the global to its code and from there to the Japanese column, so Word_3Shaku gives 3尺
// even while it reads "3 width". A string that is not a vocabulary global comes back unchanged.
std::string Japanese_Word(const std::string& word) {
  const int32_t code = Word_Code(word);
  return code != 0 ? Stored_Word(code) : word;
}

// The word is used only in English and only when it has text; otherwise the caller's Japanese text
// is drawn, which also covers words without an English form.
std::string Drawn_Word(const std::string& word, const char* japanese) {
  return UI_Language == "英語" && !word.empty() ? word : std::string(japanese);
}

// Works by text, unlike Word_Code, so it accepts names read from storage: with the words set to
// English, 3尺 gives "3 width". The first row with that Japanese text decides.
std::string Shown_Word(const std::string& stored) {
  if (stored.empty()) return stored;
  // The result is the global's present content, not a table column, so it follows the last
  // Lang_Words_Set. An empty global falls back to the stored name.
  for (const Word_Row& row : kWords)
    if (stored == row.japanese) return row.word->empty() ? stored : *row.word;
  return stored;
}

namespace {

// The stored names Add_Named has put behind list items, each kept once for the life of the program and
// coded after the words, so that a code in a list never goes stale while a list still holds it. The
// shop's lists are short, so the names stay few.
struct Named_Codes {
  // Guards both containers, which must grow together: a name's position in the deque is its code
  // minus kFirstNamed.
  std::mutex lock;
  std::deque<std::string> names;
  std::unordered_map<std::string, int32_t> codes;
};

Named_Codes& Named() {
  static Named_Codes named;
  return named;
}

// One past the last word code, which keeps the two number ranges apart. With 90 rows in kWords the
// first registered name gets 91 and the second 92; a row added there moves this start by itself.
constexpr int32_t kFirstNamed = static_cast<int32_t>(std::size(kWords)) + 1;

}  // namespace

// Shows one text and remembers another. The same stored name gets the same code in every list,
// whatever text is shown for it, and a name that equals a vocabulary word still gets a code of its
// own here.
void Add_Named(vb::ListControl& list, const std::string& shown, const std::string& stored) {
  Named_Codes& named = Named();
  int32_t code = 0;
  {
    std::lock_guard<std::mutex> hold(named.lock);
    // The new code is worked out from the size before the name is appended, so it matches the
    // position the name is about to take. For a known name try_emplace changes nothing and returns
    // the existing entry.
    const auto [found, added] =
        named.codes.try_emplace(stored, kFirstNamed + static_cast<int32_t>(named.names.size()));
    if (added) named.names.push_back(stored);
    code = found->second;
  }
  // The lock is already released here. The mutex is not recursive, so list code that called back
  // into Stored_Word while it was held would block.
  list.AddItem(shown);
  list.SetItemData(list.NewIndex(), code);
}

// Reverses Word_Code and Add_Named. Codes below 1 mean no word and give an empty text; codes below
// kFirstNamed read the constant table and need no lock.
std::string Stored_Word(int32_t code) {
  if (code < 1) return std::string();
  if (code < kFirstNamed) return kWords[static_cast<std::size_t>(code) - 1].japanese;
  Named_Codes& named = Named();
  std::lock_guard<std::mutex> hold(named.lock);
  const auto place = static_cast<std::size_t>(code - kFirstNamed);
  // A code that was never handed out gives an empty text instead of reading past the end. The name
  // is returned as a copy, made while the lock is held.
  return place < named.names.size() ? named.names[place] : std::string();
}

// Starts as an empty function, so Lang_Init can run without it; to take part in the start it must
// be set before Lang_Init is called.
std::function<void()> Start_F_Captions = [] {};

void Lang_Start_F() {
  if (UI_Language != kEnglish) return;
  Start_F_Captions();
}

// The English column goes in ahead of the Japanese one, and name is passed on as the caller's own
// string, not as a copy.
void To_English(const Spec_Table& spec, std::string& name) {
  Spec_Lookup(spec.table, spec.english_column, spec.japanese_column, name);
}

// UI_Language is not checked here, so the caller decides when the job's material and rib names are
// to be looked up.
void Lang_Spec_Names() {
  To_English(kMaterials, Bukken_Material);
  To_English(kRibs, Bukken_Rib);
}

void Lang_Spec_Hook() {}

// Leaves the Start_F_Captions hook and the registered names in place, so codes already held by
// lists still resolve. The words stay empty until a setter runs with a known language.
void Reset_UI_Language_State() {
  UI_Language.clear();
  for (const Word_Row& row : kCaptionWords) row.word->clear();
  for (const Word_Row& row : kWords) row.word->clear();
}

}  // namespace mrx6
