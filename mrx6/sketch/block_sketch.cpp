#include "mrx6/sketch/block_sketch.h"

#include <iterator>
#include <map>
#include <string>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace {

void Kind_Name_Only(int16_t index) {
  if (index < 0 || index >= static_cast<int16_t>(std::size(Blk_Kind_Names))) return;
  Shape_Name = std::string(Blk_Kind_Names[index]);
  Set_SizeSlots();
}

// The registered figures by kind name.
std::map<std::string, std::function<void()>, std::less<>> Blk_Figures;

}  // namespace

int32_t Blk_ChokuSize = 0;
int32_t Blk_TankanMin = 0;
std::vector<Blk_Piece_Rec> Blk_Piece_List(1);
int16_t Blk_Piece_Count = 0;
std::function<void(int16_t)> CB_Blk_K_Click = Kind_Name_Only;

void Register_Blk_Figure(std::string_view kind, std::function<void()> figure) {
  if (figure)
    Blk_Figures[std::string(kind)] = std::move(figure);
  else if (const auto it = Blk_Figures.find(kind); it != Blk_Figures.end())
    Blk_Figures.erase(it);
}

void Byouga_Blk_Call() {
  const auto it = Blk_Figures.find(Shape_Name);
  if (it != Blk_Figures.end()) it->second();
}

void Reset_Block_Sketch_State() {
  Blk_ChokuSize = 0;
  Blk_TankanMin = 0;
  Blk_Piece_List.assign(1, Blk_Piece_Rec{});
  Blk_Piece_Count = 0;
  CB_Blk_K_Click = Kind_Name_Only;
  Blk_Figures.clear();
}

}  // namespace mrx6
