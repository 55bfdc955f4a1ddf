/*
 * Runs the life of forms: builds default instances on first reference, loads, shows, lays out and
 * unloads them, and finds their controls by name. One process-wide registry holds the handles, the
 * loaded forms, the active form and the stacking counters. A reference by name reaches a handle's
 * Instance, which builds the form and calls Load; Show makes it visible and active, and Unload
 * takes it out again. An unloaded default instance is only parked until DisposeUnloaded runs.
 * Property setters write through Store, which does not call the setter again.
 */
#include "platform/forms/form.h"

#include <algorithm>

#include "platform/forms/runtime.h"
#include "platform/text/vb_number.h"

namespace vb {

namespace {

// Only `unloaded` owns its forms; `loaded` and `active` are plain pointers, so a form has to leave
// them through Forget before it is destroyed.
struct Registry {
  std::unordered_map<std::string, FormHandleBase*, NameHash, std::equal_to<>> handles;
  std::vector<Form*> loaded;
  std::vector<std::unique_ptr<Form>> unloaded;  // released default instances, disposed at a safe point
  Form* active = nullptr;
  // front only counts up from 0 and back only counts down, so a window brought forward (1, 2, ...)
  // stands above one sent back (-1, -2, ...), and 0 is a form not shown yet.
  int64_t front = 0, back = 0;  // the places given last in front of and behind every window
  uint64_t activations = 0;
};

// Never destroyed: forms released at exit still deregister from it.
Registry& Reg() {
  static Registry* registry = new Registry;
  return *registry;
}

// Called both on unload and from the destructor, so it must do no harm for a form already gone
// from the registry. No other form becomes active in its place.
void Forget(Form* f) {
  auto& loaded = Reg().loaded;
  loaded.erase(std::remove(loaded.begin(), loaded.end(), f), loaded.end());
  if (Reg().active == f) Reg().active = nullptr;
}

}  // namespace

// ---- Form -----------------------------------------------------------------------------------------

Form::Form() {
  // The sizes start from their declared defaults and get their setters here. Realign has not run
  // yet, so the client area is filled in by hand: 4680 x 3090 for the default 4800 x 3600.
  ScaleWidth.Bind(&Form::SetScale);
  ScaleHeight.Bind(&Form::SetScale);
  Width.Bind(&Form::SetOuter);
  Height.Bind(&Form::SetOuter);
  client_rect_ = {0, 0, ScaleWidth, ScaleHeight};
}

void Form::SetScale(Component& owner, Prop<double>& self, double value) {
  auto& f = static_cast<Form&>(owner);
  const bool wide = &self == &f.ScaleWidth;
  (wide ? f.inner_w_set_ : f.inner_h_set_) = true;
  Prop<double>& outer = wide ? f.Width : f.Height;
  // Must come before self is stored, because outer - self is the old frame. With the defaults,
  // ScaleWidth = 5000 gives Width 5000 + (4800 - 4680) = 5120. An outer size that code has set is
  // left alone.
  if (!(wide ? f.outer_w_set_ : f.outer_h_set_)) outer.Store(value + (outer - self));
  self.Store(value);
  f.Realign();
}

void Form::SetOuter(Component& owner, Prop<double>& self, double value) {
  auto& f = static_cast<Form&>(owner);
  const bool wide = &self == &f.Width;
  (wide ? f.outer_w_set_ : f.outer_h_set_) = true;
  Prop<double>& inner = wide ? f.ScaleWidth : f.ScaleHeight;
  // While the layout is being built, an inner area it gave stays as given: it may give the outer size
  // after it. Otherwise the frame keeps its size.
  const bool follows = f.loaded_ || !(wide ? f.inner_w_set_ : f.inner_h_set_);
  // Taken before the new value is stored, while the two sizes still belong together. Width 4800
  // over ScaleWidth 4680 is a frame of 120, so Width = 6000 makes the inner width 5880.
  const double frame = self - inner;
  self.Store(value);
  if (follows) {
    inner.Store(std::max(0.0, value - frame));
    f.Realign();
  }
}

// A borderless window has no frame: while the layout has not given its inner area, that is the whole
// window; a frame that comes back is the standard one.
void Form::SetBorderStyle(Component& owner, Prop<int16_t>& self, int16_t value) {
  auto& f = static_cast<Form&>(owner);
  const bool was_none = self == vbBSNone;
  self.Store(value);
  // Only a change to or from no border alters the frame; going from vbSizable to vbFixedDialog,
  // for example, leaves both sizes as they are.
  if ((value == vbBSNone) == was_none) return;
  const double frame_w = value == vbBSNone ? 0 : kFormFrameWidth;
  const double frame_h = value == vbBSNone ? 0 : kFormFrameHeight;
  // The size that code has not set gives way. With the default sizes, vbBSNone makes ScaleWidth
  // 4800 and a return to vbSizable makes it 4680 again. When both were set, neither moves. Height
  // follows the same rule on its own.
  if (!f.inner_w_set_) {
    f.ScaleWidth.Store(std::max(0.0, f.Width - frame_w));
  } else if (!f.outer_w_set_) {
    f.Width.Store(f.ScaleWidth + frame_w);
  }
  if (!f.inner_h_set_) {
    f.ScaleHeight.Store(std::max(0.0, f.Height - frame_h));
  } else if (!f.outer_h_set_) {
    f.Height.Store(f.ScaleHeight + frame_h);
  }
  f.Realign();
}

void Form::SetModalResult(Component& owner, Prop<int16_t>& self, int16_t value) {
  auto& f = static_cast<Form&>(owner);
  self.Store(value);
  // Hiding the form is what marks the end of the modal run. Outside a ShowModal run the value is
  // just stored and the form stays up.
  if (value != mrNone && f.modal_result_runs_ > 0 && f.Visible) f.Hide();
}

int16_t Form::ShowModal() {
  // Clears the answer of an earlier run, which would otherwise be returned again if this one ends
  // without an answer.
  ModalResult.Store(mrNone);
  ++modal_result_runs_;
  // Counts the run down again even when Show throws; a count left above 0 would make later
  // ModalResult values hide the form.
  struct Leave {
    int& n;
    ~Leave() { --n; }
  } leave{modal_result_runs_};
  Show(vbModal);
  // A form that was hidden or unloaded without an answer counts as cancelled. One that is still
  // visible keeps mrNone.
  if (ModalResult == mrNone && (!loaded_ || !Visible)) ModalResult.Store(mrCancel);
  return ModalResult;
}

void Form::UserEscape() {
  for (vb::Control* c : controls_) {
    auto* b = dynamic_cast<CommandButton*>(c);
    // The first usable Cancel button in creation order wins, and ModalResult is then left to that
    // button's handler.
    if (b && b->Cancel && b->EffectiveVisible() && b->EffectiveEnabled()) {
      b->Value = true;
      return;
    }
  }
  // Assigned rather than stored, so that SetModalResult runs and hides the form.
  if (modal_result_runs_ > 0) ModalResult = mrCancel;
}

// Each control takes its strip off `area`, and the next one gets what is left. In 4680 x 3090, a
// top control 300 high leaves 2790 of height, a left one 1000 wide then stands at (0, 300) with
// height 2790, and a client one gets 3680 x 2790. The returned rectangle is what remains.
Rect Form::AlignWithin(const std::vector<vb::Control*>& aligned, const vb::Control* container, Rect area) {
  for (const int16_t kind : {vbAlignTop, vbAlignBottom, vbAlignLeft, vbAlignRight, vbAlignClient}) {
    for (vb::Control* c : aligned) {
      // Hidden controls take no space, so the others close up over them.
      if (c->Container.get() != container || c->Align != kind || !c->Visible) continue;
      // The leftover may go below zero when the strips are larger than the area; controls then get
      // size 0, never a negative one.
      const double w = std::max(0.0, area.Width), h = std::max(0.0, area.Height);
      switch (kind) {
        case vbAlignTop:
          c->Move(area.Left, area.Top, w, c->Height);
          area.Top += c->Height;
          area.Height -= c->Height;
          break;
        case vbAlignBottom:
          c->Move(area.Left, area.Top + h - c->Height, w, c->Height);
          area.Height -= c->Height;
          break;
        case vbAlignLeft:
          c->Move(area.Left, area.Top, c->Width, h);
          area.Left += c->Width;
          area.Width -= c->Width;
          break;
        case vbAlignRight:
          c->Move(area.Left + w - c->Width, area.Top, c->Width, h);
          area.Width -= c->Width;
          break;
        default:
          c->Move(area.Left, area.Top, w, h);
          // The client control uses up everything, so a second one gets 0 x 0 at the same corner
          // and the returned area is empty.
          area.Width = area.Height = 0;
          break;
      }
    }
  }
  area.Width = std::max(0.0, area.Width);
  area.Height = std::max(0.0, area.Height);
  return area;
}

void Form::Realign() {
  if (realigning_ > 0) return;  // moving an aligned control comes back here
  ++realigning_;
  struct Leave {
    int& n;
    ~Leave() { --n; }
  } leave{realigning_};
  // Most controls are placed by hand: only the aligned ones, in creation order, are walked for each
  // container, so that a form of a few hundred controls is not walked once per container at every change
  // of its size while its layout is built.
  std::vector<vb::Control*> aligned;
  for (vb::Control* c : controls_)
    if (c->Align != vbAlignNone) aligned.push_back(c);
  client_rect_ = AlignWithin(aligned, nullptr, {0, 0, ScaleWidth, ScaleHeight});
  // Container contents are placed relative to the container's own corner. The form's own controls
  // come first, and containers follow in creation order, so a box aligned inside an earlier box
  // has its new size before its contents are laid out.
  for (vb::Control* box : controls_) {
    if (box->IsContainer() &&
        std::any_of(aligned.begin(), aligned.end(), [box](const vb::Control* c) { return c->Container.get() == box; }))
      AlignWithin(aligned, box, {0, 0, box->Width, box->Height});
  }
  NotifyChanged("ClientRect");
}

Form::~Form() { Forget(this); }

void Form::SetVisible(Component& owner, Prop<bool>&, bool value) {
  auto& f = static_cast<Form&>(owner);
  if (value) {
    f.Show();
  } else {
    f.Hide();
  }
}

void Form::Show(int16_t modal) {
  if (!loaded_) vb::Load(*this);
  if (!loaded_) return;  // unloaded again by its own Load
  // Stored directly: assigning Visible would run SetVisible, which calls Show again without end.
  Visible.Store(true);
  stacking_ = ++Reg().front;
  activated_ = ++Reg().activations;
  Form* before = Reg().active;
  // Deactivate runs while the old form is still the active one, Activate once this form is.
  // Showing the form that is already active raises neither.
  if (before != this) {
    if (before) Raise(before->Deactivate);
    Reg().active = this;
    Raise(Activate);
  }
  // A form shown again keeps the focus it had. The search sorts a copy, because controls_ has to
  // stay in creation order, and the stable sort keeps that order among equal TabIndex values.
  if (!active_control_) {
    std::vector<vb::Control*> order = controls_;
    std::stable_sort(order.begin(), order.end(),
                     [](const vb::Control* a, const vb::Control* b) { return a->TabIndex < b->TabIndex; });
    for (vb::Control* c : order) {
      if (c->CanFocus() && c->TabStop && c->EffectiveVisible() && c->EffectiveEnabled()) {
        MoveFocus(c);
        break;
      }
    }
  }
  if (modal == vbModal) {
    if (FormsHost* host = CurrentFormsHost()) host->ShowModal(*this);
    // Back from the modal form: the form that was active before is active again.
    if (before && before != this && before->loaded_ && before->Visible && Reg().active != before) {
      Reg().active = before;
      Raise(before->Activate);
    }
  }
}

// The form stays loaded with its controls and values. No Deactivate is raised, and no other form
// becomes active here.
void Form::Hide() {
  Visible.Store(false);
  if (Reg().active == this) Reg().active = nullptr;
}

void Form::ZOrder(int16_t position) {
  if (!loaded_ || !Visible) return;
  // Told to the host even when the window is in front already: on screen another window may have come
  // over it meanwhile (a window system raises the active child when its frame is activated).
  if (position == vbBringToFront) {
    // The window holding the latest front place is already foremost and needs no new number.
    if (stacking_ != Reg().front) stacking_ = ++Reg().front;
  } else if (position == vbSendToBack) {
    stacking_ = --Reg().back;
  } else {
    throw RuntimeError(Name + ": ZOrder " + std::to_string(position) + " is no position");
  }
  NotifyChanged("ZOrder");
}

bool Form::UserResize(double width, double height) {
  bool resize = true;
  // The handler gets these variables by reference, so the lines below work with the size it
  // settled on.
  Raise(CanResize, width, height, resize);
  if (!resize || (width == Width && height == Height)) return false;
  // The frame around the inner area keeps its size.
  const double inner_w = std::max(0.0, ScaleWidth + (width - Width)), inner_h = std::max(0.0, ScaleHeight + (height - Height));
  Width = width;
  Height = height;
  ScaleWidth = inner_w;
  ScaleHeight = inner_h;
  Raise(Resize);
  return true;
}

void Form::Move(double left, std::optional<double> top, std::optional<double> width, std::optional<double> height) {
  // Goes through the property setters, so a new width or height also moves the inner area.
  // Arguments left out keep their values.
  Left = left;
  if (top) Top = *top;
  if (width) Width = *width;
  if (height) Height = *height;
}

void Form::MoveFocus(vb::Control* to) {
  if (active_control_ == to) return;
  vb::Control* from = active_control_;
  // Cleared during LostFocus so that a move made by the handler can be told apart: if it is set
  // again afterwards, the handler chose another control. `to` must not be null.
  active_control_ = nullptr;
  if (from) {
    Raise(from->LostFocus);
    if (active_control_) return;  // the LostFocus handler moved the focus itself; that move stands
  }
  active_control_ = to;
  NotifyChanged("ActiveControl");
  Raise(to->GotFocus);
}

void Form::Register(vb::Control& c) {
  // A negative Index marks a single control. Array elements are not entered by name; they are
  // found through their array. The check comes first, so a rejected control leaves nothing behind.
  if (c.Index < 0) {
    if (singles_.count(c.Name) || arrays_.count(c.Name)) {
      throw RuntimeError(Name + ": two controls are named " + c.Name);
    }
    singles_[c.Name] = &c;
  }
  controls_.push_back(&c);
  c.TabIndex.Store(next_tab_index_++);
}

void Form::Unregister(vb::Control& c) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), &c), controls_.end());
  auto it = singles_.find(c.Name);
  // Checks the pointer as well as the name, so that a control which never got the name cannot
  // remove the one that holds it.
  if (it != singles_.end() && it->second == &c) singles_.erase(it);
  if (active_control_ == &c) active_control_ = nullptr;
  // Controls inside a container that goes away stand in that container's container.
  for (vb::Control* other : controls_) {
    if (other->Container.get() == &c) other->Container.Store(c.Container.get());
  }
}

