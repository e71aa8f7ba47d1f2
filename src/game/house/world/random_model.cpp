#include "base/random.h"
#include "engine/scene/schema.h"

namespace fennick {

/// Shows one of its children at random each time it is enabled, or else any number of them.
class RandomModel : public Component {
public:
    static void Describe(Schema<RandomModel>& schema) {
        schema.Field("ignoreTransform", &RandomModel::ignoreTransform);
        schema.Field("simultaneousActive", &RandomModel::simultaneousActive);
    }

private:
    void OnCreate() override {
        models = Object().GetChildren();
        for (const Ref<SceneObject>& ignored : ignoreTransform) std::erase(models, ignored);
    }

    void OnEnable() override {
        for (const Ref<SceneObject>& model : models) model->SetActive(simultaneousActive && Random::Range(0, 2) == 0);
        if (!simultaneousActive && !models.empty()) models[Random::Index(models.size())]->SetActive(true);
    }

    std::vector<Ref<SceneObject>> ignoreTransform;
    bool simultaneousActive = false;
    std::vector<Ref<SceneObject>> models;
};

CONTENT_TYPE(RandomModel);

}  // namespace fennick
