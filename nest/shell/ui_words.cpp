/*
 * Keeps the numbered UI words and one language file in memory, and moves texts between them, the
 * forms and the disk. OpenLanguageFile fills LanguageFile from disk or leaves it empty;
 * LoadWordTable, TranslateForm and GetWord then read from it. In the other direction
 * WriteFormTexts and SaveWordTable change only the copy in memory, and CloseLanguageFile puts that
 * copy on disk. Both form functions pick the text format by the control's type name, so a format
 * added to one needs its match in the other.
 */
#include "nest/shell/ui_words.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "nest/shell/comma_text.h"
#include "nest/shell/message_log.h"
#include "nest/shell/settings_text.h"
#include "platform/files/paths.h"
#include "platform/forms/actions.h"
#include "platform/forms/form.h"
#include "platform/forms/list_view.h"
#include "platform/text/ui_language.h"
#include "platform/text/vb_string.h"

namespace nest {
namespace fs = std::filesystem;

namespace {

// Index 0 is the empty text; 147 is not used.
constexpr std::array<std::string_view, kWordCount> kBuiltInWords = {
    "",  // 0
    "設定",  // 1
    "ファイル",  // 2
    "が見つかりませんでした。",  // 3
    "展開",  // 4
    "データ",  // 5
    "フォルダー",  // 6
    "を設定しました。",  // 7
    "選択",  // 8
    "システム",  // 9
    "を読み込みました。",  // 10
    "を保存しました。",  // 11
    "種類",  // 12
    "帳票",  // 13
    "表示順",  // 14
    "マーキング",  // 15
    "リブ線",  // 16
    "新規",  // 17
    "亜鉛",  // 18
    "SUS",  // 19
    "ガルバ",  // 20
    "塩ビ",  // 21
    "ボンデ",  // 22
    "鋼板",  // 23
    "天",  // 24
    "地",  // 25
    "左",  // 26
    "右",  // 27
    "前",  // 28
    "後",  // 29
    "現場名",  // 30
    "系統名",  // 31
    "部品",  // 32
    "番号",  // 33
    "板取",  // 34
    "本数",  // 35
    "材質",  // 36
    "板厚",  // 37
    "分割数",  // 38
    "面積",  // 39
    "マーク",  // 40
    "はぜ",  // 41
    "表",  // 42
    "裏",  // 43
    "ミラー",  // 44
    "あり",  // 45
    "配置",  // 46
    "角度",  // 47
    "必要",  // 48
    "サイズ",  // 49
    "シート",  // 50
    "板",  // 51
    "数",  // 52
    "使用",  // 53
    "歩留り",  // 54
    "NC化",  // 55
    "フォルダ",  // 56
    "印刷",  // 57
    "最終カット",  // 58
    "原点復帰",  // 59
    "干渉",  // 60
    "機械",  // 61
    "名",  // 62
    "これ以上シートを開く事ができません。",  // 63
    "言語",  // 64
    "を削除しました。",  // 65
    "項目",  // 66
    "値",  // 67
    "確認",  // 68
    "自動ネスティングをしますか？",  // 69
    "を印刷しますか？",  // 70
    "を削除しますか？",  // 71
    "終了しますか？",  // 72
    "アクション",  // 73
    "が選択されました。",  // 74
    "自動ネスティング",  // 75
    "が初期化されました。",  // 76
    "設定しますか？",  // 77
    "注意",  // 78
    "干渉がありました。",  // 79
    "全体設定",  // 80
    "DXF",  // 81
    "を実行しました。",  // 82
    "機械設定",  // 83
    "レイヤ",  // 84
    "線種",  // 85
    "切断",  // 86
    "折線",  // 87
    "開口",  // 88
    "DXF部品出力しますか？",  // 89
    "を作成しますか？",  // 90
    "作成",  // 91
    "が保存できません。",  // 92
    "NCデータ",  // 93
    "が作成できません。",  // 94
    "対象外",  // 95
    "デバッグ",  // 96
    "情報",  // 97
    "解除",  // 98
    "対象",  // 99
    "Brenmore１",  // 100
    "Brenmore２",  // 101
    "Brenmore３",  // 102
    "タイプ",  // 103
    "作成日",  // 104
    "原点",  // 105
    "復帰",  // 106
    "位置",  // 107
    "を登録しました。",  // 108
    "が登録出来ませんでした。",  // 109
    "リスト",  // 110
    "を削除できません。",  // 111
    "抱き合わせ",  // 112
    "オフセット",  // 113
    "範囲",  // 114
    "作業指示書",  // 115
    "なし",  // 116
    "ダクト",  // 117
    "パターン",  // 118
    "リブ",  // 119
    "出来ません。",  // 120
    "文字",  // 121
    "最小",  // 122
    "部品がシートに入らない。",  // 123
    "集計結果のデータはありませんでした。",  // 124
    "自動ネスティング中・・・",  // 125
    "自動ネスティングを中止しますか？",  // 126
    "自動ネスティングを中止しました。",  // 127
    "データベーステーブルを開くことができません。",  // 128
    "強制終了しますか？",  // 129
    "ＣＳＶ",  // 130
    "を出力しました。",  // 131
    "を作成しました。",  // 132
    "を変更しました。",  // 133
    "を初期化しますか？",  // 134
    "形状異常",  // 135
    "が発生しました。",  // 136
    "フォルダ番号は０以上９８８以下でなければならない。",  // 137
    "NCデータ番号をリセットしてもいいですか？",  // 138
    "NCデータ番号をリセットしました。",  // 139
    "フォルダーを削除します。",  // 140
    "よろしいですか？",  // 141
    "フォルダーを削除しました。",  // 142
    "ＣＳＶの元になっているデータを削除します。",  // 143
    "ＣＳＶの元になっているデータを削除しました。",  // 144
    "を変換しますか？",  // 145
    "を変換しました。",  // 146
    "",  // 147
    "スーパーダイマ",  // 148
    "報告",  // 149
    "印刷しました。",  // 150
    "印刷対象がありません。",  // 151
    "分割",  // 152
    "言語設定",  // 153
    "矩形",  // 154
    "Ｎｅｓｔを再起動しますか？",  // 155
    "ファイルが見つかりませんでした。",  // 156
    "ファイルを読み込みました。(File load )",  // 157
    "設定が初期化されました。",  // 158
    "フォルダーが見つかりませんでした。",  // 159
    "フォルダーを設定しました。",  // 160
    "すべて",  // 161
    "　の切断集計元データを削除します。",  // 162
    "切断集計元データを削除しました。",  // 163
    "報告ファイルを作成しました。",  // 164
    "ファイルを作成しました。",  // 165
    "開始日",  // 166
    "終了日",  // 167
    "無効状態",  // 168
    "数量増減方法",  // 169
    "Shift + 左クリック = 増加",  // 170
    "Shift + 右クリック = 減少",  // 171
    "ダブルクリックで管理ありなし",  // 172
    "分類先変更方法",  // 173
    "このDXFデータは一筆書きでない。",  // 174
    "ファイルがロックされています。",  // 175
    "NC側の表示情報が正しく表示されない可能性があります。",  // 176
    "部品リストを印刷しました。",  // 177
    "部品リストを印刷しますか？",  // 178
    "自動ネスティング完了。",  // 179
    "隅移動数が設定を越えているので、隅移動を中止しました。",  // 180
    "部品がシートに入りません。",  // 181
    "ファイルを削除しました。",  // 182
    "ＮＣ化したシートはＤＸＦ出力できません。",  // 183
    "ＤＸＦファイル出力しました。",  // 184
    "Brenmore４",  // 185
    "NCデータを保存するフォルダーが見つかりません。",  // 186
    "NCデータ作成を継続しますか？",  // 187
    "マーキングがシート外にあります。",  // 188
    "NCデータ作成を中止します。",  // 189
    "切断長",  // 190
    "Brenmore５",  // 191
    "プリンタ情報が更新されました。",  // 192
    "に図面にない値があります。",  // 193
};

// Makes a separate copy at each call, so loading a translation into WordTable changes neither the
// constant words nor the table inside BuiltInWord.
std::array<std::string, kWordCount> BuiltInTable() {
  std::array<std::string, kWordCount> t;
  for (int32_t i = 0; i < kWordCount; ++i) t[i] = std::string(kBuiltInWords[i]);
  return t;
}

// Two key widths share this section: LoadWordTable and SaveWordTable use three digits, GetWord
// looks up four. For word 68 these are "068" and "0068", two separate keys.
constexpr std::string_view kMessageSection = "Message";
// A line feed of a label caption, as the file holds it.
constexpr std::string_view kLineFeedMark = "＾";

// Key("%02d", 1) gives "01". The longest int32_t takes 11 characters, so 16 bytes hold it with its
// end mark.
std::string Key(const char* format, int32_t n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, format, n);
  return buf;
}

// The disk is asked on each call, so TranslateForm does nothing once DeleteLanguageFile has
// removed the file, although the texts are still in memory.
bool LanguageFileOnDisk() { return LanguageFile && vb::File_Exists(LanguageFilePath); }

// How a kind of control keeps its text in the file. A kind is taken by its exact kind name.
enum class TextKind { Caption, LabelCaption, ItemList, ListView, ActionCaption, CheckListItems };
// A row also decides the casts in WriteFormTexts and TranslateForm: an ItemList or CheckListItems
// type must be a ListControl, a ListView type a vb::ListView.
struct TranslatedKind {
  std::string_view type;
  TextKind kind;
};
// A type without a row is skipped in both directions. TextBox has none, so its contents never
// reach the file.
constexpr TranslatedKind kTranslatedKinds[] = {
    {"Label", TextKind::LabelCaption},
    {"CommandButton", TextKind::Caption},
    {"OptionButton", TextKind::Caption},
    {"CheckBox", TextKind::Caption},
    {"Frame", TextKind::Caption},
    {"TabSheet", TextKind::Caption},
    {"ComboBox", TextKind::ItemList},
    {"CheckListBox", TextKind::CheckListItems},
    {"ListView", TextKind::ListView},
    {"Action", TextKind::ActionCaption},
    {"MenuItem", TextKind::Caption},
    // The old command panel's buttons are plain buttons that run an action.
    {"ActionButton", TextKind::Caption},
    // A tool bar's button shows its action's caption, or its own where it has no action.
    {"ToolButton", TextKind::Caption},
};

// The log's list view shows what Ruza logs: its columns and lines never come from the file.
constexpr std::string_view kLogListView = "ListView_Log";

std::vector<std::string> ColumnTexts(const vb::ListView& view) {
  std::vector<std::string> texts;
  for (const vb::ColumnHeader& c : view.Columns()) texts.push_back(c.Text);
  return texts;
}

std::vector<std::string> ItemTexts(const vb::ListView& view) {
  std::vector<std::string> texts;
  for (const vb::ListItem& item : view.Items()) texts.push_back(item.Text);
  return texts;
}

// Columns and items have a key each and are matched by position: the single element "No." against
// the columns 番号 and 部品 名 renames the first and keeps the second.
void TranslateListView(vb::ListView& view, const vb::IniFile& file, const std::string& section,
                       const std::string& key) {
  const std::vector<std::string> columns = SplitCommaText(file.Get(section, key, ""));
  if (!columns.empty()) {
    // Columns are rebuilt with their widths and alignments; those without an element keep their text.
    std::vector<vb::ColumnHeader> headers = view.Columns();
    for (std::size_t i = 0; i < headers.size() && i < columns.size(); ++i) headers[i].Text = columns[i];
    view.ClearColumns();
    for (const vb::ColumnHeader& h : headers) view.AddColumn(h.Text, h.Width, h.Alignment);
  }
  const std::vector<std::string> items = SplitCommaText(file.Get(section, key + "_item", ""));
  // The shorter count ends the loop: with two rows and three elements the third is ignored, and no
  // row is added.
  for (int32_t i = 0; i < view.ItemCount() && i < static_cast<int32_t>(items.size()); ++i) {
    view.SetCellText(i, 0, items[static_cast<std::size_t>(i)]);
  }
}

const TranslatedKind* KindOf(const vb::Control& c) {
  for (const TranslatedKind& k : kTranslatedKinds) {
    if (k.type == c.TypeName()) return &k;
  }
  return nullptr;
}

// The key of a control: its name; an element of a control array adds its index.
std::string ControlKey(const vb::Control& c) {
  // An Index below 0 marks a control outside any array. Index 2 of Option_A gives "Option_A(2)",
  // so the elements of an array do not share a key.
  return c.Index < 0 ? c.Name : c.Name + "(" + std::to_string(c.Index) + ")";
}

// Searches the property list, so the concrete control type need not be known. It gives null when
// there is no string property of that name; callers dereference the result at once, so a type
// listed with one of the caption kinds must have one.
vb::Prop<std::string>* CaptionOf(vb::Control& c) {
  for (vb::PropBase* p : c.Properties()) {
    if (std::string_view(p->Name()) == "Caption") {
      if (auto* caption = dynamic_cast<vb::Prop<std::string>*>(p)) return caption;
    }
  }
  return nullptr;
}

std::string LineFeedsToMarks(std::string_view text) {
  // CR LF goes first so that the pair becomes one mark; replacing LF first would leave a CR before
  // it. TranslateForm turns each mark into a plain LF, so "a\r\nb" is stored as "a＾b" and read
  // back as "a\nb".
  return vb::Replace(vb::Replace(text, "\r\n", kLineFeedMark), "\n", kLineFeedMark);
}

}  // namespace

