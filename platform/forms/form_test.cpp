#include <gtest/gtest.h>

#include "platform/forms/forms_fixture.h"
#include "platform/forms/mdi.h"
#include "platform/forms/test_entry_form.h"
#include "platform/text/vb_number.h"

namespace vb {
namespace {

using testing::EntryForm;
using testing::Test_F;
using Log = std::vector<std::string>;

class FormTest : public FormsTest {};

TEST_F(FormTest, AFormLoadsOnFirstReferenceAndAfterUnloadLoadsAfresh) {
  const int loads = EntryForm::loads;
  EXPECT_FALSE(Test_F.IsLoaded());
  EXPECT_FALSE(Forms::IsLoaded("Test_F"));

  Test_F->Size[3].Text = "500";  // the first reference builds and loads the form
  EntryForm* first = &*Test_F;
  EXPECT_EQ(EntryForm::loads, loads + 1);
  EXPECT_EQ(Test_F->LabelN[0].Caption, "W1");  // set by Form_Load
  EXPECT_EQ(&Forms::Get("Test_F"), first);     // the same default instance by name
  EXPECT_EQ(Forms::Loaded(), (std::vector<Form*>{first}));
  EXPECT_FALSE(Test_F->Visible);  // loaded, not shown

  Test_F->Show();
  EXPECT_TRUE(Test_F->Visible);
  EXPECT_EQ(Forms::ActiveForm(), first);
  EXPECT_EQ(EntryForm::loads, loads + 1);  // Load runs once per load

  // The Unload handler can keep the form.
  Test_F->cancel_unload = 1;
  EXPECT_FALSE(Unload(Test_F));
  EXPECT_TRUE(Test_F.IsLoaded());
  Test_F->cancel_unload = 0;
  EXPECT_TRUE(Unload(Test_F));
  EXPECT_FALSE(Test_F.IsLoaded());
  EXPECT_TRUE(Forms::Loaded().empty());
  EXPECT_EQ(Forms::ActiveForm(), nullptr);
  EXPECT_EQ(first->log, (Log{"Load", "Size_Change 3", "Activate", "Unload", "Unload"}));

  // The next reference is a fresh form: fresh controls, Load again.
  EXPECT_EQ(Test_F->Size[3].Text, "");
  EXPECT_NE(&*Test_F, first);
  EXPECT_EQ(EntryForm::loads, loads + 2);
  EXPECT_EQ(Test_F->log, (Log{"Load"}));
}

TEST_F(FormTest, AHandlerThatUnloadsItsOwnFormRunsOnToItsEnd) {
  auto& f = *Test_F;
  f.CB_Close.Value = true;  // the handler unloads the form, then still writes to it
  EXPECT_EQ(f.log.back(), "after Unload");
  EXPECT_FALSE(Test_F.IsLoaded());
  EXPECT_FALSE(f.IsLoaded());
}

// A form class with its layout only, and the code of a later library that derives from it.
class Layout_Form : public Form {
 public:
  Layout_Form() { CB_Out.Caption = "登  録"; }
  CommandButton CB_Out{this, "CB_Out"};
};
class Layout_Form_Code : public Layout_Form {
 public:
  Layout_Form_Code() {
    CB_Out.Click = [this] { ++clicks; };
  }
  int clicks = 0;
};
inline auto& Layout_F = DefaultInstance<Layout_Form>("Layout_F");

TEST_F(FormTest, AFormIsBuiltAsTheClassItsInstallerNamesEachTimeItIsBuilt) {
  Layout_F.Build_As<Layout_Form>();  // as before any installer, also when the test is repeated
  // Before the installer: the controls and their layout, no procedures.
  EXPECT_EQ(Layout_F->CB_Out.Caption, "登  録");
  EXPECT_FALSE(Layout_F->CB_Out.Click);
  EXPECT_EQ(dynamic_cast<Layout_Form_Code*>(&*Layout_F), nullptr);
  EXPECT_TRUE(Unload(Layout_F));
  Forms::DisposeUnloaded();

  Layout_F.Build_As<Layout_Form_Code>();
  auto* built = dynamic_cast<Layout_Form_Code*>(&*Layout_F);
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->CB_Out.Caption, "登  録");  // the layout of the form class stands
  built->CB_Out.Value = true;
  EXPECT_EQ(built->clicks, 1);
  // Unloaded and referred to again, it is built afresh as the same class.
  EXPECT_TRUE(Unload(Layout_F));
  auto* again = dynamic_cast<Layout_Form_Code*>(&*Layout_F);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->clicks, 0);
}

