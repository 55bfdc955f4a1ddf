// The part list: the dockable window that owns every part Ruza has to cut (the parts the hand-over
// reader, the DXF import and the stock load make), the part and header lists and the shape store that
// holds their geometry. It lists the parts with their remaining and placed counts, previews the chosen
// one, deletes parts that have no piece on a sheet, checks part sizes against the machine's sheet and
// prints the parts that do not fit, saves and loads stock parts, and loads the pieces of one material and
// thickness into the automatic nesting engine.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "nest/draw/draw_class.h"
#include "nest/exchange/parts_list_services.h"
#include "nest/model/parts_model.h"
#include "nest/nesting/nesting_engine.h"
#include "nest/shape/shape_data.h"
#include "nest/windows/shape_check.h"
#include "nest/windows/text_print.h"
#include "platform/forms/actions.h"
#include "platform/forms/docking.h"
#include "platform/forms/forms.h"
#include "platform/forms/list_view.h"
#include "platform/forms/panels.h"

namespace nest {

// Set while a group is loaded into the engine when one of its parts is too large for the sheet; the sheet
// list then leaves the whole group unnested.
extern bool PartsNotFit;

class TfrmDuctPartsList : public vb::Form, public vb::Dockable {
 public:
  // The list's text colours: a part with every piece placed, a part too large for the sheet.
  static constexpr vb::Color kDoneColor = 0xE6E6E6;
  static constexpr vb::Color kOversizeColor = vb::vbRed;

  vb::PageControl PageControl_List{this, "PageControl_List"};
  vb::TabSheet TabSheet{PageControl_List, "TabSheet"};
  vb::ListView ListView{TabSheet, "ListView"};
  vb::Splitter Splitter{this, "Splitter"};
  vb::Panel Panel_Draw{this, "Panel_Draw"};
  vb::PictureBox PaintBox{Panel_Draw, "PaintBox"};
  // Stands for the list as the source of a drag onto a sheet.
  vb::Panel Panel_Dummy{this, "Panel_Dummy"};
  // Over the form, its page and its list: the main window's delete and stock save of the chosen parts.
  vb::PopupMenu PopupMenu{this, "PopupMenu"};
  vb::MenuItem PopupMenu_Delete{PopupMenu, "PopupMenu_Delete"};
  vb::MenuItem PopupMenu_Separator{PopupMenu, "PopupMenu_Separator"};
  vb::MenuItem PopupMenu_StockSave{PopupMenu, "PopupMenu_StockSave"};

  bool DragArmed = false;
  bool Dragging = false;
  T_DuctPartsHeaderListClass Headers;
  T_DuctPartsListClass PartsList;
  T_DuctPartsDataClass* CurrentParts = nullptr;
  T_ShapeDataClass Store;
  std::unique_ptr<T_DrawClass> PreviewSink;
  T_ShapeDataCheckClass ShapeCheck;
  bool Creating = false;
  // The list of parts that do not fit, as it was printed last.
  std::unique_ptr<T_TextPrintClass> PartsListPrint;

  TfrmDuctPartsList();
  ~TfrmDuctPartsList() override;

  void FormCreate();
  void FormDestroy();
  // Floating: the main window's entry for this window is toggled and the window closes; docked: refused.
  bool FormCloseQuery();
  // A drag of the window shows the window itself, see-through.
  void FormStartDock(vb::DragDockObject& object);
  // The menu's items run these actions of the main window.
  void AttachPopupActions(vb::Action& delete_parts, vb::Action& save_stock);
  // The delete is offered only while a part is chosen.
  void PopupMenuPopup();
  void ListViewSelectItem(int32_t row, bool selected);
  void ListViewExit();
  void ListViewKeyDown(int16_t key);
  // The text colour of a row.
  vb::Color ListViewCustomDrawItem(int32_t row) const;
  void PaintBoxPaint();
  // Dragging a piece onto a sheet: the left button arms the drag, a move without Shift begins it when the
  // chosen part has pieces left, and its end on a sheet counts one piece placed.
  void ListViewMouseDown(int16_t button);
  void ListViewMouseUp();
  void ListViewMouseMove(int16_t shift);
  void ListViewStartDrag();
  void Panel_DummyEndDrag(bool dropped_on_sheet);
  void Panel_DrawResize();
  void ArrangeList();
  // The count column takes the width its remaining : placed texts need, and the list's spare width.
  void FitCountColumn();
  // A size at or below the splitter's minimum becomes the minimum and the resize is refused.
  bool SplitterCanResize(double& new_size) const;

  // The part of a row (none outside the rows).
  T_DuctPartsDataClass* PartOfRow(int32_t row) const;
  int32_t RowOfPart(const T_DuctPartsDataClass* part) const;

  T_DuctPartsDataClass* BeginParts(T_DuctPartsHeaderDataClass* header, uint8_t piece);
  void EndParts();
  bool CheckCurrentParts();
  void AddPartRow(T_DuctPartsDataClass* part);
  void RemovePartRow(T_DuctPartsDataClass* part);
  void RefreshCountText(T_DuctPartsDataClass* part);
  void SelectPartOfRecord(ShapeRecord record);
  void DeleteParts(T_DuctPartsDataClass* part);
  void DeleteSelectedParts(bool ask);
  void DeleteUnusedParts();
  bool UpdatePartsActions();
  // The pieces loaded; 0, with every piece given back, when the engine ran out of copy slots.
  int32_t AddGroupToNesting(T_AutoNestingClass& engine, int32_t material, int32_t thickness);
  bool AllPartsPlaced() const;
  bool CheckPartsSize();
  void PrintPartsList();
  void SaveStockParts();
  // The chosen parts as one DXF file (NestDXF.dxf in the DXF folder), each in a row of its pieces left;
  // false, with a warning naming the folder, when nothing could be written.
  bool OutputDXFParts();
  // Null, with a warning, when the header or part list is full; the file is then left unread.
  T_DuctPartsDataClass* LoadStockPart(const std::filesystem::path& path, uint16_t count);

 private:
  // The row's texts and colour from its part.
  void UpdateRow(int32_t row);
  std::vector<T_DuctPartsDataClass*> rows_;
  std::unique_ptr<DuctPartsListServices> services_;
  // The count column's width as designed or as the layout file gave it: it is never made narrower.
  double count_column_width_ = 0;
};
inline auto& frmDuctPartsList = vb::DefaultInstance<TfrmDuctPartsList>("frmDuctPartsList");

// The part list's and the property window's calls of the main window, and the start-up size check.
void Install_Parts_List_Window();

void Reset_Part_List_Window_State();

}  // namespace nest
