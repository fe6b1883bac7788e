/*
 * Samples one clip for one bone at a time. The constructor matches bones to tracks by name once,
 * so that Sample can go by index; a bone without a track or keys keeps its rest pose.
 */
#include "Engine/Animation/Playback.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

template <class Value>
Value ValueAt(const Keys<Value>& keys, float time, Value rest) {
    if (keys.times.empty())
        return rest;
    // Finds the first key later than `time`, so the two keys around it never share a time and the
    // division holds. With keys at 0, 0.5 and 1, time 0.6 gives a share of 0.1 / 0.5 = 0.2.
    const auto next = std::size_t(std::ranges::upper_bound(keys.times, time) - keys.times.begin());
    if (next == 0)
        return keys.values.front();
    if (next == keys.times.size())
        return keys.values.back();
    const float share = (time - keys.times[next - 1]) / (keys.times[next] - keys.times[next - 1]);
    return Blend(keys.values[next - 1], keys.values[next], share);
}

} // namespace

Playback::Playback(const Clip& clip, std::span<const Bone> bones) : m_clip(&clip), m_length(clip.length) {
    for (const Bone& bone : bones) {
        const auto track = std::ranges::find(clip.tracks, bone.name, &Track::bone);
        m_tracks.push_back(track == clip.tracks.end() ? -1 : int(track - clip.tracks.begin()));
    }
}

Pose Playback::Sample(std::size_t boneIndex, const Bone& bone, float clipTime) const {
    if (!m_clip || boneIndex >= m_tracks.size() || m_tracks[boneIndex] < 0)
        return {bone.position, bone.rotation};
    // Wraps into the clip: at length 2, time 5 becomes 1.
    if (m_clip->loop)
        clipTime -= std::floor(clipTime / m_length) * m_length;
    const Track& track = m_clip->tracks[std::size_t(m_tracks[boneIndex])];
    return {ValueAt(track.positions, clipTime, bone.position), ValueAt(track.rotations, clipTime, bone.rotation)};
}

} // namespace Engine
