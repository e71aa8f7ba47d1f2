/*
 * Loads the list of promoted apps and deals it out to the tiles. `OnFirstFrame` starts the work,
 * `OnLoadAdData` parses the text into `data`, which all panels share, and `HandleData` gives the
 * tiles their apps. The header waits for the first `onShown` from a tile.
 */
#include "game/services/promotion/more_game_panel.h"

#include <random>

#include "base/error.h"
#include "base/log.h"
#include "base/per_run.h"
#include "base/text.h"
#include "engine/scene/delayed_call.h"
#include "engine/scene/schema.h"
#include "game/services/promotion/app_info_item.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/services/reachability_service.h"
#include "platform/services/service_settings.h"
#include "platform/services/services.h"

namespace fennick {
namespace {

// 256 * 1,024 = 262,144 bytes.
constexpr size_t kLargestDocument = 256 << 10;
constexpr auto kRequestTime = std::chrono::seconds(10);

PerRun<std::optional<AppPromotion>> data;

// Works byte by byte: a space becomes %20, and a letter that takes two bytes in UTF-8 becomes two
// escapes. `unsigned char` keeps each byte in the range that `isalnum` accepts.
std::string EscapeQuery(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~') {
            escaped += static_cast<char>(c);
        } else {
            escaped += fmt::format("%{:02X}", c);
        }
    }
    return escaped;
}

/// Apart from the game's random source, since the list comes whenever the network brings it. Seeded as the game is,
/// so that each start deals a new pick while a seeded run deals the same.
std::mt19937& Dealer() {
    static PerRun<std::optional<std::mt19937>> dealer;
    if (!*dealer) {
        const std::optional<std::uint32_t> seed = Platform::Current().GetOptions().seed;
        dealer->emplace(seed ? *seed : std::random_device()());
    }
    return **dealer;
}

}  // namespace

CONTENT_TYPE(MoreGamePanel);

void MoreGamePanel::Describe(Schema<MoreGamePanel>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("listGames", &MoreGamePanel::listGames);
    schema.Field("header", &MoreGamePanel::header);
    schema.Field("PromoteDefault", &MoreGamePanel::PromoteDefault);
    schema.Field("type", &MoreGamePanel::type);
    schema.Field("timeToLoadPromo", &MoreGamePanel::timeToLoadPromo);
    schema.Operation("OnClickBack", &MoreGamePanel::OnClickBack);
}

std::string MoreGamePanel::ZephylPromoJsonCache() const {
    return Preferences::GetText(ZephylPromoJsonCacheKey, PromoteDefault);
}

void MoreGamePanel::SetZephylPromoJsonCache(const std::string& json) {
    Preferences::SetText(ZephylPromoJsonCacheKey, json);
}

bool MoreGamePanel::IntenetAvaiable() { return Services::Current().reachability.IsOnline(); }

const std::optional<AppPromotion>& MoreGamePanel::GetData() { return *data; }

void MoreGamePanel::OnFirstFrame() {
    type = TypeMoreGamePanel::EndGame_SceneLevel;
    for (const Ref<AppInfoItem>& tile : listGames) {
        // Only a tile that is dealt an app is switched on, so at a first deal of two apps to three
        // tiles the third stays hidden.
        tile->Object().SetActive(false);
        tile->onShown.Add(this, &MoreGamePanel::ShowHeader);
    }
    if (header) header->SetActive(false);

    const std::string& host = Services::Current().settings.promotionHost;
    if (host.empty()) return;
    // A list that an earlier panel loaded is dealt at once, without another request.
    if (*data) {
        HandleData();
    } else if (IntenetAvaiable()) {
        const std::string& package = Services::Current().settings.packageId;
        HttpRequest request{
            .address = fmt::format("{}/api/cross_promotion?PackageName={}&Platform={}", host, EscapeQuery(package), 0),
            .timeout = kRequestTime,
            .maxBodyBytes = kLargestDocument};
        Http::Send(std::move(request), this, [this](const HttpResponse& response) {
            if (response.error) {
                Log::Warning("The promotion list did not come: {}", ForLog(*response.error));
                return;
            }
            SetZephylPromoJsonCache(response.body);
            OnLoadAdData(ZephylPromoJsonCache());
        });
    } else {
        OnLoadAdData(ZephylPromoJsonCache());
    }
    // Deals from `data` again without asking the server, and skips its turn while the panel is
    // inactive.
    CallEvery(
        this, timeToLoadPromo, timeToLoadPromo,
        [this] {
            if (Object().IsActive()) HandleData();
        },
        TimeBase::Real);
}

// Empty text leaves the list as it was. Text that does not parse clears it, and `HandleData` then
// returns without touching the tiles.
void MoreGamePanel::OnLoadAdData(const std::string& jsonData) {
    if (jsonData.empty()) return;
    *data = PromotionList::Parse(jsonData);
    HandleData();
}

void MoreGamePanel::HandleData() {
    if (!*data || data->value().App.empty()) return;
    // A copy, so that the removals below leave `data` whole for the next deal.
    std::vector<PromotionConfig> apps = data->value().App;
    for (auto app = apps.rbegin(); app != apps.rend();) {
        // Goes from back to front, so an erase shifts only entries already visited.
        // `std::next(app).base()` is the forward iterator to the entry that `app` stands for. When
        // B goes from A, B, C, `erase` returns the place of C, and the reverse iterator made from
        // it stands for A.
        app = PackageUtils::CheckInstalled(app->PackageName) ? decltype(app)(apps.erase(std::next(app).base()))
                                                             : std::next(app);
    }
    for (const Ref<AppInfoItem>& tile : listGames) {
        if (apps.empty()) break;
        // Both bounds are inclusive, hence the minus one; the test for an empty list above keeps
        // it from wrapping round.
        const auto index = std::uniform_int_distribution<size_t>(0, apps.size() - 1)(Dealer());
        const PromotionConfig entry = apps[index];
        // Taken out once dealt, so that no entry goes to two tiles in one deal.
        apps.erase(apps.begin() + static_cast<std::ptrdiff_t>(index));
        // Comes before `LoadInfo`, whose last step, `LoadData`, does nothing on an inactive tile.
        tile->Object().SetActive(true);
        tile->LoadInfo(entry, type);
    }
}

void MoreGamePanel::ShowHeader() {
    if (header) header->SetActive(true);
}

}  // namespace fennick