void Form::RegisterArray(ControlArrayBase& a) {
  if (singles_.count(a.Name()) || arrays_.count(a.Name())) {
    throw RuntimeError(Name + ": two controls are named " + a.Name());
  }
  arrays_[a.Name()] = &a;
}

void Form::UnregisterArray(ControlArrayBase& a) {
  auto it = arrays_.find(a.Name());
  if (it != arrays_.end() && it->second == &a) arrays_.erase(it);
}

vb::Control& Form::Control(std::string_view name) const {
  if (auto it = singles_.find(name); it != singles_.end()) return *it->second;
  if (arrays_.count(name)) {
    throw RuntimeError(Name + "." + std::string(name) + " is a control array: an index is needed");
  }
  throw RuntimeError(Name + " has no control " + std::string(name));
}

vb::Control& Form::Control(std::string_view name, int index) const {
  if (auto it = arrays_.find(name); it != arrays_.end()) return it->second->Element(index);
  if (singles_.count(name)) {
    throw RuntimeError(Name + "." + std::string(name) + " is not a control array (index " + std::to_string(index) +
                       ")");
  }
  throw RuntimeError(Name + " has no control " + std::string(name) + "(" + std::to_string(index) + ")");
}

ControlArrayBase* Form::Array(std::string_view name) const {
  auto it = arrays_.find(name);
  return it == arrays_.end() ? nullptr : it->second;
}

