#pragma once

#include "platform/scene/behaviour.h"

namespace vetla {

class ScreenPicture;
class TextInactivate;

/// Shows how many books he has found, and a sign when he has them all.
class CountBooks : public Behaviour {
 public:
  int books = 0;
  Ref<ScreenPicture> bookText;
  bool findAllBooks = false;
  Ref<TextInactivate> allaBooksSkylt;

  SCENE_FIELDS(books, bookText, findAllBooks, allaBooksSkylt)
  SCENE_METHODS(&CountBooks::countUpBooks)

  void update() override;
  void countUpBooks() { ++books; }
};

class CountKeys : public Behaviour {
 public:
  int keys = 0;
  Ref<ScreenPicture> keyCounterParent;

  SCENE_FIELDS(keys, keyCounterParent)
  SCENE_METHODS(&CountKeys::countUpkeys, &CountKeys::countDownkeys)

  void update() override;
  void countUpkeys() { ++keys; }
  void countDownkeys() { --keys; }
};

/// Lines up the icons of two carried things, and frees a boarded door once both its planks are broken.
class haveObjects : public Behaviour {
 public:
  bool handleOK = false, ironKlumpOK = false;
  bool playerStandOnPlatta = false;
  OptionalRef<Object> handleBild, ironKlumpBild;
  bool brakedPlanka1 = false, brakedPlanka2 = false, plankaDoorTag = false;
  OptionalRef<Object> plankaDoorHolder, crowbarBild;

  SCENE_FIELDS(handleOK, ironKlumpOK, playerStandOnPlatta, handleBild, ironKlumpBild, brakedPlanka1, brakedPlanka2,
               plankaDoorTag, plankaDoorHolder, crowbarBild)
  SCENE_METHODS(&haveObjects::doorTag)

  void update() override;
  void doorTag();
};

}  // namespace vetla
