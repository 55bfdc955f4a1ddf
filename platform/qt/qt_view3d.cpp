/*
 * Draws a Viewport3D's scene with OpenGL, either in a widget or into a QImage through an
 * off-screen framebuffer. Both routes hand the view to one renderer class, which needs its context
 * current for set-up, drawing and release, in that order. A draw clears the view's rectangle,
 * turns camera and lights into shader uniforms and sends the shown shapes with their textures,
 * then does the same for the visible insets on top. Textures are kept between draws and uploaded
 * again when their material changes.
 */
#include "platform/qt/qt_view3d.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QOpenGLWidget>
#include <cmath>
#include <memory>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/viewport3d.h"
#include "platform/picture/picture_scene.h"
#include "platform/text/error.h"

namespace vb {
namespace {

using scene3d::Argb;
using scene3d::Mat4;
using scene3d::Vec3;

// Position and normal go on in world space, because the fragment shader lights with a world-space
// eye and light directions. The attribute names must match those Initialize binds to slots 0 to 2.
constexpr const char* kVertexShader = R"(
attribute vec3 a_pos;
attribute vec3 a_normal;
attribute vec2 a_uv;
uniform mat4 u_mvp;
uniform mat4 u_model;
uniform mat3 u_normal;
varying vec3 v_normal;
varying vec3 v_world;
varying vec2 v_uv;
void main() {
  v_world = (u_model * vec4(a_pos, 1.0)).xyz;
  v_normal = u_normal * a_normal;
  v_uv = a_uv;
  gl_Position = u_mvp * vec4(a_pos, 1.0);
}
)";

// Lit: ambient and emissive, then per directional light a diffuse and a specular (Blinn) share. The
// normal is turned towards the eye first, so both sides of a face light alike.
constexpr const char* kFragmentShader = R"(
uniform sampler2D u_texture;
uniform bool u_lit;
uniform vec3 u_ambient;
uniform vec3 u_diffuse;
uniform vec3 u_specular;
uniform vec3 u_emissive;
uniform float u_shininess;
uniform int u_light_count;
uniform vec3 u_light_dir[4];
uniform vec3 u_light_colour[4];
uniform vec3 u_eye;
varying vec3 v_normal;
varying vec3 v_world;
varying vec2 v_uv;
void main() {
  vec4 t = texture2D(u_texture, v_uv);
  if (!u_lit) {
    gl_FragColor = t;
    return;
  }
  vec3 n = normalize(v_normal);
  vec3 to_eye = normalize(u_eye - v_world);
  if (dot(n, to_eye) < 0.0) n = -n;
  vec3 light = u_ambient + u_emissive;
  vec3 shine = vec3(0.0);
  for (int i = 0; i < 4; ++i) {
    if (i >= u_light_count) break;
    vec3 l = -normalize(u_light_dir[i]);
    float d = max(dot(n, l), 0.0);
    light += u_diffuse * u_light_colour[i] * d;
    if (d > 0.0) shine += u_specular * u_light_colour[i] * pow(max(dot(n, normalize(l + to_eye)), 0.0), u_shininess);
  }
  gl_FragColor = vec4(min(t.rgb * light + shine, vec3(1.0)), t.a);
}
)";

// Alpha is dropped: 0xFF99D9EA gives 153/255, 217/255 and 234/255, about 0.60, 0.85 and 0.92.
QVector3D Rgb(Argb c) {
  return {static_cast<float>((c >> 16) & 0xFF) / 255.0f, static_cast<float>((c >> 8) & 0xFF) / 255.0f,
          static_cast<float>(c & 0xFF) / 255.0f};
}

QMatrix4x4 ToQt(const Mat4& m) {
  return QMatrix4x4(m.m[0][0], m.m[0][1], m.m[0][2], m.m[0][3], m.m[1][0], m.m[1][1], m.m[1][2], m.m[1][3], m.m[2][0],
                    m.m[2][1], m.m[2][2], m.m[2][3], m.m[3][0], m.m[3][1], m.m[3][2], m.m[3][3]);
}