bool Form::HasControl(std::string_view name) const { return singles_.count(name) || arrays_.count(name); }

void Form::WrongKind(const vb::Control& c) {
  throw RuntimeError(c.FullName() + " is a " + c.TypeName() + ", not the kind of control asked for");
}

// ---- Load and Unload ------------------------------------------------------------------------------

void Load(Form& form) {
  if (form.loaded_) return;
  // Set before the event, so that a Load handler that refers to its own form does not load it a
  // second time. The host hears of the form before its Load code runs.
  form.loaded_ = true;
  Reg().loaded.push_back(&form);
  if (FormsHost* host = CurrentFormsHost()) host->FormLoaded(form);
  Raise(form.Load);
}

namespace {
void Discard(Form& form) {
  form.Visible.Store(false);
  Forget(&form);
}
}  // namespace

// Both events share `cancel`, and any non-zero value keeps the form. A form that is not loaded
// counts as unloaded already.
bool Unload(Form& form) {
  if (!form.loaded_) return true;
  int16_t cancel = 0;
  Raise(form.QueryUnload, cancel, vbFormCode);
  if (cancel != 0) return false;
  Raise(form.Unload, cancel);
  if (cancel != 0) return false;
  if (!form.loaded_) return true;  // unloaded meanwhile by its own handler
  Discard(form);
  // Dropped without LostFocus; the next Show picks a first control anew.
  form.active_control_ = nullptr;
  form.loaded_ = false;
  if (FormsHost* host = CurrentFormsHost()) host->FormUnloaded(form);
  // Last, because it hands a default instance over for disposal. A form without a handle stays
  // with its owner and can be loaded again.
  if (form.handle_) form.handle_->Release();
  return true;
}

