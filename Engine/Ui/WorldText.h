#pragma once

#include "Engine/Ui/Text.h"

// Lettering that follows a point of the world as the main camera sees it. It keeps its size at every distance and zoom,
// and lies under all canvases.
namespace Engine {

class Painter;

/// The template of a number that pops up, floats away and fades, on real time. It need not be in the scene.
///
///     "DamageNumber": {"size": 56, "color": "#FFC451", "outline": 5, "suffix": "!"}
class DamageNumber final : public Lettering {
public:
    std::string suffix;
    float lifetime = 0.8f;
    /// How far it floats up, and at most to either side, in canvas units.
    float rise = 110;
    float spread = 120;
    /// The scale that it appears at.
    float pop = 1.6f;

    /// Shows the value, rounded to a whole number.
    void Spawn(Vec3 worldPoint, float value) const;
    static int ShownCount();

    /// For the interface's passes.
    static void AgeAll();
    static void PaintAll(Painter& painter);

    void ListFields(FieldList& fields) override;
};

/// A line of text at its node's position.
class WorldLabel final : public Lettering {
public:
    std::string text;

    static void PaintAll(Painter& painter);

    void ListFields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
