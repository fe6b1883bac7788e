/*
 * Keeps an index of files by path, loads them on demand and holds the results until Unload. Mount
 * fills the index; the loading calls find an entry through FindEntry and pass it to LoadImported
 * or LoadText. LoadImported returns what is loaded already or has Import choose by extension and
 * content. Errors travel as ContentErrors up to Load, TryLoad or Request, which log and count
 * them; Require throws them on, so that one resource can load another. Importers and asset kinds
 * must be registered before a file needs them.
 */
#include "Engine/Resources/Resources.h"

#include "Engine/Resources/Store.h"
#include "Engine/Resources/Template.h"
#include "Engine/Scene/Log.h"
#include "Engine/Scene/Time.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace Engine::Resources {

namespace {

namespace fs = std::filesystem;

struct Entry {
    fs::path file;
    /// An asset, which `asset` owns, or a template, which the scene's shelf does.
    Ref<Object> loaded;
    std::unique_ptr<Asset> asset;
    std::unique_ptr<TextFile> text;
    bool isLoading = false;
};

struct Store {
    /// By lower-case path. Files are only ever opened through this index, so no path can reach outside the store.
    std::map<std::string, Entry> entries;
    std::map<std::string, Importer, std::less<>> importers;
    std::map<std::string, std::unique_ptr<Asset> (*)(), std::less<>> assetKinds;
    int failedLoads = 0;
};

/// Never freed: at exit the graphics and sound that assets hold on to are gone already.
Store& TheStore() {
    static Store& store = *new Store;
    return store;
}

// Null for a path that the index lacks. A ".." step is refused even where it would stay inside, as
// in "a/../b".
Entry* FindEntry(std::string_view path) {
    const auto steps = Split(path, '/');
    if (path.starts_with('/') || std::ranges::find(steps, "..") != steps.end())
        throw ContentError("expected a path inside the resource store");
    const auto found = TheStore().entries.find(ToLower(path));
    return found == TheStore().entries.end() ? nullptr : &found->second;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw ContentError("the file cannot be read");
    // An empty file makes << set the fail bit, on this stream alone, and the result is still an
    // empty string.
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

Ref<Object> LoadText(Entry& entry, std::string_view path) {
    if (!entry.text) {
        auto text = std::make_unique<TextFile>();
        text->path = path;
        text->text = ReadFile(entry.file);
        entry.text = std::move(text);
    }
    return entry.text.get();
}

std::unique_ptr<Asset> BuildAsset(const Json& json) {
    const JsonValue value(json, "");
    const auto kind = TheStore().assetKinds.find(value.Member("asset").Text());
    if (kind == TheStore().assetKinds.end())
        value.Member("asset").Fail("unknown kind of asset");
    std::unique_ptr<Asset> asset = kind->second();
    value.Record(FieldList::Of(*asset), {"asset"});
    return asset;
}

Ref<Object> Import(Entry& entry, std::string_view path) {
    const std::string extension = ToLower(entry.file.extension().string());
    if (extension == ".json") {
        const Json json = ParseJson(ReadFile(entry.file));
        // A list is kept as text, an object with "asset" is built as that kind, and other JSON
        // goes on to make a template.
        if (json.is_array())
            return LoadText(entry, path);
        if (!json.contains("asset"))
            return BuildTemplate(json, entry.file.stem().string());
        entry.asset = BuildAsset(json);
    } else {
        const auto importer = TheStore().importers.find(extension);
        if (importer == TheStore().importers.end())
            throw ContentError(Concat("nothing reads ", extension, " files"));
        entry.asset = importer->second(ReadFile(entry.file));
    }
    entry.asset->path = path;
    return entry.asset.get();
}

Ref<Object> LoadImported(Entry& entry, std::string_view path) {
    // Turns null when the object is unloaded, and then the file is read again.
    if (entry.loaded)
        return entry.loaded;
    // Set while the import runs. When A refers to B and B to A, the second request for A arrives
    // here, finds it true and throws instead of recursing without end.
    if (std::exchange(entry.isLoading, true))
        throw ContentError("it refers back to itself");
    try {
        entry.loaded = Import(entry, path);
    } catch (const ContentError&) {
        // Cleared on failure too, or the next try would report a circle.
        entry.isLoading = false;
        throw;
    }
    entry.isLoading = false;
    return entry.loaded;
}

/// A probe may ask for a path that the store does not have. Whatever else loads as null is content that is lost.
Ref<Object> LoadOrLog(std::string_view path, Ref<Object> (*load)(Entry&, std::string_view), bool isProbe) {
    try {
        if (Entry* entry = FindEntry(path))
            return load(*entry, path);
        TheStore().failedLoads += int(!isProbe);
    } catch (const ContentError& error) {
        Log::Error("Cannot load ", path, ": ", error.what());
        ++TheStore().failedLoads;
    }
    return nullptr;
}

} // namespace

// "Maps/Town.json" is entered as "maps/town". Only the entry's file is replaced, so what was
// loaded from an earlier folder stays. Files that differ only in extension share one entry.
void Mount(const std::string& folder) {
    std::error_code error;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder, error))
        if (file.is_regular_file())
            TheStore()
                .entries[ToLower(file.path().lexically_relative(folder).replace_extension().generic_string())]
                .file = file;
    if (error)
        Log::Error("Cannot read the resources in ", folder, ": ", error.message());
}

