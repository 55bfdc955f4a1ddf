#include "mrx6/sketch/block_sketch.h"

#include <map>
#include <string>

#include "mrx6/common/entry_figure_state.h"

namespace mrx6 {

int32_t Blk_ChokuSize = 0;
int32_t Blk_TankanMin = 0;

namespace {

// The registered figures by kind name.
std::map<std::string, std::function<void()>, std::less<>> Blk_Figures;

}  // namespace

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
  Blk_Figures.clear();
}

}  // namespace mrx6
