/*
 * Converts between scene values and the fields of components and records. A `FieldList` pairs
 * addresses with names cut from the text of the `SCENE_FIELDS` macros, and looks fields up by name
 * when it reads a map. Each field checks its range first and then hands over to the `FieldType` of
 * its own type. Numbers pass through shared helpers, so that limits, list lengths and rounding are
 * treated alike. Enumerations use the same name splitter as the macros.
 */
#include "platform/scene/fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace vetla {
namespace {

double sceneNumber(const Value& value) {
  const double number = value.number();
  if (std::abs(number) > largestSceneNumber)
    value.fail(fmt::format("expected a number from {} to {}", -largestSceneNumber, largestSceneNumber));
  return number;
}

template <std::size_t count>
std::array<float, count> readNumbers(const Value& value) {
  // The length must match exactly. This also protects the array, since `transform` writes one
  // float per item without looking for the array's end.
  if (!value.isList() || value.items().size() != count) value.fail(fmt::format("expected a list of {} numbers", count));
  std::array<float, count> numbers{};
  std::ranges::transform(value.items(), numbers.begin(), [](const Value& item) { return float(sceneNumber(item)); });
  return numbers;
}

Value writeNumbers(std::initializer_list<float> numbers) {
  Value list = Value::list();
  // Going through the float writer gives list items the same short decimals as single numbers.
  for (const float number : numbers) list.append(FieldType<float>::write(number));
  return list;
}

std::vector<std::string_view> splitNames(std::string_view names) {
  std::vector<std::string_view> all;
  while (!names.empty()) all.push_back(takeName(names));
  return all;
}

}  // namespace

// Cuts one item off the front and leaves the rest for the next call. For "within(rate, 0, 1000),
// b" it returns "rate" and leaves " b", which then gives "b".
std::string_view takeName(std::string_view& names) {
  std::size_t end = 0;
  // Commas inside parentheses do not end an item, so the bounds of `within` stay with their field.
  for (int depth = 0; end < names.size() && (names[end] != ',' || depth > 0); ++end)
    depth += (names[end] == '(') - (names[end] == ')');
  std::string_view item = names.substr(0, end);
  // The last item has no comma after it, so the cut is limited to what is left.
  names.remove_prefix(std::min(end + 1, names.size()));
  if (const std::size_t open = item.find('('); open != item.npos)
    item = item.substr(open + 1, item.find(',') - open - 1);
  // Drops a leading space and qualifiers such as `&A::`. If there are none, `npos + 1` is 0 and
  // the whole item stays.
  return item.substr(item.find_last_of(" :") + 1);
}

// Both bounds are allowed. Lists are searched to any depth, while text, maps and other kinds pass
// untouched.
void requireWithin(const Value& value, std::string_view name, Range range) {
  if (value.isList())
    for (const Value& item : value.items()) requireWithin(item, name, range);
  if (value.kind() != Value::Kind::number) return;
  if (value.number() < range.low || value.number() > range.high)
    value.fail(fmt::format("\"{}\" must be from {} to {}", name, range.low, range.high));
}

void FieldList::add(std::string_view names, std::initializer_list<Field> fields) {
  // Names are matched to fields by position, so both must be in the same order. The names are
  // views into the caller's text, which must outlive this list; the macros pass a string literal.
  for (const Field& field : fields) fields_.emplace_back(field).name = takeName(names);
}

const Field* FieldList::find(std::string_view name) const {
  const auto found = std::ranges::find(fields_, name, &Field::name);
  return found == fields_.end() ? nullptr : &*found;
}

const Field& FieldList::named(std::string_view name, const Value& where) const {
  if (const Field* field = find(name)) return *field;
  std::vector<std::string_view> known;
  for (const Field& field : fields_) known.push_back(field.name);
  where.failUnknown("field", name, known);
}

void FieldList::read(const Value& map, FieldContext& context) const {
  // Entries are stored as they are met, so a failure leaves the earlier ones already changed.
  for (const auto& [name, value] : map.entries()) named(name, value).read(value, context);
  // This looks at the fields, not the map: a required reference that was set before the read need
  // not be written again.
  for (const Field& field : fields_)
    if (field.isUnset()) map.fail(fmt::format("\"{}\" must be set here", field.name));
}