// Each level puts its own path in front, so a nested failure reads like "ui/shop: icon: keys/red:
// there is no such resource".
Ref<Object> Require(std::string_view path) {
    try {
        Entry* entry = FindEntry(path);
        if (!entry)
            throw ContentError("there is no such resource");
        return LoadImported(*entry, path);
    } catch (const ContentError& error) {
        throw ContentError(Concat(path, ": ", error.what()));
    }
}

Ref<Object> TryLoad(std::string_view path) {
    return LoadOrLog(path, LoadImported, true);
}

Ref<Object> Load(std::string_view path, bool (*fits)(Object&)) {
    try {
        const Ref<Object> resource = Require(path);
        if (fits(*resource))
            return resource;
        Log::Error("Cannot load ", path, ": it is another kind of resource");
    } catch (const ContentError& error) {
        Log::Error("Cannot load ", error.what());
    }
    ++TheStore().failedLoads;
    return nullptr;
}

Ref<Node> Spawn(std::string_view path, Ref<Node> parent) {
    const Ref<Node> original = Load<Node>(path);
    return original ? original->Clone(parent) : nullptr;
}

void Unload(Ref<Object> resource) {
    if (!resource)
        return;
    // `resource` is itself a Ref and turns null once its object is gone, which ends the search.
    // What is loaded but is neither text nor asset is a template, hence the Node.
    for (auto& [path, entry] : TheStore().entries) {
        if (resource == Ref<Object>(entry.text.get()))
            entry.text.reset();
        else if (resource == Ref<Object>(entry.asset.get()))
            entry.asset.reset();
        else if (resource == entry.loaded)
            resource.As<Node>()->Destroy();
        if (!resource)
            return;
    }
}

// The load runs here in full; only IsDone waits. m_result is set before m_frame, so the frame is
// the one in which the load ended.
Request::Request(std::string_view path, Form form)
    : m_result(LoadOrLog(path, form == Form::Text ? LoadText : LoadImported, false)), m_frame(Time::Frame()) {}

bool Request::IsDone() const {
    return Time::Frame() > m_frame;
}

int FailedLoads() {
    return TheStore().failedLoads;
}

void RegisterImporter(std::string_view extension, Importer importer) {
    TheStore().importers[std::string(extension)] = importer;
}

void RegisterAssetKind(std::string_view kind, std::unique_ptr<Asset> (*create)()) {
    TheStore().assetKinds[std::string(kind)] = create;
}

} // namespace Engine::Resources