std::array<std::string, kWordCount> WordTable = BuiltInTable();
bool WordsSpaced = false;
std::optional<vb::IniFile> LanguageFile;
fs::path LanguageFilePath;

// An index outside the table throws std::out_of_range; a negative one becomes a huge size_t and is
// caught the same way.
const std::string& BuiltInWord(int32_t index) {
  static const std::array<std::string, kWordCount> table = BuiltInTable();
  return table.at(static_cast<std::size_t>(index));
}

fs::path LanguageFileOf(const fs::path& folder, bool english) {
  return folder / (english ? "Ruza_en.lng" : "Ruza.lng");
}

int32_t OpenSuiteLanguageFile(const fs::path& folder) {
  const bool english = vb::UiLanguage() == vb::Ui_Language::English;
  WordsSpaced = english;
  const fs::path path = LanguageFileOf(folder, english);
  // With a file already open nothing is written, as the open below keeps that one anyway. Once
  // written, the file is found by OpenLanguageFile, so a first start in English returns 0, while
  // one in Japanese returns 1.
  if (english && !LanguageFile && !vb::File_Exists(path)) {
    vb::IniFile file = vb::IniFile::Parse(EnglishLanguageText());
    file.SetLineEnding("\r\n");
    vb::MkDirs(folder);
    file.Save(path, vb::TextEncoding::CP932);
  }
  const int32_t missing = OpenLanguageFile(path);
  // English words from the first message of the start on; the Japanese table keeps the built-in
  // words until the start-up loads it.
  if (english) LoadWordTable(WordTable);
  return missing;
}

