/*
 * Pins the first three values randomInt returns after seeding with state 1.
 */
#include <gtest/gtest.h>

#include "math/Random.h"

namespace vantor {

TEST(RandomInt, FromStateOneGivesFortyOneFirst) {
    seedRandom(1);
    EXPECT_EQ(randomInt(), 41);
    EXPECT_EQ(randomInt(), 18467);
    EXPECT_EQ(randomInt(), 6334);
}

}  // namespace vantor
