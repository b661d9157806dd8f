/*
 * Reads and writes the values that fields hold, and supplies the default behaviour of Reader and
 * Writer. A read starts in Reader::Read, which first offers the value to Convert and otherwise
 * hands it to its ValueType; that leads through Codec to a ReadPlain overload, or to ReadRecord or
 * ReadEnum, which look the type up at run time. Writing takes the matching way back through
 * WritePlain, WriteRecord and WriteEnum. Data that does not suit a type ends in Data::Fail.
 */
#include "engine/core/value_type.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/class_info.h"
#include "engine/core/text.h"

namespace engine {
namespace {

void ReadPlain(bool& value, const Data& data) { value = data.AsBool(); }
void ReadPlain(int& value, const Data& data) { value = data.AsInt(); }
void ReadPlain(std::int64_t& value, const Data& data) { value = data.AsLong(); }
void ReadPlain(float& value, const Data& data) { value = data.AsFloat(); }
void ReadPlain(double& value, const Data& data) { value = data.AsDouble(); }
void ReadPlain(std::string& value, const Data& data) { value = data.AsText(); }
void ReadPlain(Data& value, const Data& data) { value = data; }

/// One number stands for all; a 3-vector may leave its z out.
template <int kSize>
void ReadPlain(glm::vec<kSize, float>& value, const Data& data) {
  // Anything but a number starts from zero, so a 3-vector read from [4, 5] becomes (4, 5, 0).
  value = glm::vec<kSize, float>(data.IsNumber() ? data.AsFloat() : 0);
  if (data.IsNumber()) return;
  const int count = data.IsList() ? static_cast<int>(data.Items().size()) : 0;
  // Data that is neither a number nor a list has a count of 0 and fails here too.
  if (count != kSize && !(kSize == 3 && count == 2))
    data.Fail(fmt::format("expected a list of {} numbers", kSize));
  for (int i = 0; i < count; ++i) value[i] = data.Items()[i].AsFloat();
}

void ReadPlain(Quat& value, const Data& data) {
  // A lone number is the middle angle: 90 reads as the angles (0, 90, 0).
  value = FromAngles(data.IsNumber() ? Vec3(0, data.AsFloat(), 0) : FromData<Vec3>(data));
}

Color ReadHexColor(const Data& data) {
  const std::string& text = data.AsText();
  // Up to five characters means one digit a channel, as in "#fc0"; longer texts take two. Each
  // width has its own divisor, so "c" (12 / 15) and "cc" (204 / 255) both give 0.8.
  const size_t width = text.size() <= 5 ? 1 : 2;
  bool valid = text.starts_with('#') && (text.size() == 1 + 3 * width || text.size() == 1 + 4 * width);
  // Alpha stays 1 when the text names three channels.
  Vec4 channels(1);
  for (size_t i = 0; valid && 1 + i * width < text.size(); ++i) {
    const char* digits = text.data() + 1 + i * width;
    unsigned level = 0;
    // from_chars stops at the first character that is no hex digit, so a pair such as "1g" ends
    // early and is refused.
    valid = std::from_chars(digits, digits + width, level, 16).ptr == digits + width;
    channels[static_cast<int>(i)] = static_cast<float>(level) / (width == 1 ? 15.f : 255.f);
  }
  if (!valid) data.Fail(fmt::format("expected a colour such as \"#ffcc00\" in quotes, found \"{}\"", text));
  return {channels.r, channels.g, channels.b, channels.a};
}

void ReadPlain(Color& value, const Data& data) {
  if (!data.IsList()) {
    value = ReadHexColor(data);
    return;
  }
  // Three numbers get an alpha of 1. Every other length goes to the 4-vector, which refuses all
  // but four.
  const Vec4 channels = data.Items().size() == 3 ? Vec4(FromData<Vec3>(data), 1) : FromData<Vec4>(data);
  value = {channels.r, channels.g, channels.b, channels.a};
}

template <class T>
Data WritePlain(const T& value) {
  return value;
}

template <int kSize>
Data WritePlain(const glm::vec<kSize, float>& value) {
  Data list = Data::List();
  for (int i = 0; i < kSize; ++i) list.Add(value[i]);
  return list;
}

/// To a thousandth of a degree, which hides the rounding of the way through a quaternion.
Data WritePlain(const Quat& value) { return WritePlain(glm::round(ToAngles(value) * 1000.f) / 1000.f); }

// Hex is written only if it reads back as exactly the same colour. A channel of 0.5 rounds to 128,
// which is about 0.502, so that colour is written as a list; so is one with a channel outside 0 to
// 1, because of the clamp.
Data WritePlain(const Color& value) {
  const Vec4 channels(value.r, value.g, value.b, value.a);
  const glm::ivec4 bytes(glm::round(glm::clamp(channels, 0.f, 1.f) * 255.f));
  if (Vec4(bytes) / 255.f != channels) return WritePlain(channels);
  const std::string opaque = fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
  return bytes.a == 255 ? opaque : fmt::format("{}{:02x}", opaque, bytes.a);
}

}  // namespace

// More constrained than the general Codec, so plain types land here. The header does not show this
// form, which is why TypeOf sends them through PlainType.
template <detail::Plain T>
struct Codec<T> {
  static void Read(T& value, const Data& data, Reader&) { ReadPlain(value, data); }
  static Data Write(const T& value, Writer&) { return WritePlain(value); }
  static void Visit(T&, const HandleVisitor&) {}
};

// List items and map values come back through here, so an overridden Convert is asked about them
// as well.
void Reader::Read(const ValueType& type, void* value, const Data& data) {
  if (!Convert(type.Id(), value, data)) type.Read(value, data, *this);
}

bool Reader::Convert(const std::type_info&, void*, const Data&) { return false; }
// The codec of Ref deals with null itself before it calls this.
Entity* Reader::Resolve(const std::type_info&, const Data& data) {
  data.Fail("a reference cannot stand here");
}

std::shared_ptr<Asset> Reader::ReadAsset(const std::type_info&, const Data& data) {
  data.Fail("an asset cannot stand here");
}

Data Writer::WriteReference(const Entity&, const std::type_info&) { return {}; }

namespace detail {

template <Plain T>
const ValueType& PlainType() {
  static constexpr TypeFor<T> type;
  return type;
}

// PlainType is defined in this file alone, so a type added to the Plain concept needs a line here
// too, or its users will not link.
template const ValueType& PlainType<bool>();
template const ValueType& PlainType<int>();
template const ValueType& PlainType<std::int64_t>();
template const ValueType& PlainType<float>();
template const ValueType& PlainType<double>();
template const ValueType& PlainType<std::string>();
template const ValueType& PlainType<Vec2>();
template const ValueType& PlainType<Vec3>();
template const ValueType& PlainType<Vec4>();
template const ValueType& PlainType<Quat>();
template const ValueType& PlainType<Color>();
template const ValueType& PlainType<Data>();

void ReadRecord(const std::type_info& type, void* value, const Data& data, Reader& reader) {
  ClassOf(type).Read(value, data, reader);
}

Data WriteRecord(const std::type_info& type, const void* value, Writer& writer) {
  return ClassOf(type).Write(value, writer);
}

// Nested records are reached through their own VisitHandles. A record behind a shared_ptr is not
// entered, since that codec visits nothing.
void VisitRecord(const std::type_info& type, void* value, const HandleVisitor& visit) {
  for (const BoundField& field : ClassOf(type).Fields(value)) field.type->VisitHandles(field.value, visit);
}

int ReadEnum(const std::type_info& type, const Data& data) {
  // A number is taken as the value itself, without a look at the names.
  if (data.IsNumber()) return data.AsInt();
  const EnumInfo& info = EnumOf(type);
  const std::optional<int> value = info.ValueOf(data.AsText());
  if (!value) {
    data.Fail(fmt::format("{} has no value \"{}\"{}", info.name, data.AsText(),
                          SuggestNearest(data.AsText(), info.Names())));
  }
  return *value;
}

Data WriteEnum(const std::type_info& type, int value) { return Data::Scalar(EnumOf(type).NameOf(value)); }

}  // namespace detail
}  // namespace engine