// ---- Default instances ----------------------------------------------------------------------------

FormHandleBase::FormHandleBase(std::string name) : name_(std::move(name)) { Reg().handles.emplace(name_, this); }

Form& FormHandleBase::Instance() {
  if (instance_) return *instance_;
  // Stored before Load runs, so that code in the Load event that refers to the form by its handle
  // gets this instance instead of building another. During Build it is still null, so a form's
  // constructor must not use its own handle.
  instance_ = Build();
  Form& f = *instance_;
  f.Name = name_;
  f.handle_ = this;
  if (give_) give_(f);
  vb::Load(f);
  return f;
}

void FormHandleBase::Hand_Each_Build(std::function<void(Form&)> give) {
  give_ = std::move(give);
  if (instance_ && give_) give_(*instance_);
}

void FormHandleBase::Release() {
  if (!instance_) return;
  // With the link cut and instance_ moved away, the handle counts as not loaded, and the next
  // reference builds a new form.
  instance_->handle_ = nullptr;
  // Code of the form may still be running (a handler that unloaded its own form), so it is kept until
  // a point where no form code runs.
  Reg().unloaded.push_back(std::move(instance_));
}

namespace Forms {

Form& Get(std::string_view name) {
  auto it = Reg().handles.find(name);
  if (it == Reg().handles.end()) throw RuntimeError("there is no form named " + std::string(name));
  return it->second->Instance();
}

bool Exists(std::string_view name) { return Reg().handles.count(name) != 0; }

bool IsLoaded(std::string_view name) {
  auto it = Reg().handles.find(name);
  return it != Reg().handles.end() && it->second->IsLoaded();
}

// Returns a copy, so a caller can unload forms while walking the list.
std::vector<Form*> Loaded() { return Reg().loaded; }

Form* ActiveForm() { return Reg().active; }

void DisposeUnloaded() {
  // The list is emptied before the forms are destroyed, so a form released by one of their
  // destructors goes into a fresh list and waits for the next call.
  auto forms = std::move(Reg().unloaded);
  Reg().unloaded.clear();
  forms.clear();
}

void Reset() {
  // A copy, since Unload removes entries from the registry's list. Forms go in reverse load order,
  // the latest first.
  const std::vector<Form*> loaded = Reg().loaded;
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
    Form& f = **it;
    // Quietly: a test's leftovers are not asked whether they want to close.
    f.QueryUnload = nullptr;
    f.Unload = nullptr;
    Unload(f);
  }
  Reg().active = nullptr;
  DisposeUnloaded();
}

}  // namespace Forms