int32_t OpenLanguageFile(const fs::path& path) {
  if (LanguageFile) {
    LogSystemError(4);
    return vb::File_Exists(LanguageFilePath) ? 0 : 1;
  }
  LanguageFilePath = path;
  if (vb::File_Exists(path)) {
    LanguageFile = LoadSettingsIni(path);
    return 0;
  }
  // An empty file in memory counts as open, so WriteFormTexts and SaveWordTable can fill it and
  // CloseLanguageFile can create it at the path set above.
  LanguageFile = vb::IniFile();
  return 1;
}

void CloseLanguageFile(bool free, bool force) {
  if (!LanguageFile) return;
  // This return also skips the release: with the file on disk and `force` unset, `free` has no
  // effect and the file stays open.
  if (vb::File_Exists(LanguageFilePath) && !force) return;
  vb::MkDirs(LanguageFilePath.parent_path());
  LanguageFile->SetLineEnding("\r\n");
  SaveSettingsIni(*LanguageFile, LanguageFilePath);
  if (free) LanguageFile.reset();
}

void DeleteLanguageFile() {
  // The path is kept too, so a later CloseLanguageFile finds the file missing and writes the texts
  // back to disk even without `force`.
  if (LanguageFile && vb::File_Exists(LanguageFilePath)) vb::Kill(LanguageFilePath);
}