// The views placed inside `view`, in creation order.
std::vector<Viewport3D*> InsetsOf(Viewport3D& view) {
  std::vector<Viewport3D*> out;
  for (Control* c : view.Parent().Controls()) {
    // The cast gives null for other kinds of control. Only direct insets match; an inset's own
    // insets are not collected.
    auto* inner = dynamic_cast<Viewport3D*>(c);
    if (inner && inner->Container.get() == &view) out.push_back(inner);
  }
  return out;
}

// Draws scenes into the current OpenGL context; made and freed while that context is current.
class SceneRenderer : protected QOpenGLFunctions {
 public:
  void Initialize() {
    initializeOpenGLFunctions();
    program_ = std::make_unique<QOpenGLShaderProgram>();
    program_->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
    program_->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader);
    // Locations take effect at the next link, so they are bound before it; DrawShape feeds the
    // slots by number.
    program_->bindAttributeLocation("a_pos", 0);
    program_->bindAttributeLocation("a_normal", 1);
    program_->bindAttributeLocation("a_uv", 2);
    if (!program_->link()) throw RuntimeError("3D view: " + program_->log().toStdString());
  }

  // Call with the context still current, since this frees OpenGL objects. Drawing again afterwards
  // needs Initialize first.
  void Release() {
    textures_.clear();
    program_.reset();
  }

  // The view with its insets into a framebuffer of `width` × `height` device pixels; `scale` device
  // pixels to one pixel of the form.
  void DrawView(Viewport3D& view, int width, int height, double scale) {
    // glClear ignores the viewport but obeys the scissor box; without this test an inset's clear
    // would wipe the whole view.
    glEnable(GL_SCISSOR_TEST);
    DrawScene(view.Scene, 0, 0, width, height, true);
    for (Viewport3D* inset : InsetsOf(view)) {
      if (!inset->Visible) continue;
      const int w = static_cast<int>(std::lround(inset->PixelWidth() * scale));
      const int h = static_cast<int>(std::lround(inset->PixelHeight() * scale));
      const int x = static_cast<int>(std::lround(inset->Left / scene::kTwipsPerPixel * scale));
      const int y = static_cast<int>(std::lround(inset->Top / scene::kTwipsPerPixel * scale));
      // Form coordinates run down from the top, OpenGL's up from the bottom: an inset 80 high at
      // top 0 in a view 300 high starts at y = 300 - 0 - 80 = 220.
      DrawScene(inset->Scene, x, height - y - h, w, h, false);
    }
    glDisable(GL_SCISSOR_TEST);
  }

 private:
  struct Texture {
    int32_t revision = -1;
    std::string file;
    Argb colour = 0;
    std::unique_ptr<QOpenGLTexture> texture;
  };

  QOpenGLTexture* TextureOf(const scene3d::Material& m) {
    Texture& t = textures_[&m];
    // With revision, file and colour unchanged the file is not read again. The cache keeps
    // ownership of the texture it returns.
    if (t.texture && t.revision == m.Revision && t.file == m.TextureFile && t.colour == m.TextureColour) {
      return t.texture.get();
    }
    QImage image;
    if (!m.TextureFile.empty()) image = QImage(QString::fromStdString(m.TextureFile));
    if (image.isNull()) {
      // A solid colour, or a picture that cannot be read: one texel of the colour.
      image = QImage(1, 1, QImage::Format_ARGB32);
      // White leaves the light colours as they are when the shader multiplies by the texel.
      // fromRgba keeps the alpha, so a translucent TextureColour blends with what is behind it.
      image.fill(QColor::fromRgba(m.TextureFile.empty() ? m.TextureColour : 0xFFFFFFFFu));
    }
    t.texture = std::make_unique<QOpenGLTexture>(image);
    t.texture->setMinificationFilter(QOpenGLTexture::Linear);
    t.texture->setMagnificationFilter(QOpenGLTexture::Linear);
    t.texture->setWrapMode(QOpenGLTexture::ClampToEdge);
    t.revision = m.Revision;
    t.file = m.TextureFile;
    t.colour = m.TextureColour;
    return t.texture.get();
  }

  void DrawScene(const scene3d::Scene& scene, int x, int y, int width, int height, bool opaque_base) {
    if (width <= 0 || height <= 0) return;
    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
    const Argb bg = scene.Color;
    // An inset whose colour has alpha 0 keeps the pixels already there, while the outer view is
    // painted whatever its alpha.
    if ((bg >> 24) != 0 || opaque_base) {
      const QVector3D c = Rgb(bg);
      glClearColor(c.x(), c.y(), c.z(), opaque_base ? 1.0f : static_cast<float>(bg >> 24) / 255.0f);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    // Cleared even for a transparent inset, whose shapes could otherwise fail the depth test
    // against the main view's shapes.
    glClear(GL_DEPTH_BUFFER_BIT);
    if (!scene.Camera) return;
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    // The scene's y runs down the screen and its z into it; OpenGL's eye looks along -z with y up.
    const Mat4 camera = scene.Camera->AbsoluteMatrix();
    // The inverse takes world points into the camera's space, then y and z are negated. With an
    // unturned camera at z = -15, the origin lies at z = 15 there and at -15 after the flip, in
    // front of OpenGL's eye.
    const Mat4 view = Mat4::Scaling({1, -1, -1}) * camera.Inverse();
    QMatrix4x4 projection;
    projection.perspective(scene.Camera->AngleOfView, static_cast<float>(width) / static_cast<float>(height), 0.05f,
                           2000.0f);
    const QMatrix4x4 view_projection = projection * ToQt(view);
    const Vec3 eye = camera.Apply({0, 0, 0});

    std::vector<QVector3D> light_dirs, light_colours;
    for (const scene3d::Object3D* o : scene.Objects()) {
      // Four is the length of the shader's light arrays, so further lights are passed over. Each
      // light shines along its own +z axis; its position is not passed on.
      if (o->Kind != scene3d::ObjectKind::Light || !o->Visible || light_dirs.size() == 4) continue;
      const Vec3 d = o->AbsoluteMatrix().ApplyDirection({0, 0, 1});
      light_dirs.emplace_back(d.x, d.y, d.z);
      light_colours.push_back(Rgb(o->Colour));
    }

    program_->bind();
    program_->setUniformValue("u_eye", QVector3D(eye.x, eye.y, eye.z));
    program_->setUniformValue("u_light_count", static_cast<int>(light_dirs.size()));
    if (!light_dirs.empty()) {
      program_->setUniformValueArray("u_light_dir", light_dirs.data(), static_cast<int>(light_dirs.size()));
      program_->setUniformValueArray("u_light_colour", light_colours.data(), static_cast<int>(light_colours.size()));
    }
    program_->setUniformValue("u_texture", 0);
    for (const scene3d::Object3D* o : scene.Objects()) {
      if (!Shown(*o)) continue;
      const scene3d::MeshData& data = o->ShapeData();
      if (data.Empty() || data.Points.empty()) continue;
      DrawShape(*o, data, view_projection);
    }
    program_->release();
    glDisable(GL_DEPTH_TEST);
  }

  // A hidden parent hides everything below it, so the walk goes up to the root. Lights, cameras
  // and pivots have no surface to draw.
  static bool Shown(const scene3d::Object3D& o) {
    for (const scene3d::Object3D* p = &o; p; p = p->Parent()) {
      if (!p->Visible) return false;
    }
    return o.Kind == scene3d::ObjectKind::Mesh || o.Kind == scene3d::ObjectKind::Plane ||
           o.Kind == scene3d::ObjectKind::Disk;
  }

  void DrawShape(const scene3d::Object3D& o, const scene3d::MeshData& data, const QMatrix4x4& view_projection) {
    const QMatrix4x4 model = ToQt(o.ShapeMatrix());
    program_->setUniformValue("u_mvp", view_projection * model);
    program_->setUniformValue("u_model", model);
    // The inverse transpose of the model's 3 × 3 part keeps normals perpendicular to their faces
    // under uneven scaling.
    program_->setUniformValue("u_normal", model.normalMatrix());
    // Static, so its address stays the same and shapes without a material share one entry in the
    // texture cache.
    static const scene3d::Material plain;
    const scene3d::Material& m = o.MaterialSource ? *o.MaterialSource : plain;
    program_->setUniformValue("u_lit", m.Lit);
    program_->setUniformValue("u_ambient", Rgb(m.Ambient));
    program_->setUniformValue("u_diffuse", Rgb(m.Diffuse));
    program_->setUniformValue("u_specular", Rgb(m.Specular));
    program_->setUniformValue("u_emissive", Rgb(m.Emissive));
    program_->setUniformValue("u_shininess", m.Shininess);
    glActiveTexture(GL_TEXTURE0);
    TextureOf(m)->bind();

    // Points past the end of the normals or texture coordinates would be read out of bounds: those
    // lists are sized to the points by the mesh data, but a builder may have set them itself.
    const std::size_t n = data.Points.size();
    std::vector<scene3d::Vec3> normals = data.Normals;
    std::vector<scene3d::Vec2> uv = data.TexCoordinates;
    normals.resize(n);
    uv.resize(n);
    std::vector<uint32_t> indices;
    indices.reserve(data.Indices.size());
    // A triangle with any index out of range is dropped whole, and one or two left-over indices
    // are ignored. With 3 points, 0 1 2 2 1 3 0 keeps only the first triangle, since 3 is not
    // below 3.
    for (std::size_t t = 0; t + 2 < data.Indices.size(); t += 3) {
      if (data.Indices[t] < n && data.Indices[t + 1] < n && data.Indices[t + 2] < n) {
        indices.insert(indices.end(), data.Indices.begin() + static_cast<std::ptrdiff_t>(t),
                       data.Indices.begin() + static_cast<std::ptrdiff_t>(t + 3));
      }
    }
    program_->enableAttributeArray(0);
    program_->enableAttributeArray(1);
    program_->enableAttributeArray(2);
    // These are pointers into client memory, read when glDrawElements runs, so the vectors must
    // stay alive and unresized until then. The elements must be tightly packed floats.
    program_->setAttributeArray(0, GL_FLOAT, data.Points.data(), 3);
    program_->setAttributeArray(1, GL_FLOAT, normals.data(), 3);
    program_->setAttributeArray(2, GL_FLOAT, uv.data(), 2);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, indices.data());
    program_->disableAttributeArray(0);
    program_->disableAttributeArray(1);
    program_->disableAttributeArray(2);
  }

  std::unique_ptr<QOpenGLShaderProgram> program_;
  std::unordered_map<const scene3d::Material*, Texture> textures_;
};

