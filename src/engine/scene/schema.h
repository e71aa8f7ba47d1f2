#pragma once

#include "engine/scene/values.h"

/// Lets content name a component or data asset type. It goes in the type's .cpp file, in the type's namespace.
#define CONTENT_TYPE(Type)                                   \
    [[maybe_unused]] static const bool k##Type##Registered = \
        TypeRegistry::Add(typeid(Type), ContentNameOf<Type>(), &TypeInfoOf<Type>)

namespace fennick {

/// The running order of the engine's own components, which are ready before any of the game's hooks use them.
inline constexpr int kEngineOrder = -1000;

/// What a type tells the engine of itself in `static void Describe(Schema<T>&)`: the fields that content can set and a
/// copy inherits, and the operations that content can call.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& type) : type(type) {}

    /// Takes over all that a base class describes. A class without a `Describe` of its own does so by itself.
    template <class Base>
    void Extends() {
        type.Inherit(TypeInfoOf<Base>(), [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); });
    }

    template <class V, class C>
    void Field(const char* name, V C::*member) {
        type.fields.push_back({name, OpsOf<V>(), Locator(member), false, std::derived_from<V, EventBase>});
    }

    /// A field that content must give.
    template <class V, class C>
    void Required(const char* name, V C::*member) {
        Field(name, member);
        type.fields.back().required = true;
    }

    /// A field that a copy inherits, but that content does not write.
    template <class V, class C>
    void Copied(V C::*member) {
        type.fields.push_back({"", {nullptr, &CopyErased<V>}, Locator(member)});
    }

    /// An operation that is a sequence is run on its component.
    template <class Result, class C, class... Argument>
    void Operation(const char* name, Result (C::*method)(Argument...)) {
        AddOperation<std::remove_cvref_t<Argument>...>(name, method);
    }
    template <class Result, class C, class... Argument>
    void Operation(const char* name, Result (C::*method)(Argument...) const) {
        AddOperation<std::remove_cvref_t<Argument>...>(name, method);
    }
    /// For what is not simply a method: `schema.Operation("Open", +[](Gate& gate) { gate.Swing(90); })`.
    template <class Result, class... Argument>
    void Operation(const char* name, Result (*function)(T&, Argument...)) {
        AddOperation<std::remove_cvref_t<Argument>...>(name, function);
    }

    /// Runs once every field in the file has been read, on the dormant object. It raises an `Error` to refuse the
    /// content, and may fill in what follows from the rest (which a copy gets only through `Copied`).
    template <class Method>
    void AfterLoad(Method method) {
        type.checks.emplace_back([method](void* self) { std::invoke(method, *static_cast<T*>(self)); });
    }

    /// Components with a lower order get each hook first. The default is 0.
    void Order(int order) { type.order = order; }

private:
    template <class V>
    static void CopyErased(const void* from, void* to, const Remap& remap) {
        Value<V>::Copy(*static_cast<const V*>(from), *static_cast<V*>(to), remap);
    }

    template <class V>
    static ValueOps OpsOf() {
        return {[](const ContentNode& node, void* value, const ReadContext& context) {
                    Value<V>::Read(node, *static_cast<V*>(value), context);
                },
                &CopyErased<V>};
    }

    template <class V, class C>
    static std::function<void*(void*)> Locator(V C::*member) {
        return [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); };
    }

    template <class... Argument, class Callable>
    void AddOperation(const char* name, Callable callable) {
        static_assert(sizeof...(Argument) <= 1, "content can pass only one argument");
        OperationInfo& operation = type.operations.emplace_back();
        operation.name = name;
        operation.invoke = [callable](void* self, [[maybe_unused]] const void* argument) {
            T& target = *static_cast<T*>(self);
            if constexpr (std::same_as<std::invoke_result_t<Callable, T&, const Argument&...>, Sequence>) {
                target.Run(std::invoke(callable, target, *static_cast<const Argument*>(argument)...));
            } else {
                std::invoke(callable, target, *static_cast<const Argument*>(argument)...);
            }
        };
        (DescribeArgument<Argument>(operation), ...);
    }

    template <class Argument>
    static void DescribeArgument(OperationInfo& operation) {
        operation.argumentType = &typeid(Argument);
        operation.argumentOps = OpsOf<Argument>();
        operation.makeArgument = []() -> std::shared_ptr<void> { return std::make_shared<Argument>(); };
    }

    TypeInfo& type;
};

/// What content calls a type: its own name, or `T::kContentName` for a type whose name another type has too.
template <class T>
std::string ContentNameOf() {
    if constexpr (requires { T::kContentName; }) {
        return std::string(T::kContentName);
    } else {
        return TypeName(typeid(T));
    }
}

template <class T, class Described>
TypeInfo BuildTypeInfo(void (*describe)(Schema<Described>&)) {
    TypeInfo type{.name = ContentNameOf<T>()};
    Schema<T> schema(type);
    if constexpr (std::same_as<T, Described>) {
        describe(schema);
    } else {
        schema.template Extends<Described>();
    }
    if constexpr (std::derived_from<T, Component> && std::default_initializable<T>) {
        type.createComponent = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    } else if constexpr (std::derived_from<T, DataAsset> && std::default_initializable<T>) {
        type.createData = []() -> std::unique_ptr<DataAsset> { return std::make_unique<T>(); };
    }
    if constexpr (requires { T::Instance.Get(); }) {
        type.findInstance = []() -> void* { return dynamic_cast<T*>(T::Instance.Get()); };
    } else if constexpr (requires { T::GetInstance().Get(); }) {
        type.findInstance = []() -> void* { return dynamic_cast<T*>(T::GetInstance().Get()); };
    }
    return type;
}

template <class T>
const TypeInfo& TypeInfoOf() {
    static const TypeInfo type = BuildTypeInfo<T>(&T::Describe);
    return type;
}

}  // namespace fennick
