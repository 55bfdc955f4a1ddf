// The writer of the laser cutter (machine type 3). It is the Torvex writer with the laser's additions:
// the cutter compensation ("G41" cutting left of the path, "G42" right of it) chosen at each pierce by
// the first cut step, a "G11 L" line with the laser's condition before every cut step that leaves a
// micro-joint, marking texts written for the ink-jet head into InkJetText.txt instead of as strokes,
// the sheet's cut lines split for micro-joints before the program is made, and a pause line only where a
// run of joined segments really ends. Records whose pen is hidden are not cut.
//
// The same object steps a laser program in the NC viewer, which then also reads the laser's own words.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "nest/nc/torvex_writer.h"

namespace nest {

// The fields of the machine record that only the laser writer reads.
namespace laser_offset {
// Marking texts go to the ink-jet head as text (else they are cut as vector strokes).
constexpr std::size_t TextMarking = 5627;
// The sheet's lines are split for micro-joints before its program is made.
constexpr std::size_t SplitForMicroJoints = 5630;
}  // namespace laser_offset

// A record whose pen has this bit set is hidden: the laser leaves it out.
constexpr uint16_t kLaserPenHidden = 0x8000;

// Whether a cut step ends a run of joined segments (and so is followed by the pause line): joined
// segments are those of a curve turned into steps, and a run also goes on into a step that is split for
// a micro-joint that has not been placed. A stroke of a vector-font text always ends its run.
bool LaserStepEndsRun(uint32_t joint, uint32_t next_joint);

class T_NCDataBrenmore4Class : public T_NCDataBrenmore2Class {
 public:
  T_NCDataBrenmore4Class();

  void Initialize() override;
  bool MakeNCData(bool group_change, bool first_of_run) override;
  void LoadNCFile(vb::StringGrid& grid) override;

  // "G41" (left) or "G42" (right) when the side changes; true when a line was written.
  bool WriteCompensation(bool left);
  // The side of the first cut step after a pierce: left unless the step is marked as not cut.
  void ApplyCompensation(uint32_t joint);
  // The laser's condition of a step of that length: the table row of the sheet's material whose limit
  // reaches the length, in the column of the sheet's thickness, times the x pulse rate; 0 beyond the
  // table.
  int32_t GetLValue(const DPoint& step);
  void WriteLValue(const DPoint& step);
  // The ink-jet line of a marking text: its point in pulses, its angle and the text.
  void AddInkJetText(ShapeRecord r);
  // The ink-jet texts of this program: <program>_InkJetText.txt and InkJetText.txt in the program folder;
  // true on failure.
  bool SaveInkJetText();
  std::filesystem::path InkJetTextPath() const;

  // The Torvex writer's steps with the laser's additions.
  void HeadState(bool down) override;
  void DoLineTo(const DPoint& step, uint32_t joint, uint32_t next_joint) override;
  bool PausesAfterStep(uint32_t joint, uint32_t next_joint) const override;
  bool PassesOver(ShapeRecord r) const override;
  void StartingPass(bool marking_only) override;
  void BeforePasses() override;
  int32_t HandleLaserParts(ShapeRecord r);
  int32_t HandleLaserArc(ShapeRecord r);
  int32_t HandleLaserTextV(ShapeRecord r);

  std::vector<std::string> InkJetTexts;
  double PartAngle = 0;
  bool CompensationLeft = false;
  bool CompensationWritten = false;
  bool CompensationPending = false;
  bool ViewerMarkerPending = false;
  // The L value of this program already fell outside the laser table once (told once per program).
  bool LValueWarned = false;
  // The L value read last by the viewer.
  double ReadL = 0;

 protected:
  bool TakeLetter(char letter, double value) override;
  bool AcceptsM(int32_t m) override;
  bool ApplyOwnMove(int32_t g, double x, double y) override;
  void EndViewerLine() override;
};

}  // namespace nest
