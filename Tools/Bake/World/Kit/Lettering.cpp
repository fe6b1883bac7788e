/*
 * Draws words as flat pen strokes on a face that looks along +z. The letter size is settled first,
 * then the mesh is moved to the first letter and on by one advance after each, while the strokes
 * are looked up in the pad table. A character outside the table throws.
 */
#include "Tools/Bake/World/Kit/Site.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace Bake::Kit {
namespace {

/// Each letter as pen strokes over a number pad: 1 is bottom left, 9 top right, and a space lifts the pen.
const std::map<char, std::string_view> kStrokes{
    {'A', "1793 46"}, {'B', "178 85 4631"}, {'C', "9713"},   {'D', "178621"}, {'E', "9713 45"},  {'F', "971 45"},
    {'G', "971365"},  {'H', "17 39 46"},    {'I', "28"},     {'J', "9314"},   {'K', "17 943"},   {'L', "713"},
    {'M', "17593"},   {'N', "1739"},        {'O', "17931"},  {'P', "17964"},  {'Q', "31793 53"}, {'R', "17964 53"},
    {'S', "974631"},  {'T', "79 82"},       {'U', "7139"},   {'V', "729"},    {'W', "71539"},    {'X', "19 73"},
    {'Y', "759 52"},  {'Z', "7913"},        {'0', "17931"},  {'1', "28"},     {'2', "796413"},   {'3', "7931 56"},
    {'4', "746 93"},  {'5', "974631"},      {'6', "971364"}, {'7', "792"},    {'8', "17931 46"}, {'9', "139746"},
    {' ', ""}};

/// In letter heights.
constexpr float kWidth = 0.46f, kAdvance = 0.82f, kPen = 0.19f;

} // namespace

void Site::Lettering(Vec3 center, Vec2 extent, std::string_view words, Color paint) {
    const auto letters = float(words.size());
    // The pen sticks out by half its width above and below a letter, hence 1 + kPen. Five letters
    // in 3.3 by 0.66 give min(0.55, 0.80) = 0.55.
    const float height = std::min(extent.y / (1 + kPen), extent.x / (kAdvance * std::max(1.0f, letters)));
    // Whoever faces a front has +x on their left.
    const auto scope = mesh.Push(center, {}, {-height, height, 1});
    mesh.Colored(paint).Move(kRight * (-kAdvance * (letters - 1) / 2));
    // Key 1 lands at (-0.23, -0.5) and key 9 at (0.23, 0.5), so a letter is centred on its origin.
    const auto point = [](char key) {
        return Vec3(float((key - '1') % 3 - 1) * kWidth, (key - '1') / 3 - 1, 0) / 2.0f;
    };

    for (const char letter : words) {
        if (!kStrokes.contains(letter))
            throw std::runtime_error("signs have only capitals and digits: " + std::string(words));
        const std::string_view strokes = kStrokes.at(letter);
        for (std::size_t i = 1; i < strokes.size(); ++i) {
            if (strokes[i - 1] == ' ' || strokes[i] == ' ')
                continue;
            const Vec3 from = point(strokes[i - 1]), to = point(strokes[i]);
            const Vec3 along = glm::normalize(to - from) * (kPen / 2), across(-along.y, along.x, 0);
            // Upright and level strokes run on by half a pen, 0.095, to fill square corners;
            // slanted ones by 0.038, so that their ends poke out less.
            const Vec3 overhang = along.x == 0 || along.y == 0 ? along : along * 0.4f;
            mesh.Quad(from - overhang - across, to + overhang - across, to + overhang + across,
                      from - overhang + across);
        }
        mesh.Move(kRight * kAdvance);
    }
}

} // namespace Bake::Kit
