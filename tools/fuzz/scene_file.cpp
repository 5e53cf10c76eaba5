#include <algorithm>
#include <cmath>

#include "fuzzer.h"
#include "platform/scene/fields.h"

namespace vetla {
namespace {

enum class Wrap { once, loop, hold };
constexpr auto namesOf(Wrap) { return "once, loop, hold"; }

struct Volume {
  Vec3 min{0}, max{0};

  SCENE_FIELDS(min, max)
};

/// A field of each kind that a component may have, named as the game's scenes name many of theirs.
struct Record {
  bool active = false;
  int count = 0;
  float rate = 0;
  float lifetime = 0;
  std::string tag;
  Vec2 size{0};
  Vec3 at{0};
  Vec4 lightMapScaleOffset{0};
  Color color;
  Rect rect{};
  Wrap wrap = Wrap::once;
  std::optional<float> volume;
  std::vector<Volume> volumes;
  std::map<std::string, std::vector<float>> events;
  Value with;

  SCENE_FIELDS(active, count, within(rate, 0, 1000), within(lifetime, 0, 60), tag, size, at, lightMapScaleOffset, color,
               rect, wrap, volume, volumes, events, with)
};

/// A scene with nothing in it to refer to; the record has no references or assets.
class NoScene final : public FieldContext {
 public:
  Assets& assets() override { std::abort(); }
  Object& owner() override { std::abort(); }
  Entity* resolve(const Value&, const RefKind&) override { std::abort(); }
};

bool holds(const Record& record) {
  const bool numbers = std::isfinite(record.rate) && std::isfinite(record.lifetime) && finite(record.size) &&
                       finite(record.at) && finite(record.lightMapScaleOffset);
  const bool inRange = record.rate >= 0 && record.rate <= 1000 && record.lifetime >= 0 && record.lifetime <= 60;
  return numbers && inRange && std::ranges::all_of(record.volumes, [](const Volume& volume) {
           return finite(volume.min) && finite(volume.max);
         });
}

/// Reads each map in the file as a component would, a field at a time, and then all at once.
void readEachMap(const Value& value) {
  for (const Value& item : value.isList() ? value.items() : std::vector<Value>()) readEachMap(item);
  if (!value.isMap()) return;
  NoScene scene;
  Record record;
  const FieldList fields = fieldsOf(record);
  for (const auto& [key, entry] : value.entries()) {
    readEachMap(entry);
    try {
      if (const Field* field = fields.find(key)) field->read(entry, scene);
    } catch (const ContentError&) {
    }
  }
  require(holds(record));
  Record again;
  fieldsOf(again).read(fields.write(), scene);
  require(holds(again) && again.count == record.count && again.tag == record.tag && again.wrap == record.wrap);
  try {
    fields.read(value, scene);
  } catch (const ContentError&) {
  }
}

}  // namespace
}  // namespace vetla

// A scene file is refused with a ContentError, or each field read from it holds a finite value, and what is read can
// be written and read again.
void vetla::fuzz(std::string_view text) {
  try {
    readEachMap(Value::parseYaml(std::string(text), "fuzz.yaml"));
  } catch (const ContentError&) {
  }
}
