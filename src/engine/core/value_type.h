#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

// How a value of any field type is read, written and copied. Game code meets this only through the macros
// of reflect.h. A type of its own notation gives itself `static T FromData(const Data&)` and
// `Data ToData() const`.
namespace engine {

class Reader;
class Writer;
class ValueType;

/// The base of shared things that are loaded from the content: meshes, materials, pictures, sounds.
class Asset {
 public:
  virtual ~Asset() = default;

  /// Whether an asset named by its path alone stays loaded for the run when nobody holds it. A large one
  /// that is seldom wanted again soon, such as a piece of music, says no and is loaded anew.
  virtual bool StaysLoaded() const { return true; }

  std::string name;  ///< the last piece of its content path; empty when written inline or made in code
  Data source;       ///< what the content wrote to get it
};

/// Visits each handle inside a value.
using HandleVisitor = std::function<void(Handle&)>;

/// The operations of one C++ type, on untyped storage.
class ValueType {
 public:
  virtual const std::type_info& Id() const = 0;
  virtual std::shared_ptr<void> Create() const = 0;
  virtual void Assign(void* to, const void* from) const = 0;
  virtual void Read(void* value, const Data& data, Reader& reader) const = 0;
  virtual Data Write(const void* value, Writer& writer) const = 0;
  virtual void VisitHandles(void* value, const HandleVisitor& visit) const = 0;

 protected:
  ~ValueType() = default;
};

/// Fills values from data. The plain reader is strict and knows neither objects nor assets.
class Reader {
 public:
  virtual ~Reader() = default;

  void Read(const ValueType& type, void* value, const Data& data);
  template <class T>
  void Read(T& value, const Data& data);

  /// Sees each value first; true when it has read the value in a way of its own.
  virtual bool Convert(const std::type_info& type, void* value, const Data& data);
  virtual bool IgnoresUnknownFields() const { return false; }
  /// The object, or component of `type`, that a reference names.
  virtual Entity* Resolve(const std::type_info& type, const Data& data);
  virtual std::shared_ptr<Asset> ReadAsset(const std::type_info& type, const Data& data);
};

/// Turns values into data. The plain writer writes references as null.
class Writer {
 public:
  virtual ~Writer() = default;
  virtual Data WriteReference(const Entity& target, const std::type_info& type);
};

namespace detail {
// Records and enumerations are found by type at run time, so they register in a .cpp file alone.
void ReadRecord(const std::type_info& type, void* value, const Data& data, Reader& reader);
Data WriteRecord(const std::type_info& type, const void* value, Writer& writer);
void VisitRecord(const std::type_info& type, void* value, const HandleVisitor& visit);
int ReadEnum(const std::type_info& type, const Data& data);
Data WriteEnum(const std::type_info& type, int value);

template <class T>
concept Plain = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> ||
    std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, std::string> ||
    std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> || std::same_as<T, Quat> ||
    std::same_as<T, Color> || std::same_as<T, Data>;
template <Plain T>
const ValueType& PlainType();
template <class T>
class TypeFor;
}  // namespace detail

template <class T>
const ValueType& TypeOf() {
  if constexpr (detail::Plain<T>) {
    return detail::PlainType<T>();
  } else {
    static constexpr detail::TypeFor<T> type;
    return type;
  }
}

template <class T>
void Reader::Read(T& value, const Data& data) {
  Read(TypeOf<T>(), &value, data);
}

/// Reads any field type with the plain reader: `FromData<Vec3>(data["at"])`.
template <class T>
T FromData(const Data& data) {
  T value{};
  Reader().Read(value, data);
  return value;
}

template <class T>
Data ToData(const T& value) {
  Writer writer;
  return TypeOf<T>().Write(&value, writer);
}

/// Reading, writing and visiting of `T`. This general form serves enumerations, records and types with a
/// notation of their own; containers and references specialise it.
template <class T>
struct Codec {
  static constexpr bool kOwnNotation = requires(const Data& data) { T::FromData(data); };