Value FieldList::write() const {
  Value map = Value::map();
  for (const Field& field : fields_) map.add(std::string(field.name), field.write());
  return map;
}

// Fields are paired by index and copied as the type in this list, so both lists must come from the
// same record type. A list may also be copied onto itself, which is how a nested record gets its
// references relinked.
void FieldList::copyFrom(const FieldList& original, const Counterparts& counterparts) const {
  for (std::size_t i = 0; i < fields_.size(); ++i)
    fields_[i].operations->copy(fields_[i].address, original.fields_[i].address, counterparts);
}

void FieldType<bool>::read(bool& field, const Value& value, FieldContext&) { field = value.flag(); }
Value FieldType<bool>::write(const bool& field) { return Value(field); }

void FieldType<int>::read(int& field, const Value& value, FieldContext&) {
  const double number = sceneNumber(value);
  if (number != std::trunc(number)) value.fail("expected a whole number");
  // The cast cannot overflow, as `sceneNumber` has limited the size to a million.
  field = int(number);
}
Value FieldType<int>::write(const int& field) { return Value(double(field)); }

void FieldType<float>::read(float& field, const Value& value, FieldContext&) { field = float(sceneNumber(value)); }
// By way of its shortest text, so that 0.1 does not come out as 0.10000000149.
Value FieldType<float>::write(const float& field) { return Value(std::stod(fmt::format("{}", field))); }

void FieldType<std::string>::read(std::string& field, const Value& value, FieldContext&) { field = value.text(); }
Value FieldType<std::string>::write(const std::string& field) { return Value(field); }

void FieldType<Vec2>::read(Vec2& field, const Value& value, FieldContext&) {
  const auto [x, y] = readNumbers<2>(value);
  field = {x, y};
}
Value FieldType<Vec2>::write(const Vec2& field) { return writeNumbers({field.x, field.y}); }

void FieldType<Vec3>::read(Vec3& field, const Value& value, FieldContext&) {
  const auto [x, y, z] = readNumbers<3>(value);
  field = {x, y, z};
}
Value FieldType<Vec3>::write(const Vec3& field) { return writeNumbers({field.x, field.y, field.z}); }

void FieldType<Vec4>::read(Vec4& field, const Value& value, FieldContext&) {
  const auto [x, y, z, w] = readNumbers<4>(value);
  field = {x, y, z, w};
}
Value FieldType<Vec4>::write(const Vec4& field) { return writeNumbers({field.x, field.y, field.z, field.w}); }

void FieldType<Color>::read(Color& field, const Value& value, FieldContext&) {
  if (value.items().size() == 3) {
    const auto [r, g, b] = readNumbers<3>(value);
    // Three numbers leave the alpha as it was, which is 1 in a fresh `Color`.
    field = {r, g, b, field.a};
  } else {
    const auto [r, g, b, a] = readNumbers<4>(value);
    field = {r, g, b, a};
  }
}
Value FieldType<Color>::write(const Color& field) { return writeNumbers({field.r, field.g, field.b, field.a}); }

void FieldType<Rect>::read(Rect& field, const Value& value, FieldContext&) {
  const auto [x, y, width, height] = readNumbers<4>(value);
  field = {x, y, width, height};
}
Value FieldType<Rect>::write(const Rect& field) { return writeNumbers({field.x, field.y, field.width, field.height}); }

void FieldType<Value>::read(Value& field, const Value& value, FieldContext&) { field = value; }
Value FieldType<Value>::write(const Value& field) { return field; }

// The position in the list becomes the enumeration's value: in "once, loop", `loop` gives 1. So
// the enumerators must count up from 0 in the order of their names.
int indexOfName(const Value& name, std::string_view names) {
  const std::vector<std::string_view> all = splitNames(names);
  const auto found = std::ranges::find(all, name.text());
  if (found == all.end()) name.fail(fmt::format("expected one of: {}", names));
  return int(found - all.begin());
}

// `at` throws for an index without a name; a negative one turns into a huge index and throws too.
Value nameAtIndex(int index, std::string_view names) { return Value(std::string(splitNames(names).at(index))); }

}  // namespace vetla
