#include "bench.h"
#include "engine/scene/scenes.h"
#include "game/services/promotion/app_info_item.h"
#include "game/services/promotion/more_game_panel.h"
#include "game/shell/level/level_manager.h"
#include "platform/preferences.h"
#include "platform/services/local/stand_ins.h"
#include "support/hostile_creatives.h"
#include "support/loopback_server.h"
#include "support/tiny_video.h"

namespace fennick {
namespace {

constexpr int kPort = 8080;
constexpr int kMeasuredFrames = 600;
/// More often than the panel's own interval, yet long enough for a deal's pictures to come and show.
constexpr int kFramesBetweenDeals = 100;

/// A promotion server on this machine that offers one app for each creative.
class PromotionServer {
public:
    explicit PromotionServer(std::map<std::string, std::string> files) : files(std::move(files)) {
        server.Get("/art/(.*)", [this](const httplib::Request& request, httplib::Response& answer) {
            const auto found = this->files.find(request.matches[1]);
            if (found == this->files.end()) return void(answer.status = 404);
            answer.set_content(found->second, "application/octet-stream");
        });
        server.Get("/api/cross_promotion", [this](const httplib::Request&, httplib::Response& answer) {
            answer.set_content(document, "application/json");
        });
        host = server.Start(kPort) + ":" + std::to_string(kPort);
    }

    /// Offers these creatives, each with its `Type`.
    void Offer(const std::vector<std::pair<std::string, int>>& creatives) {
        document = R"({"App": [)";
        int id = 0;
        for (const auto& [name, type] : creatives) {
            document += fmt::format(R"({}{{"Version": 1, "Id": {}, "PackageName": "example.app{}", "Name": "App {}",
                "Url": "https://store.example/{}", "Creative": "{}/art/{}", "Type": {}}})",
                                    id == 0 ? "" : ",", id, id, id, id, host, name, type);
            ++id;
        }
        document += "]}";
    }

    std::string host;

private:
    std::map<std::string, std::string> files;
    std::string document;
    LoopbackServer server;
};

void MeasureDeals(Bench& bench, PromotionServer& server, const std::string& name,
                  const std::vector<std::pair<std::string, int>>& creatives) {
    Preferences::DeleteAll();
    server.Offer(creatives);
    bench.Restart();
    StandIns::Current().settings.promotionHost = server.host;
    // Where the panel sits: on the win screen, over the level.
    bench.StartPlaying();
    // From before the panel's first deal.
    PeakMemory memory;
    Bench::Level().EndGame(LevelResult::Win);
    bench.RunSeconds(3);
    const Ref<MoreGamePanel> panel = Scenes::FindAll<MoreGamePanel>().at(0);
    int frame = 0;
    bench.MeasureWorstFrame(name, kMeasuredFrames, [&] {
        if (++frame % kFramesBetweenDeals == 0) panel->HandleData();
    });
    fmt::print("{}_peak_memory_rise_mb {:.1f} -\n{}_creatives_shown {} -\n", name, memory.GetRise(), name,
               bench.CountLogged("use file from") + bench.CountLogged("OnVideoReady"));
    bench.Screenshot("bench_" + name);
    // The next measure sets the process's peak back.
    bench.earlierPeakMegabytes = std::max(bench.earlierPeakMegabytes, PeakMemory::GetHighest());
}

}  // namespace

void BenchPromotion(Bench& bench) {
    const double before = PeakMemory::GetHighest();
    PromotionServer server({
        {"vast.png", ZeroPng({20000, 20000})},
        {"arithmetic.jpg", MadeUpJpeg({16000, 16000})},
        {"png_frames.mp4", PngCodedMov({16000, 16000}, 2)},
        {"large.png", GradientPng({4096, 4096})},
        {"hd.mp4", TinyVideo(1920, 1080, 60, {.rough = true})},
        {"8k.mp4", TinyVideo(64, 48, 2, {.stated = glm::ivec2(7680, 4320)})},
    });
    bench.earlierPeakMegabytes = std::max(bench.earlierPeakMegabytes, before);
    MeasureDeals(bench, server, "promotion_hostile", {{"vast.png", 0}, {"arithmetic.jpg", 0}, {"png_frames.mp4", 2}});
    MeasureDeals(bench, server, "promotion_large", {{"large.png", 0}, {"hd.mp4", 2}, {"8k.mp4", 2}});
}

}  // namespace fennick
