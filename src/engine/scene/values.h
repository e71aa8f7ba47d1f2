/*
 * Chooses at compile time how a field's type is read from content and copied, through
 * specialisations of `Value`. Containers hand each element to the `Value` of its own type, so a
 * list of optional references or a map of records needs no further code. `Copy` carries the
 * `Remap` down the same path, and it takes effect where a `Ref` is reached; events pass it on to
 * `CopyBindings`.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/enum.h"
#include "engine/scene/assets.h"
#include "engine/scene/bindings.h"
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

// How each type of field is read from content and copied. Beside the types here, a field can be a record with its own
// `Describe`, or any type with `static T FromContent(const ContentNode&)`.
namespace fennick {

template <class T>
const TypeInfo& TypeInfoOf();

// Holds where `&T::Describe` can be formed, so an overloaded or inaccessible `Describe` does not
// count.
template <class T>
concept Record = requires {
    &T::Describe;
};

void ReadPlain(const ContentNode& node, bool& value);
void ReadPlain(const ContentNode& node, int& value);
void ReadPlain(const ContentNode& node, float& value);
void ReadPlain(const ContentNode& node, std::string& value);
/// Vectors are lists; one number stands for all components.
void ReadPlain(const ContentNode& node, Vec2& value);
void ReadPlain(const ContentNode& node, Vec3& value);
void ReadPlain(const ContentNode& node, Vec4& value);
/// Euler angles; one number is a yaw.
void ReadPlain(const ContentNode& node, Quat& value);
/// "#rrggbb", "#rrggbbaa", three or four numbers, or a name from content/settings/colors.yaml.
void ReadPlain(const ContentNode& node, Color& value);
int ReadEnumMember(const ContentNode& node, std::span<const EnumMember> members);
/// A path, searched for from the holder outwards, or `{template: address}`. In a data asset, a template's address.
SceneObject& ReadObject(const ContentNode& node, const ReadContext& context);

template <class T>
struct Value {
    static void Read(const ContentNode& node, T& value, const ReadContext& context) {
        // The order decides for a type that fits several cases: one with both `FromContent` and
        // `Describe` is read by `FromContent`, although `Copy` still goes through its description.
        if constexpr (NamedEnum<T>) {
            value = static_cast<T>(ReadEnumMember(node, EnumMembers<T>()));
        } else if constexpr (requires { T::FromContent(node); }) {
            value = T::FromContent(node);
        } else if constexpr (Record<T>) {
            // A nested record is read as a single layer, and fields that the node leaves out keep
            // what they held.
            TypeInfoOf<T>().Read(&value, {&node}, context);
            TypeInfoOf<T>().Check(&value, node);
        } else {
            ReadPlain(node, value);
        }
    }
    static void Copy(const T& from, T& to, const Remap& remap) {
        if constexpr (Record<T>) {
            TypeInfoOf<T>().Copy(&from, &to, remap);
        } else {
            // Nothing is remapped here, so a `Ref` inside a type without `Describe` is copied with
            // no lead into the new object.
            to = from;
        }
    }
};

template <class T>
struct Value<Ref<T>> {
    static void Read(const ContentNode& node, Ref<T>& value, const ReadContext& context) {
        // NOLINTNEXTLINE(bugprone-sizeof-expression): sizeof of an incomplete type fails, which is the point.
        static_assert(sizeof(T) > 0, "include the header of every type that a described field refers to");
        if (node.IsNull()) {
            value = nullptr;
            return;
        }
        if constexpr (std::derived_from<T, DataAsset>) {
            // The cast gives null for a data asset of another type, which the test below reports.
            value = dynamic_cast<T*>(&Assets::ReadData(node));
        } else if constexpr (std::derived_from<T, Asset>) {
            value = Assets::Load<T>(node.AsText());
        } else if constexpr (std::same_as<T, SceneObject>) {
            value = ReadObject(node, context);
        } else {
            value = ReadObject(node, context).Find<T>();
        }
        // A written null has already returned above, so null here means a wrong type or a missing
        // component, and the read fails.
        if (!value)
            node.Fail("there is no {} at '{}'", TypeName(typeid(T)), node.IsText() ? node.AsText() : node.GetKey());
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const Remap& remap) { to = remap(from); }
};

template <class T>
struct Value<std::vector<T>> {
    static void Read(const ContentNode& node, std::vector<T>& list, const ReadContext& context) {
        // Starts afresh, so entries from the type's defaults do not stay in front of those given
        // here.
        list.clear();
        for (const ContentNode& entry : node.AsList()) {
            // Each entry is read into a local, since `std::vector<bool>` cannot give out a `bool&`
            // to an element.
            T item{};
            entry.Blame([&] { Value<T>::Read(entry, item, context); });
            list.push_back(std::move(item));
        }
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const Remap& remap) {
        to.clear();
        // Goes element by element so that references are remapped: one that points inside the
        // original leads into the copy, and one that points outside stays as it is.
        for (const T& original : from) {
            T item{};
            Value<T>::Copy(original, item, remap);
            to.push_back(std::move(item));
        }
    }
};

template <class Key, class T>
struct Value<std::map<Key, T>> {
    static void Read(const ContentNode& node, std::map<Key, T>& map, const ReadContext& context) {
        map.clear();
        for (const ContentNode& entry : node.AsMap()) {
            Key key{};
            Value<Key>::Read(entry.KeyAsNode(), key, context);
            entry.Blame([&] { Value<T>::Read(entry, map[key], context); });
        }
    }
    static void Copy(const std::map<Key, T>& from, std::map<Key, T>& to, const Remap& remap) {
        to.clear();
        for (const auto& [originalKey, item] : from) {
            // Keys go through `Value` as well, so a `Ref` used as a key is remapped like one used
            // as an item.
            Key key{};
            Value<Key>::Copy(originalKey, key, remap);
            Value<T>::Copy(item, to[key], remap);
        }
    }
};

template <class T>
struct Value<std::optional<T>> {
    static void Read(const ContentNode& node, std::optional<T>& value, const ReadContext& context) {
        value.reset();
        // Null empties the optional itself, so a `std::optional<Ref<T>>` read from null holds no
        // reference at all, rather than a null one.
        if (!node.IsNull()) Value<T>::Read(node, value.emplace(), context);
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const Remap& remap) {
        to.reset();
        if (from) Value<T>::Copy(*from, to.emplace(), remap);
    }
};

template <class... Args>
struct Value<Event<Args...>> {
    static void Read(const ContentNode& node, Event<Args...>& event, const ReadContext& context) {
        // The closing null keeps the array from being empty and is what an event without arguments
        // passes on. For `Event<int, float>` just the type of `int` is passed.
        const std::type_info* const argumentTypes[] = {&typeid(Args)..., nullptr};
        ReadBindings(node, event, argumentTypes[0], context);
    }
    static void Copy(const Event<Args...>& from, Event<Args...>& to, const Remap& remap) {
        CopyBindings(from, to, remap);
    }
};

/// Reads one value of any field type, for code that walks content by hand.
template <class T>
T ReadValue(const ContentNode& node, const ReadContext& context = {}) {
    T value{};
    // With the default context there is no holder, so text read as an object reference is taken as
    // a template's address.
    node.Blame([&] { Value<T>::Read(node, value, context); });
    return value;
}

}  // namespace fennick