class Viewport3DWidget : public QOpenGLWidget {
 public:
  Viewport3DWidget(Viewport3D& view, QWidget* parent) : QOpenGLWidget(parent), view_(&view) {
    setMouseTracking(true);
    // The format must be set before the widget is first shown and its context made, so Multisample
    // is read just once, here.
    if (view.Multisample > 0) {
      QSurfaceFormat f = format();
      f.setSamples(view.Multisample);
      setFormat(f);
    }
  }
  ~Viewport3DWidget() override {
    // Qt does not make the context current for a destructor. renderer_ is destroyed only after
    // this body, so its OpenGL objects must be freed here.
    makeCurrent();
    renderer_.Release();
    doneCurrent();
  }

 protected:
  void initializeGL() override { renderer_.Initialize(); }
  void paintGL() override {
    const double scale = devicePixelRatioF();
    // Qt gives the size in logical pixels; at a ratio of 1.5, 400 becomes 600 device pixels.
    renderer_.DrawView(*view_, static_cast<int>(std::lround(width() * scale)),
                       static_cast<int>(std::lround(height() * scale)), scale);
  }

 private:
  Viewport3D* view_;
  SceneRenderer renderer_;
};

}  // namespace

QWidget* NewViewport3DWidget(Viewport3D& view, QWidget* parent) { return new Viewport3DWidget(view, parent); }

QImage RenderViewport3D(Viewport3D& view, int width, int height) {
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  if (!context.create() || !context.makeCurrent(&surface)) throw RuntimeError("3D view: no OpenGL context");
  QImage image;
  {
    // The block ends before doneCurrent, so that the framebuffer too is destroyed while the
    // context is current.
    QOpenGLFramebufferObjectFormat format;
    // A framebuffer object has no depth buffer by default; without one, later shapes would cover
    // nearer ones.
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    QOpenGLFramebufferObject fbo(width, height, format);
    fbo.bind();
    SceneRenderer renderer;
    renderer.Initialize();
    renderer.DrawView(view, width, height, 1.0);
    context.functions()->glFinish();
    image = fbo.toImage();
    renderer.Release();
    fbo.release();
  }
  context.doneCurrent();
  return image;
}

}  // namespace vb
