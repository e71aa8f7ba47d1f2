#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/scenes.h"

namespace fennick {

/// Owns the scenes and carries out the requests to load and unload them.
class SceneList {
public:
    static std::string FileOf(const std::string& address) { return "scenes/" + address + ".yaml"; }

    SceneRequest RequestLoad(const std::string& address, LoadMode mode);
    SceneRequest RequestUnload(const SceneRequest& load);
    void RunRequests();

    /// A dormant scene: no hook has run.
    static std::unique_ptr<Scene> Build(const std::string& address);
    Scene& Load(const std::string& address, LoadMode mode);
    void Unload(Scene& scene);
    /// Destroys every object there is.
    void Clear();

    std::vector<Ref<Scene>> GetLoaded() const;
    /// The loaded scenes, and the two of the engine's own that hold live objects.
    std::vector<Scene*> GetLive();
    Scene& GetGameScene();

    Scene kept{"kept objects", true};
    /// Holds the templates, and copies while they are being made.
    Scene backstage{"templates", false};

private:
    using Work = std::function<void(SceneRequest::State&)>;

    SceneRequest Request(Work work);
    static void Empty(Scene& scene);

    Scene waiting{"objects without a game scene", true};
    std::vector<std::unique_ptr<Scene>> loaded;
    std::vector<std::pair<SceneRequest, Work>> requests;
};

}  // namespace fennick
