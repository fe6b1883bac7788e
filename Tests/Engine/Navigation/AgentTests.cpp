/*
 * Walks agents over a level of ground and blocks and judges them by the positions they pass
 * through. The fixture gives each test a walkable area, and agents are children of its node. Most
 * tests use Walk, which sets a destination and records one position per frame until the agent
 * stands still; the crowd test steers thirty agents itself. Agents affect one another through
 * their enabled state and maxSpeed.
 */
#include "Engine/Navigation/Agent.h"
#include "Engine/Navigation/WalkableArea.h"
#include "Engine/Scene/Time.h"
#include "Tests/Support/Scenery.h"
#include "Tests/Support/Support.h"

#include <algorithm>
#include <cmath>

using namespace Engine;
using namespace Testing;

namespace {

struct Agents : testing::Test {
    Agents() {
        AddGround();
        level->Add<WalkableArea>()->margin = 20;
    }

    Ref<Agent> AddAgent(Vec3 position, float speed = 3) const {
        const Ref<Agent> agent = Node::Create("agent", level)->Add<Agent>();
        agent->Host().SetPosition(position);
        agent->maxSpeed = speed;
        return agent;
    }

    /// Walks until the first frame without movement, which the game takes for arrival, and returns the places passed.
    static std::vector<Vec3> Walk(const Ref<Agent>& agent, Vec3 destination) {
        std::vector<Vec3> trail{agent->Host().Position()};
        agent->SetDestination(destination);
        // An agent that does not move in its first frame ends the walk at once, with only its
        // start in the trail. The cap of 3000 positions turns endless jitter into a failure
        // instead of a hang.
        while (trail.size() < 3000) {
            RunFrames();
            const Vec3 position = agent->Host().Position();
            if (Coincide(position, trail.back()))
                return trail;
            // A step may be at most twice what the speed allows in a frame, which catches jumps
            // from one place to another.
            EXPECT_LT(glm::distance(position, trail.back()), 2 * agent->maxSpeed * Time::Delta()) << ToText(position);
            trail.push_back(position);
        }
        ADD_FAILURE() << "never stopped";
        return trail;
    }

    Ref<Node> level = Node::Create("level");
};

// Measures from half a metre above the feet, so that the ground-level point is compared with the
// block's side.
float Clearance(const std::vector<Vec3>& trail, const Ref<Node>& block) {
    float least = 1000;
    for (const Vec3& point : trail)
        least = std::min(least,
                         glm::distance(point + kUp / 2.0f, block->Get<Collider>()->ClosestPoint(point + kUp / 2.0f)));
    return least;
}

} // namespace

TEST_F(Agents, WalkRoundAWallFromBesideOneCoverToBesideAnother) {
    const Ref<Node> blocks[] = {AddBlock({-0.75f, 0, 0.28f}, {0.15f, 1.85f, 0.52f}), AddBlock({-4, 0, 4}, {3, 6, 8}),
                                AddBlock({-0.75f, 0, 12.28f}, {0.15f, 1.85f, 12.52f})};
    const Ref<Agent> hero = AddAgent(Vec3(0));
    const auto trail = Walk(hero, {0, 0, 12});
    EXPECT_TRUE(Near(trail.back(), {0, 0, 12}, 0.01f));
    // Round the wall's nearer end at x = 3 the way is at least 5 + 4 + 5 = 14 metres; the limit of
    // 16 rules out the longer side and large detours.
    EXPECT_LT(float(trail.size()) * kFrame * hero->maxSpeed, 16);
    for (const Ref<Node>& block : blocks)
        EXPECT_GT(Clearance(trail, block), 0.1f);
    EXPECT_GT(glm::dot(hero->Host().Forward(), Normalized(trail.back() - trail[trail.size() - 5])), 0.9f);
}

TEST_F(Agents, KeepTheirFeetOnEachLevelAndStopShortOfWhatCannotBeReached) {
    AddBlock({-3, 0, 2}, {3, 0.15f, 6});
    AddBlock({-3, 0, 10}, {3, 5, 16});
    const Ref<Agent> walker = AddAgent(Vec3(0)), roofer = AddAgent({0, 5, 15});
    EXPECT_TRUE(Near(Walk(walker, {0, 0, 4}).back(), {0, 0.15f, 4}, 0.01f));
    // The goal lies inside the tall block, whose face is at z = 10, so the walker stops just
    // before it. The roofer likewise stops just inside the roof's edge.
    EXPECT_TRUE(Near(Walk(walker, {0, 0, 11}).back(), {0, 0, 9.65f}, 0.3f));
    EXPECT_TRUE(Near(Walk(roofer, Vec3(0)).back(), {0, 5, 10.3f}, 0.3f));
}

