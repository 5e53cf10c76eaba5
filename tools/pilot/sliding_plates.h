#pragma once

namespace vetla {

class Pilot;

/// Walks up to the sliding plates and touches them until the hollow lies bare. It leaves him aiming into the hollow:
/// take what is there without looking round, for a swipe that begins on a plate moves it.
void solveSlidingPlates(Pilot& pilot);

}  // namespace vetla
