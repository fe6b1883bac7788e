/*
 * Reads parsed JSON into C++ fields, keeping the path to each value at hand so that an error can
 * name it. Record walks an object's keys and gives each field's reader a Member; readers then ask
 * that value for flags, numbers, lists or references, and a value of the wrong type ends in Fail
 * as a ContentError. A JsonValue only refers to its Json, which must outlive it.
 */
#include "Engine/Resources/JsonValue.h"

#include "Engine/Resources/Nesting.h"
#include "Engine/Resources/Store.h"
#include "Engine/Scene/Strings.h"

namespace Engine {

Json ParseJson(const std::string& text) {
    RequireShallowNesting(text);
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        throw ContentError(Concat("expected JSON,", message.substr(message.find(']') + 1)));
    }
}

Ref<Node> FindBelow(Ref<Node> node, std::string_view names) {
    for (const std::string& name : Split(names, '/')) {
        if (!node)
            break;
        const Ref<Node> child = node->FindChild(name);
        node = child ? child : node->FindDescendant(name);
    }
    return node;
}

JsonValue::JsonValue(const Json& json, std::string place, Ref<Node> node, Ref<Node> root)
    : m_json(json), m_place(std::move(place)), m_node(node), m_root(root) {}

// The key must exist: at() throws the library's own exception, not a ContentError.
JsonValue JsonValue::Member(const std::string& key) const {
    return {m_json.at(key), m_place.empty() ? key : m_place + "." + key, m_node, m_root};
}

void JsonValue::Fail(std::string_view problem) const {
    throw ContentError(m_place.empty() ? std::string(problem) : Concat(m_place, ": ", problem));
}

void JsonValue::Expected(std::string_view what) const {
    Fail(Concat("expected ", what));
}

bool JsonValue::Flag() const {
    if (!m_json.is_boolean())
        Expected("true or false");
    return m_json.get<bool>();
}

double JsonValue::Number() const {
    if (!IsNumber())
        Expected("a number");
    return m_json.get<double>();
}

std::string JsonValue::Text() const {
    if (!IsText())
        Expected("a text");
    return m_json.get<std::string>();
}

std::size_t JsonValue::Count() const {
    if (!m_json.is_array())
        Expected("a list");
    return m_json.size();
}

void JsonValue::Element(std::size_t index, const std::function<void(const FieldReader&)>& read) const {
    read(JsonValue(m_json.at(index), Concat(m_place, "[", index, "]"), m_node, m_root));
}

// Goes by the keys in the file, so a field without one is not touched, while a misspelt key is an
// error.
void JsonValue::Record(const FieldList& fields, std::initializer_list<std::string_view> skip) const {
    if (!m_json.is_object())
        Expected("an object");
    for (const auto& [key, value] : m_json.items()) {
        if (const FieldList::Field* field = fields.Find(key))
            field->read(field->address, Member(key));
        else if (key != "note" && std::ranges::find(skip, key) == skip.end())
            Member(key).Fail("unknown field");
    }
}

Ref<Object> JsonValue::FindTarget(const std::string& name) const {
    if (!name.starts_with('#')) {
        try {
            return Resources::Require(name);
        } catch (const ContentError& error) {
            Fail(error.what());
        }
    }
    const std::string names = name.substr(1);
    // Ends after the root. At each scope, what lies below it is tried before its own name, and
    // nearer scopes win; a bare "#" is the starting node itself.
    for (Ref<Node> scope = m_node; scope; scope = scope == m_root ? nullptr : scope->Parent()) {
        if (names.empty())
            return scope;
        if (const Ref<Node> found = FindBelow(scope, names))
            return found;
        if (scope->name == names)
            return scope;
    }
    Fail(Concat("no object is named '", names, "'"));
}

Object* JsonValue::Reference(bool (*fits)(Object&)) const {
    if (m_json.is_null())
        return nullptr;
    const Ref<Object> target = FindTarget(Text());
    if (fits(*target))
        return target.Get();
    // A node can stand for one of its components: the first that fits is taken.
    if (const Ref<Node> node = target.As<Node>())
        for (const auto& component : node->Components())
            if (fits(*component))
                return component.get();
    Fail(Concat("'", Text(), "' is not of the kind that this field needs"));
}

} // namespace Engine
