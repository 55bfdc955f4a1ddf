// Draws the shape pictures of the opening form: for each picture file the shapes' descriptor rows name, a
// small oblique view of the item with the number of each face as the face buttons and the face sketches
// number it (a face turned away from the viewer has its number in parentheses and dotted edges). Built and
// run at build time; the JPEGs are placed in the bmp folder beside the programs and copied home on first
// use. Beside them, in the bmp/矢印 folder, the slope-direction arrows of the sloped shapes.
// Usage: make_shape_pictures <output folder>
#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/geometry/point3.h"
#include "platform/picture/picture.h"

namespace {

// Points of the item: x along it, y away from the viewer, z up.
using vb::Point3;
struct Face {
  int number;  // 0: a plate that takes no openings, drawn without a number
  std::vector<Point3> outline;
  std::optional<Point3> label_at = std::nullopt;  // where its number stands, when not by the rule below
};
struct Drawing {
  const char* caption;
  std::vector<Face> faces;
  const char* note = "";
};

constexpr double Pi = 3.14159265358979323846;
// The receding axis runs up and to the right at 30°, at half scale.
const double Rx = 0.5 * std::cos(Pi / 6), Ry = 0.5 * std::sin(Pi / 6);

double Px(const Point3& p) { return p.x + Rx * p.y; }
double Py(const Point3& p) { return p.z + Ry * p.y; }

// The outer normal of a face (Newell's sum; its outline runs counter-clockwise seen from outside).
Point3 Normal(const Face& f) {
  Point3 n{0, 0, 0};
  for (size_t i = 0; i < f.outline.size(); ++i) {
    const Point3& a = f.outline[i];
    const Point3& b = f.outline[(i + 1) % f.outline.size()];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return n;
}

// A face is seen when its outer side turns toward the viewer.
bool Seen(const Face& f) {
  const Point3 n = Normal(f);
  return n.x * Rx - n.y + n.z * Ry > 1e-9;
}

// A rectangle on the plane x = const (seen from +x when `outward` is +1), y0..y1 × z0..z1.
std::vector<Point3> Yz(double x, double y0, double y1, double z0, double z1, int outward) {
  if (outward > 0) return {{x, y0, z0}, {x, y1, z0}, {x, y1, z1}, {x, y0, z1}};
  return {{x, y0, z0}, {x, y0, z1}, {x, y1, z1}, {x, y1, z0}};
}
std::vector<Point3> Xz(double y, double x0, double x1, double z0, double z1, int outward) {
  if (outward < 0) return {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}};
  return {{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}};
}
std::vector<Point3> Xy(double z, double x0, double x1, double y0, double y1, int outward) {
  if (outward > 0) return {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
  return {{x0, y0, z}, {x0, y1, z}, {x1, y1, z}, {x1, y0, z}};
}

// A prism standing on an outline in the x-y plane (counter-clockwise from above), h high: the top and
// bottom plates take the numbers top and bottom, the side bands those of `sides` in outline order.
std::vector<Face> Prism(const std::vector<std::pair<double, double>>& outline, double h, int top, int bottom,
                        const std::vector<int>& sides) {
  std::vector<Face> faces;
  Face up{top, {}}, down{bottom, {}};
  for (const auto& [x, y] : outline) up.outline.push_back({x, y, h});
  for (auto it = outline.rbegin(); it != outline.rend(); ++it) down.outline.push_back({it->first, it->second, 0});
  faces.push_back(down);
  for (size_t i = 0; i < outline.size(); ++i) {
    const auto& [ax, ay] = outline[i];
    const auto& [bx, by] = outline[(i + 1) % outline.size()];
    faces.push_back({i < sides.size() ? sides[i] : 0, {{ax, ay, 0}, {bx, by, 0}, {bx, by, h}, {ax, ay, h}}});
  }
  faces.push_back(up);
  return faces;
}

// A plate of thickness t standing in the x-z plane: its outline (counter-clockwise seen from the front),
// the front and back faces numbered, the edge band numbered `band` (0 for none).
std::vector<Face> Slab(const std::vector<std::pair<double, double>>& outline, double t, int front, int back, int band) {
  std::vector<std::pair<double, double>> xy;
  xy.reserve(outline.size());
  for (const auto& [x, z] : outline) xy.push_back({x, -z});  // the prism's outline, laid on its back
  std::vector<Face> faces = Prism(xy, t, 0, 0, std::vector<int>(outline.size(), 0));
  // Stand the prism up: (x, y, z) -> (x, t - z, -y): its top becomes the front.
  for (Face& f : faces)
    for (Point3& p : f.outline) p = {p.x, t - p.z, -p.y};
  faces.back().number = front;
  faces.front().number = back;
  if (band) {
    // The band is numbered once, on the part of it most in view: the longest edge turned to the viewer.
    Face* best = nullptr;
    double longest = 0;
    for (size_t i = 1; i + 1 < faces.size(); ++i) {
      const Point3& a = faces[i].outline[0];
      const Point3& b = faces[i].outline[1];
      const double len = std::hypot(a.x - b.x, a.z - b.z);
      if (Seen(faces[i]) && len > longest) longest = len, best = &faces[i];
    }
    if (best) best->number = band;
  }
  return faces;
}

std::vector<std::pair<double, double>> Rounded_Top(double w, double h, double r, bool left, bool right) {
  std::vector<std::pair<double, double>> o{{0, 0}, {w, 0}};
  constexpr int steps = 12;
  if (right) {
    for (int i = 0; i <= steps; ++i) {
      const double a = Pi / 2 * i / steps;
      o.push_back({w - r + r * std::cos(a), h - r + r * std::sin(a)});
    }
  } else {
    o.push_back({w, h});
  }
  if (left) {
    for (int i = 0; i <= steps; ++i) {
      const double a = Pi / 2 + Pi / 2 * i / steps;
      o.push_back({r + r * std::cos(a), h - r + r * std::sin(a)});
    }
  } else {
    o.push_back({0, h});
  }
  return o;
}

std::vector<Face> Box(double X, double Y, double Z, int top, int bottom, int left, int right, int front, int back) {
  return {{bottom, Xy(0, 0, X, 0, Y, -1)}, {back, Xz(Y, 0, X, 0, Z, 1)},   {left, Yz(0, 0, Y, 0, Z, -1)},
          {right, Yz(X, 0, Y, 0, Z, 1)},    {front, Xz(0, 0, X, 0, Z, -1)}, {top, Xy(Z, 0, X, 0, Y, 1)}};
}

std::vector<Face> Without(std::vector<Face> faces, const std::vector<int>& open) {
  std::erase_if(faces, [&](const Face& f) {
    for (const int n : open)
      if (f.number == n) return true;
    return false;
  });
  return faces;
}

std::map<std::string, Drawing> Drawings() {
  std::map<std::string, Drawing> d;
  // A duct: faces 1 and 2 are the W1-wide plates (top, bottom), 3 and 4 the H1-high ones (back, front);
  // end 1 on the left, the ends open.
  d["直管開口.jpg"] = {"直管・短管", Without(Box(1000, 500, 300, 1, 2, -1, -2, 4, 3), {-1, -2}), "左: 端1"};
  d["ﾁｬﾝﾊﾞｰ開口.jpg"] = {"ﾁｬﾝﾊﾞｰ", Box(1000, 500, 300, 1, 2, 5, 6, 4, 3), "⑤⑥: 閉止板"};
  d["6面ﾎﾞｯｸｽ開口.jpg"] = {"6面ﾎﾞｯｸｽ", Box(600, 700, 450, 1, 2, 3, 4, 5, 6)};
  d["5面ﾎﾞｯｸｽ開口.jpg"] = {"5面ﾎﾞｯｸｽ", Without(Box(600, 700, 450, 1, -1, 2, 3, 4, 5), {-1}), "下面開放"};
  d["BL5面ﾎﾞｯｸｽ開口.jpg"] = {"BL5面ﾎﾞｯｸｽ", Without(Box(1000, 450, 400, 3, -1, 4, 5, 1, 2), {-1}), "下面開放"};
  {
    // The side plate: a band H1 high over a tab H2 high; the W1-wide plate on top.
    const double L1 = 1000, W1 = 450, H1 = 300, H2 = 150, F2 = 300, L2 = 400;
    std::vector<Face> f = Box(L1, W1, H1, 2, 0, 0, 0, 1, 0);
    for (Face& face : f)
      for (Point3& p : face.outline) p.z += H2;
    f[4].outline = {{0, 0, H2},      {F2, 0, H2},      {F2, 0, 0},      {F2 + L2, 0, 0},
                    {F2 + L2, 0, H2}, {L1, 0, H2}, {L1, 0, H2 + H1}, {0, 0, H2 + H1}};
    f.push_back({0, Yz(F2, 0, 60, 0, H2, -1)});
    f.push_back({0, Yz(F2 + L2, 0, 60, 0, H2, 1)});
    d["BL6面ﾎﾞｯｸｽ開口.jpg"] = {"BL6面ﾎﾞｯｸｽ", f};
  }
  {
    // Tapering from W1 × H1 at end 1 (left, open) to the end face W2 × H2 of end 2: 1 top, 2 bottom,
    // 3 back, 4 front, 5 the end face.
    const double L = 900, W1 = 600, H1 = 400, W2 = 300, H2 = 200;
    const double y0 = (W1 - W2) / 2, y1 = y0 + W2, z0 = (H1 - H2) / 2, z1 = z0 + H2;
    std::vector<Face> f{
        {2, {{0, 0, 0}, {0, W1, 0}, {L, y1, z0}, {L, y0, z0}}},
        {3, {{0, W1, 0}, {0, W1, H1}, {L, y1, z1}, {L, y1, z0}}},
        {4, {{0, 0, 0}, {L, y0, z0}, {L, y0, z1}, {0, 0, H1}}},
        {5, Yz(L, y0, y1, z0, z1, 1)},
        {1, {{0, 0, H1}, {L, y0, z1}, {L, y1, z1}, {0, W1, H1}}},
    };
    d["ﾊｺﾞｲﾀ開口.jpg"] = {"ﾊｺﾞｲﾀ", f, "左: 端1"};
  }
  // The variant boxes: faces 1 and 2 are the shaped plates (top, bottom); the side bands are numbered
  // from 3 on in their order round the outline, walking from the end of one arm to the other, the
  // open ends of the arms left unnumbered.
  d["T型ﾎﾞｯｸｽ開口.jpg"] = {
      "変形ﾎﾞｯｸｽ_T",
      Prism({{0, 0}, {1000, 0}, {1000, 250}, {700, 250}, {700, 600}, {300, 600}, {300, 300}, {0, 300}}, 300, 1, 2,
            {5, 4, 0, 0, 6, 0, 0, 3})};
  {
    std::vector<Face> f =
        Prism({{0, 0}, {1000, 0}, {1000, 300}, {350, 300}, {350, 700}, {0, 700}}, 300, 1, 2, {6, 0, 3, 4, 0, 5});
    f.back().label_at = Point3{650, 150, 300};  // on the foot, clear of the inner corner
    d["L型ﾎﾞｯｸｽ開口.jpg"] = {"変形ﾎﾞｯｸｽ_L", f};
  }
  {
    std::vector<Face> f =
        Prism({{0, 0}, {300, 0}, {300, 350}, {700, 350}, {700, 0}, {1000, 0}, {1000, 600}, {0, 600}}, 300, 1, 2,
              {0, 4, 5, 6, 0, 7, 0, 3});
    f[4].label_at = Point3{620, 40, 80};  // the inner band turned away: its number in the notch beside it
    f.back().label_at = Point3{850, 300, 300};  // on the right arm, clear of the notch
    d["U型ﾎﾞｯｸｽ開口.jpg"] = {"変形ﾎﾞｯｸｽ_U", f};
  }
  {
    // The louvre chamber: the side plates 2 (end 1 on the left, as the viewer sees it) and 3 behind, the
    // face 1 at end 2 above the part S2; on the box type face 1 divided, the second part 4.
    const double L = 900, W1 = 300, S2 = 120, W2 = 380, H2 = 450, K = 250;
    std::vector<Face> f{
        {0, {{0, 0, 0}, {0, H2, 0}, {L, H2, 0}, {L, 0, 0}}},
        {3, {{0, H2, 0}, {0, H2, W1}, {L, H2, S2 + W2}, {L, H2, 0}}},
        {0, Yz(0, 0, H2, 0, W1, -1)},
        {2, {{0, 0, 0}, {L, 0, 0}, {L, 0, S2 + W2}, {0, 0, W1}}},
        {0, Yz(L, 0, H2, 0, S2, 1)},
        {1, Yz(L, 0, K, S2, S2 + W2, 1)},
        {4, Yz(L, K, H2, S2, S2 + W2, 1)},
        {0, {{0, 0, W1}, {L, 0, S2 + W2}, {L, H2, S2 + W2}, {0, H2, W1}}},
    };
    d["ｶﾞﾗﾘﾁｬﾝﾊﾞｰ開口.jpg"] = {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", f, "④: ﾎﾞｯｸｽ型の分割"};
  }
  {
    // The box elbow: end 1 in face 1 (front), ends 2 and 3 in faces 2 and 3 (left and right).
    const double W4 = 900, L1 = 600, H1 = 350;
    std::vector<Face> f = Box(W4, L1, H1, 0, 0, 2, 3, 1, 0);
    f.push_back({0, Xz(-1, 250, 650, 60, H1 - 60, -1)});
    f.push_back({0, Yz(-1, 200, 550, 60, H1 - 60, -1)});
    f.push_back({0, Yz(W4 + 1, 200, 550, 60, H1 - 60, 1)});
    d["消音ｴﾙﾎﾞﾎﾞｯｸｽ型開口図.jpg"] = {"消音ｴﾙﾎﾞ_ﾎﾞｯｸｽ型", f};
  }
  // The plates: a front face and a back face (seen from behind, mirrored) on a thin band.
  d["ﾎｯﾊﾟｰRﾊｺﾞｲﾀ_開口図.jpg"] = {"ﾎｯﾊﾟｰR", Slab({{200, 0}, {700, 0}, {900, 700}, {0, 700}}, 150, 1, 2, 0), "下: 端1"};
  d["片Rﾊｺﾞｲﾀ開口図.jpg"] = {"片Rﾊｺﾞｲﾀ", Slab(Rounded_Top(600, 800, 300, false, true), 250, 1, 2, 3), "下: 端1"};
  d["半円ﾊｺﾞｲﾀ開口図.jpg"] = {"半円ﾊｺﾞｲﾀ", Slab(Rounded_Top(600, 800, 300, true, true), 60, 1, 2, 0), "下: 端1"};
  return d;
}

constexpr double Width = 3600, Height = 2700, Margin = 420, Caption_H = 300;
const char* const Circled[] = {"", "①", "②", "③", "④", "⑤", "⑥", "⑦"};

void Draw(vb::Picture& pic, const Drawing& d) {
  pic.SetPictureSize(Width, Height);
  pic.Box(0, 0, Width, Height, vb::vbWhite, true);
  double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
  for (const Face& f : d.faces)
    for (const Point3& p : f.outline) {
      x0 = std::min(x0, Px(p)), x1 = std::max(x1, Px(p));
      y0 = std::min(y0, Py(p)), y1 = std::max(y1, Py(p));
    }
  const double s = std::min((Width - 2 * Margin) / (x1 - x0), (Height - 2 * Margin - Caption_H) / (y1 - y0));
  const double ox = (Width - s * (x1 - x0)) / 2 - s * x0;
  const double oy = Margin + s * y1 + ((Height - 2 * Margin - Caption_H) - s * (y1 - y0)) / 2;
  auto X = [&](const Point3& p) { return ox + s * Px(p); };
  auto Y = [&](const Point3& p) { return oy - s * Py(p); };
  auto edges = [&](const Face& f) {
    for (size_t i = 0; i < f.outline.size(); ++i) {
      const Point3& a = f.outline[i];
      const Point3& b = f.outline[(i + 1) % f.outline.size()];
      pic.Line(X(a), Y(a), X(b), Y(b));
    }
  };
  const vb::Color grey = vb::RGB(128, 128, 128);
  // The far side first, dotted and grey; then the near side over it.
  pic.state.DrawStyle = 2;
  pic.state.ForeColor = grey;
  for (const Face& f : d.faces)
    if (!Seen(f)) edges(f);
  pic.state.DrawStyle = 0;
  pic.state.ForeColor = vb::vbBlack;
  pic.state.DrawWidth = 2;
  for (const Face& f : d.faces)
    if (Seen(f)) edges(f);
  pic.state.DrawWidth = 1;
  pic.state.FontSize = 11;
  const double left = ox + s * x0, right = ox + s * x1, top = oy - s * y1, bottom = oy - s * y0;
  for (const Face& f : d.faces) {
    if (f.number <= 0) continue;
    double cx = 0, cy = 0;
    for (const Point3& p : f.outline) cx += X(p), cy += Y(p);
    cx /= static_cast<double>(f.outline.size());
    cy /= static_cast<double>(f.outline.size());
    const bool seen = Seen(f);
    const std::string text = seen ? Circled[f.number] : std::string("(") + Circled[f.number] + ")";
    const double tw = pic.TextWidth(text), th = pic.TextHeight(text);
    if (f.label_at) {
      cx = X(*f.label_at);
      cy = Y(*f.label_at);
    } else if (!seen) {
      // The number of a face turned away stands outside the drawing, on the side the face looks to,
      // where it cannot be taken for the number of the face in front of it.
      const Point3 n = Normal(f);
      double dx = n.x + Rx * n.y, dy = -(n.z + Ry * n.y);
      const double len = std::hypot(dx, dy);
      if (len < 1e-9) dx = 1, dy = -1; else dx /= len, dy /= len;
      for (int step = 0; step < 400; ++step) {
        if (cx + tw / 2 < left - 40 || cx - tw / 2 > right + 40 || cy + th / 2 < top - 20 || cy - th / 2 > bottom + 20)
          break;
        cx += 20 * dx;
        cy += 20 * dy;
      }
      cx = std::clamp(cx, tw / 2 + 20, Width - tw / 2 - 20);
      cy = std::clamp(cy, th / 2 + 20, Height - Caption_H - th / 2);
    }
    pic.state.ForeColor = seen ? vb::vbRed : vb::RGB(0, 0, 160);
    pic.CurrentX = cx - tw / 2;
    pic.CurrentY = cy - th / 2;
    pic.Print(text);
  }
  pic.state.ForeColor = vb::vbBlack;
  pic.state.FontSize = 9;
  pic.CurrentX = 120;
  pic.CurrentY = Height - Caption_H;
  pic.Print(std::string(d.caption) + "  " + d.note);
}

// The slope-direction arrows of the sloped shapes: a solid black arrow on white, pointing up, up-right,
// right ... clockwise, one picture per direction in the bmp/矢印 folder. The entry form shows the chosen
// one in its slope picture and each direction button carries its own.
struct Arrow {
  const char* name;
  double degrees;  // clockwise from up
};
constexpr Arrow Arrows[] = {{"矢印＿上", 0},   {"矢印＿右上", 45},  {"矢印＿右", 90},  {"矢印＿右下", 135},
                            {"矢印＿下", 180}, {"矢印＿左下", 225}, {"矢印＿左", 270}, {"矢印＿左上", 315}};
constexpr int Arrow_Size = 120;

QImage Draw_Arrow(const Arrow& arrow) {
  QImage image(Arrow_Size, Arrow_Size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(Arrow_Size / 2.0, Arrow_Size / 2.0);
  p.rotate(arrow.degrees);
  // Pointing up about the middle: a shaft 22 wide and a head 76 wide, tip to tail 96.
  const QPolygonF shape({{-11, 48}, {11, 48}, {11, -8}, {38, -8}, {0, -48}, {-38, -8}, {-11, -8}});
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPolygon(shape);
  return image;
}

// Writes `image` as a JPEG to `file`, beside the old one and swapped in; false when it cannot.
bool Write_Jpeg(const QImage& image, const std::filesystem::path& file) {
  QByteArray jpg;
  QBuffer buffer(&jpg);
  buffer.open(QIODevice::WriteOnly);
  if (image.isNull() || !image.save(&buffer, "JPG", 92)) return false;
  try {
    vb::Write_File_Whole(file, std::string_view(jpg.constData(), static_cast<std::size_t>(jpg.size())));
  } catch (const vb::FileError&) {
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_shape_pictures <output folder>\n");
    return 2;
  }
  QCoreApplication app(argc, argv);
  const std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  const auto drawings = Drawings();
  int failed = 0;
  // One picture per drawing, by its file name: the shapes' descriptor rows name the file they show, and
  // the opening form's test finds every named file shipped.
  for (const auto& [file, drawing] : drawings) {
    vb::Picture pic;
    Draw(pic, drawing);
    const std::filesystem::path png = out / (file + ".png");
    vb::WritePng(pic, png.string());
    const QImage image(QString::fromStdString(png.string()));
    std::filesystem::remove(png);
    if (!Write_Jpeg(image, out / file)) {
      std::fprintf(stderr, "cannot write %s\n", (out / file).c_str());
      ++failed;
    }
  }
  const std::filesystem::path arrows = out / "矢印";
  std::filesystem::create_directories(arrows);
  for (const Arrow& arrow : Arrows) {
    const std::filesystem::path file = arrows / (std::string(arrow.name) + ".jpg");
    if (!Write_Jpeg(Draw_Arrow(arrow), file)) {
      std::fprintf(stderr, "cannot write %s\n", file.c_str());
      ++failed;
    }
  }
  return failed ? 1 : 0;
}
