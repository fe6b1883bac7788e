/*
 * Turns a parsed glTF file into a model if it has meshes, else into a clip made from its one
 * animation. Each channel is checked and then stored in the track of the bone it names, so a
 * bone's rotations and translations meet in one track. Every failed check throws a ContentError.
 */
#include "Engine/Resources/Gltf.h"

#include "Engine/Resources/GltfFile.h"

#include <algorithm>

namespace Engine {
namespace {

template <class Value>
Keys<Value> MakeKeys(std::vector<float> times, std::vector<Value> values) {
    GltfFile::Require(times.size() == values.size(), "one value for each time of a channel");
    return {std::move(times), std::move(values)};
}

// The reference holds until the next new track, which may move the others in memory.
Track& TrackOf(Clip& clip, const std::string& bone) {
    const auto found = std::ranges::find(clip.tracks, bone, &Track::bone);
    return found != clip.tracks.end() ? *found : clip.tracks.emplace_back(Track{bone});
}

} // namespace

std::unique_ptr<Clip> ReadClip(const GltfFile& file) {
    GltfFile::Require(file.Content().animations.size() == 1, "a mesh or exactly one animation");
    const tinygltf::Animation& animation = file.Content().animations[0];
    auto clip = std::make_unique<Clip>();
    // Looping is opt-in: an extra that is absent or not exactly true leaves the clip playing once.
    clip->loop = animation.extras.Has("loop") && animation.extras.Get("loop") == tinygltf::Value(true);

    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const auto& sampler = GltfFile::At(animation.samplers, channel.sampler, "a channel's sampler");
        GltfFile::Require(sampler.interpolation == "LINEAR", "LINEAR interpolation");
        std::vector<float> times = file.Numbers(sampler.input, 1, "a channel's times");
        // Equal neighbours are refused too, so 0, 0.5, 0.5 fails and a blend between two keys has
        // no zero span to divide by. Numbers refuses empty lists, so the first time exists.
        GltfFile::Require(times[0] >= 0 && std::ranges::adjacent_find(times, std::greater_equal()) == times.end(),
                          "rising times");
        // The clip lasts as long as its longest channel.
        clip->length = std::max(clip->length, times.back());

        Track& track = TrackOf(*clip, GltfFile::At(file.Content().nodes, channel.target_node, "a channel's node").name);
        if (channel.target_path == "rotation")
            track.rotations = MakeKeys(std::move(times), file.Rotations(sampler.output, "a channel's rotations"));
        else if (channel.target_path == "translation")
            track.positions = MakeKeys(std::move(times), file.Vectors(sampler.output, "a channel's translations"));
        else
            throw ContentError("expected channels of rotation or translation only");
    }
    // Fails when there are no channels or the sole keys lie at time 0.
    GltfFile::Require(clip->length > 0, "an animation that takes time");
    return clip;
}

std::unique_ptr<Asset> ImportGltf(const std::string& bytes) {
    const GltfFile file(bytes);
    if (file.Content().meshes.empty())
        return ReadClip(file);
    return ReadModel(file);
}

} // namespace Engine