// A value the program hands every build of a form reaches the instance loaded now and each one built after an
// Unload, before its Load runs; handing another replaces it.
TEST_F(FormTest, WhatAProgramHandsEachBuildReachesEveryInstanceBeforeItsLoad) {
  Layout_F.Build_As<Layout_Form>();
  Layout_Form* loaded = &*Layout_F;
  std::vector<std::pair<Form*, bool>> given;  // the instance and whether its Load had run
  Layout_F.Hand_Each_Build([&](Form& f) { given.emplace_back(&f, f.IsLoaded()); });
  ASSERT_EQ(given.size(), 1u);
  EXPECT_EQ(given[0].first, loaded);
  EXPECT_TRUE(Unload(Layout_F));
  Form* rebuilt = &*Layout_F;
  ASSERT_EQ(given.size(), 2u);
  EXPECT_EQ(given[1], std::make_pair(rebuilt, false));
  int second = 0;
  Layout_F.Hand_Each_Build([&](Form&) { ++second; });
  EXPECT_TRUE(Unload(Layout_F));
  (void)&*Layout_F;
  EXPECT_EQ(given.size(), 2u);  // the first hand-over no longer runs
  EXPECT_EQ(second, 2);              // the instance loaded when it was set, then the build after the Unload
  Layout_F.Hand_Each_Build(nullptr);
}

