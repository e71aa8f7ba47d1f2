/*
 * Builds objects from content in two passes. Apply and its helpers make the tree and attach
 * components, noting in `described` which content nodes describe each one; ReadFields then reads
 * those nodes in the order noted. A template, an object's own entries and overrides can thus each
 * add a layer to the same component. The notes point at the content nodes, so these must stay in
 * memory until ReadFields is done.
 */
#include "engine/scene/object_builder.h"

#include <algorithm>
#include <cctype>

#include "engine/content/content_files.h"
#include "engine/scene/values.h"
#include "engine/scene/world.h"

namespace fennick {
namespace {

std::map<std::string, ObjectBuilder::KeyHandler>& GetKeyHandlers() {
    // Being local to the function, the map is made on first use, so AddKey also works while other
    // modules' statics are being initialised.
    static std::map<std::string, ObjectBuilder::KeyHandler> handlers;
    return handlers;
}

// "props/crate" gives "crate". Without a slash, rfind gives npos, which plus 1 wraps to 0 and
// keeps the whole address.
std::string LastPartOf(const std::string& address) { return address.substr(address.rfind('/') + 1); }

/// Where the copies of `repeat: {count: [x, y, z], step: [x, y, z]}` stand, relative to the first.
std::vector<Vec3> ReadRepeatOffsets(const ContentNode* repeat) {
    // One zero offset makes the loop in AddObjects run once for a description without `repeat`.
    if (!repeat) return {kZero};
    repeat->AllowOnly({"count", "step"});
    const ContentNode& count = (*repeat)["count"];
    const Vec3 step = ReadValue<Vec3>((*repeat)["step"]);
    std::vector<Vec3> offsets;
    if (count.IsText()) {
        // Count 3 with step [2, 0, 0] gives x offsets of 0, 2 and 4. A count of 0 gives no
        // offsets, and so no object.
        for (int i = 0; i < count.AsInt(); ++i) offsets.push_back(step * static_cast<float>(i));
        return offsets;
    }
    const glm::ivec3 grid(ReadValue<Vec3>(count));
    for (int i = 0; i < grid.x * grid.y * grid.z; ++i) {
        // x runs fastest, then y, then z: in a grid of [2, 3, 1], copy 3 stands at (1, 1, 0). A
        // zero on an axis makes the product 0, so the loop never divides by it.
        offsets.push_back(step * Vec3(i % grid.x, i / grid.x % grid.y, i / grid.x / grid.y));
    }
    return offsets;
}

const std::string& ReadTag(const ContentNode& node) {
    const auto& tags = World::Current().GetSettings()["tags"].AsList();
    if (std::ranges::find(tags, node.AsText(), &ContentNode::AsText) == tags.end()) {
        node.Fail("there is no tag '{}'", node.AsText());
    }
    return node.AsText();
}

}  // namespace

bool ObjectBuilder::AddKey(const std::string& key, KeyHandler handler) {
    // The handler first given for a key stays, because emplace does not replace an entry.
    return GetKeyHandlers().emplace(key, handler).second;
}

void ObjectBuilder::BuildScene(Scene& scene, const ContentNode& objects) {
    ObjectBuilder builder;
    builder.AddObjects(scene, nullptr, objects);
    builder.ReadFields();
}

void ObjectBuilder::BuildTemplate(const std::string& address, Ref<SceneObject>& root) {
    const ContentNode& description = ContentFiles::ReadYaml(TemplateFileOf(address));
    // The backstage scene is not live, so the template stays inactive and its components dormant.
    root = SceneObject::Make(LastPartOf(address), World::Current().scenes.backstage, nullptr);
    try {
        ObjectBuilder builder;
        builder.Apply(*root, description);
        builder.ReadFields();
    } catch (...) {
        // A half-built template must not stay behind in the backstage scene.
        root->DestroyNow();
        throw;
    }
}

void ObjectBuilder::AddObjects(Scene& scene, SceneObject* parent, const ContentNode& list) {
    for (const ContentNode& description : list.AsList()) {
        const ContentNode* source = description.Find("model");
        // `model` goes before `template` in giving the default name; a `name` entry replaces
        // either when Apply reaches it.
        if (!source) source = description.Find("template");
        for (const Vec3& offset : ReadRepeatOffsets(description.Find("repeat"))) {
            SceneObject& object =
                SceneObject::Make(source ? LastPartOf(source->AsText()) : SceneObject::kDefaultName, scene, parent);
            Apply(object, description);
            // The offset comes after Apply, so `at` places the first copy and the others count
            // from there: `at` [1, 0, 0] with step [2, 0, 0] puts the second at x = 3.
            object.SetLocalPosition(object.GetLocalPosition() + offset);
        }
    }
}

void ObjectBuilder::Apply(SceneObject& object, const ContentNode& description) {
    // Whatever the written order, what brings objects in comes before what changes them.
    if (const ContentNode* address = description.Find("template")) ApplyTemplate(object, *address);
    // The lambda takes the handler by a reference of its own: clang's parser cannot capture a structured binding yet.
    for (const auto& [key, handler] : GetKeyHandlers()) {
        if (const ContentNode* value = description.Find(key)) {
            value->Blame([&, &apply = handler] { apply(object, *value); });
        }
    }
    for (const ContentNode& entry : description.AsMap()) ApplyEntry(object, entry);
    if (const ContentNode* children = description.Find("children")) AddObjects(*object.scene, &object, *children);
    // Overrides go last, when the children from the template and from this description both exist
    // to be found.
    if (const ContentNode* overrides = description.Find("overrides")) ApplyOverrides(object, *overrides);
}

void ObjectBuilder::ApplyTemplate(SceneObject& object, const ContentNode& address) {
    const std::string file = TemplateFileOf(address.AsText());
    // This holds only the templates being applied right now, so one template may be used twice
    // side by side, but not inside itself.
    if (std::ranges::count(openTemplates, file) > 0)
        address.Fail("the template '{}' contains itself", address.AsText());
    openTemplates.push_back(file);
    address.Blame([&] { Apply(object, ContentFiles::ReadYaml(file)); });
    openTemplates.pop_back();
}

void ObjectBuilder::ApplyEntry(SceneObject& object, const ContentNode& entry) {
    const std::string& key = entry.GetKey();
    // An upper-case first letter marks a component type. The cast is needed because isupper is
    // undefined for negative char values.
    if (std::isupper(static_cast<unsigned char>(key[0]))) {
        ApplyComponents(object, entry);
    } else if (key == "name") {
        object.name = entry.AsText();
    } else if (key == "at") {
        object.SetLocalPosition(ReadValue<Vec3>(entry));
    } else if (key == "turn") {
        object.SetLocalRotation(ReadValue<Quat>(entry));
    } else if (key == "scale") {
        object.SetLocalScale(ReadValue<Vec3>(entry));
    } else if (key == "active") {
        // The switch is set directly, without SetActive, so that no hook runs during the build.
        // UpdateActivity takes account of it once the scene goes live.
        object.activeSelf = entry.AsBool();
    } else if (key == "tag") {
        // A null tag clears one that a template has set.
        object.tag = entry.IsNull() ? "" : ReadTag(entry);
    } else if (key == "layer") {
        SpreadLayer(object, Layers::FromContent(entry));
    } else if (key == "static") {
        SpreadStatic(object, entry.AsBool());
    } else if (key != "template" && key != "children" && key != "overrides" && key != "repeat" &&
               !GetKeyHandlers().contains(key)) {
        // Keys that Apply and AddObjects deal with pass silently; anything else is an error, so a
        // misspelt key does not go unnoticed.
        entry.Fail("an object has no key '{}'", key);
    }
}

void ObjectBuilder::ApplyOverrides(SceneObject& object, const ContentNode& overrides) {
    for (const ContentNode& entry : overrides.AsMap()) {
        const Ref<SceneObject> target = object.FindChild(entry.GetKey());
        if (!target) entry.Fail("{} has no child '{}'", object.GetPath(), entry.GetKey());
        Apply(*target, entry);
    }
}

void ObjectBuilder::ApplyComponents(SceneObject& object, const ContentNode& entry) {
    const TypeInfo* type = TypeRegistry::Find(entry.GetKey());
    if (!type || !type->createComponent) entry.Fail("unknown component '{}'", entry.GetKey());

    std::vector<Component*> existing = object.GetComponents();
    // Only components of exactly this type count as existing; ReplaceBase deals with those of a
    // type it extends.
    std::erase_if(existing, [type](Component* component) { return TypeRegistry::Find(typeid(*component)) != type; });
    if (existing.empty()) {
        if (Component* replaced = ReplaceBase(object, *type)) existing.push_back(replaced);
    }
    // A single map is treated as a list of one. The first map describes the first existing
    // component, the second the next, and so on; if a template gave two and the list has three,
    // the third is attached as new.
    const std::span<const ContentNode> maps = entry.IsList() ? std::span(entry.AsList()) : std::span(&entry, 1);
    for (size_t i = 0; i < maps.size(); ++i) {
        if (i == existing.size()) {
            object.Attach(type->createComponent());
            existing.push_back(object.components.back().get());
        }
        // For a component that is already described, emplace changes nothing and returns its old
        // place, so the new map becomes a further layer on the same entry.
        const auto [place, isNew] = describedIndex.emplace(existing[i], described.size());
        if (isNew) described.push_back({existing[i], type, {}});
        described[place->second].layers.push_back(&maps[i]);
        if (const ContentNode* enabled = maps[i].Find("enabled")) existing[i]->SetEnabled(enabled->AsBool());
    }
}

Component* ObjectBuilder::ReplaceBase(SceneObject& object, const TypeInfo& type) {
    const auto extended = [&type](const std::unique_ptr<Component>& component) {
        const Component& held = *component;
        const TypeInfo* own = TypeRegistry::Find(typeid(held));
        // This picks components whose type is a proper base of `type`, not `type` itself.
        return own && own != &type && type.IsOrExtends(own->name);
    };
    const auto base = std::ranges::find_if(object.components, extended);
    if (base == object.components.end()) return nullptr;
    if (std::ranges::count_if(object.components, extended) > 1)
        throw Error("{} has more than one component that a {} could take the place of", object.GetPath(), type.name);

    // The object is still dormant, so the one it had has not been created and can simply go.
    const auto index = base - object.components.begin();
    // Attach adds at the back and may reallocate the vector, which is why an index was kept rather
    // than the iterator. The new component then moves into the old one's slot, so the order of
    // components does not change.
    object.Attach(type.createComponent());
    const std::unique_ptr<Component> old = std::exchange(object.components[index], std::move(object.components.back()));
    object.components.pop_back();
    Component* const made = object.components[index].get();
    if (const auto found = describedIndex.find(old.get()); found != describedIndex.end()) {
        // The entry and its layers stay where they are and only change owner, so fields written
        // for the base are read into the new component. The place is copied first because erase
        // invalidates `found`.
        const size_t place = found->second;
        describedIndex.erase(found);
        described[place].component = made;
        described[place].type = &type;
        describedIndex.emplace(made, place);
    }
    return made;
}

void ObjectBuilder::ReadFields() {
    for (const auto& [component, type, layers] : described) {
        // The cast to void* gives the address of the complete object, whichever base the Component
        // pointer refers to.
        type->Read(dynamic_cast<void*>(component), layers, {&component->Object()});
    }
    // Checks wait until all fields are read, so one component's check can rely on another's
    // fields. `layers` is never empty, since an entry gets its first layer as soon as it is made.
    for (const auto& [component, type, layers] : described) type->Check(dynamic_cast<void*>(component), *layers.back());
}

void ObjectBuilder::SpreadLayer(SceneObject& object, int layer) {
    const int before = std::exchange(object.layer, layer);
    for (const auto& child : object.children) {
        // A child with a layer of its own keeps it, and so does everything below it. Going from 0
        // to 5, a child on 0 follows, while one on 3 stays and ends the walk there.
        if (child->layer == before) SpreadLayer(*child, layer);
    }
}

void ObjectBuilder::SpreadStatic(SceneObject& object, bool isStatic) {
    object.isStatic = isStatic;
    for (const auto& child : object.children) {
        if (child->isStatic != isStatic) SpreadStatic(*child, isStatic);
    }
}

}  // namespace fennick
