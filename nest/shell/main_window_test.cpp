#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/nest_main.h"
#include "nest/shell/printer_selection.h"
#include "nest/shell/progress_form.h"
#include "nest/shell/shell_state_reset.h"
#include "nest/shell/shell_utilities.h"
#include "nest/shell/test_forms.h"
#include "nest/shell/version_form.h"
#include "platform/dialogs/dialog_fixture.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/test_folder.h"
#include "platform/files/text_file.h"
#include "platform/forms/forms.h"
#include "platform/text/error.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

// A dockable list standing in for the parts list, the sheet list or the property window.
class StandInList : public vb::Form, public vb::Dockable {};

class MainWindowTest : public vb::DialogTest {
 protected:
  void SetUp() override {
    Reset_Nest_Shell_State();
    home_ = vb::testing::FreshTestFolder() / "home";
    fs::create_directories(home_ / "Ruza");
    setenv("HELMCAM_HOME", home_.c_str(), 1);
  }
  void TearDown() override {
    vb::Forms::Reset();
    Reset_Nest_Shell_State();
    vb::DialogTest::TearDown();
  }
  // The main window after a first start whose settings question the user declined.
  TfrmNestMain& Main() {
    dialogs.Answer(vb::vbCancel, "設定が初期化されました。設定しますか？", "確認");
    return *frmNestMain;
  }
  // The log lines added since `from` lines were there, oldest first.
  static std::vector<std::string> LogSince(std::size_t from) {
    std::vector<std::string> lines;
    for (std::size_t i = MessageLog.size() - from; i-- > 0;) lines.push_back(MessageLog[i].Caption);
    return lines;
  }
  static void SetConfirm(int32_t index, bool on) {
    MainSetting->Record().SetFlag(main_offset::ConfirmTable + static_cast<std::size_t>(index), on);
  }
  fs::path home_;
};

std::string Line(const std::string& caption) { return "アクションが選択されました。 -> " + caption; }

// What the seams report back, and what they were asked.
struct SeamScript {
  bool new_sheet_ok = false;
  bool interference = false;
  bool dxf_written = false;
  bool cancel_nesting = false;
  int32_t open_sheets = 0;
};

void RecordSeams(std::vector<std::string>& calls, const SeamScript& script) {
  auto& S = Ruza_Actions.SheetList;
  auto rec = [&calls](const char* name) { return [&calls, name] { calls.push_back(name); }; };
  S.OpenSelectedSheet = rec("OpenSelectedSheet");
  S.CloseSheetWindow = rec("CloseSheetWindow");
  S.CloseAllSheetWindows = rec("CloseAllSheetWindows");
  S.SelectAll = rec("SelectAll");
  S.PrintSelectedSheets = rec("PrintSelectedSheets");
  S.PrintAreaList = [&calls] { calls.push_back("PrintAreaList@" + std::to_string(CurrentPrinterIndex)); };
  S.DeleteSelectedSheets = rec("DeleteSelectedSheets");
  S.PrintNCData = rec("PrintNCData");
  S.ReleaseNCData = rec("ReleaseNCData");
  S.CheckInterference = [&calls, script] {
    calls.push_back("CheckInterference");
    return script.interference;
  };
  S.AutoNestingSelected = rec("AutoNestingSelected");
  S.AutoNestingAll = [&calls, script] {
    calls.push_back("AutoNestingAll");
    if (script.cancel_nesting) NestingCancel = true;
  };
  S.MakeNCDataSelected = rec("MakeNCDataSelected");
  S.MakeNCDataAll = rec("MakeNCDataAll");
  S.CountOpenSheets = [script] { return script.open_sheets; };
  S.ResetSheetPage = rec("ResetSheetPage");
  S.NextSheetPage = rec("NextSheetPage");
  S.PrevSheetPage = rec("PrevSheetPage");
  S.OutputDXFSheets = [&calls, script] {
    calls.push_back("OutputDXFSheets");
    return script.dxf_written;
  };
  Ruza_Actions.CurrentSheet.CornerMove = [&calls](int16_t dx, int16_t dy) {
    calls.push_back("CornerMove(" + std::to_string(dx) + "," + std::to_string(dy) + ")");
  };
  Ruza_Actions.Windows.ShowNewSheet = [&calls, script] {
    calls.push_back("ShowNewSheet");
    return script.new_sheet_ok;
  };
}

// One action as the user runs it: which confirmation is switched on, the questions and answers, and what
// stays in the log, what the later windows were asked and the process flags afterwards ("PNAD":
// SheetPrintAccepted, NestingDone, AllNCDone, DXFOutDone, each starting as `flags_before`).
struct ActionCase {
  const char* action;
  int32_t confirmation;  // -1: every confirmation off
  std::vector<std::pair<int, std::string>> answers;
  SeamScript script;
  std::vector<std::string> log;
  std::vector<std::string> calls;
  std::string flags_before = "0000";
  std::string flags_after = "0000";
  bool window_stays = true;
};

