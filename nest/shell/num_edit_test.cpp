#include "nest/shell/num_edit.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/forms/form.h"
#include "platform/forms/forms_fixture.h"

namespace nest {
namespace {

struct NumForm : vb::Form {
  TNumEdit Edit{this, "Edit"};
  TNumEdit Next{this, "Next"};
};

class NumEditTest : public vb::FormsTest {};

// A key typed into a box holding `text` with the caret at the end (or the whole text selected).
struct KeyCase {
  const char* name;
  int32_t digits;
  bool no_minus;
  bool no_point;
  const char* text;
  bool whole;  // the whole text selected
  char key;
  const char* after;
};

TEST_F(NumEditTest, TheKeyFilterFollowsDigitsSignAndPointRules) {
  const KeyCase cases[] = {
      {"a fifth digit", 4, false, false, "1234", false, '5', "1234"},
      {"a point after four digits", 4, false, false, "1234", false, '.', "1234"},
      {"a digit after a minus", 4, false, false, "-123", false, '4', "-1234"},
      {"a digit after a point", 4, false, false, "12.3", false, '4', "12.34"},
      {"a digit with no digits allowed", 0, false, false, "", false, '1', ""},
      {"a minus with no digits allowed", 0, false, false, "", false, '-', ""},
      {"a digit over a selected value", 4, false, false, "250", true, '7', "7"},
      {"a letter over a selected value", 4, false, false, "250", true, 'x', "250"},
      {"a minus inside a number", 4, false, false, "12", false, '-', "12"},
      {"a minus over a selected number", 4, false, false, "12", true, '-', "-"},
      {"a minus in an empty box", 4, false, false, "", false, '-', "-"},
      {"a minus where the sign is forbidden", 4, true, false, "", false, '-', ""},
      {"a second point", 4, false, false, "1.2", false, '.', "1.2"},
      {"a point over a selected decimal", 4, false, false, "1.2", true, '.', "."},
      {"a point where decimals are forbidden", 4, false, true, "12", false, '.', "12"},
      {"a first point", 4, false, false, "12", false, '.', "12."},
      {"a blank", 4, false, false, "12", false, ' ', "12"},
      {"a backspace", 4, false, false, "12", false, '\b', "1"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    NumForm f;
    f.Show();
    f.Edit.桁数 = c.digits;
    f.Edit.Subtract禁止 = c.no_minus;
    f.Edit.Decimal禁止 = c.no_point;
    f.Edit.SetFocus();
    f.Edit.Text = c.text;
    const int32_t length = static_cast<int32_t>(std::string(c.text).size());
    f.Edit.SelStart = c.whole ? 0 : length;
    f.Edit.SelLength = c.whole ? length : 0;
    f.Edit.PressKey(c.key);
    EXPECT_EQ(f.Edit.Text.get(), c.after);
  }
}

TEST_F(NumEditTest, EnterMovesOnAndTheBoxesOwnKeyEventSeesTheFilteredKey) {
  NumForm f;
  f.Show();
  f.Edit.桁数 = 4;
  std::vector<int16_t> seen;
  f.Edit.OnKeyPress = [&](int16_t& k) { seen.push_back(k); };
  f.Edit.Type("1a\r");
  EXPECT_EQ(f.Edit.Text.get(), "1");
  EXPECT_EQ(seen, (std::vector<int16_t>{'1', 0, 0}));
  EXPECT_TRUE(f.Next.HasFocus());
}

TEST_F(NumEditTest, AFocusOrAClickSelectsTheWholeTextSoTypingReplacesIt) {
  NumForm f;
  f.Show();
  f.Edit.桁数 = 4;
  f.Edit.Text = "1500";
  f.Next.SetFocus();
  f.Edit.Type("7");  // Type focuses the box first
  EXPECT_EQ(f.Edit.Text.get(), "7");
  f.Edit.Text = "250";
  f.Edit.SelStart = 1;
  vb::Raise(f.Edit.MouseDown, int16_t{1}, int16_t{0}, 0.0, 0.0);
  EXPECT_EQ(f.Edit.SelStart.get(), 0);
  EXPECT_EQ(f.Edit.SelLength.get(), 3);
}

TEST_F(NumEditTest, EmptyReadsZeroAndZeroWritesEmpty) {
  NumForm f;
  struct ReadCase {
    const char* text;
    int32_t as_int;
    double as_real;
    const char* int_leaves;
  };
  const ReadCase reads[] = {
      {"", 0, 0.0, ""},         {"250", 250, 250.0, "250"}, {"-15", -15, -15.0, "-15"},
      {"1.5", 0, 1.5, ""},      {"-", 0, 0.0, ""},          {"abc", 0, 0.0, ""},
      {"12.", 0, 12.0, ""},     {".5", 0, 0.5, ""},
  };
  for (const ReadCase& r : reads) {
    SCOPED_TRACE(r.text);
    f.Edit.Text = r.text;
    EXPECT_DOUBLE_EQ(f.Edit.get_Real(), r.as_real);
    f.Edit.Text = r.text;
    EXPECT_EQ(f.Edit.get_Int(), r.as_int);
    EXPECT_EQ(f.Edit.Text.get(), r.int_leaves);
  }
  f.Edit.Text = "x";
  EXPECT_EQ(f.Edit.get_Real(), 0.0);
  EXPECT_EQ(f.Edit.Text.get(), "");

  const std::pair<double, const char*> writes[] = {{0.0, ""}, {1.2, "1.2"}, {1500, "1500"}, {0.05, "0.05"}, {-2.5, "-2.5"}};
  for (const auto& [value, text] : writes) {
    f.Edit.Text = "9";
    f.Edit.set_Real(value);
    EXPECT_EQ(f.Edit.Text.get(), text);
  }
  f.Edit.set_Int(0);
  EXPECT_EQ(f.Edit.Text.get(), "");
  f.Edit.set_Int(-42);
  EXPECT_EQ(f.Edit.Text.get(), "-42");
}

}  // namespace
}  // namespace nest
