/*
 * Turns a JSON map description into a Layout. ReadLayout parses the file, reads bounds and
 * daylight, then passes each entry of the ground and pieces lists to its reader through ReadEach,
 * which adds the entry's text to an error. One piece entry can stand for many: ReadCopies reads it
 * afresh for each copy, then moves, turns and scales the result. Both lists keep the file's order,
 * which matters because later ground replaces earlier ground and pieces may rest on what came
 * before.
 */
#include "Tools/Bake/World/Layout.h"

#include "Engine/Math/Random.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <stdexcept>

namespace Bake {
namespace {

using Json = nlohmann::json;

// A key missing here is refused by ReadCopies, so a new option must be added to this list too. A
// note is accepted and then ignored.
const std::set<std::string> kPieceKeys{"kind",  "at",    "turn", "scale",  "size",   "color", "accent", "text",
                                       "walls", "count", "step", "circle", "spread", "vary",  "note"};

Color ReadColor(const Json& json) {
    const std::optional<Color> color = Color::Parse(json.get<std::string>());
    if (!color || color->a != 1)
        throw std::runtime_error("a colour is written #RRGGBB");
    return *color;
}

Vec2 ReadPair(const Json& json) {
    return {json.at(0).get<float>(), json.at(1).get<float>()};
}

Area ReadArea(const Json& json) {
    return {ReadPair(json), {json.at(2).get<float>(), json.at(3).get<float>()}};
}

/// Copies take turns through a list of colours or texts.
const Json& ForCopy(const Json& json, int copy) {
    // Three colours over five copies give 0, 1, 2, 0, 1. An empty list is returned as it is and
    // fails later, when it is read as a string.
    return json.is_array() && !json.empty() ? json.at(std::size_t(copy) % json.size()) : json;
}

Piece ReadPiece(const Json& json, int copy) {
    Piece piece;
    piece.kind = json.at("kind");
    const Json& at = json.at("at");
    if (at.size() != 2 && at.size() != 3)
        throw std::runtime_error("a place is [x, z] or [x, y, z]");
    // The last number is north in both forms: [3, 1.5, 8] stands at (3, 8) with a height of 1.5.
    piece.at = {at.at(0).get<float>(), at.at(at.size() - 1).get<float>()};
    if (at.size() == 3)
        piece.height = at[1].get<float>();
    piece.turn = json.value("turn", 0.0f);
    piece.scale = json.value("scale", 1.0f);
    piece.walls = json.value("walls", piece.walls);
    if (piece.walls.find_first_not_of("fblr") != piece.walls.npos)
        throw std::runtime_error("the walls are f, b, l and r");
    if (json.contains("size"))
        piece.size = Vec3(ReadPair(json["size"]), json["size"].at(2).get<float>());
    if (json.contains("color"))
        piece.color = ReadColor(ForCopy(json["color"], copy));
    if (json.contains("accent"))
        piece.accent = ReadColor(ForCopy(json["accent"], copy));
    if (json.contains("text"))
        piece.text = ForCopy(json["text"], copy);
    // Seeded by place, so that editing one entry leaves the look of the others alone.
    piece.seed = int(piece.at.x * 131 + piece.at.y * 977) + copy * 7919;
    return piece;
}

void ReadCopies(const Json& json, std::vector<Piece>& pieces) {
    for (const auto& [key, value] : json.items())
        if (!kPieceKeys.contains(key))
            throw std::runtime_error("unknown key " + key);

    // A count of zero or less adds no pieces.
    const int count = json.value("count", 1);
    for (int copy = 0; copy < count; ++copy) {
        Piece piece = ReadPiece(json, copy);
        // The seed comes from the place as written, before the moves below, so it stays put when
        // step or spread is edited.
        RandomStream random(std::uint64_t(piece.seed) + 1);
        if (json.contains("step"))
            piece.at += ReadPair(json["step"]) * float(copy);
        // `at` is the centre of the ring and `turn` the bearing of the first copy. Four copies
        // stand at 0, 90, 180 and 270 degrees, each turned by 180 to look back at the centre.
        if (json.contains("circle")) {
            const float bearing = piece.turn + 360 * float(copy) / float(count);
            piece.at += OnPlan(FromEuler({0, bearing, 0}) * kForward) * json["circle"].get<float>();
            piece.turn = bearing + 180;
        }
        if (json.contains("spread")) {
            // Shares run to half either way, so a spread of [4, 2] moves a piece by up to 2 and 1.
            const Vec2 share{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)};
            piece.at += ReadPair(json["spread"]) * share;
        }
        // A vary of 0.2 gives 0.8 to 1.2 times the scale. The draw comes after the two for spread,
        // so adding a spread changes the sizes too.
        piece.scale *= 1 + json.value("vary", 0.0f) * random.Float(-1, 1);
        pieces.push_back(piece);
    }
}

Daylight ReadDaylight(const Json& json) {
    // Elevation is negated because a positive pitch tips forward down; 90 puts the sun overhead.
    const Quat towardsSun = FromEuler({-json.at("elevation").get<float>(), json.at("bearing").get<float>(), 0});
    return {towardsSun * kForward, ReadColor(json.at("sunlight")), ReadColor(json.at("shade")),
            json.value("litWindows", 0.0f)};
}

Terrace ReadTerrace(const Json& json) {
    // The colour must be read before the edge. Braces run in order, so at() throws on a missing
    // colour before json["color"], which may not be used on an absent key, is reached as the
    // default edge.
    return {ReadArea(json.at("area")), json.value("height", 0.0f), ReadColor(json.at("color")),
            ReadColor(json.value("edge", json["color"]))};
}

template <class Read>
void ReadEach(const Json& list, Read read) {
    for (const Json& entry : list) {
        try {
            read(entry);
        } catch (const std::exception& error) {
            throw std::runtime_error(entry.dump() + ": " + error.what());
        }
    }
}

} // namespace

Layout ReadLayout(const std::string& file) {
    // A file that cannot be opened reads as empty input, which the parser refuses with an
    // exception.
    const Json json = Json::parse(std::ifstream(file));
    Layout layout{ReadArea(json.at("bounds")), ReadDaylight(json.at("daylight"))};
    ReadEach(json.at("ground"), [&](const Json& entry) { layout.ground.push_back(ReadTerrace(entry)); });
    ReadEach(json.at("pieces"), [&](const Json& entry) { ReadCopies(entry, layout.pieces); });
    return layout;
}

} // namespace Bake