// ---- Control arrays -------------------------------------------------------------------------------

ControlArrayBase::ControlArrayBase(Form* form, std::string name) : form_(form), name_(std::move(name)) {
  form_->RegisterArray(*this);
}

// Uses form_, so the form has to outlive its arrays.
ControlArrayBase::~ControlArrayBase() { form_->UnregisterArray(*this); }

RuntimeError ControlArrayBase::ErrorAt(int index, const std::string& what) const {
  return RuntimeError(form_->Name + "." + name_ + "(" + std::to_string(index) + "): " + what);
}

void ControlArrayBase::CheckIndex(int index) const {
  // The upper limit is that of the int16_t in which a control's Index is handled.
  if (index < 0 || index > INT16_MAX) throw ErrorAt(index, "a control array index is 0 to 32767");
}

Control& ControlArrayBase::Element(int index) const {
  if (Control* c = Find(index)) return *c;
  // Name the indexes there are, as ranges: "0-26, 99".
  std::string have;
  const auto idx = Indexes();
  for (std::size_t k = 0; k < idx.size();) {
    // For indexes 0, 1, 2, 5 the first run stretches e to 2 and writes "0-2"; k moves on to 3, and
    // the run of one writes "5". This relies on Indexes() being in ascending order, as do LBound
    // and UBound.
    std::size_t e = k;
    while (e + 1 < idx.size() && idx[e + 1] == idx[e] + 1) ++e;
    if (!have.empty()) have += ", ";
    have += std::to_string(idx[k]);
    if (e > k) have += "-" + std::to_string(idx[e]);
    k = e + 1;
  }
  throw ErrorAt(index, "control array element does not exist (" + name_ + " has " + (have.empty() ? "none" : have) +
                           ")");
}