TEST_F(MainWindowTest, EveryActionAsksLogsAndCallsAsItsRowSays) {
  const std::string print_q = "シートを印刷しますか？";
  const std::string nest_q = "自動ネスティングをしますか？";
  const std::vector<ActionCase> cases = {
      // Actions without behaviour keep their line.
      {"Action_ファイル", -1, {}, {}, {Line("ファイル")}, {}},
      {"Action_部品_ストック読出", -1, {}, {}, {Line("部品　ストック読出")}, {}},
      // The new-sheet dialog not closed with OK takes the line away again.
      {"Action_シート_新規", -1, {}, {.new_sheet_ok = false}, {}, {"ShowNewSheet"}},
      {"Action_シート_新規", -1, {}, {.new_sheet_ok = true}, {Line("シート　新規")}, {"ShowNewSheet"}},
      // Sheet print: refused, accepted, and without its question.
      {"Action_シート印刷", 3, {{vb::vbCancel, print_q}}, {}, {Line("シート　印刷"), print_q + " -> Cancel"}, {}, "1000", "0000"},
      {"Action_シート印刷", 3, {{vb::vbOK, print_q}}, {}, {Line("シート　印刷"), print_q + " -> Ok"}, {"PrintSelectedSheets"}, "0000", "1000"},
      {"Action_シート印刷", -1, {}, {}, {Line("シート　印刷")}, {"PrintSelectedSheets"}, "0000", "1000"},
      // Print all refused prints neither the sheets nor the area list.
      {"Action_シートすべて印刷", 3, {{vb::vbCancel, print_q}}, {},
       {Line("シート　すべて印刷"), Line("シート　印刷"), print_q + " -> Cancel"}, {"SelectAll"}, "1000", "0000"},
      // Accepted: the area list goes to the marked printers 0 and 2 (the machine prints the sheet list).
      {"Action_シートすべて印刷", -1, {}, {},
       {Line("シート　すべて印刷"), Line("シート　印刷"), Line("㎡リスト　印刷")},
       {"SelectAll", "PrintSelectedSheets", "PrintAreaList@0", "PrintAreaList@2"}, "0000", "1000"},
      // Sheet delete: refused keeps the flags; done clears nesting, NC and DXF done.
      {"Action_シート_削除", 4, {{vb::vbCancel, "シートを削除しますか？"}}, {},
       {Line("シート　削除"), "シートを削除しますか？ -> Cancel"}, {}, "0111", "0111"},
      {"Action_シート_削除", 4, {{vb::vbOK, "シートを削除しますか？"}}, {},
       {Line("シート　削除"), "シートを削除しますか？ -> Ok"}, {"DeleteSelectedSheets"}, "0111", "0000"},
      {"Action_シート_すべて削除", -1, {}, {}, {Line("シート　すべて削除"), Line("シート　削除")},
       {"SelectAll", "DeleteSelectedSheets"}, "0111", "0000"},
      // Exit: No keeps the window, Yes and a switched-off question close it.
      {"Action_終了", 5, {{vb::vbNo, "終了しますか？"}}, {}, {Line("終了"), "終了しますか？ -> NO"}, {}},
      {"Action_終了", 5, {{vb::vbYes, "終了しますか？"}}, {}, {Line("終了"), "終了しますか？ -> YES"}, {}, "0000", "0000", false},
      {"Action_終了", -1, {}, {}, {Line("終了")}, {}, "0000", "0000", false},
      // Interference: the plain warning box is shown only with confirmation 0 on, and is not logged.
      {"Action_干渉チェック", 0, {{vb::vbOK, "干渉がありました。"}}, {.interference = true}, {Line("干渉チェック")},
       {"CheckInterference"}},
      {"Action_干渉チェック", -1, {}, {.interference = true}, {Line("干渉チェック")}, {"CheckInterference"}},
      {"Action_干渉チェック", 0, {}, {.interference = false}, {Line("干渉チェック")}, {"CheckInterference"}},
      // Automatic nesting: refused, finished (then the next sheet page), stopped by the user.
      {"Action_自動ネスティング", 1, {{vb::vbCancel, nest_q}}, {}, {Line("自動ネスティング"), nest_q + " -> Cancel"}, {}},
      {"Action_自動ネスティングすべて", 1, {{vb::vbOK, nest_q}}, {},
       {Line("自動ネスティング　すべて"), nest_q + " -> Ok", "自動ネスティング完了。", Line("シートページ　次へ")},
       {"AutoNestingAll", "CloseAllSheetWindows", "NextSheetPage"}, "0000", "0100"},
      {"Action_自動ネスティングすべて", -1, {}, {.cancel_nesting = true},
       {Line("自動ネスティング　すべて"), "自動ネスティングを中止しました。", Line("シートページ　次へ")},
       {"AutoNestingAll", "CloseAllSheetWindows", "NextSheetPage"}},
      // NC data: refused; all made (no sheet left without NC data) sets AllNCDone; one left does not.
      {"Action_NCデータ作成", 2, {{vb::vbCancel, "NCデータを作成しますか？"}}, {},
       {Line("NCデータ作成"), "NCデータを作成しますか？ -> Cancel"}, {}},
      {"Action_NCデータ作成すべて", -1, {}, {.open_sheets = 0}, {Line("NCデータ作成　すべて"), Line("シートページ　次へ")},
       {"MakeNCDataAll", "ResetSheetPage", "CloseAllSheetWindows", "NextSheetPage"}, "0000", "0010"},
      {"Action_NCデータ作成すべて", -1, {}, {.open_sheets = 1}, {Line("NCデータ作成　すべて"), Line("シートページ　次へ")},
       {"MakeNCDataAll", "ResetSheetPage", "CloseAllSheetWindows", "NextSheetPage"}, "0010", "0000"},
      // DXF output of every sheet: reported and flagged only when something was written.
      {"Action_DXFOut", -1, {{vb::vbOK, "ＤＸＦファイル出力しました。"}}, {.dxf_written = true},
       {Line("DXF出力"), "ＤＸＦファイル出力しました。"}, {"SelectAll", "OutputDXFSheets"}, "0000", "0001"},
      {"Action_DXFOut", -1, {}, {.dxf_written = false}, {Line("DXF出力")}, {"SelectAll", "OutputDXFSheets"}},
      // A view toggle without its list did nothing: its line goes.
      {"Action_ダクト部品リストの表示", -1, {}, {}, {}, {}},
      // Restart refused.
      {"Action_Nest再起動", -1, {{vb::vbCancel, "Ｎｅｓｔを再起動しますか？"}}, {},
       {Line("Nest再起動"), "Ｎｅｓｔを再起動しますか？ -> Cancel"}, {}},
      // Corner moves pass the direction of their tag.
      {"Action_部品_隅移動_右下", -1, {}, {}, {Line("部品　隅移動　右下")}, {"CornerMove(1,-1)"}},
      {"Action_部品_隅移動_SW", -1, {}, {}, {Line("部品　隅移動")}, {"CornerMove(0,0)"}},
      {"Action_シートページ前へ", -1, {}, {}, {Line("シートページ　前へ")}, {"CloseAllSheetWindows", "PrevSheetPage"}},
  };
  for (const ActionCase& c : cases) {
    SCOPED_TRACE(std::string(c.action) + " confirmation " + std::to_string(c.confirmation));
    TfrmNestMain& main = Main();
    std::vector<std::string> calls;
    RecordSeams(calls, c.script);
    for (int32_t i = 0; i < kConfirmActionCount; ++i) SetConfirm(i, i == c.confirmation);
    MainSetting->GetCurrentMachine().Record().SetFlag(5615, true);  // print the sheet list with the sheets
    PrinterChoiceNames = {"A", "B", "C"};
    PrinterChoiceFlags = {1, 0, 1};
    SheetPrintAccepted = c.flags_before[0] == '1';
    NestingDone = c.flags_before[1] == '1';
    AllNCDone = c.flags_before[2] == '1';
    DXFOutDone = c.flags_before[3] == '1';
    for (const auto& [answer, prompt] : c.answers) dialogs.Answer(answer, prompt);
    const std::size_t before = MessageLog.size();

    EXPECT_TRUE(main.ActionOf(c.action).Run());
    EXPECT_EQ(LogSince(before), c.log);
    EXPECT_EQ(calls, c.calls);
    const std::string flags = {SheetPrintAccepted ? '1' : '0', NestingDone ? '1' : '0', AllNCDone ? '1' : '0',
                               DXFOutDone ? '1' : '0'};
    EXPECT_EQ(flags, c.flags_after);
    EXPECT_EQ(frmNestMain.IsLoaded(), c.window_stays);
    EXPECT_EQ(vb::Screen.MousePointer, vb::vbDefault);  // the hourglass is gone again
    Ruza_Actions = {};
    vb::Forms::Reset();
    Reset_Nest_Shell_State();
    // A closed window wrote its settings: the next case starts from a first start again.
    fs::remove_all(home_ / "Ruza");
    fs::create_directories(home_ / "Ruza");
  }
}

