#include "Tools/Bake/World/World.h"

#include "Tools/Bake/Core/MeshBuilder.h"

namespace Bake {

void BakeWorld(const std::string&, const Store& store) {
    MeshBuilder mesh;
    mesh.Colored(0xD9382B).Smooth().Cylinder({0, 0, 0}, {0, 1.1f, 0}, 0.4f, 0.4f, 10);
    store.Write("Models/barrel", Model{{mesh.Build("barrel")}});
}

} // namespace Bake