// The keys must be built just as TranslateForm looks them up: name and index, then a two-digit
// number for a check list item or "_item" for the rows of a list view.
void WriteFormTexts(const vb::Form& form, bool force) {
  if (!LanguageFile) return;
  if (vb::File_Exists(LanguageFilePath) && !force) return;
  vb::IniFile& file = *LanguageFile;
  const std::string& section = form.Name;
  file.Set(section, "Caption", form.Caption.get());
  for (vb::Control* c : form.Controls()) {
    const TranslatedKind* kind = KindOf(*c);
    if (kind == nullptr) continue;
    switch (kind->kind) {
      case TextKind::LabelCaption:
        file.Set(section, ControlKey(*c), LineFeedsToMarks(CaptionOf(*c)->get()));
        break;
      case TextKind::Caption:
      case TextKind::ActionCaption:
        file.Set(section, ControlKey(*c), CaptionOf(*c)->get());
        break;
      case TextKind::ItemList:
        file.Set(section, ControlKey(*c), CommaText(static_cast<const vb::ListControl&>(*c).Items()));
        break;
      case TextKind::CheckListItems: {
        const auto& list = static_cast<const vb::ListControl&>(*c);
        // Item 1 of CheckList_Confirm goes to "CheckList_Confirm01". The number is the item's
        // place in the list, so after a change of order an existing file gives its texts to other
        // items.
        for (int16_t i = 0; i < list.ListCount(); ++i) file.Set(section, ControlKey(*c) + Key("%02d", i), list.List(i));
        break;
      }
      case TextKind::ListView: {
        if (c->Name == kLogListView) break;
        const auto& view = static_cast<const vb::ListView&>(*c);
        file.Set(section, ControlKey(*c), CommaText(ColumnTexts(view)));
        file.Set(section, ControlKey(*c) + "_item", CommaText(ItemTexts(view)));
        break;
      }
    }
  }
}