// The execute handler shows the hourglass while the action runs; an error of the action passes on with
// its line and the hourglass left as they were.
TEST_F(MainWindowTest, AnActionsErrorPassesOnWithItsLineKept) {
  TfrmNestMain& main = Main();
  int16_t pointer_inside = -1;
  Ruza_Actions.SheetList.OpenSelectedSheet = [&pointer_inside] {
    pointer_inside = vb::Screen.MousePointer;
    throw vb::RuntimeError("no sheet");
  };
  const std::size_t before = MessageLog.size();
  EXPECT_THROW(main.ActionOf("Action_シート開く").Run(), vb::RuntimeError);
  EXPECT_EQ(pointer_inside, vb::vbHourglass);
  EXPECT_EQ(LogSince(before), std::vector<std::string>{Line("シート　開く")});
  EXPECT_EQ(vb::Screen.MousePointer, vb::vbHourglass);
}

// The menu bar: full-width spaces after the menus' captions and inside the items', access keys on the
// items and the shortcuts of the actions; the developers' actions are hidden. A shortcut runs its action.
TEST_F(MainWindowTest, MenusShowTheirCaptionsAndShortcuts) {
  TfrmNestMain& main = Main();
  const std::vector<vb::MenuItem*> tops = vb::MenuItemsOf(main.ActionMainMenuBar);
  std::vector<std::string> captions;
  captions.reserve(tops.size());
  for (vb::MenuItem* m : tops) captions.push_back(m->ShownCaption());
  EXPECT_EQ(captions, (std::vector<std::string>{"ファイル(&F)　", "編集(&E)　", "表示(&D)　", "実行(&R)　", "ツール(&T)　",
                                                "ウィンドウ(&W)　", "ヘルプ(&H)　"}));
  const std::vector<vb::MenuItem*> file = tops[0]->Items();
  ASSERT_EQ(file.size(), 14u);
  EXPECT_EQ(file[0]->ShownCaption(), "シート　新規(&Y)");
  EXPECT_EQ(file[0]->ShownShortCut(), "F5");
  EXPECT_TRUE(file[4]->IsSeparator());
  EXPECT_EQ(file[5]->ShownShortCut(), "Shift+F8");
  EXPECT_EQ(file[7]->ShownCaption(), "㎡リスト　印刷");
  EXPECT_EQ(file[13]->ShownCaption(), "終了(&X)");
  const std::vector<vb::MenuItem*> run = tops[3]->Items();
  EXPECT_EQ(run[3]->ShownCaption(), "自動ネスティング　すべて(&X)");
  EXPECT_EQ(run[3]->ShownShortCut(), "F6");
  for (int i : {6, 7, 8}) EXPECT_FALSE(run[static_cast<std::size_t>(i)]->ShownVisible()) << run[static_cast<std::size_t>(i)]->ShownCaption();
  EXPECT_EQ(tops[4]->Items()[1]->ShownShortCut(), "F10");
  EXPECT_EQ(tops[5]->Items()[4]->ShownShortCut(), "F4");

  std::vector<std::string> calls;
  RecordSeams(calls, {});
  for (int32_t i = 0; i < kConfirmActionCount; ++i) SetConfirm(i, false);
  EXPECT_TRUE(vb::RunShortCut(main, "Ctrl+A"));
  EXPECT_EQ(calls, std::vector<std::string>{"SelectAll"});
  // The parts list's delete follows the selection there when the edit menu opens.
  bool selected = true;
  Ruza_Actions.PartsList.UpdatePartsActions = [&selected] { return selected; };
  main.ActionMainMenuBarPopup(*tops[1]);
  EXPECT_TRUE(main.ActionOf("Action_リスト_部品削除").Enabled);
  selected = false;
  main.ActionMainMenuBarPopup(*tops[1]);
  EXPECT_FALSE(tops[1]->Items()[6]->ShownEnabled());
}

// One command bar at a time, the view actions checked as the bar shown; an unknown style shows the icon
// bar and stores 0. A double click moves the icon bar between the right edge and the top.
TEST_F(MainWindowTest, CommandBarStyles) {
  TfrmNestMain& main = Main();
  struct Case {
    int32_t style;
    bool icons, details, old_panel;
    int16_t stored;
  };
  for (const Case& c : {Case{1, false, true, false, 1}, Case{2, false, false, true, 2}, Case{0, true, false, false, 0},
                        Case{7, true, false, false, 0}}) {
    SCOPED_TRACE(c.style);
    main.SetCommandBarStyle(c.style);
    EXPECT_EQ(main.ActionToolBar_NewCommand.Visible.get(), c.icons);
    EXPECT_EQ(main.ActionToolBar_NewCommandDetails.Visible.get(), c.details);
    EXPECT_EQ(main.Panel_OldCommand.Visible.get(), c.old_panel);
    EXPECT_EQ(main.ActionOf("Action_表示_新コマンド").Checked.get(), c.icons);
    EXPECT_EQ(main.ActionOf("Action_表示_新コマンド詳細").Checked.get(), c.details);
    EXPECT_EQ(main.ActionOf("Action_表示_旧コマンド").Checked.get(), c.old_panel);
    EXPECT_EQ(MainSetting->Record().I16(main_offset::CommandBarStyle), c.stored);
  }
  main.SetCommandBarStyle(0);
  EXPECT_EQ(main.ActionToolBar_NewCommand.Align.get(), vb::vbAlignRight);
  // The icon bar stands along the right edge between the menu bar and the status line; the dock area on
  // the left; the MDI client area is what they leave.
  EXPECT_EQ(main.ActionToolBar_NewCommand.Width.get(), 40 * 15);
  EXPECT_EQ(main.ActionToolBar_NewCommand.Left + main.ActionToolBar_NewCommand.Width, main.ScaleWidth.get());
  EXPECT_EQ(main.Panel_Status.Top + main.Panel_Status.Height, main.Splitter_Bottom.Top.get());
  EXPECT_EQ(main.Splitter_Bottom.Top + main.Splitter_Bottom.Height, main.Panel_Bottom.Top.get());
  EXPECT_EQ(main.ClientRect(), (vb::Rect{24 * 15, 26 * 15, (1017 - 24 - 40) * 15, (870 - 26 - 61 - 3 - 20) * 15}));
  main.ActionToolBar_NewCommandDblClick();
  EXPECT_EQ(main.ActionToolBar_NewCommand.Align.get(), vb::vbAlignTop);
  main.ActionToolBar_NewCommandDblClick();
  EXPECT_EQ(main.ActionToolBar_NewCommand.Align.get(), vb::vbAlignRight);
  // The bars and the button panel run the same actions; the panel's buttons keep their short captions.
  const std::vector<vb::ToolButton*> icons = main.ActionToolBar_NewCommand.Buttons();
  ASSERT_EQ(icons.size(), 20u);  // 17 actions and three column breaks
  EXPECT_EQ(icons[0]->ShownCaption(), "シート　新規");
  EXPECT_EQ(main.Button_OldCommand[7].Caption.get(), "ＮＣ");
  EXPECT_EQ(main.Button_OldCommand[11].Caption.get(), "集計");
  EXPECT_EQ(main.Button_OldCommand[16].Caption.get(), "終了");
  std::vector<std::string> calls;
  RecordSeams(calls, {});
  main.SetCommandBarStyle(2);
  main.Button_OldCommand[1].UserClick();
  EXPECT_EQ(calls, (std::vector<std::string>{"CloseAllSheetWindows", "NextSheetPage"}));
}

