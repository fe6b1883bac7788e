/*
 * Lets content set an image's sprites, colour, fill, shape and hit setting by name; nothing is
 * drawn here.
 */
#include "Engine/Ui/Image.h"

#include "Engine/Scene/Fields.h"

namespace Engine {

void Image::ListFields(FieldList& fields) {
    fields.Add("sprite", sprite).Add("overrideSprite", overrideSprite).Add("color", color);
    fields.Add("fill", fill).Add("fillMode", fillMode).Add("keepAspect", keepAspect).Add("corner", corner);
    fields.Add("takesHits", takesHits);
}

} // namespace Engine
