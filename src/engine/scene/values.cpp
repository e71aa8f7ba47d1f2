/*
 * Turns content nodes into plain values, colours, enum members and scene objects. The `ReadPlain`
 * overloads are the last choice of `Value<T>::Read`, for types that have no reader of their own.
 * Object paths go through `ReadObject` to `SearchOutwards`, where the holder decides what a path
 * can reach.
 */
#include "engine/scene/values.h"

#include "engine/content/content_files.h"
#include "engine/scene/world.h"

namespace fennick {
namespace {

template <class Vector>
Vector ReadVector(const ContentNode& node) {
    if (node.IsText()) return Vector(node.AsFloat());
    const auto& numbers = node.AsList();
    if (std::ssize(numbers) != Vector::length()) node.Fail("expected {} numbers", Vector::length());
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = numbers[axis].AsFloat();
    return vector;
}

// A path that starts with a dot is tried from the holder alone, and one that starts with a slash
// in the whole scene. Other paths try the holder, then each parent in turn, so the nearest match
// wins, and the whole scene comes last.
Ref<SceneObject> SearchOutwards(SceneObject& holder, std::string_view path) {
    if (path.starts_with('.')) return holder.FindChild(path);
    if (path.starts_with('/')) {
        path.remove_prefix(1);
    } else {
        for (Ref<SceneObject> scope = holder; scope; scope = scope->GetParent()) {
            if (const Ref<SceneObject> found = scope->FindChild(path)) return found;
        }
    }
    // The backstage scene also holds copies in the making, so searching all of it could lead out
    // of the template.
    const bool inTemplate = &holder.GetScene() == &World::Current().scenes.backstage;
    return inTemplate ? nullptr : holder.GetScene().FindObject(path);
}

}  // namespace

void ReadPlain(const ContentNode& node, bool& value) { value = node.AsBool(); }
void ReadPlain(const ContentNode& node, int& value) { value = node.AsInt(); }
void ReadPlain(const ContentNode& node, float& value) { value = node.AsFloat(); }
void ReadPlain(const ContentNode& node, std::string& value) { value = node.AsText(); }
void ReadPlain(const ContentNode& node, Vec2& value) { value = ReadVector<Vec2>(node); }
void ReadPlain(const ContentNode& node, Vec3& value) { value = ReadVector<Vec3>(node); }
void ReadPlain(const ContentNode& node, Vec4& value) { value = ReadVector<Vec4>(node); }

void ReadPlain(const ContentNode& node, Quat& value) {
    // The single number is handled first, because `ReadVector` would spread 90 over all three
    // axes.
    value = node.IsText() ? Euler(0, node.AsFloat(), 0) : Euler(ReadVector<Vec3>(node));
}

void ReadPlain(const ContentNode& node, Color& value) {
    if (node.IsList()) {
        value = Color::From(node.AsList().size() == 3 ? Vec4(ReadVector<Vec3>(node), 1) : ReadVector<Vec4>(node));
        return;
    }
    // A name from the settings wins over a literal of the same spelling. Its entry is parsed as a
    // literal, without a second lookup.
    const ContentNode* named = ContentFiles::ReadYaml("settings/colors.yaml").Find(node.AsText());
    const auto color = Color::Parse((named ? *named : node).AsText());
    if (!color) node.Fail("'{}' is not a colour", node.AsText());
    value = *color;
}

int ReadEnumMember(const ContentNode& node, std::span<const EnumMember> members) {
    std::string choices;
    for (const EnumMember& member : members) {
        if (member.name == node.AsText()) return member.value;
        choices += (choices.empty() ? "" : ", ") + member.name;
    }
    // The function has no return after this, so it relies on `Fail` not coming back.
    node.Fail("'{}' is not one of {}", node.AsText(), choices);
}

SceneObject& ReadObject(const ContentNode& node, const ReadContext& context) {
    if (node.IsMap()) {
        node.AllowOnly({"template"});
        return *Assets::LoadTemplate(node["template"].AsText());
    }
    if (!context.holder) return *Assets::LoadTemplate(node.AsText());
    const Ref<SceneObject> found = SearchOutwards(*context.holder, node.AsText());
    if (!found) node.Fail("no object '{}' is found from {}", node.AsText(), context.holder->GetPath());
    return *found;
}

}  // namespace fennick
