#pragma once

#include "Engine/Resources/Asset.h"
#include "Engine/Scene/Node.h"

#include <memory>
#include <string>
#include <string_view>

/// The resource store. A path has no extension, ignores letter case and cannot leave the store. What is loaded stays
/// loaded; a template is a dormant Node to clone. Whatever cannot be read gives one log line and loads as null.
namespace Engine::Resources {

/// Adds a folder's files to the store, over any of the same path that are not loaded yet.
void Mount(const std::string& folder);

/// Null, without a log line, when the store has no such path.
Ref<Object> TryLoad(std::string_view path);

/// Also logs a path that is missing or that holds another kind of resource.
Ref<Object> Load(std::string_view path, bool (*fits)(Object&));
template <class T>
Ref<T> Load(std::string_view path) {
    return Load(path, [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }).template As<T>();
}

/// A clone of the template at `path`, or null.
Ref<Node> Spawn(std::string_view path, Ref<Node> parent = nullptr);

/// Lets go of one asset or template; Refs to it become null, and the next load reads it again.
void Unload(Ref<Object> resource);

/// A load that completes on a later frame.
class Request {
public:
    /// With `Form::Text` the result is the file's text as a TextFile, whatever it holds.
    enum class Form { Imported, Text };

    explicit Request(std::string_view path, Form form = Form::Imported);

    bool IsDone() const;
    /// May be read before the request is done. Null, as for TryLoad, when the load failed.
    Ref<Object> Result() const { return m_result; }

private:
    Ref<Object> m_result;
    std::uint64_t m_frame;
};

/// How many loads have come back null: of a path that is missing, of a file that cannot be read or imported, or of
/// another kind of resource than the one asked for. A TryLoad of a missing path is a question, and not among them.
int FailedLoads();

/// Turns a file's bytes into an asset, or throws a ContentError.
using Importer = std::unique_ptr<Asset> (*)(const std::string& bytes);
/// `extension` is lower case, with its dot.
void RegisterImporter(std::string_view extension, Importer importer);

void RegisterAssetKind(std::string_view kind, std::unique_ptr<Asset> (*create)());
/// Lets a JSON file `{"asset": kind, ...fields}` load as a T.
template <class T>
void RegisterAsset(std::string_view kind) {
    RegisterAssetKind(kind, []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); });
}

} // namespace Engine::Resources
