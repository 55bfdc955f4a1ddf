// The member codes of the CAD export: which codes the import takes, the shape text the CAD-link list
// shows for a code, and the standard-length rule that names a short straight duct 定尺.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

namespace mrx6 {

// Whether the member code is one of the codes (member codes are whole numbers compared exactly).
bool Code_In(std::initializer_list<double> codes, double code);
bool Code_In(std::span<const double> codes, double code);
// The codes the import takes.
std::span<const double> CADLink_Accepted_Codes();
// Whether the import takes members of this code (99950801 is taken as 70002 before this is asked).
bool CADLink_Accepted(double code);
// The text the list shows for a member code: the shape name with its variant, or why the member cannot
// be transferred ("転送不可" for a code in no table). For 30001 "短管" may become "定尺" by the joint text
// and the length (Buzai_TeisyakuCheck).
std::string Buzai_ShapeName(double code, const std::string& joint, double length);
// The common joint of two ends: "FG" for two ends of kind 1 or of kind 2, "共板" for two of kind 4,
// otherwise empty.
void Buzai_JointKind(std::string& text, int16_t kind1, int16_t kind2);
// With 定尺変換 2: the shape text becomes "定尺" when the length equals one of the four standard lengths
// of the joint ("共板" or "FG"), compared exactly. A standard length left 0 is no length.
void Buzai_TeisyakuCheck(std::string& shape, const std::string& joint, double length);
// The rule on the member being imported: its ends 1 and 2, Link_Size.La and the shape name Shape_Name.
void Buzai_TeisyakuSet();

}  // namespace mrx6
