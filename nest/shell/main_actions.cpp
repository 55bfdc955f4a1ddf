// The main window's actions, menus, command bars and dock area, and the services it gives other windows.
#include <algorithm>
#include <cstdio>

#include "nest/shell/global_setting_form.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/machine_setting_form.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/name_tables.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/printer_selection.h"
#include "nest/shell/progress_form.h"
#include "nest/shell/report_file_form.h"
#include "nest/shell/shell_utilities.h"
#include "nest/shell/ui_words.h"
#include "nest/shell/version_form.h"
#include "platform/dialogs/dialog_host.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/forms/runtime.h"
#include "platform/process/launch.h"
#include "platform/text/error.h"
#include "platform/text/vb_string.h"

namespace nest {

// Builds the main window's actions from one table and wires them to menus, two tool bars and a
// button panel, so a command behaves the same wherever it is started. An action's handler runs
// through ActionManagerExecute, which logs it, and mostly calls out through the function slots
// held in this global; CallSeam makes an unset slot do nothing. The actions must be built before
// the menus and bars, which look them up by name. ActionDone, SheetPrintAccepted and the nesting,
// NC and DXF done flags carry results between handlers. The dock code opens and closes the side
// panel and keeps the view actions' check marks in step.
Ruza_Action_Seams Ruza_Actions;
// Shared by every action: set to true before a handler runs, and a handler clears it to have its
// log line removed again.
bool ActionDone = false;
// The answer to the last sheet print question. Printing all sheets runs the single print action
// and then reads this to decide whether the sheet list may follow.
bool SheetPrintAccepted = false;
// xdg-open hands a file to the desktop's default application. Message files and the help file are
// both opened with it.
std::filesystem::path FileOpenerProgram = "xdg-open";

namespace {

// The forms measure in units of 15 to the pixel, so a 40 pixel bar is 600 wide. Sizes set in code
// go through here; ScaleWidth is divided by 15 to get back to pixels.
constexpr double MainPx(double pixels) { return pixels * 15; }

// Words of the actions' questions and reports.
constexpr int32_t kMainWordSheet = 50;           // シート
constexpr int32_t kMainWordPrintQ = 70;          // を印刷しますか？
constexpr int32_t kMainWordDeleteQ = 71;         // を削除しますか？
constexpr int32_t kMainWordNestingQ = 69;        // 自動ネスティングをしますか？
constexpr int32_t kMainWordExitQ = 72;           // 終了しますか？
constexpr int32_t kMainWordConfirm = 68;         // 確認
constexpr int32_t kMainWordInterference = 79;    // 干渉がありました。
constexpr int32_t kMainWordNCData = 93;          // NCデータ
constexpr int32_t kMainWordMakeQ = 90;           // を作成しますか？
constexpr int32_t kMainWordNestingStopped = 127;  // 自動ネスティングを中止しました。
constexpr int32_t kMainWordNestingDone = 179;    // 自動ネスティング完了。
constexpr int32_t kMainWordDXFWritten = 184;     // ＤＸＦファイル出力しました。
constexpr int32_t kMainWordRestartQ = 155;       // Ｎｅｓｔを再起動しますか？

// The machine record's flag "print the sheet list with the sheets".
constexpr std::size_t kMachinePrintSheetList = 5615;
// The image a checked shape-information action shows.
constexpr int32_t kImageShapeInfo = 39;

// Calls a slot if it is filled and otherwise returns the empty value of its result type: false for
// a bool, 0 for a number, nothing for void. Handlers can therefore test the result directly, and
// an unset slot reads as "not done".
template <class F, class... A>
auto CallSeam(const F& seam, A&&... args) {
  using R = decltype(seam(std::forward<A>(args)...));
  if (!seam) return R();
  return seam(std::forward<A>(args)...);
}

// The menus: a top-level caption and its items (an action's name, or "-" for a separator); an item's
// caption is the action's with the menu's access key.
struct MenuRow {
  const char* caption;
  const char* action;
};
struct TopMenu {
  const char* name;
  const char* caption;
  std::vector<MenuRow> items;
};

// Built once, on the first call, and shared after that. An action name here must match a row of
// BuildActions exactly, because BuildMenus looks it up; a null action marks a separator.
const std::vector<TopMenu>& MainMenus() {
  static const std::vector<TopMenu> menus = {
      {"Menu_ファイル", "ファイル(&F)　",
       {{"シート　新規(&Y)", "Action_シート_新規"},
        {"シート　開く(&U)", "Action_シート開く"},
        {"シート　閉じる(&Z)", "Action_シート_閉じる"},
        {"シート　すべて閉じる(&V)", "Action_シート_すべて閉じる"},
        {"-", nullptr},
        {"シート　印刷(&T)", "Action_シート印刷"},
        {"シート　すべて印刷(&S)", "Action_シートすべて印刷"},
        {"", "Action_シート一覧印刷"},
        {"-", nullptr},
        {"展開フォルダー開く(&W)", "Action_展開フォルダー開く"},
        {"", "Action_Nest再起動"},
        {"", "Action_言語情報削除"},
        {"-", nullptr},
        {"終了(&X)", "Action_終了"}}},
      {"Menu_編集", "編集(&E)　",
       {{"部品　ミラー(&V)", "Action_部品_ミラー"},
        {"部品　ミラー解除(&U)", "Action_部品_ミラー解除"},
        {"部品　削除(&Y)", "Action_部品削除"},
        {"シート　すべて選択(&W)", "Action_シート_すべて選択"},
        {"シート　削除(&Z)", "Action_シート_削除"},
        {"シート　すべて削除(&X)", "Action_シート_すべて削除"},
        {"", "Action_リスト_部品削除"}}},
      {"Menu_表示", "表示(&D)　",
       {{"ダクト部品リスト(&Y)", "Action_ダクト部品リストの表示"},
        {"ダクトシートリスト(&X)", "Action_ダクトシートリストの表示"},
        {"属性(&W)", "Action_ダクト属性の表示"},
        {"強制リセット(&V)", "Action_強制リセット"}}},
      {"Menu_実行", "実行(&R)　",
       {{"干渉チェック(&Y)", "Action_干渉チェック"},
        {"干渉チェック　解除(&Z)", "Action_干渉チェック解除"},
        {"", "Action_自動ネスティング"},
        {"自動ネスティング　すべて(&X)", "Action_自動ネスティングすべて"},
        {"NCデータ作成(&C)", "Action_NCデータ作成"},
        {"NCデータ作成　すべて(&N)", "Action_NCデータ作成すべて"},
        {"", "Action_DXF部品出力"},
        {"", "Action_DXFシート出力"},
        {"", "Action_テスト"}}},
      {"Menu_ツール", "ツール(&T)　",
       {{"全体設定(&Y)", "Action_全体設定"},
        {"機械設定(&Z)", "Action_機械設定"},
        {"", "Action_DXF"},
        {"", "Action_DXFOut"},
        {"", "Action_集計"},
        {"", "Action_NCデータ表示"},
        {"", "Action_CSV出力"},
        {"", "Action_保守管理"},
        {"", "Action_プリンタ情報"},
        {"", "Action_ストック部品"},
        {"", "Action_ツール_デバッグ出力"}}},
      {"Menu_ウィンドウ", "ウィンドウ(&W)　",
       {{"上下に並べて表示(&Y)", "Action_上下に並べて表示"},
        {"左右に並べて表示(&X)", "Action_左右に並べて表示"},
        {"重ねて表示(&Z)", "Action_重ねて表示"},
        {"シートページ　前へ(&V)", "Action_シートページ前へ"},
        {"シートページ　次へ(&W)", "Action_シートページ次へ"}}},
      {"Menu_ヘルプ", "ヘルプ(&H)　",
       {{"ヘルプ(&Z)", "Action_ヘルプ_ヘルプ"},
        {"バージョン(&Y)", "Action_バージョン"},
        {"", "Action_報告ファイル作成"}}},
  };
  return menus;
}

// The command bars' actions in order; a new column starts before 集計, DXF and 終了. The button panel has
// the same actions with its own short captions ("" shows the action's caption).
struct CommandRow {
  const char* action;
  bool new_column;
  const char* button_caption;
};
// The order is also the button index of the old panel: BuildCommandBars walks indexes 0 to 16 and
// puts number 16 at the bottom. A row added or moved here has to be matched there.
constexpr CommandRow kCommandRows[] = {
    {"Action_シート_新規", false, "新規"},
    {"Action_シートページ次へ", false, "次へ"},
    {"Action_シートページ前へ", false, "前へ"},
    {"Action_上下に並べて表示", false, "上下"},
    {"Action_左右に並べて表示", false, "左右"},
    {"Action_重ねて表示", false, "重ねて"},
    {"Action_自動ネスティングすべて", false, "自動"},
    {"Action_NCデータ作成すべて", false, "ＮＣ"},
    {"Action_シートすべて印刷", false, "印刷"},
    {"Action_シート一覧印刷", false, "㎡リスト"},
    {"Action_シート_すべて削除", false, "削除"},
    {"Action_集計", true, ""},
    {"Action_DXF", true, ""},
    {"Action_干渉チェック", false, "干渉"},
    {"Action_干渉チェック解除", false, "干渉 解除"},
    {"Action_DXFOut", false, ""},
    {"Action_終了", true, ""},
};

}  // namespace

// Before the settings are loaded this is false, so nothing asks for confirmation. The numbers in
// use are 0 interference message, 1 nesting, 2 NC data, 3 print, 4 delete and 5 exit.
bool IsConfirmAction(int32_t index) { return MainSetting && MainSetting->ConfirmFlag(index); }

// Joins the captions of the docked forms, one per line; clients that are not forms are skipped.
// UpdateDockActionChecks searches this text for a form's caption.
std::string TDockTabSet::TabText() const {
  std::string text;
  for (vb::Dockable* d : DockClients()) {
    if (auto* f = dynamic_cast<vb::Form*>(d)) text += f->Caption.get() + "\n";
  }
  return text;
}

// Detects a removal by comparing the client count with the one from the last call: 2 to 1 raises
// TabRemoved, 1 to 2 does not.
void TDockTabSet::ClientsChanged() {
  vb::PageControl::ClientsChanged();
  const int32_t count = DockClientCount();
  const bool removed = count < last_count_;
  // Stored before the event is raised, so a change made by the event's handler is compared with
  // the new count.
  last_count_ = count;
  if (removed) vb::Raise(TabRemoved);
}

// The window owns its actions through pointers, so the returned reference stays valid while the
// list grows. The handlers and buttons rely on that, as they keep references to actions.
vb::Action& TfrmNestMain::NewAction(std::string_view name) {
  actions_.push_back(std::make_unique<vb::Action>(this, std::string(name)));
  return *actions_.back();
}

vb::Action& TfrmNestMain::ActionOf(std::string_view name) const { return ControlAs<vb::Action>(name); }

void TfrmNestMain::ActionManagerExecute(vb::Action& action, const std::function<void()>& handler, bool& handled) {
  // The cursor is remembered here, not in the log's one saved cursor, so that an action run from within
  // another gives back the hourglass and the outer one the cursor from before.
  const int16_t remembered = vb::Screen.MousePointer;
  BeginCursor(crHourGlass);
  // The line is written before the handler runs, so messages the handler logs come after it. Its
  // number is kept to delete it if the handler reports that nothing was done.
  const int32_t line = LogActionExecute(action.Caption.get(), static_cast<int16_t>(action.ImageIndex.get()));
  handled = true;
  // Must be set before the handler, which only has to clear it. The flag is shared with nested
  // actions: if an inner action leaves it false, the outer line goes too unless the outer handler
  // sets it again.
  ActionDone = true;
  // An exception passes on to the application's handling with the line and the hourglass left as they are.
  if (handler) handler();
  if (!ActionDone) DeleteMessageLog(line);
  vb::Screen.MousePointer = remembered;
}

// The closure keeps a reference to the action and its own copy of the handler. An empty handler is
// allowed: the action is still logged and its line stays.
void TfrmNestMain::AttachAction(vb::Action& action, std::function<void()> handler) {
  action.Execute = [this, &action, handler = std::move(handler)] {
    bool handled = false;
    ActionManagerExecute(action, handler, handled);
  };
}

// True means go on: either this confirmation is switched off, and no question appears, or the user
// accepted it. The two word numbers form the question, such as 50 and 70 for printing a sheet.
bool TfrmNestMain::Ask(int32_t confirmation, int32_t w1, int32_t w2) {
  return !IsConfirmAction(confirmation) || AskWordsQuestion(w1, w2, 0, 0, "");
}

// Creates the actions from one table and attaches their handlers. Slots are read when an action
// runs, not here, so they may be filled or replaced after this call.
void TfrmNestMain::BuildActions() {
  // These four name members of the global Ruza_Actions. The handlers outlive this function, and
  // their captures stay valid because they refer to the global's members and not to locals.
  auto& S = Ruza_Actions.SheetList;
  auto& C = Ruza_Actions.CurrentSheet;
  auto& L = Ruza_Actions.PartsList;
  auto& W = Ruza_Actions.Windows;
  struct Row {
    const char* name;
    const char* caption;
    const char* shortcut;
    std::function<void()> run;  // empty: nothing (the log line stays)
    bool visible = true;
    int16_t tag = 0;
  };
  // Makes the handler of a corner move action. The name is captured as a pointer, so it has to be
  // a string literal or other text that lives as long as the action.
  auto corner = [this](const char* name) {
    return [this, name] {
      // Indexed by the action's Tag: 1 (上) gives 0, 1, then 3 (右) gives 1, 0 and 5 (下) gives 0,
      // -1. Tag 0 gives no direction. The order must match the tags in the rows below.
      static constexpr int16_t kDirections[9][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
      // Read at the moment of the run, so a Tag changed after building changes the direction of
      // the move.
      const std::string tag = ActionOf(name).Tag.get();
      // An empty tag counts as 0 and numbers outside the table are pulled in, so 12 becomes 8.
      // Text that is not a number makes stoi throw.
      const int idx = tag.empty() ? 0 : std::clamp(std::stoi(tag), 0, 8);
      CallSeam(Ruza_Actions.CurrentSheet.CornerMove, kDirections[idx][0], kDirections[idx][1]);
    };
  };
  const std::vector<Row> rows = {
      {"Action_ファイル", "ファイル", "", {}},
      {"Action_編集", "編集", "", {}},
      {"Action_表示", "表示", "", {}},
      {"Action_実行", "実行", "", {}},
      {"Action_ツール", "ツール", "", {}},
      {"Action_ウィンドウ", "ウィンドウ", "", {}},
      {"Action_ヘルプ", "ヘルプ", "", {}},
      {"Action_ヘルプ_ヘルプ", "ヘルプ", "", {}},
      {"Action_部品_ストック読出", "部品　ストック読出", "", {}},
      {"Action_部品_すべて解除", "部品　すべて解除", "", {}},
      {"Action_展開データフォルダー開く", "展開データフォルダー開く", "", {}},
      {"Action_シート隅移動", "シート　隅移動", "", {}},
      // ファイル
      {"Action_シート_新規", "シート　新規", "F5",
       [this, &W] {
         // ActionManagerExecute has just set the hourglass; it is taken back before the new sheet
         // window appears.
         ResetCursor();
         // When the window reports false, or its slot is empty, the log line of this action is
         // removed.
         if (!CallSeam(W.ShowNewSheet)) ActionDone = false;
       }},
      {"Action_シート開く", "シート　開く", "", [&S] { CallSeam(S.OpenSelectedSheet); }},
      {"Action_シート_閉じる", "シート　閉じる", "", [&S] { CallSeam(S.CloseSheetWindow); }},
      {"Action_シート_すべて閉じる", "シート　すべて閉じる", "", [&S] { CallSeam(S.CloseAllSheetWindows); }},
      {"Action_シート印刷", "シート　印刷", "Shift+F8",
       [this, &S] {
         if (!Ask(3, kMainWordSheet, kMainWordPrintQ)) {
           // Has to be cleared on refusal, or the print-all action would go by an earlier
           // acceptance. ActionDone is left alone, so the log line stays.
           SheetPrintAccepted = false;
           return;
         }
         SheetPrintAccepted = true;
         CallSeam(S.PrintSelectedSheets);
       }},
      {"Action_シートすべて印刷", "シート　すべて印刷", "F8",
       [this, &S] {
         CallSeam(S.SelectAll);
         // Running the action instead of the slot brings its question and its own log line along,
         // and sets SheetPrintAccepted for the test that follows.
         ActionOf("Action_シート印刷").Run();
         if (SheetPrintAccepted && MainSetting && MainSetting->GetCurrentMachine().Record().Flag(kMachinePrintSheetList)) {
           ActionOf("Action_シート一覧印刷").Run();
         }
       }},
      {"Action_シート一覧印刷", "㎡リスト　印刷", "",
       [&S] {
         // The area list goes to every marked printer; the last one stays the current printer.
         for (std::size_t i = 0; i < PrinterChoiceFlags.size(); ++i) {
           // With flags 1, 0, 1 the list is printed twice and CurrentPrinterIndex ends at 2. With
           // none marked nothing is printed and the index keeps its value.
           if (PrinterChoiceFlags[i] != 1) continue;
           // PrintAreaList takes no argument, so the printer has to be made current before the
           // call.
           CurrentPrinterIndex = static_cast<int32_t>(i);
           CallSeam(S.PrintAreaList);
         }
       }},
      {"Action_展開フォルダー開く", "展開フォルダー開く", "",
       [this] {
         std::filesystem::path start = HandOverPath;
         // If the hand-over folder does not exist, the dialog starts one level up; only that one
         // step is tried.
         if (!vb::Dir_Exists(start)) start = start.parent_path();
         const auto chosen = vb::SelectFolder(GetWords4(4, 5, 6, 8), start.string());
         if (!chosen) {
           // Cancelling changes no path and removes the log line.
           ActionDone = false;
           return;
         }
         // The path is written before the restart, so it is already stored when the program comes
         // up again.
         WriteNestPath(*chosen);
         Restart("");
       }},
      {"Action_Nest再起動", "Nest再起動", "",
       [this] {
         if (AskWordsQuestion(kMainWordRestartQ, 0, 0, 0, "")) Restart("");
       }},
      {"Action_言語情報削除", "言語情報削除", "",
       [this] {
         // The initialisation comes before the question, so it has taken place even if the restart
         // is declined; only the restart with /LangReset depends on the answer.
         frm全体設定->Action_初期化Execute();
         if (AskWordsQuestion(kMainWordRestartQ, 0, 0, 0, "")) Restart("/LangReset");
       }},
      {"Action_終了", "終了", "",
       [this] {
         // The question appears only if confirmation 5 is switched on; otherwise the window
         // unloads at once.
         if (IsConfirmAction(5) && !AskQuestion(GetWord(kMainWordExitQ), "", vb::vbYesNo)) return;
         vb::Unload(*this);
       }},
      // 編集
      {"Action_部品_ミラー", "部品　ミラー", "", [&C] { CallSeam(C.MirrorSelected); }},
      {"Action_部品_ミラー解除", "部品　ミラー解除", "", [&C] { CallSeam(C.UnmirrorSelected); }},
      {"Action_部品削除", "部品　削除", "", [&C] { CallSeam(C.DeleteSelectedParts); }},
      {"Action_部品_隅移動_上", "部品　隅移動　上", "", corner("Action_部品_隅移動_上"), true, 1},
      {"Action_部品_隅移動_右上", "部品　隅移動　右上", "", corner("Action_部品_隅移動_右上"), true, 2},
      {"Action_部品_隅移動_右", "部品　隅移動　右", "", corner("Action_部品_隅移動_右"), true, 3},
      {"Action_部品_隅移動_右下", "部品　隅移動　右下", "", corner("Action_部品_隅移動_右下"), true, 4},
      {"Action_部品_隅移動_下", "部品　隅移動　下", "", corner("Action_部品_隅移動_下"), true, 5},
      {"Action_部品_隅移動_左下", "部品　隅移動　左下", "", corner("Action_部品_隅移動_左下"), true, 6},
      {"Action_部品_隅移動_左", "部品　隅移動　左", "", corner("Action_部品_隅移動_左"), true, 7},
      {"Action_部品_隅移動_左上", "部品　隅移動　左上", "", corner("Action_部品_隅移動_左上"), true, 8},
      {"Action_部品_隅移動_SW", "部品　隅移動", "", corner("Action_部品_隅移動_SW"), true, 0},
      {"Action_部品テスト", "部品　テスト", "", [&C] { CallSeam(C.TestParts); }, false},
      {"Action_シート_すべて選択", "シート　すべて選択", "Ctrl+A", [&S] { CallSeam(S.SelectAll); }},
      {"Action_シート_削除", "シート　削除", "",
       [this, &S] {
         if (!Ask(4, kMainWordSheet, kMainWordDeleteQ)) return;
         CallSeam(S.DeleteSelectedSheets);
         // With sheets gone, the results noted for nesting, NC data and DXF output no longer count
         // as complete. A refused question returns earlier and leaves the three flags as they
         // were.
         NestingDone = AllNCDone = DXFOutDone = false;
       }},
      {"Action_シート_すべて削除", "シート　すべて削除", "",
       [this, &S] {
         CallSeam(S.SelectAll);
         // Goes through the delete action, so confirmation 4 and the resetting of the done flags
         // apply to deleting everything as well.
         ActionOf("Action_シート_削除").Run();
       }},
      {"Action_シート印刷解除", "シート　印刷解除", "", [&S] { CallSeam(S.PrintNCData); }},
      {"Action_シートすべて印刷解除", "シート　すべて印刷解除", "",
       [&S] {
         CallSeam(S.SelectAll);
         CallSeam(S.PrintNCData);
       }},
      {"Action_シートNC化解除", "シート　NC化解除", "",
       [&S] {
         CallSeam(S.PrintNCData);
         CallSeam(S.ReleaseNCData);
       }},
      {"Action_シートすべてNC化解除", "シート　すべてNC化解除", "",
       [&S] {
         CallSeam(S.SelectAll);
         CallSeam(S.PrintNCData);
         CallSeam(S.ReleaseNCData);
       }},
      {"Action_リスト_部品削除", "リスト　部品削除", "", [&L] { CallSeam(L.DeleteSelectedParts); }},
      // 表示
      {"Action_ダクト部品リストの表示", "ダクト部品リスト", "", [this] { ToggleDockEntry(0); }},
      {"Action_ダクトシートリストの表示", "ダクトシートリスト", "", [this] { ToggleDockEntry(1); }},
      {"Action_ダクト属性の表示", "属性", "", [this] { ToggleDockEntry(2); }},
      {"Action_強制リセット", "強制リセット", "",
       [this] {
         for (DockFormEntry& entry : DockForms) {
           // An entry has no form until SetDockForm fills it and again after ForgetDockForm, so
           // empty entries are passed over.
           if (entry.Form != nullptr) ResetDockForm(entry);
         }
       }},
      {"Action_表示_新コマンド", "新コマンド", "", [this] { SetCommandBarStyle(0); }},
      {"Action_表示_新コマンド詳細", "新コマンド詳細", "", [this] { SetCommandBarStyle(1); }},
      {"Action_表示_旧コマンド", "旧コマンド", "", [this] { SetCommandBarStyle(2); }},
      {"Action_図形情報", "図形情報", "",
       [this] {
         vb::Action& a = ActionOf("Action_図形情報");
         a.Checked = !a.Checked;
         // The check mark is copied to the settings record at once, so the two must be changed
         // together wherever either is set.
         MainSetting->Record().SetFlag(main_offset::ShapeInfoChecked, a.Checked);
         a.ImageIndex = a.Checked ? kImageShapeInfo : -1;
         // Shape information and micro joint editing exclude each other. Switching one on clears
         // the other's check mark and record flag; switching it off leaves the other alone, so
         // both may be off.
         if (a.Checked) {
           ActionOf("Action_ミクロジョイント_編集チェック").Checked = false;
           MainSetting->Record().SetFlag(main_offset::MicroJointEditChecked, false);
         }
       }},
      {"Action_ミクロジョイント_編集チェック", "ミクロジョイント　編集チェック", "",
       [this] {
         vb::Action& a = ActionOf("Action_ミクロジョイント_編集チェック");
         a.Checked = !a.Checked;
         MainSetting->Record().SetFlag(main_offset::MicroJointEditChecked, a.Checked);
         if (a.Checked) {
           vb::Action& shape = ActionOf("Action_図形情報");
           shape.Checked = false;
           // Shape information also shows its state as an image, so the image has to go with the
           // check mark.
           shape.ImageIndex = -1;
           MainSetting->Record().SetFlag(main_offset::ShapeInfoChecked, false);
         }
       }},
      {"Action_ミクロジョイント_表示チェック", "ミクロジョイント　表示チェック", "",
       [this] {
         vb::Action& a = ActionOf("Action_ミクロジョイント_表示チェック");
         // Showing micro joints is independent of the two exclusive modes, so no other action is
         // touched.
         a.Checked = !a.Checked;
         MainSetting->Record().SetFlag(main_offset::MicroJointShowChecked, a.Checked);
       }},
      // 実行
      {"Action_干渉チェック", "干渉チェック", "",
       [&S] {
         // The check itself runs in any case and comes first in the condition; confirmation 0 only
         // decides whether a found interference is reported in a message box.
         if (CallSeam(S.CheckInterference) && IsConfirmAction(0)) {
           ShowMessageBox(GetWord(kMainWordInterference), GetWord(kMainWordConfirm), vb::vbOKOnly + vb::vbExclamation);
         }
       }},
      {"Action_干渉チェック解除", "干渉チェック　解除", "", [&S] { CallSeam(S.ClearInterference); }},
      {"Action_自動ネスティング", "自動ネスティング", "Shift+F6", [this] { AutoNesting(false); }},
      {"Action_自動ネスティングすべて", "自動ネスティング　すべて", "F6", [this] { AutoNesting(true); }},
      {"Action_NCデータ作成", "NCデータ作成", "Shift+F7", [this] { MakeNCData(false); }},
      {"Action_NCデータ作成すべて", "NCデータ作成　すべて", "F7", [this] { MakeNCData(true); }},
      {"Action_DXF部品出力", "DXF部品出力", "", [&L] { CallSeam(L.OutputDXFParts); }, false},
      {"Action_DXFシート出力", "DXFシート出力", "",
       [&S] {
         CallSeam(S.SelectAll);
         // Reports success without setting DXFOutDone, unlike the DXF output action of the tools
         // menu.
         if (CallSeam(S.OutputDXFSheets)) InfoWords(kMainWordDXFWritten, 0, 0, 0, "");
       },
       false},
      {"Action_テスト", "テスト", "", [&S] { CallSeam(S.TestAction); }, false},
      {"Action_シート直線分割", "シート　直線分割", "", [&S] { CallSeam(S.SplitSheetLines); }},
      // ツール
      {"Action_全体設定", "全体設定", "F9",
       [] {
         frm全体設定->FormShow();
         frm全体設定->Show(vb::vbModal);
       }},
      {"Action_機械設定", "機械設定", "F10",
       [this] {
         frm機械設定->FormShow();
         frm機械設定->Show(vb::vbModal);
         // The dialog is modal, so this runs after it closes. The current machine may have changed
         // there, and the micro joint actions must follow whether it is a laser.
         SetMicroJointActions(MainSetting->GetCurrentMachine().IsLaser());
       }},
      {"Action_DXF", "DXF", "",
       [&W] {
         CallSeam(W.ShowDXFMain);
         // Set again because actions run while the window was open share this flag and may have
         // cleared it; without this the log line could vanish.
         ActionDone = true;
       }},
      {"Action_DXFOut", "DXF出力", "",
       [&S] {
         CallSeam(S.SelectAll);
         if (CallSeam(S.OutputDXFSheets)) {
           InfoWords(kMainWordDXFWritten, 0, 0, 0, "");
           // Set only when the output reported success; deleting sheets clears it again.
           DXFOutDone = true;
         }
       }},
      {"Action_集計", "集計", "",
       [&W] {
         CallSeam(W.ShowSummary);
         ActionDone = true;
       }},
      {"Action_NCデータ表示", "NCデータ表示", "",
       [&W] {
         CallSeam(W.ShowNCDataView);
         ActionDone = true;
       }},
      {"Action_CSV出力", "CSV出力", "", [&W] { CallSeam(W.ShowCSVOutput); }},
      {"Action_保守管理", "保守管理", "", [&W] { CallSeam(W.ShowMaintenance); }},
      {"Action_プリンタ情報", "プリンタ情報", "", [] { frmプリンタ情報->Show(vb::vbModal); }},
      {"Action_ストック部品", "ストック部品", "", [&W] { CallSeam(W.ShowStockParts); }},
      {"Action_部品_ストック保存", "部品　ストック保存", "", [&L] { CallSeam(L.SaveStockParts); }},
      {"Action_ツール_デバッグ出力", "デバッグ出力", "", [&S] { CallSeam(S.DebugOutput); }, false},
      // ウィンドウ
      {"Action_上下に並べて表示", "上下に並べて表示", "", [this] { Tile(vb::vbTileHorizontal); }},
      {"Action_左右に並べて表示", "左右に並べて表示", "", [this] { Tile(vb::vbTileVertical); }},
      {"Action_重ねて表示", "重ねて表示", "", [this] { Cascade(); }},
      {"Action_シートページ前へ", "シートページ　前へ", "F3",
       [&S] {
         // The open sheet windows are closed before the page changes, here and in the next-page
         // action.
         CallSeam(S.CloseAllSheetWindows);
         CallSeam(S.PrevSheetPage);
       }},
      {"Action_シートページ次へ", "シートページ　次へ", "F4",
       [&S] {
         CallSeam(S.CloseAllSheetWindows);
         CallSeam(S.NextSheetPage);
       }},
      // ヘルプ
      {"Action_バージョン", "バージョン", "", [] { frmVersion->Show(vb::vbModal); }},
      {"Action_報告ファイル作成", "報告ファイル作成", "", [] { frm報告ファイル->Show(vb::vbModal); }},
      // The message pane's menu.
      {"Action_メッセージのクリア", "メッセージのクリア", "",
       [this] {
         // Null means that neither the message nor the debug list is in front, and the command
         // then applies to the log.
         if (vb::ListBox* list = ActiveMessageList()) {
           list->Clear();
         } else {
           ClearMessageLog();
         }
       }},
      {"Action_メッセージの保存", "メッセージの保存", "",
       [this] {
         vb::ListBox* list = ActiveMessageList();
         const std::string name = list ? list->Name : ListView_Log.Name;
         // The file is named after the control and goes to the current working directory, so it
         // depends on where the process stands at that moment.
         const std::filesystem::path file = std::filesystem::current_path() / (name + ".txt");
         if (list == nullptr) {
           // The log is saved from its own data, not from the list on the screen, and so needs a
           // separate path.
           SaveMessageLogFile(MessageLog, file);
           return;
         }
         std::string text;
         // Every line gets a CR LF ending, the last one included, and the text is written in the
         // Japanese code page 932.
         for (const std::string& line : list->Items()) text += line + "\r\n";
         vb::WriteTextFile(file, text, vb::TextEncoding::CP932);
       }},
      {"Action_メッセージエクスプローラー", "エクスプローラー", "",
       [this] {
         if (vb::ListBox* list = ActiveMessageList()) {
           // A negative index means nothing is selected, and the command then does nothing.
           if (list->ListIndex >= 0) OpenMessageFile(list->List(list->ListIndex));
         } else if (ListView_Log.SelectedIndex >= 0) {
           OpenMessageFile(ListView_Log.Item(ListView_Log.SelectedIndex).Text);
         }
       }},
  };
  for (const Row& row : rows) {
    // Actions are created in table order, and all of them exist before a handler can run, so
    // handlers may look up rows that stand further down.
    vb::Action& a = NewAction(row.name);
    a.Caption = row.caption;
    a.ShortCut = row.shortcut;
    a.Visible = row.visible;
    // Kept as text; the corner move handlers turn it back into a number.
    a.Tag = std::to_string(row.tag);
    // The handler is copied into the action, because the table is destroyed when this function
    // returns.
    AttachAction(a, row.run);
  }
  // The parts list's delete is usable only while a part is selected there.
  ActionOf("Action_リスト_部品削除").Update = [this] {
    ActionOf("Action_リスト_部品削除").Enabled = CallSeam(Ruza_Actions.PartsList.UpdatePartsActions);
  };
  // Starts disabled until Update, or the opening of the edit menu, asks the parts list.
  ActionOf("Action_リスト_部品削除").Enabled = false;
}

// Creates the main menu, then the two popup menus and the lists that use them. BuildActions must
// have run, since items are tied to actions found by name.
void TfrmNestMain::BuildMenus() {
  for (const TopMenu& top : MainMenus()) {
    menu_items_.push_back(std::make_unique<vb::MenuItem>(ActionMainMenuBar, top.name));
    // The reference survives the growth of menu_items_ while the children are added, because the
    // list holds pointers and the items themselves do not move.
    vb::MenuItem& parent = *menu_items_.back();
    parent.Caption = top.caption;
    int32_t n = 0;
    for (const MenuRow& row : top.items) {
      // Names are the menu's name plus a running number, such as Menu_編集_0. Separators use up a
      // number too, so inserting a row renames the items after it.
      menu_items_.push_back(std::make_unique<vb::MenuItem>(parent, std::string(top.name) + "_" + std::to_string(n++)));
      vb::MenuItem& item = *menu_items_.back();
      item.Caption = row.caption;
      if (row.action != nullptr) item.Action = &ActionOf(row.action);
    }
  }
  const struct {
    vb::PopupMenu* menu;
    std::vector<const char*> actions;
  } popups[] = {
      {&PopupMenu_Command, {"Action_表示_新コマンド", "Action_表示_新コマンド詳細", "Action_表示_旧コマンド"}},
      {&PopupMenu_Message, {"Action_メッセージのクリア", "Action_メッセージの保存", nullptr, "Action_メッセージエクスプローラー"}},
  };
  for (const auto& p : popups) {
    int32_t n = 0;
    for (const char* action : p.actions) {
      menu_items_.push_back(std::make_unique<vb::MenuItem>(*p.menu, p.menu->Name + "_" + std::to_string(n++)));
      // A null entry stands for a separator, as in the main menu's table.
      if (action == nullptr) {
        menu_items_.back()->Caption = "-";
      } else {
        menu_items_.back()->Action = &ActionOf(action);
      }
    }
  }
  for (vb::Control* list : std::initializer_list<vb::Control*>{&ListBox_Message, &ListView_Log, &ListBox_Debug}) {
    list->PopupMenu = &PopupMenu_Message;
  }
  // The mouse over the log or the message list without Shift closes the sheets' magnifier.
  for (vb::Control* list : std::initializer_list<vb::Control*>{&ListBox_Message, &ListView_Log}) {
    list->MouseMove = [](int16_t, int16_t shift, double, double) {
      // Holding Shift lets the mouse cross the list with the magnifier still open. The debug list
      // is left out of this handler.
      if ((shift & vb::vbShiftMask) == 0) CallSeam(Ruza_Actions.Windows.CloseMagnifier);
    };
  }
}

// Fills both tool bars and the old button panel from the same table. The detailed bar and the
// panel start hidden; SetCommandBarStyle chooses which of the three shows.
void TfrmNestMain::BuildCommandBars() {
  ActionToolBar_NewCommand.Images = &ImageList_32;
  ActionToolBar_NewCommand.ShowCaptions = false;
  ActionToolBar_NewCommand.Width = MainPx(40);
  ActionToolBar_NewCommandDetails.Images = &ImageList_32;
  ActionToolBar_NewCommandDetails.ShowCaptions = true;
  ActionToolBar_NewCommandDetails.List = true;
  ActionToolBar_NewCommandDetails.Align = vb::vbAlignRight;
  ActionToolBar_NewCommandDetails.Width = MainPx(169);
  ActionToolBar_NewCommandDetails.Visible = false;
  ActionToolBar_NewCommand.DblClick = [this] { ActionToolBar_NewCommandDblClick(); };
  for (vb::ToolBar* bar : {&ActionToolBar_NewCommand, &ActionToolBar_NewCommandDetails}) {
    bar->PopupMenu = &PopupMenu_Command;
    int32_t n = 0;
    for (const CommandRow& row : kCommandRows) {
      // The separator takes a number of its own, so item numbers run ahead of table rows: 集計 is
      // row 11, its separator gets 11 and its button 12.
      if (row.new_column) {
        tool_buttons_.push_back(std::make_unique<vb::ToolButton>(*bar, bar->Name + "_" + std::to_string(n++)));
        tool_buttons_.back()->Style = vb::tbsSeparator;
      }
      tool_buttons_.push_back(std::make_unique<vb::ToolButton>(*bar, bar->Name + "_" + std::to_string(n++)));
      vb::ToolButton& b = *tool_buttons_.back();
      b.Action = &ActionOf(row.action);
      // The detailed bar pads "DXF" so that its column is as wide as the others.
      if (bar == &ActionToolBar_NewCommandDetails && std::string_view(row.action) == "Action_DXF") {
        // Must follow the assignment of the action, so that the padded caption is the one that
        // remains.
        b.Caption = "DXF            ";
      }
    }
  }
  Panel_OldCommand.Align = vb::vbAlignRight;
  Panel_OldCommand.Width = MainPx(79);
  Panel_OldCommand.Visible = false;
  Panel_OldCommand.PopupMenu = &PopupMenu_Command;
  for (int16_t i = 0; i <= 16; ++i) {
    const CommandRow& row = kCommandRows[i];
    vb::CommandButton& b = Button_OldCommand[i];
    vb::Action& a = ActionOf(row.action);
    // An empty caption in the table takes the action's caption as it is now; a later change of
    // that caption does not reach the button.
    b.Caption = *row.button_caption ? row.button_caption : a.Caption.get();
    b.FontName = "Tahoma";
    b.FontSize = 12;
    // Buttons are stacked 33 pixels apart below a 2 pixel margin: number 3 has its top at 2 + 99 =
    // 101 pixels, or 1515 units.
    b.Move(MainPx(2), MainPx(2 + 33 * i), MainPx(75), MainPx(33));
    b.Click = [&a] { a.Run(); };
  }
  // 終了 stands apart at the bottom.
  Button_OldCommand[16].Align = vb::vbAlignBottom;
}

// Sets up the tab strip, the dock panel beside it and the splitters. A panel width of 0 means the
// panel is closed, and the handlers here and ShowDockPanel rely on that.
void TfrmNestMain::BuildDockArea() {
  DockTabSet.Align = vb::vbAlignLeft;
  DockTabSet.Width = MainPx(24);
  DockTabSet.TabPosition = 3;  // tabs on its right edge; a docked window opens beside it
  DockTabSet.Dock.IsDockSite = true;
  // ClientsChanged raises this when the number of tabs falls, so a window closed from its tab
  // loses its check mark in the view menu.
  DockTabSet.TabRemoved = [this] { UpdateDockActionChecks(); };
  DockTabSet.DockOver = [this](vb::Dockable& source, double, double, bool& accept) {
    // The strip takes a dragged window only once it already holds one; an empty strip refuses the
    // drop.
    accept = IsDockableForm(source) && DockTabSet.DockClientCount() >= 1;
  };
  Panel_DockSite.Visible = false;
  Panel_DockSite.BackColor = vb::vbWhite;
  MyPanel.Align = vb::vbAlignLeft;
  MyPanel.Width = 0;
  MyPanel.BevelOuter = 0;
  MyPanel.BackColor = vb::vbWhite;
  MyPanel.Dock.IsDockSite = true;
  MyPanel.DockOver = [this](vb::Dockable& source, double, double, bool& accept) {
    accept = IsDockableForm(source);
    // A closed panel has no area to show, so the preview is given the third of the window it will
    // open to. This must be the same sum as in ShowDockPanel, or the panel opens at another size
    // than previewed.
    if (accept && MyPanel.Width == 0) {
      const int32_t third_width = static_cast<int32_t>(ScaleWidth / 15) / 3;  // whole pixels
      const double third = MainPx(third_width);
      DockPreviewRect = {MyPanel.Left, MyPanel.Top, third, MyPanel.Height};
    }
  };
  MyPanel.DockDrop = [this](vb::Dockable&, double, double) {
    if (MyPanel.DockClientCount() >= 1) ShowDockPanel(MyPanel, true);
  };
  MyPanel.UnDock = [this](vb::Dockable&, vb::DockSite*, bool&) {
    // This asks for closing, but ShowDockPanel keeps the panel open while two or more visible
    // clients are in it.
    if (MyPanel.DockClientCount() >= 1) ShowDockPanel(MyPanel, false);
  };
  Splitter_DockSite.Align = vb::vbAlignLeft;
  Splitter_DockSite.MinSize = MainPx(100);
  Splitter_DockSite.BackColor = vb::RGB(0xC0, 0xDC, 0xC0);  // money green
  Splitter_DockSite.Visible = false;
  Splitter_Bottom.Align = vb::vbAlignBottom;
  Splitter_Bottom.Height = MainPx(3);
  Splitter_Bottom.MinSize = MainPx(50);
  for (vb::Splitter* s : {&Splitter_DockSite, &Splitter_Bottom}) {
    // The splitter is captured by value, since the loop variable changes. A size at or below the
    // minimum is set to the minimum and refused: for the dock splitter that is 100 pixels, 1500
    // units, and exactly 1500 is refused too.
    s->CanResize = [s](double& new_size, bool& accept) {
      if (new_size <= s->MinSize) {
        new_size = s->MinSize;
        accept = false;
      }
    };
  }
}

// Hides all three command areas and clears their check marks first, then turns on the chosen one,
// so two can never show together.
void TfrmNestMain::SetCommandBarStyle(int32_t style) {
  ActionToolBar_NewCommand.Visible = false;
  ActionToolBar_NewCommandDetails.Visible = false;
  Panel_OldCommand.Visible = false;
  // A double click may have left the bar along the top; style 0 puts it back on the right with its
  // 40 pixel width.
  ActionToolBar_NewCommand.Align = vb::vbAlignNone;
  for (const char* name : {"Action_表示_新コマンド", "Action_表示_新コマンド詳細", "Action_表示_旧コマンド"}) {
    ActionOf(name).Checked = false;
  }
  int16_t stored = static_cast<int16_t>(style);
  switch (style) {
    case 0:
      ActionToolBar_NewCommand.Align = vb::vbAlignRight;
      ActionToolBar_NewCommand.Width = MainPx(40);
      ActionToolBar_NewCommand.Visible = true;
      ActionOf("Action_表示_新コマンド").Checked = true;
      break;
    case 1:
      ActionToolBar_NewCommandDetails.Visible = true;
      ActionOf("Action_表示_新コマンド詳細").Checked = true;
      break;
    case 2:
      Panel_OldCommand.Visible = true;
      ActionOf("Action_表示_旧コマンド").Checked = true;
      break;
    default:
      ActionToolBar_NewCommand.Visible = true;
      ActionOf("Action_表示_新コマンド").Checked = true;
      // An unknown style, say 7, is recorded as 0, so the bad value does not stay in the settings.
      stored = 0;
      break;
  }
  if (MainSetting) MainSetting->Record().SetI16(main_offset::CommandBarStyle, stored);
}

// Moves the bar between the right edge and the top. Its 40 pixel thickness is a width on the right
// and a height at the top, so the matching size is set after each move. The new position is stored
// in the settings.
void TfrmNestMain::ActionToolBar_NewCommandDblClick() {
  vb::ToolBar& bar = ActionToolBar_NewCommand;
  if (bar.Align == vb::vbAlignTop) {
    bar.Align = vb::vbAlignRight;
    bar.Width = MainPx(40);
  } else {
    bar.Align = vb::vbAlignTop;
    bar.Height = MainPx(40);
  }
  if (MainSetting) MainSetting->Record().SetFlag(main_offset::CommandToolBarAlign, bar.Align == vb::vbAlignTop);
}

// Refreshes the parts delete item just as the edit menu opens, so it fits the selection of that
// moment; other menus need nothing.
void TfrmNestMain::ActionMainMenuBarPopup(const vb::MenuItem& menu) {
  if (menu.Name != "Menu_編集") return;
  ActionOf("Action_リスト_部品削除").Enabled = CallSeam(Ruza_Actions.PartsList.UpdatePartsActions);
}

void TfrmNestMain::AutoNesting(bool all) {
  auto& S = Ruza_Actions.SheetList;
  // A refusal returns before the progress window is shown or any result flag is touched.
  if (!Ask(1, kMainWordNestingQ, 0)) return;
  frmProgress->Show();
  CallSeam(all ? S.AutoNestingAll : S.AutoNestingSelected);
  // Read after the run: a cancelled run gives a warning and leaves NestingDone as it was. Only a
  // complete run over all sheets sets it; a run over selected sheets ends without a message.
  if (NestingCancel) {
    WarningWords(kMainWordNestingStopped, 0, 0, 0, "");
  } else if (all) {
    LogWords(kMainWordNestingDone, 0, 0, 0, "");
    NestingDone = true;
  }
  frmProgress->Hide();
  // After a run over all sheets the view moves to the next page, even if the run was cancelled.
  // The progress window is hidden before that.
  if (all) ActionOf("Action_シートページ次へ").Run();
}

void TfrmNestMain::MakeNCData(bool all) {
  auto& S = Ruza_Actions.SheetList;
  if (!Ask(2, kMainWordNCData, kMainWordMakeQ)) return;
  if (!all) {
    CallSeam(S.MakeNCDataSelected);
    return;
  }
  CallSeam(S.MakeNCDataAll);
  // Worked out anew on every run over all sheets: a count of 0 gives true, and a count of 3 gives
  // false even if it was true before.
  AllNCDone = CallSeam(S.CountOpenSheets) == 0;
  // The page is reset before the next-page action runs, so that action counts from the reset
  // position. It also closes the sheet windows and writes its own log line.
  CallSeam(S.ResetSheetPage);
  ActionOf("Action_シートページ次へ").Run();
}

// Shows the two micro joint actions for a laser only. For other machines they are also unchecked
// and their record flags cleared, so a hidden mode cannot stay on; returning to a laser shows them
// unchecked.
void TfrmNestMain::SetMicroJointActions(bool laser) {
  for (const char* name : {"Action_ミクロジョイント_編集チェック", "Action_ミクロジョイント_表示チェック"}) {
    vb::Action& a = ActionOf(name);
    a.Visible = laser;
    if (!laser) a.Checked = false;
  }
  if (!laser && MainSetting) {
    MainSetting->Record().SetFlag(main_offset::MicroJointEditChecked, false);
    MainSetting->Record().SetFlag(main_offset::MicroJointShowChecked, false);
  }
}

// Ties a dockable form to its entry and view action. The index must be 0 to 2, as nothing checks
// it, and the order is the one ToggleDockEntry is called with.
void TfrmNestMain::SetDockForm(int32_t index, vb::Form& form) {
  static const char* const kViewActions[] = {"Action_ダクト部品リストの表示", "Action_ダクトシートリストの表示",
                                             "Action_ダクト属性の表示"};
  vb::Action& action = ActionOf(kViewActions[index]);
  InitDockFormEntry(DockForms[static_cast<std::size_t>(index)], form, [&action](bool checked) { action.Checked = checked; });
}

// To be called before a registered form is destroyed, as the entries hold plain pointers. Only the
// pointer is cleared; the users of the entries test it for null.
void TfrmNestMain::ForgetDockForm(const vb::Form& form) {
  for (DockFormEntry& entry : DockForms) {
    if (entry.Form == &form) entry.Form = nullptr;
  }
}

void TfrmNestMain::ToggleDockEntry(int32_t index) {
  DockFormEntry& entry = DockForms[static_cast<std::size_t>(index)];
  // The log line stays only when the window was floating.
  ActionDone = entry.Form != nullptr && ToggleDockForm(entry);
}

// Accepts exactly three names, so a form renamed or added has to be entered here before the panel
// or the tab strip will take it.
bool TfrmNestMain::IsDockableForm(const vb::Dockable& control) const {
  const std::string name = control.DockName();
  return name == "frmDuctPartsList" || name == "frmDuctSheetList" || name == "frmDuctProperty";
}

// Opening gives the panel a third of the window; closing sets its width to 0 and hides the
// splitter, but the panel itself stays visible.
void TfrmNestMain::ShowDockPanel(vb::Panel& panel, bool show) {
  if (!show) {
    int32_t visible = 0;
    for (vb::Dockable* d : panel.DockClients()) {
      auto* f = dynamic_cast<vb::Form*>(d);
      auto* c = dynamic_cast<vb::Control*>(d);
      // A client may be a form or another control, so both casts are tried; it counts once if
      // either is visible.
      if ((f && f->Visible) || (c && c->Visible)) ++visible;
    }
    // A request to close is ignored while at least two visible clients are in the panel.
    if (visible >= 2) return;
  }
  Splitter_DockSite.Visible = show;
  if (show) {
    panel.Visible = true;
    // Divided in whole pixels: a width of 15000 units is 1000 pixels, a third is 333, and the
    // panel becomes 4995 wide.
    const int32_t third_width = static_cast<int32_t>(ScaleWidth / 15) / 3;  // whole pixels
    panel.Width = MainPx(third_width);
    // Both are aligned left, so the splitter's position decides the order; it is set past the
    // panel before the layout is redone.
    Splitter_DockSite.Left = panel.Width;
    Realign();  // the splitter stands right of the panel
  } else {
    panel.Width = 0;
  }
}

// Clears the view action of a form that is neither visible nor present as a tab. It only ever
// clears marks and never sets one.
void TfrmNestMain::UpdateDockActionChecks() {
  const std::string tabs = DockTabSet.TabText();
  for (DockFormEntry& entry : DockForms) {
    if (entry.Form == nullptr || entry.Form->Visible) continue;
    // The empty caption needs its own test, because searching for empty text succeeds everywhere.
    // The match is by part of the text, so a caption contained in another tab's caption counts as
    // found.
    if (tabs.find(entry.Form->Caption.get()) != std::string::npos && !entry.Form->Caption.get().empty()) continue;
    if (entry.SetActionChecked) entry.SetActionChecked(false);
  }
}

void TfrmNestMain::ShowCursorPosition(double x, double y) {
  char text[64];
  // Two decimals, padded to five characters: 3.14159 becomes " 3.14" and 123.456 becomes "123.46".
  // A longer result is cut to the buffer.
  std::snprintf(text, sizeof text, "%5.2f", x);
  Panel3.Caption = text;
  std::snprintf(text, sizeof text, "%5.2f", y);
  Panel2.Caption = text;
}

bool TfrmNestMain::HasMaximizedChild() const {
  for (vb::Form* child : MDIChildren()) {
    if (child->WindowState == 2) return true;
  }
  return false;
}

// The rectangle is filled in either case; the result tells whether a child is maximized, and then
// 4 pixels, 60 units, are taken off the width and the height.
bool TfrmNestMain::GetMDIClientRect(vb::Rect& rect) const {
  rect = ClientRect();
  const bool maximized = HasMaximizedChild();
  if (maximized) {
    rect.Width -= MainPx(4);
    rect.Height -= MainPx(4);
  }
  return maximized;
}

// Adds materials 1 to 7 in order, so list index 0 is material 1. The list is not emptied first, so
// a second call would add them again.
void TfrmNestMain::FillMaterialCombo(vb::ComboBox& combo) const {
  for (int32_t i = 1; i <= 7; ++i) combo.AddItem("  " + MaterialName(i));
}

// Works the same way with thickness codes 1 to 8.
void TfrmNestMain::FillThicknessCombo(vb::ComboBox& combo) const {
  for (int32_t i = 1; i <= 8; ++i) combo.AddItem("  " + ThicknessCode(i));
}

// Only pages 0 and 2 have a plain list. Null for any other page tells the callers to work on the
// log view instead.
vb::ListBox* TfrmNestMain::ActiveMessageList() {
  switch (ActivePageIndex()) {
    case 0: return &ListBox_Message;
    case 2: return &ListBox_Debug;
    default: return nullptr;
  }
}

// Takes the path from the first pair of brackets in a message, lets the user confirm it in a file
// dialog and opens it. A message without both brackets is ignored.
void TfrmNestMain::OpenMessageFile(std::string_view text) {
  const std::size_t open = text.find('(');
  const std::size_t close = text.find(')');
  if (open == std::string_view::npos || close == std::string_view::npos) return;
  // For "done (out/a.dxf)" the brackets are at 5 and 15, which gives the 9 characters between
  // them. If the closing one comes first, the name is empty.
  const std::string inner = close > open ? std::string(text.substr(open + 1, close - open - 1)) : std::string();
  const std::filesystem::path path = std::filesystem::absolute(vb::Trim(inner));
  const std::filesystem::path folder = FindExistingFolder(path);
  const auto chosen = vb::OpenFileDialog("", folder.string(), path.filename().string(), "");
  // Stops on a cancelled dialog and on a typed name that does not exist.
  if (!chosen || !vb::File_Exists(*chosen)) return;
  try {
    vb::Launch(FileOpenerProgram, {*chosen});
  } catch (const vb::LaunchError& e) {
    // A failed start is logged and ends here, so the action finishes normally and its cursor is
    // restored.
    LogError(e.what());
  }
}

// Does nothing when no help is available. Otherwise the help file in the program folder is opened
// like a message file, and a failed start is only logged.
void TfrmNestMain::FormHelp() {
  if (!HelpAvailable) return;
  try {
    vb::Launch(FileOpenerProgram, {(NestFolder / "Ruza.chm").string()});
  } catch (const vb::LaunchError& e) {
    LogError(e.what());
  }
}

}  // namespace nest
