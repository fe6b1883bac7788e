#pragma once

#include "Source/Code/Prelude.h"

#include <vector>

namespace Engine {
class ParticleGroup;
}

/// A gun, the hero's or a gunman's.
class QiangData final : public Component {
public:
    /// The values of `qiangType`, which are not the gun types of the tables.
    static constexpr int kSingleShot = 0;
    static constexpr int kBurst = 1;

    /// The muzzle: bullets start here.
    Ref<Node> qiangKou;
    /// The muzzle flashes found below the gun.
    std::vector<Ref<ParticleGroup>> effect;
    /// For a gunman: how he fires, the shots that he has left, and the shots of one burst.
    int qiangType = kSingleShot;
    int ziDanCount = 0;
    int shootZiDan = 0;

    void Init() {}
    void ShowEffect();
    /// Fills a gunman's magazine.
    void SetZiDanCount();

    void ListFields(FieldList& fields) override;
    void OnCreate() override;
};
