/*
 * Tracks live atmospheres through Latest: enabling adds one, disabling removes it, and Current
 * falls back to constant defaults when there is none.
 */
#include "Engine/Render/Atmosphere.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Latest.h"

namespace Engine {

const Weather& Atmosphere::Current() {
    // Static because the caller gets a reference, which has to outlive this call.
    static constexpr Weather kFair;
    if (const Ref<Atmosphere> atmosphere = Latest<Atmosphere>::Get())
        return *atmosphere;
    return kFair;
}

void Atmosphere::ListFields(FieldList& fields) {
    fields.Add("zenith", zenith).Add("horizon", horizon).Add("cloudColor", cloudColor);
    fields.Add("fogStart", fogStart).Add("fogEnd", fogEnd);
    fields.Add("sunColor", sunColor).Add("ambientSky", ambientSky).Add("ambientGround", ambientGround);
}

void Atmosphere::OnEnable() {
    Latest<Atmosphere>::Add(*this);
}

void Atmosphere::OnDisable() {
    Latest<Atmosphere>::Remove(*this);
}

} // namespace Engine
