/*
 * Counts the open brackets of a JSON text in one scan, without parsing it.
 */
#include "Engine/Resources/Nesting.h"

#include "Engine/Resources/Asset.h"
#include "Engine/Scene/Strings.h"

namespace Engine {

void RequireShallowNesting(std::string_view json) {
    constexpr int kDeepest = 100;
    int depth = 0;
    bool isInText = false;
    for (std::size_t at = 0; at < json.size(); ++at) {
        const char letter = json[at];
        // Brackets inside a text do not count, and the letter after a backslash is skipped so that
        // \" does not end the text.
        if (letter == '"')
            isInText = !isInText;
        else if (isInText)
            at += letter == '\\' ? 1 : 0;
        else if (letter == ']' || letter == '}')
            --depth;
        else if ((letter == '[' || letter == '{') && ++depth > kDeepest)
            throw ContentError(Concat("expected JSON that is nested ", kDeepest, " deep at most"));
    }
}

} // namespace Engine