void WriteFormTextsIfMissing(const vb::Form& form) { WriteFormTexts(form, false); }

void TranslateForm(vb::Form& form) {
  if (!LanguageFileOnDisk()) return;
  const vb::IniFile& file = *LanguageFile;
  const std::string section = form.Name;
  form.Caption = file.Get(section, "Caption", form.Caption.get());
  for (vb::Control* c : form.Controls()) {
    const TranslatedKind* kind = KindOf(*c);
    if (kind == nullptr) continue;
    const std::string key = ControlKey(*c);
    switch (kind->kind) {
      case TextKind::LabelCaption: {
        vb::Prop<std::string>& caption = *CaptionOf(*c);
        // The default passes through the marks as well, so a caption without a key keeps its
        // lines.
        caption = vb::Replace(file.Get(section, key, LineFeedsToMarks(caption.get())), kLineFeedMark, "\n");
        break;
      }
      case TextKind::Caption: {
        vb::Prop<std::string>& caption = *CaptionOf(*c);
        caption = file.Get(section, key, caption.get());
        break;
      }
      case TextKind::ActionCaption: {
        // An action shows its caption as its hint too.
        auto& action = static_cast<vb::Action&>(*c);
        // Without a key both properties stay; going on would replace a hint of its own with the
        // caption.
        if (!file.HasKey(section, key)) break;
        action.Caption = file.Get(section, key);
        action.Hint = action.Caption.get();
        break;
      }
      case TextKind::ItemList: {
        auto& list = static_cast<vb::ListControl&>(*c);
        if (!file.HasKey(section, key)) break;
        const std::vector<std::string> items = SplitCommaText(file.Get(section, key));
        // An equal list is not rebuilt. Otherwise the file decides the number of items too, unlike
        // for a check list: two elements for a list of three leave two items.
        if (items == list.Items()) break;
        list.Clear();
        for (const std::string& item : items) list.AddItem(item);
        break;
      }
      case TextKind::CheckListItems: {
        // One key per item: the items keep their places and their check marks.
        auto& list = static_cast<vb::ListControl&>(*c);
        for (int16_t i = 0; i < list.ListCount(); ++i) {
          list.SetList(i, file.Get(section, key + Key("%02d", i), list.List(i)));
        }
        break;
      }
      case TextKind::ListView:
        if (c->Name != kLogListView) TranslateListView(static_cast<vb::ListView&>(*c), file, section, key);
        break;
    }
  }
}

