/*
 * Writes small levels as JSON text, puts them into the resource store and starts the game on them.
 * AddArena turns a plan into a floor, a level and the tables whose rows point to both. Arena calls
 * it before it opens the game and plays level 1, so that the game finds these resources and no
 * others under their names. The helpers at the end act on whichever level is current.
 */
#include "Tests/Source/Arena.h"

#include "Source/Code/Game/Controller/SceneController.h"
#include "Source/Code/Game/GameConfig/GameConfig.h"

namespace Testing {
namespace {

constexpr int kLevelRows = 50;
constexpr int kRoguelikeRows = 5;
constexpr int kPerks = 8;

std::string Json(Vec3 point) {
    return Concat('[', point.x, ',', point.y, ',', point.z, ']');
}

template <class Item, class Write>
std::string JsonList(const std::vector<Item>& items, Write write) {
    std::string list;
    for (const Item& item : items)
        list += (list.empty() ? "" : ",") + write(item);
    return '[' + list + ']';
}

/// A list of nodes that have the same `members`.
std::string NodesAt(const std::vector<Vec3>& places, const std::string& members, Vec3 origin = Vec3(0)) {
    // A child's position is relative to its parent, so the parent's place is taken off: a point at
    // x = 7 under a marker at x = 4 is written as 3.
    return JsonList(places, [&](Vec3 at) { return Format(R"({"position": {0}, {1}})", Json(at - origin), members); });
}

std::string MarkerJson(const Marker& marker) {
    // Without a path there is no node named "point" for "#point" to refer to, so the shooting
    // members are written only for a gunman who has one. Their text starts with a comma because it
    // follows aiType directly.
    const bool hasSpot = marker.aiType == EnemyKind::kGunman && !marker.path.empty();
    return Format(R"({"name": "kind{0}", "position": {1}, "jiangShiModel": {"modelInfo": {"aiType": {0} {2}}},
                      "children": [{"name": "area", "scale": [4, 1, 2]}, {"name": "pathPointRoot", "children": {3}}]})",
                  marker.aiType, Json(marker.position),
                  hasSpot ? R"(, "animationId": 2, "shootPos": "#point", "fanWeiQuan": "#area")" : "",
                  NodesAt(marker.path, R"("name": "point", "PathPoint": {})", marker.position));
}

std::string GroupJson(const Group& group) {
    return Format(R"({"JiangShiQuan": {}, "children": {0}})", JsonList(group, MarkerJson));
}

// The rows differ only in their ids, which run from 1. The first row brings the opening bracket,
// so `rows` must be at least 1 for the text to be valid JSON.
void AddTable(const std::string& name, int rows, const std::string& members) {
    std::string table;
    for (int id = 1; id <= rows; ++id)
        table += Format(R"({0}{"id": "{1}", {2}})", id == 1 ? '[' : ',', id, members);
    AddResource("Config/" + name + ".json", table + ']');
}

} // namespace

Group Walkers(int count, float ahead) {
    Group group;
    // The row starts at x = 0 and is not centred: three walkers stand at 0, 4 and 8.
    for (int i = 0; i < count; ++i)
        group.push_back({EnemyKind::kWalker, {4 * i, 0, ahead}});
    return group;
}

void AddArena(const ArenaPlan& plan) {
    // The box is 1 m thick with its centre at -0.5, which puts the ground at y = 0.
    AddResource("Arena/floor.json", R"({"BoxCollider": {"center": [0, -0.5, 0], "size": [400, 1, 400]}})");

    std::vector<Vec3> stands = plan.stands;
    // The first stand in the level is the entrance, 0.4 m behind the first one of the plan. For
    // the default plan that gives stands at z = -0.4 and 0. The plan must have at least one stand,
    // as front() is undefined on an empty list.
    stands.insert(stands.begin(), stands.front() - kForward * 0.4f);
    AddResource("Arena/level.json",
                Format(R"({"SceneData": {}, "WalkableArea": {}, "children": [{"name": "effectRoot"},
                           {"name": "playerRoot", "children": {0}}, {"name": "jiangShiRoot", "children": {1}},
                           {"name": "pingMinRoot", "children": {2}}, {"name": "barrels", "children": {3}},
                           {"name": "zhaoHuanRoot", "active": false, "children": [{4}]}]})",
                       NodesAt(stands, R"("PlayerModel": {"animationId": 2})"), JsonList(plan.groups, GroupJson),
                       NodesAt(plan.civilians, R"("jiangShiModel": {})"),
                       NodesAt(plan.barrels, R"("base": "Props/barrel")"), GroupJson(Walkers(4, 20))));

    const std::string level = Format(
        R"("sceneDataPath": "Arena/level", "sceneMapPath": "Arena/floor", "qiangType": "{0}", "diRenLianDong": "{1}")",
        plan.gun, plan.linkage);
    AddTable("LevelJsonData", kLevelRows, level);
    AddTable("LongLevelJsonData", kRoguelikeRows, level + Format(R"(, "maxLayer": "{0}")", plan.waves));
    AddTable("RoguelikeData", kPerks, R"("typeValue": "10")");
}

Arena::Arena(const ArenaPlan& plan) {
    AddArena(plan);
    m_run = &OpenGame();
    PlayLevel(1, !plan.waves.empty());
}

void Arena::Freeze() {
    for (const Ref<BaseData>& enemy : Level().jiangShiList)
        enemy->Stop();
    RunFor(0.3f);
}

void Arena::Shoot(const Playtest::Target& target) {
    Playtest::Marksman marksman(*m_run, 1, 0);
    marksman.LookAt(target.Point());
    marksman.FireAt(target);
    RunFor(1);
}

SceneData& Level() {
    return *SceneData::Current();
}

// at() throws for an index past the end, so asking for an enemy that is not there ends in an
// exception, not in a stray read.
BaseData& Enemy(int index) {
    return *Level().jiangShiList.at(index);
}

BaseData& Civilian(int index) {
    return *Level().pingMinList.at(index);
}

// Passes all the hit points that are left as the damage.
void Kill(BaseData& actor) {
    actor.SetHp(actor.hp);
}

void Fire(int shooter, Vec3 from, Vec3 at, int attack) {
    // The bullet is a pistol's whoever the shooter is, and whatever gun the plan gave the hero.
    SceneController::instance().CrateZidan(from, at, {shooter, attack, kPistol, GameConfig::instance().ZiDanPath});
}

} // namespace Testing
