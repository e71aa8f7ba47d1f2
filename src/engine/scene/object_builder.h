#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"

namespace fennick {

/// Makes dormant objects from their descriptions in content; docs/content.md gives the format. All objects and
/// components are made first and their fields read afterwards, so references may point anywhere in the file.
class ObjectBuilder {
public:
    /// Adds children and components to an object that is being built.
    using KeyHandler = void (*)(SceneObject& object, const ContentNode& value);

    /// Lets another module give meaning to a lower-case key, as drawing does to `model`. Returns true.
    static bool AddKey(const std::string& key, KeyHandler handler);

    static std::string TemplateFileOf(const std::string& address) { return "templates/" + address + ".yaml"; }
    static void BuildScene(Scene& scene, const ContentNode& objects);
    /// Sets `root` before any field is read, because a field may lead back to the template.
    static void BuildTemplate(const std::string& address, Ref<SceneObject>& root);

private:
    struct Described {
        Component* component;
        const TypeInfo* type;
        std::vector<const ContentNode*> layers;
    };

    void AddObjects(Scene& scene, SceneObject* parent, const ContentNode& list);
    void Apply(SceneObject& object, const ContentNode& description);
    void ApplyTemplate(SceneObject& object, const ContentNode& address);
    void ApplyEntry(SceneObject& object, const ContentNode& entry);
    void ApplyOverrides(SceneObject& object, const ContentNode& overrides);
    void ApplyComponents(SceneObject& object, const ContentNode& entry);
    /// Puts a component of `type` in the place of the one of a type that it extends, which keeps the fields it was
    /// given; null when there is none.
    Component* ReplaceBase(SceneObject& object, const TypeInfo& type);
    void ReadFields();
    static void SpreadLayer(SceneObject& object, int layer);
    static void SpreadStatic(SceneObject& object, bool isStatic);

    std::vector<Described> described;
    std::unordered_map<const Component*, size_t> describedIndex;
    std::vector<std::string> openTemplates;
};

}  // namespace fennick