TEST_F(FormTest, ControlsAreFoundByNameAndIndexWithClearErrors) {
  Form& f = Forms::Get("Test_F");
  EXPECT_EQ(&f.Control("Size", 3), &Test_F->Size[3]);
  EXPECT_EQ(&f.Control("CB_Out"), &Test_F->CB_Out);
  f.ControlAs<Label>("LabelN", 99).Caption = "L1";
  EXPECT_EQ(Test_F->LabelN[99].Caption, "L1");
  f.Control("Size", 99).Width = 1200;
  EXPECT_EQ(Test_F->Size[99].Width, 1200);

  struct Case {
    std::function<void()> lookup;
    std::string error;
  };
  const Case cases[] = {
      {[&] { f.Control("Size", 30); },
       "Test_F.Size(30): control array element does not exist (Size has 0-26, 99)"},
      {[&] { f.Control("Size"); }, "Test_F.Size is a control array: an index is needed"},
      {[&] { f.Control("CB_Out", 2); }, "Test_F.CB_Out is not a control array (index 2)"},
      {[&] { f.Control("Fugou", 0); }, "Test_F has no control Fugou(0)"},
      {[&] { f.Control("CB_Tenkai"); }, "Test_F has no control CB_Tenkai"},
      {[&] { f.ControlAs<Label>("Size", 3); }, "Test_F.Size(3) is a TextBox, not the kind of control asked for"},
      {[&] { Test_F->Size[27]; }, "Test_F.Size(27): control array element does not exist (Size has 0-26, 99)"},
      {[&] { Forms::Get("Print_F"); }, "there is no form named Print_F"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(ErrorOf(c.lookup), c.error);
  }
}

TEST_F(FormTest, ASparseControlArrayLoadsAndUnloadsElementsAtRunTime) {
  auto& size = Test_F->Size;
  EXPECT_EQ(size.Count(), 28);  // 0-26 and 99
  EXPECT_EQ(size.LBound(), 0);
  EXPECT_EQ(size.UBound(), 99);
  std::vector<int16_t> order;
  for (auto& box : size) order.push_back(box.Index);
  EXPECT_EQ(order.back(), 99);
  EXPECT_EQ(order[26], 26);

  // A loaded element copies the lowest element's properties, starts hidden and shares the handlers.
  size[0].Top = 777;
  auto& box = size.Load(30);
  EXPECT_EQ(box.Top, 777);
  EXPECT_EQ(box.Width, 800);
  EXPECT_FALSE(box.Visible);
  EXPECT_EQ(box.Container.get(), &Test_F->Pic1);
  box.Text = "1";
  EXPECT_EQ(Test_F->log.back(), "Size_Change 30");
  EXPECT_EQ(&Test_F->Control("Size", 30), &box);
  EXPECT_EQ(ErrorOf([&] { size.Load(30); }), "Test_F.Size(30): object already loaded");

  size.Unload(30);
  EXPECT_FALSE(size.Exists(30));
  EXPECT_EQ(size.Count(), 28);
  EXPECT_EQ(ErrorOf([&] { Test_F->Control("Size", 30); }), "Test_F.Size(30): control array element does not exist (Size has 0-26, 99)");
  // Loaded again, the index is the new element's.
  auto& again = size.Load(30);
  EXPECT_EQ(&size[30], &again);
  size.Unload(30);
  EXPECT_EQ(ErrorOf([&] { size.Unload(5); }), "Test_F.Size(5): can't unload controls created at design time");
}

// A walk over an array meets every element in index order, loaded ones too, past the holes an unload
// leaves; an element loaded during the walk at a later index is met, one at an earlier index is not.
TEST_F(FormTest, AWalkOverAControlArrayMeetsItsElementsInIndexOrder) {
  auto& size = Test_F->Size;
  size.Load(120);
  size.Load(30);
  size.Load(31);
  size.Unload(30);
  std::vector<int16_t> expected;
  for (int16_t i = 0; i <= 26; ++i) expected.push_back(i);
  expected.insert(expected.end(), {31, 99, 120});
  std::vector<int16_t> order;
  for (TextBox& box : size) order.push_back(box.Index);
  EXPECT_EQ(order, expected);
  EXPECT_EQ(order, size.Indexes());

  order.clear();
  for (TextBox& box : size) {
    order.push_back(box.Index);
    // Loading far out grows the index table under the walk.
    if (box.Index == 26) {
      size.Load(28);
      size.Load(500);
    }
    if (box.Index == 99) size.Load(27);
  }
  expected = {};
  for (int16_t i = 0; i <= 26; ++i) expected.push_back(i);
  expected.insert(expected.end(), {28, 31, 99, 120, 500});
  EXPECT_EQ(order, expected);
  for (const int16_t i : {27, 28, 31, 120, 500}) size.Unload(i);
}

// A host that records what it is told, and drives a modal form as a user would.
class RecordingHost : public FormsHost {
 public:
  Log events;
  std::function<void(Form&)> on_modal;
  void FormLoaded(Form& f) override { events.push_back("loaded " + f.Name); }
  void FormUnloaded(Form& f) override { events.push_back("unloaded " + f.Name); }
  void ControlAdded(Control& c) override { events.push_back("added " + c.FullName()); }
  void ControlRemoved(Control& c) override { events.push_back("removed " + c.FullName()); }
  void PropertyChanged(Component& c, const char* property) override {
    if (auto* ctl = dynamic_cast<Control*>(&c)) events.push_back(ctl->FullName() + "." + property);
  }
  void ShowModal(Form& f) override {
    events.push_back("modal " + f.Name);
    if (on_modal) on_modal(f);
  }
};

TEST_F(FormTest, TheHostIsToldOfLoadsChangesAndModalShows) {
  RecordingHost host;
  SetFormsHost(&host);
  auto& f = *Test_F;  // building the form tells nothing until it is loaded
  EXPECT_EQ(host.events, (Log{"loaded Test_F", "Test_F.LabelN(0).Caption"}));

  host.events.clear();
  f.Size[1].Left = 1500;
  f.Size[1].Left = 1500;  // no change, no news
  f.Size.Load(40);
  f.Size.Unload(40);
  EXPECT_EQ(host.events, (Log{"Test_F.Size(1).Left", "added Test_F.Size(40)", "removed Test_F.Size(40)"}));

  // Modal: the host runs the form; here the "user" types a size and closes it.
  host.events.clear();
  host.on_modal = [](Form& form) {
    auto& entry = static_cast<EntryForm&>(form);
    entry.Size[0].Type("25");
    entry.CB_Close.UserClick();
  };
  f.Show(vbModal);
  EXPECT_EQ(f.log.back(), "after Unload");
  EXPECT_FALSE(Test_F.IsLoaded());
  ASSERT_GE(host.events.size(), 2u);
  EXPECT_EQ(host.events.front(), "modal Test_F");
  EXPECT_EQ(host.events.back(), "unloaded Test_F");
  SetFormsHost(nullptr);
}

class StackFrame : public MDIForm {};

class StackChild : public Form {
 public:
  int activations = 0;
  StackChild() {
    MDIChild = true;
    Activate = [this] { ++activations; };
  }
};

// A floating list beside the frame, holding the focus in its text box.
class FloatingList : public Form {
 public:
  TextBox TB_Find{this, "TB_Find"};
};

// ZOrder puts a shown window in front of (or behind) its siblings and leaves everything else alone: the
// active form, its focus, the frame's active child, and the window's size and place. Show brings a
// window to the front and activates it.
TEST_F(FormTest, ZOrderRestacksWindowsWithoutActivatingThem) {
  StackFrame frame;
  frame.Show();
  StackChild c1, c2, c3, never_shown;
  for (StackChild* c : {&c1, &c2, &c3}) c->Show();
  c1.Move(300, 450, 6000, 4500);
  FloatingList list;
  list.Show();
  ASSERT_EQ(list.ActiveControl(), &list.TB_Find);
  EXPECT_EQ(frame.MDIChildrenFrontToBack(), (std::vector<Form*>{&c3, &c2, &c1}));
  EXPECT_EQ(frame.ActiveMDIChild(), &c3);

  c1.ZOrder();
  EXPECT_EQ(frame.MDIChildrenFrontToBack(), (std::vector<Form*>{&c1, &c3, &c2}));
  EXPECT_EQ(frame.ActiveMDIChild(), &c3);
  EXPECT_EQ(Forms::ActiveForm(), &list);
  EXPECT_EQ(list.ActiveControl(), &list.TB_Find);
  EXPECT_EQ(c1.activations, 1);  // its first Show only
  EXPECT_EQ((Rect{c1.Left, c1.Top, c1.Width, c1.Height}), (Rect{300, 450, 6000, 4500}));
  EXPECT_EQ(frame.MDIChildren(), (std::vector<Form*>{&c1, &c2, &c3}));  // still in load order

  c3.ZOrder(vbSendToBack);
  EXPECT_EQ(frame.MDIChildrenFrontToBack(), (std::vector<Form*>{&c1, &c2, &c3}));
  EXPECT_EQ(frame.ActiveMDIChild(), &c3);
  never_shown.ZOrder();
  EXPECT_FALSE(never_shown.IsLoaded());
  EXPECT_EQ(never_shown.StackingOrder(), 0);
  EXPECT_NE(ErrorOf([&] { c1.ZOrder(2); }), "");

  c2.Show();
  EXPECT_EQ(frame.MDIChildrenFrontToBack(), (std::vector<Form*>{&c2, &c1, &c3}));
  EXPECT_EQ(frame.ActiveMDIChild(), &c2);
  EXPECT_EQ(c2.activations, 2);
}

// A window 800 x 600 pixels with an inner area 16 and 39 pixels smaller, which may not become narrower
// than 720 or lower than 570 pixels (the handler refuses), or, in the second round, is held at that
// size (the handler changes the size asked for).
TEST_F(FormTest, UserResizeAsksCanResizeAndTakesOnlyWhatItAllows) {
  class Sized : public Form {
   public:
    PictureBox Pic{this, "Pic"};
    int resizes = 0;
    Sized() {
      Move(0, 0, 800 * 15, 600 * 15);
      ScaleWidth = 784 * 15;
      ScaleHeight = 561 * 15;
      Pic.Align = vbAlignClient;
      Resize = [this] { ++resizes; };
    }
  };
  struct Case {
    bool clamp;  // the handler holds the size at the smallest in place of refusing
    double w, h;  // asked, pixels
    bool taken;
    double want_w, want_h;  // the outer size afterwards, pixels
  };
  const Case cases[] = {
      {false, 719, 600, false, 800, 600}, {false, 800, 569, false, 800, 600}, {false, 720, 570, true, 720, 570},
      {false, 1000, 700, true, 1000, 700}, {true, 600, 500, true, 720, 570},  {true, 900, 400, true, 900, 570},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + (c.clamp ? " held" : ""));
    Sized f;
    f.CanResize = [&c](double& w, double& h, bool& resize) {
      if (c.clamp) {
        w = std::max(w, 720.0 * 15);
        h = std::max(h, 570.0 * 15);
      } else if (w < 720 * 15 || h < 570 * 15) {
        resize = false;
      }
    };
    EXPECT_EQ(f.UserResize(c.w * 15, c.h * 15), c.taken);
    EXPECT_DOUBLE_EQ(f.Width, c.want_w * 15);
    EXPECT_DOUBLE_EQ(f.Height, c.want_h * 15);
    // The frame keeps its 16 x 39 pixels; the client-aligned picture fills the new inner area.
    EXPECT_DOUBLE_EQ(f.ScaleWidth, (c.want_w - 16) * 15);
    EXPECT_DOUBLE_EQ(f.ScaleHeight, (c.want_h - 39) * 15);
    EXPECT_DOUBLE_EQ(f.Pic.Width, (c.want_w - 16) * 15);
    EXPECT_DOUBLE_EQ(f.Pic.Height, (c.want_h - 39) * 15);
    EXPECT_EQ(f.resizes, c.taken ? 1 : 0);
  }
}