  static void Read(T& value, const Data& data, Reader& reader) {
    if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(detail::ReadEnum(typeid(T), data));
    } else if constexpr (kOwnNotation) {
      value = T::FromData(data);
    } else {
      detail::ReadRecord(typeid(T), &value, data, reader);
    }
  }
  static Data Write(const T& value, Writer& writer) {
    if constexpr (std::is_enum_v<T>) {
      return detail::WriteEnum(typeid(T), static_cast<int>(value));
    } else if constexpr (kOwnNotation) {
      return value.ToData();
    } else {
      return detail::WriteRecord(typeid(T), &value, writer);
    }
  }
  static void Visit(T& value, const HandleVisitor& visit) {
    if constexpr (std::is_class_v<T> && !kOwnNotation) detail::VisitRecord(typeid(T), &value, visit);
  }
};

template <class T>
struct Codec<Ref<T>> {
  static void Read(Handle& value, const Data& data, Reader& reader) {
    value = data.IsNull() ? nullptr : reader.Resolve(typeid(T), data);
  }
  static Data Write(const Handle& value, Writer& writer) {
    return value ? writer.WriteReference(*value.Target(), typeid(T)) : Data();
  }
  static void Visit(Handle& value, const HandleVisitor& visit) { visit(value); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& list, const Data& data, Reader& reader) {
    list.clear();
    for (const Data& item : data.Items()) {
      T value{};
      reader.Read(value, item);
      list.push_back(std::move(value));
    }
  }
  static Data Write(const std::vector<T>& list, Writer& writer) {
    Data data = Data::List();
    for (const T& value : list) data.Add(TypeOf<T>().Write(&value, writer));
    return data;
  }
  static void Visit(std::vector<T>& list, const HandleVisitor& visit) {
    if constexpr (!detail::Plain<T>) {
      for (T& value : list) TypeOf<T>().VisitHandles(&value, visit);
    }
  }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
  using Map = std::map<std::string, T, Less>;

  static void Read(Map& map, const Data& data, Reader& reader) {
    map.clear();
    for (const auto& [key, item] : data.Entries()) reader.Read(map[key], item);
  }
  static Data Write(const Map& map, Writer& writer) {
    Data data = Data::Map();
    for (const auto& [key, value] : map) data.Set(key, TypeOf<T>().Write(&value, writer));
    return data;
  }
  static void Visit(Map& map, const HandleVisitor& visit) {
    for (auto& [key, value] : map) TypeOf<T>().VisitHandles(&value, visit);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const Data& data, Reader& reader) {
    value.reset();
    if (!data.IsNull()) reader.Read(value.emplace(), data);
  }
  static Data Write(const std::optional<T>& value, Writer& writer) {
    return value ? TypeOf<T>().Write(&*value, writer) : Data();
  }
  static void Visit(std::optional<T>& value, const HandleVisitor& visit) {
    if (value) TypeOf<T>().VisitHandles(&*value, visit);
  }
};

/// An asset, or a record that may be absent. Copies of the owner share it.
template <class T>
struct Codec<std::shared_ptr<T>> {
  using Value = std::remove_const_t<T>;

  static void Read(std::shared_ptr<T>& value, const Data& data, Reader& reader) {
    if (data.IsNull()) {
      value = nullptr;
    } else if constexpr (std::derived_from<Value, Asset>) {
      value = std::static_pointer_cast<T>(reader.ReadAsset(typeid(T), data));
    } else {
      auto record = std::make_shared<Value>();
      reader.Read(*record, data);
      value = std::move(record);
    }
  }
  static Data Write(const std::shared_ptr<T>& value, Writer& writer) {
    if (!value) return {};
    if constexpr (std::derived_from<Value, Asset>) {
      return value->Asset::source;
    } else {
      return TypeOf<Value>().Write(value.get(), writer);
    }
  }
  static void Visit(std::shared_ptr<T>&, const HandleVisitor&) {}
};

template <class T>
class detail::TypeFor final : public ValueType {
 public:
  const std::type_info& Id() const override { return typeid(T); }
  std::shared_ptr<void> Create() const override {
    void (*destroy)(void*) = [](void* value) { delete static_cast<T*>(value); };
    return {static_cast<void*>(new T()), destroy};
  }
  void Assign(void* to, const void* from) const override {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
  }
  void Read(void* value, const Data& data, Reader& reader) const override {
    Codec<T>::Read(*static_cast<T*>(value), data, reader);
  }
  Data Write(const void* value, Writer& writer) const override {
    return Codec<T>::Write(*static_cast<const T*>(value), writer);
  }
  void VisitHandles(void* value, const HandleVisitor& visit) const override {
    Codec<T>::Visit(*static_cast<T*>(value), visit);
  }
};

}  // namespace engine
