/*
 * Runs the written half of the messenger and turns the screen for it. A picked message passes from
 * sendMsgBtn() to writing(), which shows a typing bubble for 1.6 seconds, and on to response();
 * one index picks both the message and its answer. Each of the three adds a row through
 * addBubble() and then calls layOutChat(), because the chat's height follows from its rows.
 */
#include "services/chat.h"

#include <algorithm>

#include "platform/app/engine.h"
#include "platform/audio/audio_source.h"
#include "platform/gui/widgets.h"
#include "platform/media/video_player.h"
#include "platform/net/net.h"
#include "services/durl.h"

namespace vetla {

namespace {

constexpr float widthPerCharacter = 22, typingSeconds = 1.6f;

// Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so a two-byte "é" counts
// once.
float characterCount(std::string_view utf8) {
  return float(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

/// The template's bubble is as wide as one may be. The margins round it, and round its text, are kept.
void fitRoundText(Object& bubble, const Text& text) {
  constexpr float slack = 4;  // So that the lines break in the same places at any size of window.
  Vec2& size = bubble.get<Widget>().size;
  // The text's size is negative, an inset from its bubble: -40 stands for margins of 40 in all.
  const Vec2 margins = -text.get<Widget>().size;
  const Vec2 fitted = text.measure(size.x - margins.x) + margins + slack;
  // Needs the bubble's old height, so it comes before `size` is overwritten: a bubble going from
  // 60 to 84 adds 24 to its row.
  bubble.parent()->get<Widget>().size.y += fitted.y - size.y;
  size = fitted;
}

}  // namespace

void ChatScript::validate() {
  // response() uses an index that was checked against `_userMsg` alone, so the lengths must agree.
  if (_userMsg.size() != _botMsg.size()) throw ContentError("`_botMsg` needs an answer to each `_userMsg`");
  if (audioCallClip.empty() || vetlaVideo.empty()) throw ContentError("list an `audioCallClip` and a `vetlaVideo`");
}

void ChatScript::awake() {
  setEnabled(true);
  engine().setOrientation(Orientation::portrait);
  moveBanner(false);
}

void ChatScript::backToMainMenu() {
  engine().setOrientation(Orientation::landscapeLeft);
  moveBanner(true);
  scene().requestLoad("Menu");
}

void ChatScript::moveBanner(bool toTop) {
  const Ref<DURL> configuration = DURL::instance(engine());
  if (!configuration) return;
  configuration->hideBanner();
  configuration->showBanner(toTop);
}

void ChatScript::showBanner() {
  if (const Ref<DURL> configuration = DURL::instance(engine())) configuration->showBanner(false);
}

void ChatScript::rateUS() { engine().net().openLink(DURL::storePage(engine())); }

void ChatScript::sendMsgBtn(int index) {
  if (index < 0 || index >= std::ssize(_userMsg)) return;
  Object& bubble = addBubble(btnMessage);
  bubble.child(0).get<Text>().text = _userMsg[index];
  // Estimated, not measured: five characters give a width of 110.
  bubble.get<Widget>().size.x = characterCount(_userMsg[index]) * widthPerCharacter;
  layOutChat();
  startRoutine(writing(index));
}

Routine ChatScript::writing(int index) {
  const Ref<Object> bubble = addBubble(btnWriting);
  bubble->child(0).get<Text>().text = "...";
  layOutChat();
  co_await seconds(typingSeconds);
  bubble->parent()->setActive(false);
  bubble->parent()->destroy();
  response(index);
}

void ChatScript::response(int index) {
  // Only her latest reply has her picture beside it.
  for (const Object* row : ChatContent->children())
    if (row->name().find("BtnResponse") != std::string::npos) row->child(0).child(0).setActive(false);

  // Added after the loop, which would otherwise hide the new picture too.
  Object& bubble = addBubble(btnResponse);
  Text& text = bubble.child(1).get<Text>();
  text.text = _botMsg[index];
  fitRoundText(bubble, text);
  layOutChat();
  // A call's ringing sets this same source looping.
  audioSource->loop = false;
  audioSource->play(incomingMsgAudio);
}

Object& ChatScript::addBubble(const Template& row) { return scene().placeInside(row, *ChatContent).child(0); }

/// Brings the newest bubble into view.
void ChatScript::layOutChat() {
  Widget& content = ChatContent->get<Widget>();
  content.size.y = ChatContent->get<Stack>().length();
  content.offset.y = content.size.y / 2;
  ChatContent->parent()->get<ScrollList>().scrolled = 0;
}

REGISTER_COMPONENTS(ChatScript)

}  // namespace vetla
