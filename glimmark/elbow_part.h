// The rectangular elbows (形状名ID 3 to 6), each turning 90 degrees in the plan: end 1 in the plane
// y = 0 with leg 1 running along +y between x = F1 (inner side) and x = F1 + W1, end 2 in the plane
// x = 0 with leg 2 running along +x between y = F2 (inner side) and y = F2 + W2. The shapes differ in
// the inner and the outer side of the bend: an arc, a sharp corner, a slanted inner wall or a chamfered
// outer corner. The top plate lies at z = 0 and the bottom plate at z = H1 at end 1; the rises lift
// them towards end 2. 向きID 0 mirrors the whole elbow in x.
#pragma once
#include <string>

#include "glimmark/part_base.h"

namespace glimmark {

// The mesh builder an elbow takes: inner side then outer side, R an arc, C a sharp corner, T a slanted
// inner wall or a chamfered outer corner.
enum class Elbow_Builder { None, CC, CR, RR, RC, TC, TR, CT, RT, TT };

class T_DuctErubo : public T_DuctPartsBaseClass {
 public:
  T_DuctErubo();

  float R1 = 150, R2 = 450;  // inner and outer radius; exactly 0 is a sharp corner
  float F1 = 150, F2 = 450;  // x of leg 1's inner wall, y of leg 2's inner wall
  float C1 = 100, C2 = 150;  // the outer corner's chamfer along leg 1's and leg 2's outer wall
  float S1 = 0, S2 = 0;      // straight stubs at the ends, never shorter than the flange margins
  float TopRaise = 0, BottomRaise = 0;
  float JointWidth1 = 30, JointWidth2 = 30;  // flange margins, also the joints' widths

  bool ReadSize(const vb::IniFile& sizes) override;
  void BuildMesh() override;
  Elbow_Builder Builder() const;

  // The radii after the stubs are taken off, worked out by the last build.
  float InnerRadius = 0, OuterRadius = 0;

  void BuildElbowRR();
  void BuildElbowCR();
  void BuildElbowCC();
  void BuildElbowRC();
  void BuildElbowTC();
  void BuildElbowTR();
  void BuildElbowCT();
  void BuildElbowRT();
  void BuildElbowTT();
  void FinishElbowMesh(const scene3d::Vec3& offset);
  void AddElbowEndStubs(float z);

  struct Scheme;

 private:
  void StartElbow();
  void CorrectRadii(float e1, float e2);
  // The builders other than the one with both radii: four paths from mouth to mouth and the plates'
  // triangles, laid out by the scheme.
  void BuildFromScheme(const Scheme& scheme);
};

// The 176 triangles of the elbow with both radii, as its builder hands them to the mesh.
const std::string& ElbowRR_Triangles();

}  // namespace glimmark
