/*
 * Reads typed values out of a FieldReader and looks up or copies the fields of a list. Each
 * ReadField checks the shape or range it needs and reports a mismatch through Expected, which
 * throws. A refused bool, number or string therefore leaves its target as it was.
 */
#include "Engine/Scene/Fields.h"

#include "Engine/Scene/Strings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

template <int Size>
void ReadVector(const FieldReader& reader, glm::vec<Size, float>& value) {
    if (reader.Count() != Size)
        reader.Expected(Concat("a list of ", Size, " numbers"));
    for (int i = 0; i < Size; ++i)
        reader.Element(std::size_t(i), [&](const FieldReader& part) { ReadField(part, value[i]); });
}

} // namespace

// The pointer leads into the list's own vector, so adding another field may invalidate it.
const FieldList::Field* FieldList::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_fields, name, &Field::name);
    return found == m_fields.end() ? nullptr : &*found;
}

// Fields are paired by position, not by name, so both lists must hold the same fields in the same
// order.
void FieldList::CopyFrom(const FieldList& source, const Twins& twins) const {
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i].copy(m_fields[i].address, source.m_fields[i].address, twins);
}

void ReadField(const FieldReader& reader, bool& value) {
    value = reader.Flag();
}

void ReadField(const FieldReader& reader, int& value) {
    const double number = reader.Number();
    // Checked before the cast, which is undefined for a value out of range. 3.0 passes, while 3.5
    // and 3000000000 are refused.
    if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max())
        reader.Expected("a whole number");
    value = int(number);
}

void ReadField(const FieldReader& reader, float& value) {
    const double number = reader.Number();
    if (std::abs(number) > std::numeric_limits<float>::max())
        reader.Expected("a smaller number");
    value = float(number);
}

void ReadField(const FieldReader& reader, std::string& value) {
    value = reader.Text();
}

void ReadField(const FieldReader& reader, Vec2& value) {
    ReadVector(reader, value);
}

void ReadField(const FieldReader& reader, Vec3& value) {
    if (!reader.IsNumber()) {
        ReadVector(reader, value);
        return;
    }
    // The number goes through the float overload for its range check, then fills all parts: 2
    // gives (2, 2, 2).
    ReadField(reader, value.x);
    value = Vec3(value.x);
}

void ReadField(const FieldReader& reader, Vec4& value) {
    ReadVector(reader, value);
}

void ReadField(const FieldReader& reader, Color& value) {
    // Anything but a text must be a list of four numbers, alpha included.
    if (!reader.IsText()) {
        Vec4 parts;
        ReadVector(reader, parts);
        value = {parts.r, parts.g, parts.b, parts.a};
        return;
    }
    const std::optional<Color> color = Color::Parse(reader.Text());
    if (!color)
        reader.Expected("a colour as #RRGGBB or #RRGGBBAA");
    value = *color;
}

std::size_t ReadChoice(const FieldReader& reader, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, reader.Text());
    if (found == names.end()) {
        std::string choices;
        for (const std::string_view name : names)
            choices += Concat(choices.empty() ? "" : ", ", name);
        reader.Expected("one of " + choices);
    }
    // The position becomes the enum's value, so the second name gives 1.
    return std::size_t(found - names.begin());
}

} // namespace Engine
