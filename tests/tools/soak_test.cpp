/*
 * Runs the vetla-soak program with two fixed seeds, and expects its output to mention day 1 and
 * its exit status to be 0.
 */
#include <gmock/gmock.h>

#include "support/game_test.h"
#include "support/process.h"

namespace vetla {
namespace {

struct RandomPlay : testing::TestWithParam<int> {};

TEST_P(RandomPlay, GetsIntoTheHouseAndFindsNoFault) {
  Process soak(fmt::format("'{}/vetla-soak' --seed {} --minutes 5", programFolder().string(), GetParam()));
  EXPECT_THAT(soak.readAll(), testing::HasSubstr("day 1"));
  EXPECT_EQ(soak.wait(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Values(1, 2));

}  // namespace
}  // namespace vetla
