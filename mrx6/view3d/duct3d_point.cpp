#include "mrx6/view3d/duct3d_point.h"

#include <system_error>

#include "mrx6/common/msg_catalogue.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/text_file.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// Every number of the file in the run time's Str form: a sign blank before zero and positive values,
// no zero before the decimal point, at most 15 digits, the exponent form for tiny remainders of the
// trigonometry (" 1.5E-07"). A zero that carries a minus sign (every y of 0 turned by -1000) comes out
// as " 0": the viewer reads both spellings as zero, and the plain one compares equal across meshes.
std::string Number_Text(double v) { return vb::Str(v); }

}  // namespace

Duct3DPointClass::Duct3DPointClass()
    : points_(static_cast<std::size_t>(Point_Capacity)),
      trinx_(static_cast<std::size_t>(TrInx_Capacity)),
      joints_(static_cast<std::size_t>(Joint_Capacity)) {
  Clear();
}

void Duct3DPointClass::Clear() {
  point_cnt_ = 0;
  trinx_cnt_ = 0;
  joint_cnt_ = 0;
  refusal_.clear();
}

void Duct3DPointClass::Refuse(const char* text) {
  if (refusal_.empty()) refusal_ = text;
}

void Duct3DPointClass::AddPoint(double X, double Y, double Z) {
  if (point_cnt_ >= Point_Capacity) {
    Refuse("３D座標登録数最大");
    return;
  }
  points_[static_cast<std::size_t>(point_cnt_)] = {X, Y, Z};
  ++point_cnt_;
}

void Duct3DPointClass::SetPointData(double X, double Y, double Z, int16_t Count) {
  for (int16_t i = 0; i < Count; ++i) AddPoint(X, Y, Z);
}

void Duct3DPointClass::SetTriInxData(int16_t A, int16_t B, int16_t C) {
  if (trinx_cnt_ >= TrInx_Capacity) {
    Refuse("３D三角形登録数最大");
    return;
  }
  trinx_[static_cast<std::size_t>(trinx_cnt_)] = {A, B, C};
  ++trinx_cnt_;
}

int16_t Duct3DPointClass::SetJoint(int16_t No, double W, double H, double X, double Y, double Z, double Angle,
                                   double Width, int16_t Kind) {
  if (joint_cnt_ >= Joint_Capacity) {
    Refuse("３D接続登録数最大");
    return joint_cnt_;
  }
  joints_[static_cast<std::size_t>(joint_cnt_)] = {W, H, X, Y, Z, Angle, Kind, Width, No};
  ++joint_cnt_;
  return joint_cnt_;
}

std::string Duct3DPointClass::GetPointString() const {
  std::string text;
  for (int16_t i = 0; i < point_cnt_; ++i) {
    const Point& p = PointAt(i);
    if (i > 0) text += ',';
    // Metres, with the viewer's y axis pointing the other way.
    text += Number_Text(p.x / 1000) + ',' + Number_Text(p.y / -1000) + ',' + Number_Text(p.z / 1000);
  }
  return text;
}

std::string Duct3DPointClass::GetTrInxString() const {
  std::string text;
  for (int16_t i = 0; i < trinx_cnt_; ++i) {
    const TrInx& t = TrInxAt(i);
    if (i > 0) text += ',';
    text += Number_Text(t.A) + ',' + Number_Text(t.B) + ',' + Number_Text(t.C);
  }
  return text;
}

std::string Duct3DPointClass::GetJointString() const {
  std::string text;
  for (int16_t i = 0; i < joint_cnt_; ++i) {
    const Joint& j = JointAt(i);
    // The key keeps two characters of the number: the viewer only reads Joint1 and Joint2.
    text += "Joint" + vb::Left(vb::CStr(j.No), 2) + " = ";
    const double values[] = {static_cast<double>(j.No), static_cast<double>(j.Kind), j.Width, j.W, j.H,
                             j.X, j.Y, j.Z, j.Angle};
    bool first = true;
    for (double v : values) {
      if (!first) text += ',';
      text += Number_Text(v);
      first = false;
    }
    text += '\n';
  }
  return text;
}

std::string Mesh_File_Text(const Duct3DPointClass& mesh) {
  std::string text = "[3DData]\r\n";
  text += "Points = " + mesh.GetPointString() + "\r\n";
  text += "TriangleIndices = " + mesh.GetTrInxString() + "\r\n";
  text += mesh.GetJointString() + "\r\n";
  return text;
}

std::string Mesh_File_Fault(const Duct3DPointClass& mesh) {
  if (!mesh.Refusal().empty()) return mesh.Refusal();
  for (int16_t i = 0; i < mesh.TrInxCnt(); ++i) {
    const auto& t = mesh.TrInxAt(i);
    for (int16_t n : {t.A, t.B, t.C})
      if (n < 0 || n >= mesh.PointCnt())
        return "３D三角形" + vb::CStr(i) + "の頂点番号" + vb::CStr(n) + "は座標" + vb::CStr(mesh.PointCnt()) +
               "個の範囲外です";
  }
  return "";
}

bool Mesh_File_Write(const Duct3DPointClass& mesh, const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
  const std::string fault = Mesh_File_Fault(mesh);
  if (!fault.empty()) {
    vb::MsgBox(fault, vb::vbOKOnly, "警告");
    return false;
  }
  // Written beside the file and moved over it, so the viewer never meets half a mesh.
  try {
    vb::Write_File_Whole(path, Mesh_File_Text(mesh));
  } catch (const vb::FileError& e) {
    vb::MsgBox(Msg_Error_Text(e), vb::vbOKOnly, "警告");
    return false;
  } catch (const std::filesystem::filesystem_error& e) {
    vb::MsgBox(e.what(), vb::vbOKOnly, "警告");
    return false;
  }
  return true;
}

}  // namespace mrx6