// The inner area of a layout that gives only the outer size is what a frame of 8 x 34 pixels leaves (none
// round a borderless window); a layout that gives both keeps both, whichever it gives first; one that
// gives only the inner area gets the frame added outside.
TEST_F(FormTest, TheInnerAreaFollowsTheOuterSizeUnlessTheLayoutGivesBoth) {
  enum Step { Outer, Inner, Borderless };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    double w, h, inner_w, inner_h;  // pixels afterwards
  };
  const Case cases[] = {
      {"outer only", {Outer}, 600, 400, 592, 366},
      {"outer, then inner", {Outer, Inner}, 600, 400, 590, 380},
      {"inner, then outer", {Inner, Outer}, 600, 400, 590, 380},
      {"inner only", {Inner}, 598, 414, 590, 380},
      {"borderless, outer", {Borderless, Outer}, 600, 400, 600, 400},
      {"outer, borderless", {Outer, Borderless}, 600, 400, 600, 400},
      {"borderless, inner", {Borderless, Inner}, 590, 380, 590, 380},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Form f;
    for (Step s : c.steps) {
      if (s == Outer) f.Move(0, 0, 600 * 15, 400 * 15);
      if (s == Inner) f.ScaleWidth = 590 * 15, f.ScaleHeight = 380 * 15;
      if (s == Borderless) f.BorderStyle = vbBSNone;
    }
    EXPECT_DOUBLE_EQ(f.Width, c.w * 15);
    EXPECT_DOUBLE_EQ(f.Height, c.h * 15);
    EXPECT_DOUBLE_EQ(f.ScaleWidth, c.inner_w * 15);
    EXPECT_DOUBLE_EQ(f.ScaleHeight, c.inner_h * 15);
  }
}

