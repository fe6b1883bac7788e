#pragma once

// Private to this folder.
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Node.h"

#include <nlohmann/json.hpp>

namespace Engine {

/// Keeps the order of an object's keys, which is the order of a node's components.
using Json = nlohmann::ordered_json;

/// Throws a ContentError that gives the line of the mistake.
Json ParseJson(const std::string& text);

/// One value of a JSON file, with the way to it for error messages.
class JsonValue final : public FieldReader {
public:
    /// "#name" references are looked up from `node` outwards as far as `root`; both are null outside a template.
    JsonValue(const Json& json, std::string place, Ref<Node> node = nullptr, Ref<Node> root = nullptr);

    const Json& Raw() const { return m_json; }
    JsonValue Member(const std::string& key) const;
    /// Reads an object's members into the fields of their names. `skip` names the keys that are not fields.
    void Record(const FieldList& fields, std::initializer_list<std::string_view> skip) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    bool IsText() const override { return m_json.is_string(); }
    bool IsNumber() const override { return m_json.is_number(); }
    bool Flag() const override;
    double Number() const override;
    std::string Text() const override;
    std::size_t Count() const override;
    void Element(std::size_t index, const std::function<void(const FieldReader&)>& read) const override;
    void Record(const FieldList& fields) const override { Record(fields, {}); }
    Object* Reference(bool (*fits)(Object&)) const override;
    [[noreturn]] void Expected(std::string_view what) const override;

private:
    Ref<Object> FindTarget(const std::string& name) const;

    const Json& m_json;
    std::string m_place;
    Ref<Node> m_node;
    Ref<Node> m_root;
};

/// Follows "a/b/c" down from a node: each name is that of a child or, failing that, of any descendant.
Ref<Node> FindBelow(Ref<Node> node, std::string_view names);

} // namespace Engine