// Shape information and the micro-joint edit check exclude each other; the display check stands alone.
TEST_F(MainWindowTest, ShapeInformationAndMicroJointEditCheckExcludeEachOther) {
  TfrmNestMain& main = Main();
  vb::Action& shape = main.ActionOf("Action_図形情報");
  vb::Action& edit = main.ActionOf("Action_ミクロジョイント_編集チェック");
  const RecordImage& r = MainSetting->Record();
  shape.Run();
  EXPECT_TRUE(shape.Checked);
  EXPECT_EQ(shape.ImageIndex.get(), 39);
  EXPECT_TRUE(r.Flag(main_offset::ShapeInfoChecked));
  edit.Run();
  EXPECT_TRUE(edit.Checked);
  EXPECT_TRUE(r.Flag(main_offset::MicroJointEditChecked));
  EXPECT_FALSE(shape.Checked);
  EXPECT_EQ(shape.ImageIndex.get(), -1);
  EXPECT_FALSE(r.Flag(main_offset::ShapeInfoChecked));
  shape.Run();
  EXPECT_FALSE(edit.Checked);
  EXPECT_FALSE(r.Flag(main_offset::MicroJointEditChecked));
  main.ActionOf("Action_ミクロジョイント_表示チェック").Run();
  EXPECT_TRUE(r.Flag(main_offset::MicroJointShowChecked));
  EXPECT_TRUE(shape.Checked);
}

