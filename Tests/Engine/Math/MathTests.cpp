/*
 * Pins down the conventions for angles and random numbers that other code has to agree with.
 */
#include "Engine/Math/Math.h"
#include "Engine/Math/Random.h"
#include "Tests/Support/Support.h"

#include <set>

using namespace Engine;
using Testing::Near;

TEST(Angles, PitchLooksDownYawTurnsRightAndRollComesFirst) {
    EXPECT_TRUE(Near(FromEuler({90, 0, 0}) * kForward, -kUp));
    EXPECT_TRUE(Near(FromEuler({0, 90, 0}) * kForward, kRight));
    // Roll takes right to up, pitch takes that to forward, and yaw takes it back to right; another
    // order would end elsewhere.
    EXPECT_TRUE(Near(FromEuler({90, 90, 90}) * kRight, kRight));
    EXPECT_TRUE(Near(ToEuler(LookRotation({1, 1, 0})), {315, 90, 0}));
    EXPECT_TRUE(Near(LookRotation(kUp) * kForward, kUp));
}

TEST(Angles, ReadBackWithinAFullTurn) {
    // Angles come back from 0 up to 360, so -40 reads as 320. At pitch 90 yaw and roll share an
    // axis, and the turn is reported as yaw.
    const std::pair<Vec3, Vec3> cases[] = {{{-40, -45, 0}, {320, 315, 0}},
                                           {{30, 400, -10}, {30, 40, 350}},
                                           {{0, 180, 0}, {0, 180, 0}},
                                           {{90, 20, 0}, {90, 20, 0}}};
    for (const auto& [given, expected] : cases)
        EXPECT_TRUE(Near(ToEuler(FromEuler(given)), expected, 0.01f));
    EXPECT_EQ(AngleDelta(350, 10), 20);
    EXPECT_EQ(AngleDelta(10, 350), -20);
}

TEST(RandomStream, CoversItsRangeAndRepeatsForASeed) {
    RandomStream a(7);
    RandomStream b(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        const int value = a.Int(-2, 2);
        EXPECT_EQ(value, b.Int(-2, 2));
        seen.insert(value);
    }
    // The upper bound 2 is never drawn.
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
    EXPECT_NE(RandomStream(1).Float(), RandomStream(2).Float());
}
