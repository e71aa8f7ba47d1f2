#include "engine/scene/bindings.h"

#include "engine/scene/binding_targets.h"
#include "engine/scene/schema.h"

namespace fennick {
namespace {

/// An operation together with what it is called on.
struct Callee {
    const OperationInfo* operation = nullptr;
    Ref<Tracked> target;
    /// Set in place of `target` for a call on a static instance.
    const TypeInfo* instanceType = nullptr;
    /// The operation is one that every component offers, and so takes the address of that base.
    bool onComponentBase = false;
};

class OperationBinding : public Binding {
public:
    void Invoke(const void* argument) const override {
        Guarded(callee.target.GetLifeline(), [&] {
            if (void* self = FindSelf()) callee.operation->invoke(self, constant ? constant.get() : argument);
        });
    }

    Callee callee;
    std::shared_ptr<void> constant;

private:
    void* FindSelf() const {
        if (callee.instanceType) return callee.instanceType->findInstance();
        if (callee.onComponentBase) return callee.target.As<Component>().Get();
        return dynamic_cast<void*>(callee.target.Get());
    }
};

template <class T>
TypeInfo DescribeWith(void (*describe)(Schema<T>&)) {
    TypeInfo type;
    Schema<T> schema(type);
    describe(schema);
    return type;
}

Callee FindCallee(SceneObject& object, std::string_view typeName, std::string_view operation) {
    static const TypeInfo anyObject = DescribeWith<SceneObject>([](Schema<SceneObject>& schema) {
        schema.Operation("SetActive", &SceneObject::SetActive);
        schema.Operation("Destroy", &SceneObject::Destroy);
    });
    static const TypeInfo anyComponent = DescribeWith<Component>(
        [](Schema<Component>& schema) { schema.Operation("SetEnabled", &Component::SetEnabled); });

    if (typeName == "Object") return {anyObject.FindOperation(operation), object};
    for (Component* component : object.GetComponents()) {
        const TypeInfo* type = TypeRegistry::Find(typeid(*component));
        if (!type || !type->IsOrExtends(typeName)) continue;
        if (const OperationInfo* own = type->FindOperation(operation)) return {own, component};
        return {anyComponent.FindOperation(operation), component, nullptr, true};
    }
    return {};
}

std::pair<std::string, std::string> SplitCall(std::string_view call) {
    const size_t dot = call.find('.');
    if (dot == std::string_view::npos) throw Error("a call is written Type.Operation, not '{}'", call);
    return {std::string(call.substr(0, dot)), std::string(call.substr(dot + 1))};
}

Callee ReadCallee(const ContentNode& node, const ReadContext& context) {
    const auto [typeName, operation] = SplitCall(node["call"].AsText());
    Callee callee;
    if (const ContentNode* target = node.Find("target")) {
        SceneObject& object = ReadObject(*target, context);
        callee = FindCallee(object, typeName, operation);
        if (!callee.target) target->Fail("{} has no {}", object.GetPath(), typeName);
    } else {
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type || !type->findInstance) node.Fail("{} has no static instance, so the call needs a target", typeName);
        callee = {type->FindOperation(operation), nullptr, type};
    }
    if (!callee.operation) node["call"].Fail("{} has no operation '{}'", typeName, operation);
    return callee;
}

}  // namespace

void ReadBindings(const ContentNode& node, EventBase& event, const std::type_info* argumentType,
                  const ReadContext& context) {
    for (const ContentNode& entry : node.AsList()) {
        entry.AllowOnly({"target", "call", "with"});
        const auto binding = std::make_shared<OperationBinding>();
        binding->callee = entry.Blame([&] { return ReadCallee(entry, context); });
        const OperationInfo& operation = *binding->callee.operation;
        if (const ContentNode* constant = entry.Find("with")) {
            if (!operation.argumentType) constant->Fail("{} takes no argument", operation.name);
            binding->constant = operation.makeArgument();
            constant->Blame([&] { operation.argumentOps.read(*constant, binding->constant.get(), context); });
        } else if (operation.argumentType && (!argumentType || *argumentType != *operation.argumentType)) {
            entry.Fail("{} needs 'with', as this event does not carry its argument", operation.name);
        }
        event.Bind(binding);
    }
}

void CopyBindings(const EventBase& from, EventBase& to, const Remap& remap) {
    for (const auto& binding : from.GetBindings()) {
        const auto& original = dynamic_cast<const OperationBinding&>(*binding);
        const auto copy = std::make_shared<OperationBinding>(original);
        copy->callee.target = remap(original.callee.target);
        if (original.constant) {
            copy->constant = original.callee.operation->makeArgument();
            original.callee.operation->argumentOps.copy(original.constant.get(), copy->constant.get(), remap);
        }
        to.Bind(copy);
    }
}

std::vector<Ref<Tracked>> GetBindingTargets(Component& component) {
    std::vector<Ref<Tracked>> targets;
    const TypeInfo* type = TypeRegistry::Find(typeid(component));
    if (!type) return targets;
    for (const FieldInfo& field : type->fields) {
        // Events are the only fields that add up.
        if (!field.accumulates) continue;
        for (const auto& binding :
             static_cast<EventBase*>(field.locate(dynamic_cast<void*>(&component)))->GetBindings()) {
            targets.push_back(dynamic_cast<const OperationBinding&>(*binding).callee.target);
        }
    }
    return targets;
}

bool CallOperation(SceneObject& object, std::string_view call) {
    const auto [typeName, operation] = SplitCall(call);
    OperationBinding binding;
    binding.callee = FindCallee(object, typeName, operation);
    if (!binding.callee.operation || binding.callee.operation->argumentType) return false;
    binding.Invoke(nullptr);
    return true;
}

}  // namespace fennick
