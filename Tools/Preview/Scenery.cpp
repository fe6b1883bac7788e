/*
 * Mounts a resource folder together with copies of its templates from which unknown components
 * have been removed. The copies go to a scratch folder of this process, under the same relative
 * paths as the originals, and are deleted at exit. The originals are only read.
 */
#include "Tools/Preview/Scenery.h"

#include "Engine/Resources/Resources.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace Preview {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

void Strip(Json& node) {
    static const std::set<std::string> kOwnKeys{"name", "base",     "active",   "layer", "tag",     "note",
                                                "set",  "position", "rotation", "scale", "children"};
    for (auto entry = node.begin(); entry != node.end();) {
        const std::string key = entry.key();
        if (key == "set" || key == "children")
            for (Json& child : *entry)
                Strip(child);
        // A key may carry a suffix after '#', which is cut off before the type is looked up.
        const bool isKnown = kOwnKeys.contains(key) || Engine::FindComponentType(key.substr(0, key.find('#')));
        // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
        entry = isKnown ? std::next(entry) : node.erase(entry);
    }
}

const fs::path& Scratch() {
    static const fs::path folder = fs::temp_directory_path() / ("holdpoint-preview-" + std::to_string(getpid()));
    return folder;
}

} // namespace

void MountScenery(const std::string& folder) {
    fs::create_directories(Scratch());
    // Scratch() has already run above, so its static path is destroyed after this handler, which
    // still reads it.
    std::atexit([] { fs::remove_all(Scratch()); });
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        // With exceptions off, a broken file parses to a value that is not an object, and is
        // skipped below.
        Json json = file.extension() == ".json" ? Json::parse(std::ifstream(file), nullptr, false) : Json();
        if (!json.is_object() || json.contains("asset"))
            continue;
        Strip(json);
        const fs::path copy = Scratch() / fs::relative(file, folder);
        fs::create_directories(copy.parent_path());
        std::ofstream(copy) << json;
    }
    Engine::Resources::Mount(folder);
    Engine::Resources::Mount(Scratch());
}

} // namespace Preview
