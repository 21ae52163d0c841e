#pragma once
// A review camera: spins about its own up axis and steps through full-screen image effects with the arrow keys.
#include "Novu/Tools/O_CustomImageEffect.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

#include <vector>

class O_ReviewCam : public engine::Component {
public:
    void Start() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    // Within the material list the material becomes the effect's and the index current; anything else (or no
    // effect to drive) changes nothing.
    void ActivateNewMat(int newIndx);

    engine::Ref<O_CustomImageEffect> customImageEffect;
    float speed = 0.0f;
    std::vector<engine::Ref<engine::Material>> mats;
    int currIndx = 0;
};
