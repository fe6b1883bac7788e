/*
 * Tracks the live lights by adding each on enable and removing it on disable, and keeps one
 * ambient factor, 1 until it is set, apart from any light.
 */
#include "Engine/Render/Light.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Latest.h"

namespace Engine {
namespace {

float g_ambientIntensity = 1;

} // namespace

Ref<Light> Light::Sun() {
    return Latest<Light>::Get();
}

float Light::AmbientIntensity() {
    return g_ambientIntensity;
}

void Light::SetAmbientIntensity(float intensity) {
    g_ambientIntensity = intensity;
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
