#include "Engine/Render/Light.h"

#include "Engine/Render/Latest.h"
#include "Engine/Scene/Fields.h"

namespace Engine {
namespace {

float ambientIntensity = 1;

} // namespace

Ref<Light> Light::Sun() {
    return Latest<Light>::Get();
}

float Light::AmbientIntensity() {
    return ambientIntensity;
}

void Light::SetAmbientIntensity(float intensity) {
    ambientIntensity = intensity;
}

void Light::ListFields(FieldList& fields) {
    fields.Add("intensity", intensity);
}

void Light::OnEnable() {
    Latest<Light>::Add(*this);
}

void Light::OnDisable() {
    Latest<Light>::Remove(*this);
}

} // namespace Engine