void LoadWordTable(std::span<std::string> table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    // The present word is the default, so a second load does not bring back built-in words: a word
    // replaced earlier stays when the new file lacks its key.
    if (LanguageFile) table[i] = LanguageFile->Get(kMessageSection, Key("%03d", static_cast<int32_t>(i)), table[i]);
  }
}

// Stores empty words too, so the full table gives the keys "000" to "193".
void SaveWordTable(std::span<const std::string> table) {
  if (!LanguageFile) return;
  for (std::size_t i = 0; i < table.size(); ++i) {
    LanguageFile->Set(kMessageSection, Key("%03d", static_cast<int32_t>(i)), table[i]);
  }
}

std::string GetWord(int32_t index) {
  if (index <= 0) return "";
  const std::string key = Key("%04d", index);
  // A four-digit key wins over the table, even over a word loaded from the three-digit key: with
  // 078=Caution and 0078=Attention, GetWord(78) gives "Attention".
  if (LanguageFile && LanguageFile->HasKey(kMessageSection, key)) return LanguageFile->Get(kMessageSection, key);
  // The range check comes after the file lookup, so a file can supply words from 194 on: key
  // "0200" answers GetWord(200). Without such a key it keeps the index inside WordTable.
  if (index >= kWordCount) return "";
  return WordTable[static_cast<std::size_t>(index)];
}

std::string JoinWords(const std::string& first, const std::string& next) {
  // Japanese words run on without a break; English words need a blank between them, except before
  // punctuation. (The language file trims the blanks around a value, so the words cannot carry them.)
  if (!WordsSpaced || first.empty() || next.empty()) return first + next;
  const char c = next.front();
  // Only the first byte of the next word counts: "Sheet" and ": delete?" give "Sheet: delete?",
  // while "File" and "was not found." get a blank between them.
  if (c == ' ' || c == '.' || c == ',' || c == ':' || c == '?' || c == '!' || c == ')') return first + next;
  return first + " " + next;
}

std::string GetWords2(int32_t a, int32_t b) { return JoinWords(GetWord(a), GetWord(b)); }
// Joining from the left leaves no double blank around an empty word: "A", "" and "B" give "A B"
// while WordsSpaced is set.
std::string GetWords3(int32_t a, int32_t b, int32_t c) { return JoinWords(GetWords2(a, b), GetWord(c)); }
std::string GetWords4(int32_t a, int32_t b, int32_t c, int32_t d) {
  return JoinWords(GetWords3(a, b, c), GetWord(d));
}

// Puts the four globals back to their starting values. Texts not yet written by CloseLanguageFile
// are lost; the disk is not touched.
void Reset_UI_Words_State() {
  WordsSpaced = false;
  WordTable = BuiltInTable();
  LanguageFile.reset();
  LanguageFilePath.clear();
}

}  // namespace nest
