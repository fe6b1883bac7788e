/*
 * Builds each set of figures, guns and cover and hands it to the store, where a folder prefix and
 * the model's name or id make up the path.
 */
#include "Tools/Bake/Figures/Figures.h"

#include "Tools/Bake/Figures/Cover.h"
#include "Tools/Bake/Figures/Guns/Guns.h"
#include "Tools/Bake/Figures/Icons.h"
#include "Tools/Bake/Figures/Motion/Clips.h"

namespace Bake {

void BakeFigures(const Store& store) {
    for (const auto& [name, motion] : AllMotions())
        store.Write("Clips/" + name, Rig::Bones(), Sample(motion));

    for (const Models& models : {Zombies(), Gunmen(), Civilians(), EnemyWeapons(), CoverPieces()})
        for (const auto& [name, model] : models)
            store.Write("Models/" + name, model);

    // Heroes have no names of their own: their ids count from 1 in the order of Heroes(), so
    // reordering that list renumbers both models and portraits.
    int heroId = 0;
    for (const Model& hero : Heroes()) {
        const std::string id = std::to_string(++heroId);
        store.Write("Models/hero" + id, hero);
        store.WriteBytes("Sprites/Heroes/" + id + ".png", PortraitIcon(hero));
    }

    for (const Models& guns : {SniperRifles(), Rifles(), Pistols()})
        for (const auto& [id, gun] : guns) {
            // The model and its icon share the gun's id, as in Models/gun301 and
            // Sprites/Guns/301.png.
            store.Write("Models/gun" + id, gun);
            store.WriteBytes("Sprites/Guns/" + id + ".png", GunIcon(gun));
        }
}

} // namespace Bake
