/*
 * Turns one line of text into a call on the Pilot and the result into one line of JSON.
 * Console::answer splits the line, and run looks its first word up in the commands table, checks
 * the number of words after it and sees to it that a scene is loaded before it calls the handler.
 * Handlers index their words without asking how many there are, because the table's limits have
 * already been applied. Failures travel as exceptions up to answer, which makes them an "error"
 * object and remembers that one occurred.
 */
#include "drive/console.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "pilot/escapist.h"
#include "pilot/walker.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_context.h"
#include "platform/settings/settings.h"

namespace vetla {

namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

/// Splits as a shell does: quotes keep words together, a backslash keeps the next letter, # ends the line.
Words splitWords(const std::string& line) {
  Words words;
  bool inWord = false;
  char quote = 0;
  for (auto letter = line.begin(); letter != line.end(); ++letter) {
    if (!quote && std::isspace(static_cast<unsigned char>(*letter))) {
      inWord = false;
      continue;
    }
    // Only a # that begins a word starts a comment: a#b stays one word, and so does "# a" in
    // quotes.
    if (!inWord && *letter == '#') break;
    // The first letter of a word opens it, and an opening quote counts as one, so "" gives an
    // empty word rather than none.
    if (!std::exchange(inWord, true)) words.emplace_back();
    // Within single quotes a backslash is an ordinary letter, so JSON written there keeps its
    // escapes. As the last letter of a line it has nothing to keep and stands for itself.
    if (*letter == '\\' && quote != '\'' && letter + 1 != line.end())
      words.back() += *++letter;
    else if (quote ? *letter == quote : *letter == '"' || *letter == '\'')
      quote = quote ? '\0' : *letter;
    else
      words.back() += *letter;
  }
  if (quote) throw PilotError("a quote is not closed");
  return words;
}

Json toJson(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::none: return nullptr;
    case Value::Kind::flag: return value.flag();
    // Parsing the number's text keeps 3 an integer and 2.5 a fraction in the answer.
    case Value::Kind::number: return Json::parse(value.text(), nullptr, false);
    case Value::Kind::text: return value.text();
    case Value::Kind::list: {
      Json list = Json::array();
      for (const Value& item : value.items()) list.push_back(toJson(item));
      return list;
    }
    case Value::Kind::map: break;
  }
  Json map = Json::object();
  for (const auto& [key, item] : value.entries()) map[key] = toJson(item);
  return map;
}

Value toValue(const std::string& json) { return Value::parseYaml(json, "the argument"); }

float toNumber(const std::string& word) { return float(toValue(word).number()); }

// Takes the first component whose type has exactly this name, so a second one of the same type on
// an object is out of reach.
Component& componentOf(Pilot& pilot, const Words& words) {
  for (const auto& component : pilot.object(words[0]).components())
    if (component->type().name == words[1]) return *component;
  throw PilotError(fmt::format("\"{}\" has no {}", words[0], words[1]));
}

// The form of the word picks the type: 5 is stored as an int, 5.0 as a float and '"5"' as text. A
// word that is not JSON does not throw here; it parses to a discarded value, which is no number
// and so is stored as text too.
Json store(Pilot& pilot, const Words& words) {
  const Json value = Json::parse(words[1], nullptr, false);
  Settings& settings = pilot.engine().settings();
  if (value.is_number_integer())
    settings.setInt(words[0], value.get<int>());
  else if (value.is_number())
    settings.setFloat(words[0], value.get<float>());
  else
    settings.setText(words[0], toValue(words[1]).text());
  return nullptr;
}

// A key that was not stored answers null, and a found one keeps the type it was stored with.
Json stored(Pilot& pilot, const Words& words) {
  const Settings::Stored* value = pilot.engine().settings().find(words[0]);
  return value ? std::visit([](const auto& item) { return Json(item); }, *value) : Json();
}

Json objects(Pilot& pilot, const Words&) {
  Json list = Json::array();
  for (const Object* object : pilot.scene().allObjects()) {
    Json components = Json::array();
    for (const auto& component : object->components()) components.push_back(component->type().name);
    list.push_back({{"path", object->path()},
                    {"name", object->name()},
                    {"tag", object->tag()},
                    {"active", object->active()},
                    {"position", toJson(FieldType<Vec3>::write(object->position()))},
                    {"components", components}});
  }
  return list;
}

/// Where an object stands, and which way it faces.
Json where(Pilot& pilot, const Words& words) {
  const Object& object = pilot.object(words[0]);
  return {{"position", toJson(FieldType<Vec3>::write(object.position()))},
          {"forward", toJson(FieldType<Vec3>::write(object.forward()))},
          {"tag", object.tag()},
          {"active", object.active()}};
}

Json get(Pilot& pilot, const Words& words) {
  Component& component = componentOf(pilot, words);
  // Whether a component is enabled is held by the component itself and not among its fields, so
  // set and get treat that name first.
  if (words[2] == "enabled") return component.enabled();
  return toJson(component.type().fields(component).named(words[2], {}).write());
}

Json set(Pilot& pilot, const Words& words) {
  Component& component = componentOf(pilot, words);
  // Built from the component's own object, so that is where the field's reading takes place.
  SceneContext context(component.object());
  if (words[2] == "enabled")
    component.setEnabled(toValue(words[3]).flag());
  else
    component.type().fields(component).named(words[2], {}).read(toValue(words[3]), context);
  return nullptr;
}

