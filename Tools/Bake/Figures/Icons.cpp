/*
 * Renders models to small PNG pictures in software. Each icon function picks a turn and a view,
 * then chains Draw, Outlined and EncodePng. Draw fills a grid three times finer than the picture
 * each way, Outlined rings the covered samples on that grid, and EncodePng averages each 3 by 3
 * block into one pixel, which smooths model and outline alike. Alpha doubles as the coverage mark
 * between the steps.
 */
#include "Tools/Bake/Figures/Icons.h"

#include "Tools/Bake/Core/Plane.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Bake {
namespace {

/// Samples across one pixel.
constexpr int kSamples = 3;
constexpr int kOutlineSamples = 3 * kSamples;
constexpr Color kOutline = Color::Hex(0x141B2D);

/// An orthographic view of a turned model, looking along +z.
struct View {
    Quat turn;
    Vec2 center;
    float height;
    glm::ivec2 pixels;
};

/// Rows run from the top; a sample that nothing covers is clear.
struct Samples {
    glm::ivec2 size;
    std::vector<Vec4> colors = std::vector<Vec4>(std::size_t(size.x * size.y), Vec4(0));

    std::size_t Index(int x, int y) const { return std::size_t(y * size.x + x); }
};

// The light stands above, to the left and on the viewer's side. For unit normals the brightness
// runs from 0.52, facing straight down, to about 1.23, facing the light, so the result can exceed
// 1 and Draw has to clamp it.
Vec3 Shade(const Model& model, Paint paint, Color color, Vec3 normal) {
    if (paint >= Paint::Skin)
        color = color * model.tints[std::size_t(paint) - std::size_t(Paint::Skin)];
    const Vec3 light = glm::normalize(Vec3(-0.35f, 0.65f, -0.7f));
    const float lit = 0.62f + 0.1f * normal.y + 0.55f * std::max(0.0f, glm::dot(normal, light));
    return Vec3(color.ToVec4()) * (paint == Paint::Glow ? 1 : lit);
}

Samples Draw(const Model& model, const View& view) {
    Samples samples{view.pixels * kSamples};
    std::vector<float> depths(samples.colors.size(), std::numeric_limits<float>::max());
    const float scale = float(samples.size.y) / view.height;
    for (const Triangle& triangle : model.meshes.front().triangles) {
        glm::mat3 points, colors;
        Bounds box;
        for (int i = 0; i < 3; ++i) {
            const Vertex& corner = triangle.corners[std::size_t(i)];
            const Vec3 turned = view.turn * corner.position;
            points[i] = {Vec2(samples.size) / 2.0f + (Vec2(turned) - view.center) * Vec2(scale, -scale), turned.z};
            colors[i] = Shade(model, triangle.paint, corner.color, view.turn * corner.normal);
            box.Add(points[i]);
        }
        const float whole = Winding(points[0], points[1], points[2]);
        // Turned away or without area; skipping these also keeps the division by `whole` below
        // from dividing by zero.
        if (whole <= 0)
            continue;
        for (int y = std::max(0, int(box.min.y)); y <= std::min(samples.size.y - 1, int(box.max.y)); ++y)
            for (int x = std::max(0, int(box.min.x)); x <= std::min(samples.size.x - 1, int(box.max.x)); ++x) {
                const Vec2 at(x, y);
                // The weight of each corner at this sample. A negative one puts the sample outside
                // the triangle.
                const Vec3 share = Vec3(Winding(at, points[1], points[2]), Winding(at, points[2], points[0]),
                                        Winding(at, points[0], points[1])) /
                                   whole;
                const std::size_t index = samples.Index(x, y);
                if (std::min({share.x, share.y, share.z}) >= 0 && (points * share).z < depths[index]) {
                    depths[index] = (points * share).z;
                    samples.colors[index] = {glm::min(colors * share, 1.0f), 1};
                }
            }
    }
    return samples;
}

Samples Outlined(const Samples& drawn) {
    // Only the copy is written while the tests read `drawn`; otherwise the outline would go on
    // growing from itself.
    Samples outlined = drawn;
    // False outside the grid as well, so the picture's border never counts as an edge, and no
    // write below lands past it.
    const auto isClear = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < drawn.size.x && y < drawn.size.y && drawn.colors[drawn.Index(x, y)].a == 0;
    };
    for (int y = 0; y < drawn.size.y; ++y)
        for (int x = 0; x < drawn.size.x; ++x) {
            if (isClear(x, y) || !(isClear(x - 1, y) || isClear(x + 1, y) || isClear(x, y - 1) || isClear(x, y + 1)))
                continue;
            for (int dy = -kOutlineSamples; dy <= kOutlineSamples; ++dy)
                for (int dx = -kOutlineSamples; dx <= kOutlineSamples; ++dx)
                    if (dx * dx + dy * dy <= kOutlineSamples * kOutlineSamples && isClear(x + dx, y + dy))
                        outlined.colors[drawn.Index(x + dx, y + dy)] = kOutline.ToVec4();
        }
    return outlined;
}

std::string EncodePng(const Samples& samples) {
    const glm::ivec2 size = samples.size / kSamples;
    std::vector<glm::u8vec4> pixels;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            Vec4 sum(0);
            for (int i = 0; i < kSamples * kSamples; ++i)
                sum += samples.colors[samples.Index(x * kSamples + i % kSamples, y * kSamples + i / kSamples)];
            // Clear samples add nothing to the sum, so dividing by its alpha averages just the
            // covered ones. With 3 of 9 covered, the pixel gets their mean color and an alpha of
            // 85.
            const Vec3 color = sum.a > 0 ? Vec3(sum) / sum.a : Vec3(kOutline.ToVec4());
            pixels.emplace_back(glm::round(Vec4(color, sum.a / (kSamples * kSamples)) * 255.0f));
        }

    // The memory stream cannot grow, so it gets twice the raw pixel size up front. The string is
    // cut to the written length before the stream closes.
    std::string file(2 * pixels.size() * sizeof pixels[0], '\0');
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, 4 * size.x, SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* stream = SDL_RWFromMem(file.data(), int(file.size()));
    const bool saved = surface && stream && IMG_SavePNG_RW(surface, stream, 0) == 0;
    if (stream) {
        file.resize(std::size_t(SDL_RWtell(stream)));
        SDL_RWclose(stream);
    }
    SDL_FreeSurface(surface);
    if (!saved)
        throw std::runtime_error(std::string("cannot encode an icon: ") + SDL_GetError());
    return file;
}

} // namespace

std::string GunIcon(const Model& gun) {
    const Quat turn = FromEuler({0, 0, 8}) * FromEuler({-8, 0, 0}) * FromEuler({0, 98, 0});
    Bounds box;
    for (const Triangle& triangle : gun.meshes.front().triangles)
        for (const Vertex& corner : triangle.corners)
            box.Add(turn * corner.position);
    // The picture is twice as wide as high, so half the width competes with the height. A gun 1
    // wide and 0.3 high gets 0.54, and the spare 8% leaves room for the outline.
    const float height = 1.08f * std::max(box.Size().y, box.Size().x / 2);
    return EncodePng(Outlined(Draw(gun, {turn, box.Center(), height, {320, 160}})));
}

std::string PortraitIcon(const Model& figure) {
    const Quat turn = FromEuler({-4, 0, 0}) * FromEuler({0, 160, 0});
    // A fixed frame, not a measured one: it shows heights 1.04 to 1.96 after the turn, and Draw
    // crops the rest.
    return EncodePng(Outlined(Draw(figure, {turn, {0, 1.5f}, 0.92f, {224, 224}})));
}

} // namespace Bake
