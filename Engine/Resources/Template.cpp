/*
 * Turns a JSON description into a tree of nodes. AddNode makes a node or clones its base, and
 * Describe then applies the node's own keys, the overrides and the children, which lead back to
 * AddNode. Component fields are only queued on the way, and Build reads them once the whole tree
 * stands. The first node made becomes the root, which Build returns, or destroys when an error is
 * thrown.
 */
#include "Engine/Resources/Template.h"

#include "Engine/Resources/Asset.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Strings.h"

namespace Engine {

namespace {

/// Makes all nodes and components first and reads the components' fields last, so a reference may point forwards.
class TemplateBuilder {
public:
    Ref<Node> Build(const Json& json, const std::string& defaultName) {
        try {
            AddNode(json, Scene::Shelf(), "", defaultName);
            for (const auto& [component, fields] : m_unread)
                fields.Record(FieldList::Of(*component), {"enabled"});
            return m_root;
        } catch (const ContentError&) {
            // The root is still null if the error came before the first node was made, as with
            // JSON that is not an object.
            if (m_root)
                m_root->Destroy();
            throw;
        }
    }

private:
    void AddNode(const Json& json, Node& parent, const std::string& parentPlace, const std::string& label) {
        // The name is looked up early only to say where an error is; Describe sets it on the node.
        // An unnamed second child of "House" is reported as "House/child1".
        const bool isNamed = json.is_object() && json.contains("name") && json["name"].is_string();
        const std::string name = isNamed ? json["name"].get<std::string>() : label;
        const std::string place = parentPlace.empty() ? name : parentPlace + "/" + name;
        const JsonValue value(json, place);
        if (!json.is_object())
            value.Expected("an object");

        const Ref<Node> node =
            json.contains("base") ? Base(value.Member("base")).Clone(parent) : Node::Create(label, parent);
        // The root takes the default name even when it was cloned from a base. A "name" in the
        // JSON replaces it afterwards, in Describe.
        if (!m_root) {
            m_root = node;
            node->name = label;
        }
        Describe(json, *node, place);
    }

    static Node& Base(const JsonValue& path) {
        Ref<Node> base;
        // A null path reads as a null Ref without an error, so it has to be caught before the
        // dereference below.
        ReadField(path, base);
        if (!base)
            path.Expected("the path of a template");
        return *base;
    }

    void Describe(const Json& json, Node& node, const std::string& place) {
        const JsonValue value(json, place, node, m_root);
        if (!json.is_object())
            value.Expected("an object");

        // These start from the node's present state, so a key that is absent keeps what the base
        // had.
        Vec3 position = node.LocalPosition();
        Vec3 angles;
        Vec3 scale = node.LocalScale();
        bool active = node.IsActive();
        FieldList own;
        own.Add("name", node.name).Add("tag", node.tag).Add("layer", node.layer).Add("active", active);
        own.Add("position", position).Add("rotation", angles).Add("scale", scale);
        for (const auto& [key, member] : json.items()) {
            // Any key that is neither a field of the node nor one of the four reserved words is
            // taken for a component. A misspelt "positon" is therefore reported as an unknown
            // component.
            if (const FieldList::Field* field = own.Find(key))
                field->read(field->address, value.Member(key));
            else if (key != "base" && key != "set" && key != "children" && key != "note")
                AddComponent(node, key, value.Member(key));
        }
        if (node.layer < 0 || node.layer > 31)
            value.Member("layer").Expected("a layer from 0 to 31");
        node.SetActive(active);
        node.SetLocalPosition(position);
        node.SetLocalScale(scale);
        // The angles did not start from the node's own, so setting them without the key would wipe
        // out the rotation of a base.
        if (json.contains("rotation"))
            node.SetLocalAngles(angles);

        // Overrides come before the children, so their names are looked up among what the node
        // already had, not among the children added below.
        if (json.contains("set"))
            Override(value.Member("set"), node, place);
        if (json.contains("children"))
            for (std::size_t i = 0, count = value.Member("children").Count(); i < count; ++i)
                AddNode(json["children"][i], node, place, Concat("child", i));
    }

    void Override(const JsonValue& overrides, Node& node, const std::string& place) {
        if (!overrides.Raw().is_object())
            overrides.Expected("an object");
        for (const auto& [names, json] : overrides.Raw().items()) {
            const Ref<Node> target = FindBelow(node, names);
            if (!target)
                overrides.Member(names).Fail("the base has no object of this name");
            Describe(json, *target, Concat(place, "/", names));
        }
    }

    /// "Type" is the node's first component of that type and "Type#2" its second; one that is missing is added.
    void AddComponent(Node& node, const std::string& key, const JsonValue& fields) {
        const std::vector<std::string> parts = Split(key, '#');
        const ComponentType* type = FindComponentType(parts.front());
        std::optional<int> wanted = parts.size() == 1 ? 1 : ParseInt(parts.back());
        if (!type || !wanted)
            fields.Fail("unknown component");

        Ref<Component> component;
        // The count goes down only on components of the wanted type. For "Light#2" the first Light
        // takes it from 2 to 1 and the second to 0, which is the match; with a single Light
        // nothing matches and another is added.
        for (const auto& existing : node.Components())
            if (&existing->Type() == type && --*wanted == 0)
                component = existing.get();
        if (!component)
            component = node.Add(*type);
        if (fields.Raw().contains("enabled"))
            component->SetEnabled(fields.Member("enabled").Flag());
        m_unread.emplace_back(component, fields);
    }

    Ref<Node> m_root;
    std::vector<std::pair<Ref<Component>, JsonValue>> m_unread;
};

} // namespace

Ref<Node> BuildTemplate(const Json& json, const std::string& defaultName) {
    // Each call has a builder of its own, so the root and the queue start out empty.
    return TemplateBuilder().Build(json, defaultName);
}

} // namespace Engine
