// What differs from one game to the next, decided as the house is loaded.

#include <array>
#include <vector>

#include "flow/day_cycle.h"
#include "flow/difficulty.h"
#include "platform/render/graphics.h"
#include "ui/sensitivity.h"

namespace vetla {

// The painting takes its random number before the items may take theirs, so swapping the two steps
// changes the outcome of a given random sequence.
void startADay::setUpGame() {
  layCreakingBoards();
  setUpPainting();
  const float sensitivity = saveSensitivityData::stored(settings());
  // A stored 0 counts as no choice at all and gives the usual sensitivity.
  saveSensitivityData::setSliderValue(engine(), sensitivity != 0 ? sensitivity : saveSensitivityData::usual);
  layOutItems();
  if (daysCounter == 0) daysCounter = 1;
  graphics().fog.enabled = settings().getInt(extremFogKey) == 1 || settings().getInt(fogKey) == 1;
}

// Extreme swaps the ordinary boards for a set of its own instead of adding to them.
void startADay::layCreakingBoards() {
  switch (storedDifficulty(settings())) {
    case Difficulty::easy: KnarrandeGolv->setActive(false); break;
    case Difficulty::normal:
    case Difficulty::hard: KnarrandeGolv->setActive(true); break;
    case Difficulty::extrem:
      KnarrandeGolv->setActive(false);
      KnarrandeGolvExtreme->setActive(true);
      break;
  }
}

// On hard and extreme neither the painting nor a set of its pieces is switched on here.
void startADay::setUpPainting() {
  const Difficulty difficulty = storedDifficulty(settings());
  if (difficulty != Difficulty::normal && difficulty != Difficulty::easy) return;

  const std::array pieceSets{tavelBitPlace1, tavelBitPlace2, tavelBitPlace3};
  const int draw = random().between(1, int(pieceSets.size()));
  RandomNRTavelbitar = float(draw);
  tavla->setActive(true);
  pieceSets[draw - 1]->setActive(true);
}

void startADay::layOutItems() {
  int group = settings().getInt(placementKey);
  // A stored group is laid now and its successor is written for the next game: with five groups, 2
  // leaves 3 behind, and 5 leaves 5 % 5 + 1 = 1. Anything out of range, such as 0, leads to a
  // random draw.
  if (group >= 1 && group <= placementGroups) {
    settings().setInt(placementKey, group % placementGroups + 1);
  } else {
    group = random().between(1, placementGroups);
    RandomNR = float(group);
    settings().setInt(placementKey, group);
  }

  const std::array<std::vector<Ref<Object>>, placementGroups> groups{{
      {OP1, OP1_2, OP1_5, OP1_6, OP1_7},
      {OP2, OP2_3, OP2_4},
      {OP3, OP3_2, OP3_3, OP3_4, OP3_5},
      {OP4, OP4_2, OP4_3, OP4_4, OP4_5},
      {OP5, OP5_2, OP5_3, OP5_4},
  }};
  // Both branches leave the group between 1 and placementGroups, which keeps this index in range.
  for (const auto& items : groups[group - 1]) items->setActive(true);
}

}  // namespace vetla
