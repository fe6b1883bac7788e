/*
 * Loads every level and every wave level and checks that it can be played through. CheckLevel
 * tests the ground and cover at the stand points, then has CheckEnemy test each enemy against the
 * stands it is fought from. Ways that must be walked are handed to Scouts, which walk them all at
 * once at the end, so ExpectArrivals must come last. Lines of sight and fire are tested with rays
 * against the scenery.
 */
#include "Engine/Navigation/Agent.h"
#include "Engine/Physics/Physics.h"
#include "Source/Code/Frame/Json/JsonManager.h"
#include "Source/Code/Game/Controller/ControllerData/BaseData.h"
#include "Source/Code/Game/Controller/ControllerData/JiangShiQuan.h"
#include "Source/Code/Game/Controller/ControllerData/PathPoint.h"
#include "Source/Code/Game/Controller/ControllerData/PlayerModel.h"
#include "Source/Code/Game/Controller/ControllerData/ZhaYaoTongData.h"
#include "Source/Code/Game/Controller/ControllerData/jiangShiModel.h"
#include "Tests/Source/RunningGame.h"

#include <algorithm>

namespace Testing {
namespace {

constexpr float kHeadHeight = 1.55f;
/// Where a zombie stops to strike, and how near to a stand point the hero counts as there.
constexpr float kZombieReach = 2.5f, kHeroReach = 0.4f;
constexpr int kKillsForFourPerks = 70;

std::string Place(Vec3 point) {
    return Concat("[", point.x, ", ", point.y, ", ", point.z, "]");
}

bool IsClear(Vec3 from, Vec3 to) {
    // The ray ends at `to`, so scenery behind the target does not count.
    return !Physics::CastRay({from, to - from}, glm::distance(from, to), kSceneryLayers);
}

void ExpectOnGround(Vec3 point) {
    // The first ray demands free space from 1.8 down to 0.1 above the point, the second something
    // solid between there and 0.15 below. A point sunk into the floor fails the first, a floating
    // one the second.
    EXPECT_TRUE(IsClear(point + kUp * 1.8f, point + kUp * 0.1f) && !IsClear(point + kUp * 0.1f, point - kUp * 0.15f))
        << Place(point) << " is not on free ground";
}

void ExpectHittable(const PlayerModel& stand, Vec3 foot, float height = kHeadHeight) {
    const Vec3 post = stand.Host().Position(), target = foot + kUp * height;
    const Vec3 aim = ToEuler(LookRotation(target - (post + kUp * 1.5f)));
    // Both angles are relative to the stand point: one that faces 350 and a target at 10 differ by
    // 20, not by 340. The limits below match the aims swept in the AimingHero test.
    const float yaw = AngleDelta(stand.Host().Angles().y, aim.y), pitch = AngleDelta(0, aim.x);
    const bool looksLeft = stand.animationId == CoverPose::kStandLeft || stand.animationId == CoverPose::kCrouchLeft;
    const auto beside = [&](Vec3 offset) {
        // A pose that looks out on the left mirrors the sideways offset: the camera's (0.8, 1.5,
        // 0) becomes (-0.8, 1.5, 0). The result is then turned towards the target, so camera and
        // muzzle stand out beside the cover.
        return post + FromEuler({0, aim.y, 0}) * (offset * Vec3(looksLeft ? -1 : 1, 1, 1));
    };
    const Vec3 camera = beside({0.8f, 1.5f, 0}), muzzle = beside({0.5f, 1.15f, 1});
    EXPECT_TRUE(std::abs(yaw) < 45 && pitch > -40 && pitch < 30 && IsClear(camera, target) && IsClear(muzzle, target))
        << Place(foot) << " cannot be hit from " << Place(post);
}

/// Walks every way that the hero or a zombie must walk, all at once.
class Scouts {
public:
    void Send(Vec3 from, Ref<PlayerModel> to, float reach) {
        const Ref<Node> node = Node::Create("scout");
        node->SetPosition(from);
        const Ref<Agent> agent = node->Add<Agent>();
        agent->radius = 0;
        agent->maxSpeed = 8;
        // The scout first heads for the stand point itself; ExpectArrivals moves the goal for
        // those that stop short of it.
        agent->SetDestination(to->Host().Position());
        m_underWay.push_back({node, from, to, reach});
    }

