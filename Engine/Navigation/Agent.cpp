#include "Engine/Navigation/Agent.h"

#include "Engine/Navigation/Crowd.h"
#include "Engine/Navigation/Route.h"
#include "Engine/Navigation/WalkableArea.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Roster.h"
#include "Engine/Scene/Time.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

/// How far ahead an agent looks for others, in metres.
constexpr float kLookAhead = 0.9f;
constexpr float kArrivalDistance = 1e-3f;
/// A stride that a wall cuts to less than this share is not worth taking.
constexpr float kLeastStride = 0.3f;
/// An agent that has gone aside by this share of the way it has left waits instead. Without a limit, the back rows of a
/// crowd would flow right round whoever they are after.
constexpr float kDetourShare = 0.45f;
constexpr float kLeastDetour = 1;
/// A heading counts as a detour when its cosine is below this.
constexpr float kFairProgress = 0.9f;
/// The metres of detour that each metre of progress makes up for.
constexpr float kDetourRecovery = 0.3f;
/// How quickly the body swings to a new heading, per second.
constexpr float kTurnResponse = 10;

struct Swerve {
    float cosine;
    float sine;
};

/// The headings that an agent tries in turn, towards the side it last chose: 20 and 40 degrees either way, 65, and so
/// on. It follows an obstacle round on one side rather than dither.
constexpr std::array<Swerve, 11> kSwerves{{{1, 0},
                                           {0.9397f, 0.3420f},
                                           {0.7660f, 0.6428f},
                                           {0.9397f, -0.3420f},
                                           {0.4226f, 0.9063f},
                                           {0.7660f, -0.6428f},
                                           {0, 1},
                                           {-0.4226f, 0.9063f},
                                           {-0.7660f, 0.6428f},
                                           {0.4226f, -0.9063f},
                                           {0, -1}}};

/// Every agent from its creation on, since a disabled one is still in the way.
Roster<Agent> g_agents;

} // namespace

Agent::Agent() = default;

Agent::~Agent() = default;

void Agent::ListFields(FieldList& fields) {
    fields.Add("maxSpeed", maxSpeed).Add("radius", radius).Add("turnSpeed", turnSpeed);
}

void Agent::OnCreate() {
    g_agents.Add(*this);
}

void Agent::OnEnable() {
    m_detour = 0;
}

void Agent::OnDestroy() {
    g_agents.Remove(*this);
}

void Agent::SetDestination(Vec3 point) {
    m_destination = point;
}

void Agent::MoveAll() {
    const float seconds = Time::Delta();
    if (seconds <= 0)
        return;
    static Crowd crowd;
    static std::vector<Agent*> present;
    crowd.members.clear();
    present.clear();
    g_agents.ForEach([](Agent& agent) {
        if (agent.maxSpeed <= 0 || !agent.Host().IsActiveInHierarchy())
            return;
        if (!agent.IsLive())
            agent.m_velocity = Vec3(0);
        present.push_back(&agent);
        crowd.members.push_back({agent.Host().Position(), agent.m_velocity, agent.radius});
    });

    for (std::size_t i = 0; i < present.size(); ++i) {
        Agent& agent = *present[i];
        if (!agent.IsLive() || !agent.m_destination)
            continue;
        Faults::Guard([&] { agent.m_velocity = agent.Move(crowd, i, seconds); });
        crowd.members[i].position += agent.m_velocity * seconds;
        crowd.members[i].velocity = agent.m_velocity;
    }
}

Vec3 Agent::Move(const Crowd& crowd, std::size_t self, float seconds) {
    if (!m_route)
        m_route = std::make_unique<Route>();
    const Vec3 position = crowd.members[self].position;
    m_route->Update(WalkableArea::CurrentSurface(), position, *m_destination);
    const float remaining = glm::distance(position, m_route->Waypoint());
    if (remaining < kArrivalDistance)
        return Vec3(0);

    const Vec3 ahead = (m_route->Waypoint() - position) / remaining;
    const Vec3 aside = glm::cross(kUp, ahead) * m_side;
    const float stride = m_route->IsLastLeg() ? std::min(maxSpeed * seconds, remaining) : maxSpeed * seconds;
    const Crowd::Surroundings& others = crowd.Around(self, kLookAhead + stride);
    const bool mayDetour = m_detour < std::max(kLeastDetour, kDetourShare * glm::distance(position, *m_destination));

    // First a heading that stays clear for a while; in a crush, any that has room for one stride.
    for (const float foresight : {std::min(kLookAhead, remaining), 0.0f}) {
        for (const auto& [cosine, sine] : kSwerves) {
            const Vec3 heading = ahead * cosine + aside * sine;
            if (cosine < kFairProgress && !mayDetour)
                continue;
            if (foresight > 0 && (cosine <= 0 || !others.IsClear(heading * maxSpeed, foresight / maxSpeed)))
                continue;
            if (!others.HasRoom(heading * stride))
                continue;
            const Vec3 motion = m_route->Constrain(position + heading * stride) - position;
            if (glm::dot(motion, heading) < kLeastStride * stride || !others.HasRoom(motion))
                continue;

            m_side = sine < 0 ? -m_side : m_side;
            m_detour = std::max(0.0f, m_detour + stride * (cosine < kFairProgress ? 1 : -kDetourRecovery));
            Host().SetPosition(m_route->Advance(position + motion));
            Face(ahead + heading, seconds);
            return motion / seconds;
        }
    }
    return Vec3(0);
}

void Agent::Face(Vec3 direction, float seconds) {
    const Vec3 forward = Host().Forward();
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    const float turn = AngleDelta(yaw, glm::degrees(std::atan2(direction.x, direction.z)));
    const float limit = turnSpeed * seconds;
    Host().SetAngles({0, yaw + std::clamp(turn * std::min(1.0f, kTurnResponse * seconds), -limit, limit), 0});
}

} // namespace Engine
