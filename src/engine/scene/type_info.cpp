/*
 * Applies type descriptions: reads fields from layered content, checks and copies objects, and
 * finds types by name or by C++ type. The registry holds functions that return a description, so
 * adding a type does not call for its description yet; a lookup does. Fields are reached through
 * `locate`, which turns an object's address into the field's, and `Inherit` wraps it so that a
 * base's entries work on a derived object.
 */
#include "engine/scene/type_info.h"

#include <algorithm>
#include <typeindex>

namespace fennick {

void TypeInfo::Read(void* self, const std::vector<const ContentNode*>& layers, const ReadContext& context) const {
    for (const ContentNode* layer : layers) {
        for (const ContentNode& entry : layer->AsMap()) {
            // `enabled` is let through for components without being a described field; in other
            // types it is looked up like any other key.
            if (createComponent && entry.GetKey() == "enabled") continue;
            const auto field = std::ranges::find(fields, entry.GetKey(), &FieldInfo::name);
            if (field == fields.end() || !field->ops.read) entry.Fail("{} has no field '{}'", name, entry.GetKey());
        }
    }
    for (const FieldInfo& field : fields) {
        const auto read = [&](const ContentNode& node) {
            node.Blame([&] { field.ops.read(node, field.locate(self), context); });
        };
        const ContentNode* last = nullptr;
        for (const ContentNode* layer : layers) {
            const ContentNode* given = layer->Find(field.name);
            // When a later layer gives an accumulating field again, the earlier one is read first.
            // With bindings A in the template and B in an override, A is read here and B after the
            // loop; for other fields just B is read.
            if (given && last && field.accumulates) read(*last);
            if (given) last = given;
        }
        // An explicit null counts as missing for a required field.
        if (field.required && (!last || last->IsNull())) layers.back()->Fail("{} needs '{}'", name, field.name);
        // A field that no layer gives is not touched and keeps the value it had.
        if (last) read(*last);
    }
}

void TypeInfo::Check(void* self, const ContentNode& where) const {
    for (const auto& check : checks) where.Blame([&] { check(self); });
}

void TypeInfo::Copy(const void* from, void* to, const Remap& remap) const {
    for (const FieldInfo& field : fields)
        field.ops.copy(field.locate(const_cast<void*>(from)), field.locate(to), remap);
}

void TypeInfo::Inherit(const TypeInfo& base, void* (*toBase)(void*)) {
    baseNames.push_back(base.name);
    baseNames.insert(baseNames.end(), base.baseNames.begin(), base.baseNames.end());
    order = base.order;
    for (const FieldInfo& field : base.fields) {
        // The wrappers refer to the base's own entries, so `base` must outlive this description
        // and its lists must not change afterwards. `toBase` is needed because the base part may
        // lie at another address than the whole object.
        fields.emplace_back(field).locate = [&field, toBase](void* self) { return field.locate(toBase(self)); };
    }
    for (const OperationInfo& operation : base.operations) {
        operations.emplace_back(operation).invoke = [&operation, toBase](void* self, const void* argument) {
            operation.invoke(toBase(self), argument);
        };
    }
    for (const auto& check : base.checks) checks.emplace_back([&check, toBase](void* self) { check(toBase(self)); });
}

bool TypeInfo::IsOrExtends(std::string_view typeName) const {
    return name == typeName || std::ranges::find(baseNames, typeName) != baseNames.end();
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operation) const {
    const auto found = std::ranges::find(operations, operation, &OperationInfo::name);
    return found == operations.end() ? nullptr : &*found;
}

namespace TypeRegistry {
namespace {

struct Registry {
    std::unordered_map<std::string, const TypeInfo& (*)()> byName;
    std::unordered_map<std::type_index, const TypeInfo& (*)()> byType;
};

// Filled while statics are being initialised, so it cannot be a plain static itself.
Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

bool Add(const std::type_info& type, const std::string& name, const TypeInfo& (*describe)()) {
    if (!GetRegistry().byName.emplace(name, describe).second) {
        throw Error("two content types are called {}", name);
    }
    return GetRegistry().byType.emplace(type, describe).second;
}

const TypeInfo* Find(const std::string& name) {
    const auto found = GetRegistry().byName.find(name);
    return found == GetRegistry().byName.end() ? nullptr : &found->second();
}

// Matches the exact type, so a derived class that was not added is not found through its base.
const TypeInfo* Find(const std::type_info& type) {
    const auto found = GetRegistry().byType.find(type);
    return found == GetRegistry().byType.end() ? nullptr : &found->second();
}

std::vector<const TypeInfo*> All() {
    std::vector<const TypeInfo*> types;
    types.reserve(GetRegistry().byName.size());
    for (const auto& [name, describe] : GetRegistry().byName) types.push_back(&describe());
    return types;
}

}  // namespace TypeRegistry
}  // namespace fennick
