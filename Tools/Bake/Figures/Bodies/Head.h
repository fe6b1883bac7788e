#pragma once

#include "Tools/Bake/Figures/Bodies/Shapes.h"

// Heads are modelled in a space of their own: the chin at y = 0, the eyes at 0.23, the crown at 0.48, the face at z =
// 0.2.
namespace Bake {

struct Skull {
    Finish finish = kSkin;
    /// Scales the lower face.
    float jaw = 1;
    /// Leaves out the crown, which hair or a hat will hide.
    bool covered = true;
    bool ears = true;
    float nose = 1;
};

/// Moves the builder into the head's space for good, so build the body first. Returns the face for painting on.
Canvas AddHead(MeshBuilder& mesh, const Skull& skull = {});

/// A section of the head's shape; a scale of 1 lies on the skin.
Ring HeadRing(float y, float scale);

/// Heights of the edge of hair or of a hat.
struct Hairline {
    float front;
    float side;
    float back;
};
/// Hair, a cap or a helmet over the crown. `bulk` is its scale.
void AddCrown(MeshBuilder& mesh, Finish finish, Hairline line, float bulk = 1.1f, float top = 0.51f);
/// A strip round the head.
void AddBand(MeshBuilder& mesh, Finish finish, float low, float high, float scale);
/// A cap's peak, sticking out at height `y`.
void AddPeak(MeshBuilder& mesh, Finish finish, float y, float length = 0.17f);
/// A brim all the way round, its sides curled up by `curl`.
void AddBrim(MeshBuilder& mesh, Finish finish, float y, float scale, float curl = 0);

struct Eyes {
    Finish iris = kInk;
    Finish brows = kInk;
    /// Degrees; positive frowns and negative pleads.
    float frown = 12;
    float height = 0.052f;
    float pupil = 0.029f;
};
void PaintEyes(const Canvas& face, const Eyes& eyes);
void PaintGrin(const Canvas& face);

} // namespace Bake