// The drag-dock rules of the dock panel (the main window's client is 1017 pixels wide: a third is 339):
// dragged over while closed it shows where the panel will open; the first drop opens it at a third,
// the second keeps that width; undocking one of two keeps it open; undocking the last collapses it to
// width 0 and hides the splitter. Only the three lists dock there.
TEST_F(MainWindowTest, DockPanelOpensAtAThirdAndCollapsesWithItsLastList) {
  TfrmNestMain& main = Main();
  StandInList parts, sheets, other;
  parts.Name = "frmDuctPartsList";
  parts.Caption = "部品リスト";
  sheets.Name = "frmDuctSheetList";
  sheets.Caption = "シートリスト";
  other.Name = "frmOther";
  for (vb::Form* f : {static_cast<vb::Form*>(&parts), static_cast<vb::Form*>(&sheets)}) f->Show();
  main.SetDockForm(0, parts);
  main.SetDockForm(1, sheets);
  ASSERT_EQ(main.ScaleWidth.get(), 1017 * 15);
  EXPECT_EQ(main.MyPanel.Width.get(), 0);
  EXPECT_FALSE(main.Splitter_DockSite.Visible);

  EXPECT_FALSE(main.MyPanel.UserDockDrop(other));
  EXPECT_EQ(main.MyPanel.Width.get(), 0);

  ASSERT_TRUE(main.MyPanel.UserDockDrop(parts));
  EXPECT_EQ(main.DockPreviewRect.Width, 339 * 15);
  EXPECT_EQ(main.DockPreviewRect.Height, main.MyPanel.Height.get());
  EXPECT_EQ(main.MyPanel.Width.get(), 339 * 15);
  EXPECT_TRUE(main.Splitter_DockSite.Visible);
  EXPECT_EQ(main.Splitter_DockSite.Left.get(), main.MyPanel.Left + 339 * 15);

  ASSERT_TRUE(main.MyPanel.UserDockDrop(sheets));
  EXPECT_EQ(main.MyPanel.Width.get(), 339 * 15);
  EXPECT_EQ(main.MyPanel.DockClientCount(), 2);

  ASSERT_TRUE(vb::DockSite::UserFloat(sheets, 100 * 15, 100 * 15));
  EXPECT_EQ(main.MyPanel.Width.get(), 339 * 15);
  EXPECT_TRUE(main.Splitter_DockSite.Visible);

  ASSERT_TRUE(vb::DockSite::UserFloat(parts, 100 * 15, 100 * 15));
  EXPECT_EQ(main.MyPanel.DockClientCount(), 0);
  EXPECT_EQ(main.MyPanel.Width.get(), 0);
  EXPECT_TRUE(main.MyPanel.Visible);
  EXPECT_FALSE(main.Splitter_DockSite.Visible);

  // The splitter never makes the panel narrower than its minimum of 100 pixels.
  ASSERT_TRUE(main.MyPanel.UserDockDrop(parts));
  main.Splitter_DockSite.UserDrag(-300 * 15);
  EXPECT_EQ(main.MyPanel.Width.get(), 339 * 15);
}

// The view actions' check marks follow the lists: a toggled floating list hides and is unchecked, and a
// list hidden out of the dock tab set loses its check when its tab goes.
TEST_F(MainWindowTest, ViewActionChecksFollowTheLists) {
  TfrmNestMain& main = Main();
  StandInList parts, property;
  parts.Name = "frmDuctPartsList";
  parts.Caption = "部品リスト";
  property.Name = "frmDuctProperty";
  property.Caption = "属性";
  parts.Show();
  property.Show();
  main.SetDockForm(0, parts);
  main.SetDockForm(2, property);
  vb::Action& view_parts = main.ActionOf("Action_ダクト部品リストの表示");
  vb::Action& view_property = main.ActionOf("Action_ダクト属性の表示");
  EXPECT_TRUE(view_parts.Checked);
  const std::size_t before = MessageLog.size();
  view_parts.Run();
  EXPECT_FALSE(parts.Visible);
  EXPECT_FALSE(view_parts.Checked);
  EXPECT_EQ(LogSince(before), std::vector<std::string>{Line("ダクト部品リスト")});  // it was floating

  property.ManualDock(main.DockTabSet);
  property.Dock.Docked = true;
  property.Dock.Host = vb::DockHost::TabSet;
  EXPECT_TRUE(view_property.Checked);
  property.Hide();
  ASSERT_TRUE(vb::DockSite::UserFloat(property, 0, 0));
  EXPECT_FALSE(view_property.Checked);
}

// The status line shows the cursor as "%5.2f"; the client rectangle loses 4 pixels right and below while
// a child is maximised; the material and thickness combos get their names after two blanks.
TEST_F(MainWindowTest, ServicesForOtherWindows) {
  TfrmNestMain& main = Main();
  EXPECT_EQ(main.Panel3.Caption.get(), "0.00");
  main.ShowCursorPosition(1234.567, -5);
  EXPECT_EQ(main.Panel3.Caption.get(), "1234.57");
  EXPECT_EQ(main.Panel2.Caption.get(), "-5.00");
  main.ClearCursorPosition();
  EXPECT_EQ(main.Panel3.Caption.get(), " 0.00");

  vb::Rect client;
  EXPECT_FALSE(main.GetMDIClientRect(client));
  EXPECT_EQ(client, main.ClientRect());
  vb::Form child;
  child.MDIChild = true;
  child.Show();
  child.WindowState = 2;
  vb::Rect smaller;
  EXPECT_TRUE(main.GetMDIClientRect(smaller));
  EXPECT_EQ(smaller.Width, client.Width - 60);
  EXPECT_EQ(smaller.Height, client.Height - 60);
  child.Hide();

  int closed = 0;
  Ruza_Actions.Windows.CloseMagnifier = [&closed] { ++closed; };
  vb::Raise(main.ListView_Log.MouseMove, int16_t{0}, vb::vbShiftMask, 0.0, 0.0);
  vb::Raise(main.ListBox_Message.MouseMove, int16_t{0}, int16_t{0}, 0.0, 0.0);
  EXPECT_EQ(closed, 1);

  vb::ComboBox materials{&main, "ComboTest"};
  main.FillMaterialCombo(materials);
  ASSERT_EQ(materials.ListCount(), 7);
  EXPECT_EQ(materials.List(0), "  亜鉛");
  EXPECT_EQ(materials.List(6), "  スーパーダイマ");
  materials.Clear();
  main.FillThicknessCombo(materials);
  ASSERT_EQ(materials.ListCount(), 8);
}

