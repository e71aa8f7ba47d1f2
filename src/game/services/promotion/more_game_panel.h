#pragma once

#include <string>
#include <vector>

#include "game/screens/base/ui_canvas.h"
#include "game/services/promotion/app_promotion.h"

namespace fennick {

class AppInfoItem;

/// Tiles of the publisher's other apps. The list comes from the promotion server once a run, or from the last answer
/// when offline; apps already on the device are left out, and the rest are dealt at random, again at each interval.
/// With no server set it asks nothing and shows nothing.
class MoreGamePanel : public UICanvas {
public:
    static void Describe(Schema<MoreGamePanel>& schema);

    static constexpr char ZephylPromoJsonCacheKey[] = "ZephylPromoJsonCache";
    /// The last answer, or `PromoteDefault`.
    std::string ZephylPromoJsonCache() const;
    void SetZephylPromoJsonCache(const std::string& json);
    static bool IntenetAvaiable();
    /// The parsed list of this run, when there is one.
    static const std::optional<AppPromotion>& GetData();

    void OnLoadAdData(const std::string& jsonData);
    void HandleData();
    void OnClickBack() {}

private:
    void OnFirstFrame() override;
    void ShowHeader();

    std::vector<Ref<AppInfoItem>> listGames;
    /// Shown once a tile is; optional.
    Ref<SceneObject> header;
    std::string PromoteDefault;
    TypeMoreGamePanel type = TypeMoreGamePanel::EndGame_SceneLevel;
    float timeToLoadPromo = 10;
};

}  // namespace fennick
