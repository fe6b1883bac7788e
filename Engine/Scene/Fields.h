#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Object.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Engine {

class FieldList;

/// One value of a content file. Asking for what it is not throws an error that names the resource and the field.
class FieldReader {
public:
    virtual ~FieldReader() = default;

    virtual bool IsText() const = 0;
    virtual bool IsNumber() const = 0;
    virtual bool Flag() const = 0;
    virtual double Number() const = 0;
    virtual std::string Text() const = 0;
    virtual std::size_t Count() const = 0;
    virtual void Element(std::size_t index, const std::function<void(const FieldReader&)>& read) const = 0;
    virtual void Record(const FieldList& fields) const = 0;
    /// The object that the value names or, failing that, the first of its components that `fits`; null for null.
    virtual Object* Reference(bool (*fits)(Object&)) const = 0;
    [[noreturn]] virtual void Expected(std::string_view what) const = 0;
};

/// While a tree is cloned: from the slot of each original to its copy.
using Twins = std::unordered_map<std::uint32_t, Object*>;

/// The content-set fields of a component, asset or record. The one list serves loading, cloning and the re-pointing of
/// references inside a clone:
///
///     void Barrel::ListFields(FieldList& fields) { fields.Add("radius", radius).Add("mesh", mesh); }
///
/// A field is a bool, int, float, string, Vec2, Vec3, Vec4, Color or Ref; an enum for which `EnumNames(E)` gives the
/// names in the order of their values; a struct with a ListFields of its own; or a std::vector of any of these.
class FieldList {
public:
    struct Field {
        std::string_view name;
        void* address;
        void (*read)(void* address, const FieldReader&);
        void (*copy)(void* to, void* from, const Twins&);
    };

    template <class T>
    FieldList& Add(std::string_view name, T& value);

    template <class Holder>
    static FieldList Of(Holder& holder) {
        FieldList fields;
        holder.ListFields(fields);
        return fields;
    }

    const Field* Find(std::string_view name) const;
    /// `source` must be the list of another instance of the same type.
    void CopyFrom(const FieldList& source, const Twins& twins) const;

private:
    std::vector<Field> m_fields;
};

void ReadField(const FieldReader& reader, bool& value);
void ReadField(const FieldReader& reader, int& value);
void ReadField(const FieldReader& reader, float& value);
void ReadField(const FieldReader& reader, std::string& value);
void ReadField(const FieldReader& reader, Vec2& value);
/// A single number stands for all three parts.
void ReadField(const FieldReader& reader, Vec3& value);
void ReadField(const FieldReader& reader, Vec4& value);
void ReadField(const FieldReader& reader, Color& value);
std::size_t ReadChoice(const FieldReader& reader, std::span<const std::string_view> names);

template <class T>
concept HasFields = requires(T& record, FieldList& fields) {
    record.ListFields(fields);
};

template <class E>
requires std::is_enum_v<E>
void ReadField(const FieldReader& reader, E& value) {
    const auto names = EnumNames(value);
    value = E(ReadChoice(reader, names));
}

template <HasFields T>
void ReadField(const FieldReader& reader, T& record) {
    reader.Record(FieldList::Of(record));
}

template <class T>
void ReadField(const FieldReader& reader, Ref<T>& value) {
    const auto fits = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
    value = Ref<Object>(reader.Reference(fits)).template As<T>();
}

template <class T>
void ReadField(const FieldReader& reader, std::vector<T>& list) {
    list.clear();
    list.resize(reader.Count());
    for (std::size_t i = 0; i < list.size(); ++i)
        reader.Element(i, [&](const FieldReader& element) { ReadField(element, list[i]); });
}

template <class T>
void CopyField(T& to, T& from, const Twins& twins) {
    if constexpr (HasFields<T>)
        FieldList::Of(to).CopyFrom(FieldList::Of(from), twins);
    else
        to = from;
}

template <class T>
void CopyField(Ref<T>& to, Ref<T>& from, const Twins& twins) {
    const auto twin = from ? twins.find(from.Id().slot) : twins.end();
    to = twin == twins.end() ? from : Ref<Object>(twin->second).template As<T>();
}

template <class T>
void CopyField(std::vector<T>& to, std::vector<T>& from, const Twins& twins) {
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i)
        CopyField(to[i], from[i], twins);
}

template <class T>
FieldList& FieldList::Add(std::string_view name, T& value) {
    m_fields.push_back({
        name,
        &value,
        [](void* address, const FieldReader& reader) { ReadField(reader, *static_cast<T*>(address)); },
        [](void* to, void* from, const Twins& twins) {
            CopyField(*static_cast<T*>(to), *static_cast<T*>(from), twins);
        },
    });
    return *this;
}

} // namespace Engine
