// The Torvex writers of the older setups. Type 2 (`T_NCDataBrenmore3Class`) is type 1 writing into the
// one fixed folder the older controller setup reads. Type 0 (`T_NCDataBrenmore1Class`) writes the older
// controller's format: marking and cutting as two programs, each with its information line in an ".inf"
// companion, moves truncated to whole pulses, no circles or arcs, and the programs left read-only.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "nest/nc/torvex_writer.h"

namespace nest {

class T_NCDataBrenmore3Class : public T_NCDataBrenmore2Class {
 public:
  uint16_t AssignNCNumber(bool advance, bool bind, bool clear) override;
  // The fixed folder is never emptied.
  void StartProgramFolder(bool) override {}
  bool EmptiesProgramFolder() const override { return false; }
  void LoadNCFile(vb::StringGrid& grid) override;
};

class T_NCDataBrenmore1Class : public T_NCDataBrenmore2Class {
 public:
  T_NCDataBrenmore1Class();

  bool MakeNCData(bool group_change, bool first_of_run) override;
  uint16_t AssignNCNumber(bool advance, bool bind, bool clear) override;
  void LoadNCFile(vb::StringGrid& grid) override;

  int32_t ToPulses(double value, double rate) const override;
  std::size_t CounterField() const override;
  std::string TemporaryMarkingSuffix() const override { return "PP"; }
  bool LeavesProgramsReadOnly() const override { return true; }
  bool ShowsShapeError() const override { return false; }
  bool DrawsEmptyTexts() const override { return true; }
  bool LastCutPauses() const override { return false; }
  bool Resynchronises() const override { return false; }
  bool PausesAfterStep(uint32_t joint, uint32_t next_joint) const override;
  bool IsOldFormat() const override { return true; }
  void DoMove(const DPoint& point) override;
  void DoMoveTo(const DPoint& step) override;
  void FlushRapid() override;

  // The two programs; true on failure.
  bool MarkingProgram();
  bool CuttingProgram();
  void OldProgramStart();
  // The information line without texts, saved as the program path + ".inf".
  void WriteInformationFile(const std::filesystem::path& program);
};

}  // namespace nest