// A message naming a file in round brackets opens the open dialog in the nearest existing folder with
// the name preset; the file chosen opens through the desktop's opener. A message without brackets, or a
// cancelled dialog, opens nothing.
TEST_F(MainWindowTest, OpenMessageFileFromALogLine) {
  TfrmNestMain& main = Main();
  fs::create_directories(home_ / "out");
  const fs::path chosen = home_ / "out" / "a b.txt";
  std::ofstream(chosen) << "x";
  const fs::path record = home_ / "opened.txt";
  // The desktop's opener: a stand-in under its name, first on PATH.
  const fs::path bin = home_ / "bin";
  fs::create_directories(bin);
  const fs::path opener = bin / "xdg-open";
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << record.string() << "'\n";
  fs::permissions(opener, fs::perms::owner_all);
  const char* path_was = std::getenv("PATH");
  struct Path_Back {
    std::string path;
    ~Path_Back() { ::setenv("PATH", path.c_str(), 1); }
  } path_back{path_was ? path_was : ""};
  ::setenv("PATH", (bin.string() + ":" + path_back.path).c_str(), 1);

  main.OpenMessageFile("no file here");
  dialogs.AnswerOpenFile(std::nullopt);
  main.OpenMessageFile("保存しました。( " + (home_ / "out" / "gone" / "b.csv").string() + " )");
  ASSERT_EQ(dialogs.Transcript().size(), 2u);  // the start's settings question, then the open dialog
  EXPECT_EQ(dialogs.Transcript()[1].request.initial_folder, (home_ / "out").string() + "/");
  EXPECT_EQ(dialogs.Transcript()[1].request.file_name, "b.csv");

  dialogs.AnswerOpenFile(chosen.string());
  main.ListBox_Message.AddItem("ファイル( " + chosen.string() + " )");
  main.ListBox_Message.ListIndex = 0;
  main.SetActivePage(0);
  main.ActionOf("Action_メッセージエクスプローラー").Run();
  for (int i = 0; i < 200 && !fs::exists(record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(vb::ReadFileBytes(record), chosen.string());
}

// The message pane's menu: clear and save act on the list of the page in front.
TEST_F(MainWindowTest, MessagePaneClearAndSave) {
  TfrmNestMain& main = Main();
  const fs::path work = home_ / "work";
  fs::create_directories(work);
  const fs::path old_current = fs::current_path();
  fs::current_path(work);
  main.ListBox_Message.Clear();  // the start-up's lines
  main.ListBox_Message.AddItem("一");
  main.ListBox_Message.AddItem("二");
  main.SetActivePage(0);
  main.ActionOf("Action_メッセージの保存").Run();
  EXPECT_EQ(vb::ReadFileBytes(work / "ListBox_Message.txt"), "\x88\xEA\r\n\x93\xF1\r\n");  // CP932
  main.ActionOf("Action_メッセージのクリア").Run();
  EXPECT_EQ(main.ListBox_Message.ListCount(), 0);
  main.SetActivePage(1);
  main.ActionOf("Action_メッセージの保存").Run();
  EXPECT_TRUE(fs::exists(work / "ListView_Log.txt"));
  main.ActionOf("Action_メッセージのクリア").Run();
  EXPECT_EQ(main.ListView_Log.ItemCount(), 0);  // the clear's own action line went with the rest
  fs::current_path(old_current);
}

// A dialog host that notes whether the nesting was paused while it asked.
class PauseProbe : public vb::ScriptedDialogHost {
 public:
  int ShowMessage(const std::string& prompt, int buttons, const std::string& title) override {
    paused_while_asked = NestingPause;
    return ScriptedDialogHost::ShowMessage(prompt, buttons, title);
  }
  bool paused_while_asked = false;
};

// Stop asks word 126 as a warning with the nesting paused; OK raises the cancel flag, Cancel does not;
// either way the window closes and the pause ends.
TEST_F(MainWindowTest, ProgressStopBothAnswers) {
  for (const int answer : {vb::vbOK, vb::vbCancel}) {
    SCOPED_TRACE(answer);
    PauseProbe probe;
    vb::ScopedDialogHost guard(probe);
    Reset_Nest_Shell_State();
    TfrmProgress& progress = *frmProgress;
    progress.Show();
    progress.Reset();
    progress.SetMessage("自動ネスティング中・・・");
    progress.SetMainMax(4);
    progress.SetMainPosition(2);
    progress.SetSubMax(750);
    progress.SetSubPosition(3);
    EXPECT_EQ(progress.Panel_Message.Caption.get(), "自動ネスティング中・・・");
    EXPECT_EQ(progress.ProgressBar_Main.Position.get(), 2);
    EXPECT_EQ(progress.ProgressBar_Sub.Max.get(), 750);
    probe.Answer(answer, "自動ネスティングを中止しますか？", "確認");
    progress.UserEscape();  // Esc presses 中止
    EXPECT_TRUE(probe.paused_while_asked);
    EXPECT_FALSE(NestingPause);
    EXPECT_EQ(NestingCancel, answer == vb::vbOK);
    EXPECT_FALSE(progress.Visible);
    ASSERT_EQ(probe.Transcript().size(), 1u);
    EXPECT_EQ(probe.Transcript()[0].buttons & 0x30, vb::vbExclamation);
    EXPECT_TRUE(probe.Failures().empty());
    progress.Reset();
    EXPECT_EQ(progress.ProgressBar_Main.Position.get(), 0);
    EXPECT_EQ(progress.ProgressBar_Sub.Position.get(), 0);
  }
}

// The version box: word 75, "Version " + the suite's version, this build's bitness; a click on any of
// its pictures, labels or strip closes it, and so does any key.
TEST_F(MainWindowTest, VersionBoxShowsNameVersionAndBitnessAndClosesOnAnyClick) {
  TfrmVersion& box = *frmVersion;
  box.Show();
  EXPECT_EQ(box.Label1.Caption.get(), "自動ネスティング");
  EXPECT_EQ(box.Label2.Caption.get(), "Version " + GetVersionText(true));
  EXPECT_FALSE(GetVersionText(true).empty());
  EXPECT_EQ(box.Label3.Caption.get(), sizeof(void*) == 8 ? "64ビット" : "32ビット");
  for (vb::Control* c : std::initializer_list<vb::Control*>{&box.Image1, &box.Image2, &box.Label1, &box.Label2,
                                                            &box.Label3, &box.Panel1}) {
    SCOPED_TRACE(c->Name);
    box.Show();
    c->Click();
    EXPECT_FALSE(box.Visible);
  }
  box.Show();
  int16_t key = 'a';
  box.KeyPress(key);
  EXPECT_FALSE(box.Visible);
}

// The rectangle overlap form: corners in any order, numbers cut toward zero, touching edges overlap.
TEST_F(MainWindowTest, RectangleOverlapTestForm) {
  struct Case {
    const char* p[8];
    const char* result;
    IntRect overlap;
  };
  const Case cases[] = {
      {{"100", "100", "200", "200", "150", "150", "300", "300"}, "交差", {150, 150, 200, 200}},
      {{"200", "200", "100.9", "100.9", "300", "300", "150", "150"}, "交差", {150, 150, 200, 200}},
      {{"100", "100", "200", "200", "200", "200", "300", "300"}, "交差", {200, 200, 200, 200}},
      {{"100", "100", "200", "200", "201", "150", "300", "300"}, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p[4]);
    TForm1& f = *Form1;
    vb::TextBox* boxes[] = {&f.Edit_P1X, &f.Edit_P1Y, &f.Edit_P2X, &f.Edit_P2Y,
                            &f.Edit_P3X, &f.Edit_P3Y, &f.Edit_P4X, &f.Edit_P4Y};
    for (int i = 0; i < 8; ++i) boxes[i]->Text = c.p[i];
    f.Click();
    f.Button1.UserClick();
    EXPECT_EQ(f.Edit_PRX.Text.get(), c.result);
    if (*c.result) {
      EXPECT_EQ(TestRectOverlap, c.overlap);
    }
    // A and B in black, and the overlap in red when there is one.
    EXPECT_EQ(f.PaintBox.DisplayList().size(), *c.result ? 4u : 3u);
  }
  Form1->Button2.UserClick();
  EXPECT_EQ(Form1->Edit_PRX.Text.get(), "16");
  EXPECT_EQ(Form1->Edit_PRY.Text.get(), "20068");
  EXPECT_EQ(frmTest->Caption.get(), "テスト");
}

}  // namespace
}  // namespace nest
