// The writer of machine type 4 ("DXF"): machines that cut from a DXF drawing get the cut data of a nested
// sheet as one. It is the laser writer with its NC output replaced: the same walk of the sheet (passes,
// cutting order, pen masks, head-up moves, part starts), the same numbering, folders, picture and
// companion files (Location.txt, Setup.Ent, InkJetText.txt), but every cut step, circle and arc becomes
// a LINE, CIRCLE or ARC entity in sheet millimetres and every marking text a TEXT entity or its stroke
// lines, coloured by its category (cut, piercing, marking, rib) from the machine's DXF output settings.
// No head codes are written and no head goes down, so the sheet's cut length is 0.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "nest/nc/laser_writer.h"

namespace nest {

// The machine record's DXF output fields: the colours and layer numbers of the four categories, and
// whether piercing lines are written.
namespace dxf_machine_offset {
constexpr std::size_t PenCut = 5024;
constexpr std::size_t PenPiercing = 5026;
constexpr std::size_t PenMarking = 5028;
constexpr std::size_t PenRib = 5030;
constexpr std::size_t LayerCut = 5044;
constexpr std::size_t LayerPiercing = 5046;
constexpr std::size_t LayerMarking = 5048;
constexpr std::size_t LayerRib = 5050;
constexpr std::size_t WritePiercing = 5631;
}  // namespace dxf_machine_offset

// The entity categories, 1 to 4.
constexpr int32_t kDXFCategoryCut = 1;
constexpr int32_t kDXFCategoryPiercing = 2;
constexpr int32_t kDXFCategoryMarking = 3;
constexpr int32_t kDXFCategoryRib = 4;

// A real value as the DXF machine file writes it: up to 15 significant digits, no trailing zeros or bare
// point, scientific ("1E-6") below 0.00001.
std::string DXFMachineReal(double value);

class T_NCDataBrenmore5Class : public T_NCDataBrenmore4Class {
 public:
  T_NCDataBrenmore5Class();

  // Group pairs: the code right-aligned in three characters, then the value.
  void WriteGroup(int32_t code, std::string_view text);
  void WriteGroupReal(int32_t code, double value);
  void WriteGroupInt(int32_t code, int32_t value);
  // The category of the entity, then its layer, line type and colour.
  void WriteEntityHead(uint32_t joint);
  void BeginEntities();
  void EndEntities();

  // What the Torvex walk emits, turned into entities or nothing.
  void AddLine(const std::string& command) override;
  void HeadState(bool down) override;
  void DoLineTo(const DPoint& step, uint32_t joint, uint32_t next_joint) override;
  void BeforePasses() override;
  void ProgramStart() override;
  void LastCut() override;
  void ProgramEnd() override;
  std::string ProgramName() const override;
  int32_t HandleDXFControl(ShapeRecord r);
  int32_t HandleDXFCircle(ShapeRecord r);
  int32_t HandleDXFArc(ShapeRecord r);
  int32_t HandleDXFTextV(ShapeRecord r);

  int32_t ControlCode = 0;
  int32_t Category = 0;
  std::array<int32_t, 5> PenNumbers{};
  std::array<int32_t, 5> LayerNumbers{};
};

}  // namespace nest
