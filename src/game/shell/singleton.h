#pragma once

#include <string_view>

#include "base/per_run.h"
#include "engine/scene/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/spawn.h"

namespace fennick {

/// How a singleton is made when none is in the scenes. A type gives it as `static constexpr SingletonAttribute
/// kSingleton`.
struct SingletonAttribute {
    /// The address of its template.
    std::string_view Name;
    bool IsDontDestroy = false;
};

/// Base of a component of which exactly one lives at a time, found or made on first use.
template <class T>
class Singleton : public Component {
public:
    static constexpr SingletonAttribute kSingleton{};

    /// Empty when there is none and none can be made.
    static Ref<T> GetInstance() {
        if (!state->instantiated && (FindInstance() || MakeInstance())) state->instantiated = true;
        return state->instantiated ? state->instance : nullptr;
    }

    static void SetInstance(const Ref<T>& instance) { *state = {instance, static_cast<bool>(instance)}; }
    static bool IsInstantiated() { return state->instantiated; }

protected:
    void OnCreate() override {
        isDestroy = Scenes::FindAll<T>().size() > 1;
        if (isDestroy) Object().Destroy();
        OnAwake();
    }
    void OnDestroy() override { state->instantiated = false; }

    virtual void OnAwake() {}
    virtual void Init() {}

    /// This is a surplus copy, which goes at the end of the frame.
    bool isDestroy = false;

private:
    struct State {
        Ref<T> instance;
        bool instantiated = false;
    };

    static bool FindInstance() {
        const std::vector<Ref<T>> found = Scenes::FindAll<T>();
        if (found.empty()) return false;
        state->instance = found.front();
        for (size_t i = 1; i < found.size(); ++i) {
            if (found[i]) found[i]->Object().DestroyNow();
        }
        if (T::kSingleton.IsDontDestroy) state->instance->Object().KeepAcrossLoads();
        return true;
    }

    static bool MakeInstance() {
        const std::string address(T::kSingleton.Name);
        if (!Assets::HasTemplate(address)) return false;
        const Ref<SceneObject> made = Spawn(Assets::LoadTemplate(address));
        made->name = TypeName(typeid(T));
        state->instance = made->Find<T>();
        return true;
    }

    static inline PerRun<State> state;
};

}  // namespace fennick