Json call(Pilot& pilot, const Words& words) {
  Component& component = componentOf(pilot, words);
  const Method* method = component.type().findMethod(words[2]);
  if (!method) throw PilotError(fmt::format("{} has no method \"{}\" that a scene could bind", words[1], words[2]));
  SceneContext context(component.object());
  // Parsed before the guard is entered, so a malformed argument is this command's error and the
  // method never runs. Without a fourth word the method gets an empty Value.
  const Value argument = words.size() > 3 ? toValue(words[3]) : Value();
  pilot.scene().guard(component, [&] { method->call(component, argument, context); });
  return nullptr;
}

// Reads three words from first on: put starts at 1, after the object, while face and walk start at
// 0.
Vec3 toPoint(const Words& words, std::size_t first) {
  return {toNumber(words.at(first)), toNumber(words.at(first + 1)), toNumber(words.at(first + 2))};
}

// Gives an action without a result the signature that Command::run needs. The action is a template
// argument and not a captured value, so each use is a plain function that the constexpr table can
// point to.
template <void (*action)(Pilot&, const Words&)>
Json answerNull(Pilot& pilot, const Words& words) {
  action(pilot, words);
  return nullptr;
}

void load(Pilot& pilot, const Words& words) { pilot.scene().load(words[0]); }
void wait(Pilot& pilot, const Words& words) { pilot.wait(toNumber(words[0])); }
void put(Pilot& pilot, const Words& words) { pilot.object(words[0]).setPosition(toPoint(words, 1)); }
void activate(Pilot& pilot, const Words& words) { pilot.object(words[0]).setActive(toValue(words[1]).flag()); }
void tap(Pilot& pilot, const Words& words) { pilot.tap(words[0], words.size() > 1 ? toNumber(words[1]) : 0); }
void shot(Pilot& pilot, const Words& words) { pilot.saveShot(words[0]); }

void stick(Pilot& pilot, const Words& words) {
  pilot.stick({toNumber(words[0]), toNumber(words[1])}, toNumber(words[2]));
}

// Three words are a point, otherwise the first names an object, so a name with spaces in it needs
// quotes.
void face(Pilot& pilot, const Words& words) {
  if (words.size() == 3)
    pilot.face(toPoint(words, 0));
  else
    pilot.face(pilot.object(words[0]));
}

void walk(Pilot& pilot, const Words& words) {
  if (words.size() == 3)
    pilot.walker().walkTo(toPoint(words, 0));
  else
    pilot.walker().walkTo(pilot.object(words[0]));
}

void win(Pilot& pilot, const Words& /*words*/) { Escapist(pilot).escape(); }

// The limits count the words after the command's name, and usage is shown when they are not met.
struct Command {
  std::string_view name, usage;
  std::size_t fewestWords, mostWords;
  Json (*run)(Pilot&, const Words&);
};

// A handler may index without a check only below fewestWords: tap, with 1 to 2 words, has to look
// at the size before it reads its second.
constexpr Command commands[] = {
    {"store", "KEY JSON", 2, 2, store},
    {"stored", "KEY", 1, 1, stored},
    {"load", "SCENE", 1, 1, answerNull<load>},
    {"scene", "", 0, 0, [](Pilot& pilot, const Words&) { return Json(pilot.scene().name()); }},
    {"wait", "SECONDS", 1, 1, answerNull<wait>},
    {"objects", "", 0, 0, objects},
    {"where", "OBJECT", 1, 1, where},
    {"get", "OBJECT COMPONENT FIELD", 3, 3, get},
    {"set", "OBJECT COMPONENT FIELD JSON", 4, 4, set},
    {"call", "OBJECT COMPONENT METHOD [JSON]", 3, 4, call},
    {"put", "OBJECT X Y Z", 4, 4, answerNull<put>},
    {"activate", "OBJECT true|false", 2, 2, answerNull<activate>},
    {"tap", "OBJECT [SECONDS]", 1, 2, answerNull<tap>},
    {"stick", "H V SECONDS", 3, 3, answerNull<stick>},
    {"face", "OBJECT, or X Y Z", 1, 3, answerNull<face>},
    {"walk", "OBJECT, or X Y Z", 1, 3, answerNull<walk>},
    {"win", "", 0, 0, answerNull<win>},
    {"shot", "FILE", 1, 1, answerNull<shot>},
};

Json run(Pilot& pilot, const std::string& name, const Words& words) {
  const Command* command = std::ranges::find(commands, name, &Command::name);
  if (command == std::end(commands)) throw PilotError(fmt::format("there is no command \"{}\"", name));
  if (words.size() < command->fewestWords || words.size() > command->mostWords)
    throw PilotError(fmt::format("write: {} {}", name, command->usage));
  // An empty name means that no scene is loaded yet. The name and the word count were checked
  // above, so a mistyped command loads nothing. Only store leaves the scene unloaded, which lets
  // settings be written before the first scene starts.
  if (pilot.scene().name().empty() && name != "store") {
    pilot.scene().loadFirst();
    // The start scene is made to be loaded once in a run.
    if (name == "load" && words[0] == pilot.scene().name()) return nullptr;
  }
  return command->run(pilot, words);
}

}  // namespace

std::string Console::answer(const std::string& line) {
  Json answer;
  try {
    const Words words = splitWords(line);
    // A blank line or a comment returns here, before it can touch anyFailed_.
    if (words.empty()) return {};
    answer = run(pilot_, words.front(), {words.begin() + 1, words.end()});
  } catch (const std::exception& error) {
    answer = {{"error", error.what()}};
  } catch (const AbsentReference& absent) {
    answer = {{"error", absent.problem}};
  }
  // The flag is only ever raised, so one failure lasts for the whole run. Answers such as null or
  // a number contain no key and leave it alone.
  anyFailed_ |= answer.contains("error");
  // An indent of -1 keeps the answer on one line. Bytes that are not UTF-8 are replaced, because
  // by default dump would throw on them, and here that is outside the try.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace vetla
