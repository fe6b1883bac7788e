#pragma once

#include "Engine/Scene/Object.h"

#include <stdexcept>
#include <string>

namespace Engine {

class FieldList;

/// Something loaded from the resource store and shared by all who use it.
class Asset : public Object {
public:
    /// The resource path it was first loaded by.
    std::string path;

    /// Only for the kinds that are written as JSON.
    virtual void ListFields(FieldList&) {}
};

class TextFile final : public Asset {
public:
    std::string text;
};

/// What an importer throws: it says what was expected, and the store adds the resource's path.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine
