// Property objects of the headless forms: a control's `Text`, `Left`, `Value` ... are members of type
// vb::Prop<T>, read as a plain value and assigned with `=`. Every assignment goes through the property's
// setter, which stores the value, tells the forms host (so an on-screen view can mirror it) and, where the
// program's handlers expect it, fires the control's event (Change, Click).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vb {

class PropBase;

// Anything that owns properties: a Form or a Control.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // The properties in declaration order (the on-screen host walks them to mirror the component).
  const std::vector<PropBase*>& Properties() const { return props_; }
  // Tells the forms host that a property changed; property setters call it.
  void NotifyChanged(const char* property);

 protected:
  // Whether the host is told of changes yet: a form's controls are news only once the form is loaded.
  virtual bool Live() const { return true; }
  // A stored value changed (whatever setter stored it), before the host hears of it: for a control
  // whose own behaviour hangs on a property that layout code stores directly (a size).
  virtual void Stored(const char* /*property*/) {}

 private:
  friend class PropBase;
  std::vector<PropBase*> props_;
};

class PropBase {
 public:
  PropBase(Component* owner, const char* name) : owner_(owner), name_(name) { owner->props_.push_back(this); }
  PropBase(const PropBase&) = delete;
  virtual ~PropBase() = default;
  const char* Name() const { return name_; }
  Component& Owner() const { return *owner_; }
  // Copies the value of a property of the same type without firing events (a control array's Load).
  virtual void CopyQuietly(const PropBase& from) = 0;

 protected:
  Component* owner_;
  const char* name_;
};

template <class T>
class Prop : public PropBase {
 public:
  // A setter decides what an assignment does; it stores through Store() and may fire events.
  // Without one, an assignment stores the value and notifies the host.
  using Setter = void (*)(Component& owner, Prop& self, T value);

  Prop(Component* owner, const char* name, T initial = T{}, Setter setter = nullptr)
      : PropBase(owner, name), value_(std::move(initial)), setter_(setter) {}

  Prop& operator=(const T& v) {
    if (setter_) {
      setter_(*owner_, *this, v);
    } else {
      Store(v);
    }
    return *this;
  }
  // Assigning one property to another copies the value (a.Text = b.Text), never the identity.
  Prop& operator=(const Prop& other) { return *this = T(other.value_); }
  template <class U>
    requires(std::is_arithmetic_v<T> && std::is_arithmetic_v<U> && !std::is_same_v<T, U>)
  Prop& operator=(U v) {
    return *this = static_cast<T>(v);
  }

  operator const T&() const { return value_; }
  const T& get() const { return value_; }
  // Members of the value; for a pointer property (Container) the object it points to.
  auto operator->() const {
    if constexpr (std::is_pointer_v<T>) {
      return value_;
    } else {
      return &value_;
    }
  }

  template <class U>
    requires std::is_arithmetic_v<T>
  Prop& operator+=(U d) { return *this = static_cast<T>(value_ + d); }
  template <class U>
    requires std::is_arithmetic_v<T>
  Prop& operator-=(U d) { return *this = static_cast<T>(value_ - d); }

  // Stores without events; notifies the host when the value changes.
  void Store(const T& v) {
    if (value_ == v) return;
    value_ = v;
    owner_->NotifyChanged(name_);
  }
  // Replaces the setter (a derived control that ties its own behaviour to an inherited property).
  void Bind(Setter setter) { setter_ = setter; }

  void CopyQuietly(const PropBase& from) override { Store(static_cast<const Prop&>(from).value_); }

 private:
  T value_;
  Setter setter_;
};

// Text properties: also assignable from literals and views, comparable and joinable with text.
template <>
class Prop<std::string> : public PropBase {
 public:
  using Setter = void (*)(Component& owner, Prop& self, std::string value);

  Prop(Component* owner, const char* name, std::string initial = {}, Setter setter = nullptr)
      : PropBase(owner, name), value_(std::move(initial)), setter_(setter) {}

  Prop& operator=(std::string v) {
    if (setter_) {
      setter_(*owner_, *this, std::move(v));
    } else {
      Store(std::move(v));
    }
    return *this;
  }
  // Without a setter an assignment only stores, and storing the text already held does nothing: the
  // layout code that sets every caption of a form again on each new item need not copy one to compare.
  Prop& operator=(std::string_view v) {
    if (setter_ == nullptr && value_ == v) return *this;
    return *this = std::string(v);
  }
  Prop& operator=(const char* v) {
    if (setter_ == nullptr && v != nullptr && value_ == v) return *this;
    return *this = std::string(v);
  }
  Prop& operator=(const Prop& other) { return *this = std::string(other.value_); }
  Prop& operator+=(std::string_view tail) { return *this = value_ + std::string(tail); }

  operator const std::string&() const { return value_; }
  operator std::string_view() const { return value_; }
  const std::string& get() const { return value_; }
  const std::string* operator->() const { return &value_; }

  void Store(std::string v) {
    if (value_ == v) return;
    value_ = std::move(v);
    owner_->NotifyChanged(name_);
  }
  void Bind(Setter setter) { setter_ = setter; }
  void CopyQuietly(const PropBase& from) override { Store(static_cast<const Prop&>(from).value_); }

  friend bool operator==(const Prop& a, const Prop& b) { return a.value_ == b.value_; }
  friend bool operator==(const Prop& a, std::string_view b) { return a.value_ == b; }
  friend std::string operator+(const Prop& a, const Prop& b) { return a.value_ + b.value_; }
  friend std::string operator+(const Prop& a, std::string_view b) { return a.value_ + std::string(b); }
  friend std::string operator+(std::string_view a, const Prop& b) { return std::string(a) + b.value_; }

 private:
  std::string value_;
  Setter setter_;
};

}  // namespace vb
