// Ruza on a screen started on a small hand-over folder (two plates of a job, three pieces): the part list
// shows the pieces with the preview of the chosen one, and the property window its values. The main
// window and the lists are saved as PNGs in the test output folder for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QStyle>
#include <QTreeWidget>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "apps/ruza/ruza_handover_screen_fixture.h"
#include "apps/ruza/ruza_screen_run.h"
#include "nest/exchange/handover_test_fixture.h"
#include "nest/shell/nest_main.h"
#include "nest/windows/part_list_window.h"
#include "nest/windows/property_window.h"
#include "nest/windows/windows_install.h"
#include "nest/windows/windows_state_reset.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_test_support.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

using PartsListScreenTest = testing::RuzaHandoverScreenTest;

TEST_F(PartsListScreenTest, TheHandedOverPiecesShowWithTheirPreviewAndProperties) {
  Put_Two_Plates();

  Run_Ruza_And_Look([&](TfrmNestMain& main, QWidget* window) {
    TfrmDuctPartsList& list = *frmDuctPartsList;
    TfrmDuctProperty& property = *frmDuctProperty;
    ASSERT_EQ(list.ListView.ItemCount(), 3);
    EXPECT_EQ(list.ListView.CellText(0, 2), "");  // no report file: no line name
    list.Show();
    property.Show();
    main.MyPanel.UserDockDrop(list);
    main.MyPanel.UserDockDrop(property);
    const char* shots[] = {"ruza_parts_list_side_plate.png", "ruza_parts_list_cheek.png",
                           "ruza_parts_list_trapezoid.png"};
    const double widths[] = {1000, 600, 800};
    for (int row = 0; row < 3; ++row) {
      list.ListView.UserSelect(row);
      QCoreApplication::processEvents();
      EXPECT_EQ(list.CurrentParts, list.PartOfRow(row));
      EXPECT_EQ(property.StringGrid_Parts.Cells(1, 12), (row == 0 ? "  1000" : row == 1 ? "   600" : "   800"));
      EXPECT_DOUBLE_EQ(list.CurrentParts->Width, widths[row]);
      EXPECT_FALSE(list.PaintBox.DisplayList().empty());
      vb::testing::Screenshot(window, shots[row]);
    }
    // Each row's remaining : placed count shows whole, the text with an item's margin on either side, where
    // it was cut to its heading's width ("2 :···") with the docked list's width to spare.
    auto* shown = qobject_cast<QTreeWidget*>(Host()->WidgetOf(list.ListView));
    ASSERT_NE(shown, nullptr);
    const int margin = shown->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, shown) + 1;
    const QFontMetrics metrics(shown->font());
    ASSERT_EQ(shown->topLevelItemCount(), 3);
    for (int row = 0; row < 3; ++row) {
      const QString count = shown->topLevelItem(row)->text(5);
      EXPECT_EQ(count.toStdString(), list.PartOfRow(row)->GetCountText());
      EXPECT_LE(metrics.horizontalAdvance(count) + 2 * margin, shown->columnWidth(5)) << count.toStdString();
    }
    window->close();
  });
}

}  // namespace
}  // namespace nest
