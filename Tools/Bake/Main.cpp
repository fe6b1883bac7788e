/*
 * Bakes figures, world and sounds, in that order, with one store opened from the second argument;
 * it returns 0 on success, 1 after an exception and 2 for a wrong argument count.
 */
#include "Tools/Bake/Core/Store.h"
#include "Tools/Bake/Figures/Figures.h"
#include "Tools/Bake/Sounds/Sounds.h"
#include "Tools/Bake/World/World.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: bake <Content/Baked folder> <resource store>\n", stderr);
        return 2;
    }
    try {
        const Bake::Store store(argv[2]);

        Bake::BakeFigures(store);
        Bake::BakeWorld(argv[1], store);
        Bake::BakeSounds(store);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bake: %s\n", error.what());
        return 1;
    }
}
