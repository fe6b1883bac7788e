#pragma once

#include "Tools/Bake/Figures/Bodies/Shapes.h"
#include "Tools/Bake/Figures/Rig.h"

namespace Bake {

enum class Hands { Fists, Claws, Open };

/// A figure from the neck down. Heights are metres above the ground, with the arms hanging.
struct Physique {
    /// Scales of the usual build.
    float chest = 1;
    float belly = 1;
    float limbs = 1;
    /// Where the cloth ends and the skin begins, left and right.
    Vec2 sleeves{0.74f};
    Vec2 trouserLegs{0.13f};
    /// Where the top ends, and how much wider it is there; a low, wide hem makes a dress or a coat.
    float hem = 0.76f;
    float flare = 1;
    /// How deep the edges of the clothes are torn.
    float rags = 0;
    Hands hands = Hands::Fists;
    Finish top = kTop;
    Finish sleeve = kTop;
    Finish gloves = kSkin;
    Finish shoes = 0x4A3428;
    /// Without soles the shoes are plainer and cheaper.
    std::optional<Finish> soles;
    int limbSides = 6;
};

/// Builds trunk and limbs, and returns the top for painting on. What is added next goes on the chest.
Canvas AddBody(MeshBuilder& mesh, const Physique& physique);

/// A skinned model whose tinted parts are these colours until a material says otherwise.
Model FinishFigure(const MeshBuilder& mesh, std::uint32_t skin, std::uint32_t top, std::uint32_t trousers);

} // namespace Bake