int16_t ControlArrayBase::LBound() const {
  const auto idx = Indexes();
  if (idx.empty()) throw RuntimeError(form_->Name + "." + name_ + " has no elements");
  return idx.front();
}

int16_t ControlArrayBase::UBound() const {
  const auto idx = Indexes();
  if (idx.empty()) throw RuntimeError(form_->Name + "." + name_ + " has no elements");
  return idx.back();
}

// Replaces the element's own handlers with ones that raise the array's event with the index in
// front. The index is captured by value, and the array by pointer, so it must outlive any event of
// its elements. Key codes pass by reference, so that a handler can change them.
void ControlArrayBase::Wire(Control& c) {
  const int16_t i = c.Index;
  c.Click = [this, i] { Raise(Click, i); };
  c.DblClick = [this, i] { Raise(DblClick, i); };
  c.Change = [this, i] { Raise(Change, i); };
  c.GotFocus = [this, i] { Raise(GotFocus, i); };
  c.LostFocus = [this, i] { Raise(LostFocus, i); };
  c.KeyPress = [this, i](int16_t& k) { Raise(KeyPress, i, k); };
  c.KeyDown = [this, i](int16_t& k, int16_t s) { Raise(KeyDown, i, k, s); };
  c.KeyUp = [this, i](int16_t& k, int16_t s) { Raise(KeyUp, i, k, s); };
  c.MouseDown = [this, i](int16_t b, int16_t s, double x, double y) { Raise(MouseDown, i, b, s, x, y); };
  c.MouseMove = [this, i](int16_t b, int16_t s, double x, double y) { Raise(MouseMove, i, b, s, x, y); };
  c.MouseUp = [this, i](int16_t b, int16_t s, double x, double y) { Raise(MouseUp, i, b, s, x, y); };
  if (auto* s = dynamic_cast<ScrollBar*>(&c)) s->Scroll = [this, i] { Raise(Scroll, i); };
  if (auto* t = dynamic_cast<Timer*>(&c)) t->Tick = [this, i] { Raise(Tick, i); };
}

// A counter, not a flag, so quiet stretches may nest; each Quiet(true) needs its Quiet(false).
void ControlArrayBase::Quiet(bool on) { form_->quiet_ += on ? 1 : -1; }

void ControlArrayBase::Added(Control& c) {
  // While the form is not loaded the host is not told of single elements; it gets the whole form
  // through FormLoaded.
  if (FormsHost* host = CurrentFormsHost(); host && form_->IsLoaded()) host->ControlAdded(c);
}

void ControlArrayBase::Removing(Control& c) {
  if (FormsHost* host = CurrentFormsHost(); host && form_->IsLoaded()) host->ControlRemoved(c);
}

// ---- Screen ---------------------------------------------------------------------------------------

Form* ScreenObject::ActiveForm() const { return Reg().active; }
// Null when no form is active, and also when the active form has no control with the focus.
Control* ScreenObject::ActiveControl() const { return Reg().active ? Reg().active->ActiveControl() : nullptr; }

}  // namespace vb
