#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "base/event.h"
#include "engine/content/content_node.h"

namespace fennick {

class Component;
class DataAsset;
class SceneObject;

/// Where a value is being read: paths to other objects start from `holder`. A data asset has none.
struct ReadContext {
    SceneObject* holder = nullptr;
};

/// Leads from the objects and components of an original to those of its copy.
class Remap {
public:
    /// A reference to something outside the original stays as it is.
    template <class T>
    Ref<T> operator()(const Ref<T>& original) const {
        const auto found = copies.find(original.GetLifeline().Get());
        return found == copies.end() ? original : Ref<T>(dynamic_cast<T*>(found->second));
    }

    std::unordered_map<const Tracked*, Tracked*> copies;
};

/// Reads and copies values of one type. `read` is null for a field that content does not write.
struct ValueOps {
    void (*read)(const ContentNode& node, void* value, const ReadContext& context);
    void (*copy)(const void* from, void* to, const Remap& remap);
};

struct FieldInfo {
    std::string name;
    ValueOps ops;
    std::function<void*(void* self)> locate;
    bool required = false;
    /// An override adds to the field, as with an event's bindings, and does not replace it.
    bool accumulates = false;
};

/// Something that content can call, with at most one argument.
struct OperationInfo {
    std::string name;
    std::function<void(void* self, const void* argument)> invoke;
    const std::type_info* argumentType = nullptr;
    ValueOps argumentOps{};
    std::shared_ptr<void> (*makeArgument)() = nullptr;
};

/// What a type's `Describe` has said of it. Every `self` is the address of an object of exactly this type.
struct TypeInfo {
    /// Reads the fields from a template's map and then from each map that overrides it.
    void Read(void* self, const std::vector<const ContentNode*>& layers, const ReadContext& context) const;
    void Check(void* self, const ContentNode& where) const;
    void Copy(const void* from, void* to, const Remap& remap) const;
    void Inherit(const TypeInfo& base, void* (*toBase)(void*));
    bool IsOrExtends(std::string_view typeName) const;
    const OperationInfo* FindOperation(std::string_view operation) const;

    std::string name;
    std::vector<std::string> baseNames;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<std::function<void(void* self)>> checks;
    int order = 0;
    std::unique_ptr<Component> (*createComponent)() = nullptr;
    std::unique_ptr<DataAsset> (*createData)() = nullptr;
    /// The type's static instance; null when it is not there.
    void* (*findInstance)() = nullptr;
};

/// The types that content can name.
namespace TypeRegistry {

/// Returns true, so that it can initialise a static.
bool Add(const std::type_info& type, const std::string& name, const TypeInfo& (*describe)());
const TypeInfo* Find(const std::string& name);
const TypeInfo* Find(const std::type_info& type);
/// Every type that content can name, in no particular order.
std::vector<const TypeInfo*> All();

}  // namespace TypeRegistry
}  // namespace fennick