// Code that gives a loaded form a new outer size moves its inner area by as much, aligned controls with it.
TEST_F(FormTest, ANewOuterSizeOfALoadedFormKeepsItsFrame) {
  Form f;
  PictureBox pic{&f, "Pic"};
  pic.Align = vbAlignClient;
  f.Move(0, 0, 9000, 6000);
  f.ScaleWidth = 8800;
  f.ScaleHeight = 5400;
  Load(f);
  f.Width = 12000;
  f.Height = 5000;
  EXPECT_DOUBLE_EQ(f.ScaleWidth, 11800);
  EXPECT_DOUBLE_EQ(f.ScaleHeight, 4400);
  EXPECT_EQ((Rect{pic.Left, pic.Top, pic.Width, pic.Height}), (Rect{0, 0, 11800, 4400}));
  Unload(f);
}

TEST(AppAndScreen, AppTitleIsTheMessageBoxTitleAndScreenIsFullHd) {
  EXPECT_EQ(std::string(App.Title), "MRX6");
  App.Title = "Dbmend";
  EXPECT_EQ(App_Title(), "Dbmend");
  App.Title = "MRX6";
  EXPECT_EQ(Screen.Width, 28800);  // 1920 px x 15 twips
  EXPECT_EQ(Screen.Height, 16200);  // 1080 px x 15 twips
  DoEvents();  // headless: nothing to do, and it returns
}

TEST(Clipboard, HeadlessItKeepsTheTextAHostWithASystemClipboardTakesIt) {
  Clipboard.SetText("部品 12");
  EXPECT_EQ(Clipboard.GetText(), "部品 12");

  struct ClipHost : FormsHost {
    std::optional<std::string> system;
    bool SetClipboardText(const std::string& text) override {
      system = text;
      return true;
    }
    std::optional<std::string> GetClipboardText() override { return system.value_or("from elsewhere"); }
  } host;
  SetFormsHost(&host);
  EXPECT_EQ(Clipboard.GetText(), "from elsewhere");  // another program copied meanwhile
  Clipboard.SetText("7");
  EXPECT_EQ(host.system, "7");
  EXPECT_EQ(Clipboard.GetText(), "7");
  SetFormsHost(nullptr);
  Clipboard.Clear();
  EXPECT_EQ(Clipboard.GetText(), "");
}

}  // namespace
}  // namespace vb