    void ExpectArrivals() {
        const auto hasArrived = [](const Scout& scout) {
            const Vec3 post = scout.to->Host().Position(), away = scout.node->Position() - post;
            if (glm::length(away) > scout.reach) {
                // A zombie makes for a point short of the hero, on its own side.
                const Vec3 goal = post + Normalized(away) * std::max(0.0f, scout.reach - 0.5f);
                // The goal shifts as the scout comes round, so it is set again only after moving
                // more than 0.05, not at every check.
                if (Agent& agent = *scout.node->Get<Agent>(); glm::distance(agent.Destination(), goal) > 0.05f)
                    agent.SetDestination(goal);
                return false;
            }
            // The exact comparison works because `reach` is passed on unchanged from the constant.
            // Only zombies need to be hittable where they stop; the hero's own scouts do not.
            if (scout.reach == kZombieReach)
                ExpectHittable(*scout.to, scout.node->Position());
            scout.node->Destroy();
            return true;
        };
        // Each check removes the scouts that have arrived, and the comma then yields whether any
        // are left. Whatever remains at the time limit is reported below.
        if (RunUntil([&] { return std::erase_if(m_underWay, hasArrived), m_underWay.empty(); }, 15))
            return;
        for (const Scout& scout : m_underWay) {
            ADD_FAILURE() << "no way from " << Place(scout.from) << " to " << Place(scout.to->Host().Position())
                          << "; it ends at " << Place(scout.node->Position());
            scout.node->Destroy();
        }
    }

private:
    struct Scout {
        Ref<Node> node;
        Vec3 from;
        Ref<PlayerModel> to;
        float reach;
    };
    std::vector<Scout> m_underWay;
};

void CheckEnemy(const jiangShiModel& marker, Ref<PlayerModel> stand, Scouts& scouts) {
    const jiangShiModelInfo& info = marker.modelInfo;
    // A defect ends the check of this marker, before its points are used below.
    ASSERT_EQ(info.Defect(), "");
    // The order matters: the marker comes first, then its path, then a gunman's shooting position,
    // so `places.back()` is where the enemy ends up.
    std::vector<Vec3> places{marker.Host().Position()};
    for (const Ref<PathPoint>& point : info.pathPointsList)
        places.push_back(point->Host().Position());
    if (info.aiType == EnemyKind::kGunman)
        places.push_back(info.shootPos->Position());
    std::ranges::for_each(places, ExpectOnGround);

    if (info.aiType == EnemyKind::kJumper)
        std::ranges::for_each(places, [&](Vec3 place) { ExpectHittable(*stand, place); });
    else if (info.aiType == EnemyKind::kGunman)
        // He leans out of tall cover to fire, so it is enough that the top of it can be seen.
        ExpectHittable(*stand, places.back(), info.animationId < CoverPose::kCrouchCentre ? 2 : kHeadHeight);
    else if (info.aiType == EnemyKind::kThrower)
        ExpectHittable(*stand, places.back());
    else
        scouts.Send(places.back(), stand, kZombieReach);
}

void CheckLevel(const LevelJsonData& row, bool isRoguelike) {
    SCOPED_TRACE(row.sceneDataPath);
    const LogCapture log;
    // The captured errors are printed if loading throws, and the rest of this level is then
    // skipped.
    ASSERT_NO_THROW(PlayLevel(std::stoi(row.id), isRoguelike)) << testing::PrintToString(log.errors);
    const SceneData& scene = *SceneData::Current();
    const auto stands = Hero().playerPosList;
    const auto& groups = scene.jiangShiQuanList;
    const bool heroStays = row.diRenLianDong == "2", leavesOneBehind = row.diRenLianDong == "1";
    // Stand 0 is where the hero enters, and each group has one stand more: four groups need five.
    // A hero who stays needs just the entry and one stand for all groups.
    ASSERT_EQ(stands.size(), heroStays ? 2 : groups.size() + 1);
    if (isRoguelike) {
        EXPECT_EQ(int(groups.size()), std::stoi(row.maxLayer));
        EXPECT_GE(int(scene.jiangShiList.size()), kKillsForFourPerks);
    }

    // The actors leave the stage to the scouts.
    for (const char* root : {"playerRoot", "jiangShiRoot"})
        scene.Host().FindChild(root)->SetActive(false);
    Scouts scouts;
    for (std::size_t i = 0; i < stands.size(); ++i) {
        ExpectOnGround(stands[i]->Host().Position());
        if (i > 0) {
            // A ray half a unit above the ground must meet something within one unit in front of
            // the stand.
            EXPECT_FALSE(IsClear(stands[i]->Host().ToWorld({0, 0.5f, 0}), stands[i]->Host().ToWorld({0, 0.5f, 1})))
                << "stand point " << i << " has no cover";
        }
        // The way from stand 0 to stand 1 gets no scout; it must be a clear straight line, which
        // is tested after this loop.
        if (i > 1)
            scouts.Send(stands[i - 1]->Host().Position(), stands[i], kHeroReach);
    }
    EXPECT_TRUE(IsClear(stands[0]->Host().Position() + kUp / 2.0f, stands[1]->Host().Position() + kUp / 2.0f))
        << "the hero enters through something";

    for (std::size_t group = 0; group < groups.size(); ++group) {
        // With five stands, group 2 is normally fought from stand 3 alone. If one enemy is left
        // behind, it must also be reached from stand 4, so the range is 3 to 4. If the hero stays,
        // each group is fought from stand 1.
        const std::size_t first = heroStays ? 1 : group + 1, last = leavesOneBehind ? stands.size() - 1 : first;
        for (const Ref<jiangShiModel>& marker : groups[group]->Host().GetAllBelow<jiangShiModel>())
            for (std::size_t stand = first; stand <= last; ++stand)
                CheckEnemy(*marker, stands[stand], scouts);
    }
    for (const Ref<BaseData>& civilian : scene.pingMinList)
        ExpectOnGround(civilian->Host().Position());
    for (const Ref<ZhaYaoTongData>& barrel : scene.Host().GetAllBelow<ZhaYaoTongData>())
        EXPECT_FALSE(IsClear(barrel->Host().ToWorld({0.3f, 0.1f, 0}), barrel->Host().ToWorld({0.3f, -0.15f, 0})))
            << "the barrel at " << Place(barrel->Host().Position()) << " is not on the ground";
    scouts.ExpectArrivals();
}

TEST(Levels, EveryLevelLoadsAndEveryEnemyCanBeReachedAndHit) {
    OpenGame();
    const auto levels = JsonManager::instance().GetJsonAllList<LevelJsonData>();
    const auto waves = JsonManager::instance().GetJsonAllList<LongLevelJsonData>();
    ASSERT_FALSE(levels.empty() || waves.empty());
    // A fatal failure in CheckLevel leaves only that call, so the levels after it are still
    // checked.
    for (const LevelJsonData* row : levels)
        CheckLevel(*row, false);
    for (const LongLevelJsonData* row : waves)
        CheckLevel(*row, true);
}

} // namespace
} // namespace Testing