TEST_F(Agents, WriteNothingUnlessWalkingAndGoOnFromWhereTheyWerePut) {
    // The agent floats at 0.3 on purpose: any write to its position would put it on the ground and
    // break the exact comparison below.
    const Ref<Agent> agent = AddAgent({0, 0.3f, 0}, 1);
    RunFor(0.1f);
    agent->SetDestination({0, 0, 15});
    agent->maxSpeed = 0;
    RunFor(0.1f);
    agent->maxSpeed = 1;
    agent->SetEnabled(false);
    RunFor(0.1f);
    EXPECT_EQ(agent->Host().Position(), Vec3(0, 0.3f, 0));

    agent->Host().SetPosition({0, 0, 10});
    agent->SetEnabled(true);
    Time::SetScale(0.1f);
    // One metre at speed 1 and a tenth of the time scale takes ten seconds, or 600 frames. It also
    // starts from z = 10, where the node was put while the agent was disabled.
    EXPECT_NEAR(float(Walk(agent, {0, 0, 11}).size()), 600, 2);

    level->Get<WalkableArea>()->SetEnabled(false);
    Time::SetScale(1);
    EXPECT_TRUE(Near(Walk(agent, {1, 0, 11}).back(), {1, 0, 11}));
}

TEST_F(Agents, GoRoundTheLivingAndThroughTheDead) {
    // Disabled agents still block the way, while one with maxSpeed 0 does not: the walker ends on
    // the very spot where the corpse stands.
    AddAgent({-0.3f, 0, 3})->SetEnabled(false);
    AddAgent({0.3f, 0, 3})->SetEnabled(false);
    const Ref<Agent> corpse = AddAgent({0, 0, 8}, 0), oncoming = AddAgent({0, 0, 8});
    oncoming->SetDestination({0, 0, -4});
    const auto trail = Walk(AddAgent(Vec3(0)), {0, 0, 8});
    EXPECT_TRUE(Near(trail.back(), {0, 0, 8}));
    // Taking |x| folds both standing agents onto the one at x = 0.3, so one distance checks the
    // two.
    for (const Vec3& point : trail)
        ASSERT_GT(glm::distance(Vec3(std::abs(point.x), 0, point.z), Vec3(0.3f, 0, 3)), 0.599f);
    EXPECT_EQ(corpse->Host().Position(), Vec3(0, 0, 8));
    RunFor(3);
    EXPECT_TRUE(Near(oncoming->Host().Position(), {0, 0, -4}));
}

TEST_F(Agents, ACrowdQueuesBeforeItsPreyAndEachGetsWithinReachInTurn) {
    AddBlock({-0.8f, 0, 0.5f}, {0.8f, 0.85f, 0.9f});
    AddBlock({-2, 0, 6}, {2, 1.4f, 8});
    std::vector<Ref<Agent>> crowd;
    for (int i = 0; i < 30; ++i)
        crowd.push_back(AddAgent({float(i % 6) - 2.5f, 0, 12 + float(i / 6)}, i % 3 == 0 ? 3.75f : 1));
    const auto press = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            // Those within 2.5 metres of the origin are disabled and stand as obstacles. The
            // others head for a point 2 metres out on their own bearing, renewed every 0.3 s as a
            // chasing enemy would.
            for (const Ref<Agent>& agent : crowd) {
                agent->SetEnabled(glm::length(agent->Host().Position()) >= 2.5f);
                agent->SetDestination(Normalized(agent->Host().Position()) * 2.0f);
            }
            RunFor(0.3f);
        }
    };
    const auto places = [&] {
        std::vector<Vec3> all;
        for (const Ref<Agent>& agent : crowd)
            all.push_back(agent->Host().Position());
        return all;
    };

    press(120);
    const std::vector<Vec3> jam = places();
    press(3);
    // Positions must be exactly equal: a settled crowd may not tremble, even though destinations
    // keep being set.
    EXPECT_EQ(places(), jam);
    for (std::size_t i = 0; i < jam.size(); ++i) {
        EXPECT_LT(glm::length(jam[i]), 6.5f);
        EXPECT_GT(jam[i].z, std::abs(jam[i].x) / 2) << "round the side, out of the line of fire";
        for (std::size_t j = 0; j < i; ++j)
            ASSERT_GT(glm::distance(jam[i], jam[j]), 0.599f);
    }

    while (!crowd.empty()) {
        // A disabled agent is one within reach. Setting its maxSpeed to 0 lets the others pass
        // through it, and leaving the list keeps press from enabling it again; six rounds then
        // give the next one 1.8 s to close up.
        const auto front = std::ranges::find(crowd, false, [](const Ref<Agent>& agent) { return agent->IsEnabled(); });
        ASSERT_NE(front, crowd.end()) << crowd.size() << " left, and none within reach";
        (*front)->maxSpeed = 0;
        crowd.erase(front);
        press(6);
    }
}

TEST_F(Agents, CrossLowDecksWhoseSidesLieOnTheLinesOfTheSurvey) {
    // All the sides fall on whole metres. The second walk, from -16 to 16, climbs and leaves all
    // eight decks.
    for (const float x : {-14.0f, -10.0f, -6.0f, -3.0f, 1.0f, 4.0f, 8.0f, 12.0f})
        AddBlock({x, 0, -30}, {x + 2, 0.25f, 30});
    const Ref<Agent> walker = AddAgent(Vec3(0), 8);
    for (const float x : {-16.0f, 16.0f})
        EXPECT_NEAR(Walk(walker, {x, 0, 0}).back().x, x, 0.01f);
}
