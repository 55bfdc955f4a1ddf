#include "platform/qt/qt_caption_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>

#include "platform/qt/qt_test_support.h"

namespace vb::testing {
namespace {

// An option and a check box with a short caption each, made as narrow as a test asks.
class ChoiceForm : public Form {
 public:
  OptionButton OB_Kyoban{this, "OB_Kyoban"};
  CheckBox CK_Seal{this, "CK_Seal"};

  ChoiceForm() {
    Caption = "継手";
    Move(0, 0, 6000, 3000);
    OB_Kyoban.Caption = "共板";
    OB_Kyoban.Move(150, 150, 3000, 300);
    CK_Seal.Caption = "ｼｰﾙ";
    CK_Seal.Move(150, 600, 3000, 300);
  }
};

inline auto& Choice_F = DefaultInstance<ChoiceForm>("Choice_F");

using CaptionFitTest = QtHostTest;

// The style draws an option's or a check box's mark, then a gap, then the caption: a control as wide as
// the mark and the caption alone cuts the caption's last letters, and the gap too must be room.
TEST_F(CaptionFitTest, AnOptionOrCheckBoxNeedsTheGapAfterItsMarkAsWellAsTheMark) {
  ChoiceForm& f = *Choice_F;
  f.Show();
  struct Case {
    Control* control;
    QStyle::PixelMetric mark, gap;
  };
  for (const Case& k : {Case{&f.OB_Kyoban, QStyle::PM_ExclusiveIndicatorWidth, QStyle::PM_RadioButtonLabelSpacing},
                        Case{&f.CK_Seal, QStyle::PM_IndicatorWidth, QStyle::PM_CheckBoxLabelSpacing}}) {
    auto* w = qobject_cast<QAbstractButton*>(host_->WidgetOf(*k.control));
    ASSERT_NE(w, nullptr) << k.control->FullName();
    const int text = QFontMetrics(w->font()).horizontalAdvance(w->text());
    const int mark = w->style()->pixelMetric(k.mark, nullptr, w);
    const int gap = w->style()->pixelMetric(k.gap, nullptr, w);
    ASSERT_GT(gap, 0);
    const auto cut_at = [&](int px) {
      k.control->Width = px * 15;
      EXPECT_EQ(w->width(), px);
      std::vector<std::string> names;
      for (const std::string& cut : Cut_Off(*host_, f)) names.push_back(cut.substr(0, cut.find(' ')));
      return std::count(names.begin(), names.end(), k.control->FullName()) == 1;
    };
    EXPECT_TRUE(cut_at(mark + text)) << k.control->FullName();
    EXPECT_TRUE(cut_at(mark + gap + text - 1)) << k.control->FullName();
    EXPECT_FALSE(cut_at(mark + gap + text)) << k.control->FullName();
    EXPECT_FALSE(cut_at(w->sizeHint().width())) << k.control->FullName();
  }
}

// What a cut caption's report tells: the width the whole control needs, mark and gap with the text.
TEST_F(CaptionFitTest, ACutOptionTellsTheWidthTheWholeControlNeeds) {
  ChoiceForm& f = *Choice_F;
  f.Show();
  auto* w = qobject_cast<QAbstractButton*>(host_->WidgetOf(f.OB_Kyoban));
  ASSERT_NE(w, nullptr);
  const int needs = w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                    w->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w) +
                    QFontMetrics(w->font()).horizontalAdvance("共板");
  f.OB_Kyoban.Width = 20 * 15;
  EXPECT_EQ(Cut_Off(*host_, f), std::vector<std::string>{"Choice_F.OB_Kyoban \"共板\" (" + std::to_string(needs) +
                                                          " of 20 x 20 px)"});
}

}  // namespace
}  // namespace vb::testing
