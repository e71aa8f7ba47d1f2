/*
 * Runs the promotion panel, its two tiles and their on-disk cache against an HTTP server inside
 * the test process, which hands out an app list and the creatives it names. A test sets the list
 * with Serve, opens the panel with Open, then uses Await to run frames until the wanted state
 * appears, since answers arrive in real time. Server threads share the fixture's strings, maps and
 * counters with the test thread, so the content is set before the panel that will ask for it is
 * opened. Restart followed by Open plays a later run over the same save folder.
 */
#include <atomic>
#include <mutex>
#include <thread>

#include "base/text.h"
#include "engine/render/texture.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "game/services/promotion/app_info_item.h"
#include "game/services/promotion/more_game_panel.h"
#include "game/shell/level/level_manager.h"
#include "platform/background.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/preference_store.h"
#include "platform/preferences.h"
#include "platform/services/local/stand_ins.h"
#include "platform/window.h"
#include "platform/window_event.h"
#include "support/chase_test.h"
#include "support/hostile_creatives.h"
#include "support/loopback_server.h"
#include "support/player.h"
#include "support/tiny_video.h"

namespace fennick {
namespace {

constexpr int kPort = 8080;

/// How often each file was asked for. The server answers several requests at once, each on its own thread.
class RequestCounts {
public:
    void Add(const std::string& name) {
        const std::scoped_lock lock(mutex);
        ++counts[name];
    }
    // Looks the name up with find, because the map's own operator[] would insert an entry and
    // could not be called on a const map. A file nobody asked for counts as 0.
    int operator[](const std::string& name) const {
        const std::scoped_lock lock(mutex);
        const auto found = counts.find(name);
        return found == counts.end() ? 0 : found->second;
    }

private:
    // Mutable so that the const reader can lock it too.
    mutable std::mutex mutex;
    std::map<std::string, int> counts;
};

/// A promotion server with three invented apps, and a panel of two tiles on an empty screen.
class Promotion : public ChaseTest {
public:
    // The routes and the creatives are in place before the server starts, because its threads read
    // them as soon as a request comes in.
    Promotion() {
        banner = Files::Read(options.contentFolder / "images/theme/rays.png").value();
        cake = Files::Read(options.contentFolder / "images/things/cake.png").value();
        const std::string penguin = Files::Read(options.contentFolder / "images/shop/pet_penguin.png").value();
        server.Get("/api/cross_promotion", [this](const httplib::Request& request, httplib::Response& answer) {
            // Counted before the wait below, so a test can tell that a request has arrived while
            // its answer is still held back.
            ++listRequests;
            asked = request.target;
            while (slowList && held) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            answer.set_content(document, "application/json");
        });
        server.Get("/art/(.*)", [this](const httplib::Request& request, httplib::Response& answer) {
            const std::string name = request.matches[1];
            // Counted by the name in the address, before any wait or redirect. A request for
            // passed_on.png therefore counts once under that name and once more under cake.png
            // when the redirect is followed.
            creativeRequests.Add(name);
            while (name == "slow.png" && held) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (name == "moved.png") return answer.set_redirect("file:///etc/hostname");
            if (name == "passed_on.png") return answer.set_redirect(Art("cake.png"));
            const auto found = creatives.find(name);
            if (found == creatives.end()) return void(answer.status = 404);
            // Pictures and videos go out under the same content type, so the header does not tell
            // the client which of them it got.
            answer.set_content(found->second, "application/octet-stream");
        });
        creatives = {{"banner.png", banner}, {"cake.png", cake}, {"slow.png", cake}, {"penguin.png", penguin}};
        host = server.Start(kPort) + ":" + std::to_string(kPort);
    }
    // Lets go of handlers that still wait on held. Members are destroyed after this body runs, so
    // the server can finish its requests instead of waiting for a handler that would loop forever.
    ~Promotion() override { held = false; }

    // The texts are put into the JSON as they are, without escaping, so a caller may pass JSON
    // escapes on purpose. The Id is fixed at 7, which is why kept pictures end in it:
    // example.moss_garden becomes example.moss_garden7. Without a url, the store link is built
    // from the package name.
    static std::string App(const std::string& package, const std::string& name, const std::string& creative,
                           int type = 0, int version = 1, const std::string& url = "",
                           const std::string& description = "Free to play") {
        return fmt::format(
            R"({{"Version": {}, "Id": 7, "PackageName": "{}", "Name": "{}", "Description": "{}",
            "Url": "{}", "Creative": "{}", "Type": {}}})",
            version, package, name, description, url.empty() ? "https://store.example/app?id=" + package : url,
            creative, type);
    }
    void Serve(const std::vector<std::string>& apps) {
        document = R"({"PackageName": "example.fennick.game", "App": [)";
        // The comma goes before each app but the first, which is told by its address and not its
        // text, so equal apps are still separated. With no apps the loop does not run, front() is
        // not touched, and the list is [].
        for (const std::string& app : apps) document += (&app == &apps.front() ? "" : ",") + app;
        document += "]}";
    }
    // Goes through the real list parser, so a tile given an app directly gets the same config as
    // one dealt from the server. The config is returned by value because the parsed list is gone
    // once the statement ends.
    static PromotionConfig Config(const std::string& app) {
        return PromotionList::Parse(R"({"App": [)" + app + "]}")->App.at(0);
    }
    std::string Art(const std::string& name) const { return host + "/art/" + name; }

    /// Starts a run's panel, as the end-of-level screen holds it.
    void Open(bool online = true, bool withHost = true) {
        // The host and the reachability are set before the scene is loaded, so they are there when
        // the panel first looks. An empty host stands for having no server.
        StandIns::Current().settings.promotionHost = withHost ? host : "";
        StandIns::Current().reachability.online = online;
        LoadYaml(R"(
- name: Screens
  Canvas: {}
  children:
    - {name: MoreGames, template: screens/chase/more_games})");
        // Looked up anew at each call, so after a Restart the test holds the new run's panel and
        // tiles.
        panel = At<MoreGamePanel>("Screens/MoreGames");
        tiles = {At<AppInfoItem>("Screens/MoreGames/Tiles/First"), At<AppInfoItem>("Screens/MoreGames/Tiles/Second")};
    }
    /// Runs frames while the answers come over the wire, for some seconds of the machine's time at most.
    bool Await(const std::function<bool()>& condition, std::chrono::milliseconds longest = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + longest;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames();
        }
        return condition();
    }
    /// A video that cannot be shown keeps its tile loading until another app is dealt, so this may time out.
    void Settle() {
        static_cast<void>(Await(
            [&] {
                return std::ranges::none_of(tiles,
                                            [](auto& tile) { return tile->GetState() == AppInfoItem::State::Loading; });
            },
            std::chrono::seconds(2)));
    }
    // Names of the apps whose creative is on show, sorted so that a test need not know which tile
    // was dealt which app. A tile that is loading or failed is left out.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& tile : tiles) {
            if (tile->GetState() == AppInfoItem::State::Playing) names.push_back(tile->GetConfig()->Name);
        }
        std::ranges::sort(names);
        return names;
    }
    /// Every file in the save's folder, by its path from there.
    std::set<std::string> Files() const {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(options.dataFolder)) {
            if (entry.is_regular_file()) found.insert(std::filesystem::relative(entry.path(), options.dataFolder));
        }
        return found;
    }

    // These strings and the creatives have no lock, unlike the counts. Change them while no
    // request is being answered.
    std::string host, document, asked, banner, cake;
    std::map<std::string, std::string> creatives;
    std::atomic<int> listRequests = 0;
    // Holds the list back only while held is true as well, so clearing held frees a waiting list
    // and a waiting slow.png alike.
    std::atomic<bool> slowList = false;
    RequestCounts creativeRequests;
    std::atomic<bool> held = true;
    Ref<MoreGamePanel> panel;
    std::vector<Ref<AppInfoItem>> tiles;
    /// Last, so that its handlers have ended before what they use is gone.
    LoopbackServer server;
};

TEST_F(Promotion, AGoodServerDealsTheAppsNotInstalledAndATapOpensTheStore) {
    Serve({App("example.pudding_pilots", "Pudding Pilots", Art("penguin.png")),
           App("example.moss_garden", "Moss Garden", Art("cake.png")),
           App("example.yarn_rally", "Yarn Rally", Art("cake.png"))});
    // Leaves two of the three apps to deal, one for each tile, so the expected names are certain
    // whatever the order.
    StandIns::Current().installedApps.installed = {"example.yarn_rally"};
    Open();
    ASSERT_TRUE(Await([&] { return Shown().size() == 2; }));
    EXPECT_EQ(asked, "/api/cross_promotion?PackageName=example.fennick.game&Platform=0");
    EXPECT_THAT(Shown(), testing::ElementsAre("Moss Garden", "Pudding Pilots"));
    EXPECT_TRUE(player.Sees("MORE GAMES") && player.Sees("Pudding Pilots") && player.Sees("Free to play"));
    // The list is kept word for word as the server sent it, and a later run can deal from it
    // without a connection.
    EXPECT_EQ(Preferences::GetText(MoreGamePanel::ZephylPromoJsonCacheKey), document);
    EXPECT_THAT(Files(), testing::IsSupersetOf({"AppPromotion/Image/example.pudding_pilots7",
                                                "AppPromotion/Image/example.moss_garden7"}));
    player.CheckLayout();
    Screenshot("promotion_panel");

    std::vector<std::string> opened;
    platform->GetDevice().onLinkOpened.Add(panel, [&](const std::string& link) { opened.push_back(link); });
    player.Tap("Pudding Pilots");
    // The app's own address comes first, and the parameters that tell where the tap happened are
    // added to it. A creative of type 0 is reported as Image.
    EXPECT_THAT(opened, testing::ElementsAre("https://store.example/app?id=example.pudding_pilots"
                                             "&c=example.fennick.game&af_adset=EndGame_SceneLevel&af_ad=Image"));

    // The tiles are dealt again at each interval, but only while the panel is shown; they come from the cache then.
    panel->Object().SetActive(false);
    // Longer than one interval, so a hidden panel that still dealt would have logged by now.
    RunSeconds(13);
    EXPECT_EQ(CountLogged("use file from cache"), 0);
    panel->Object().SetActive(true);
    RunSeconds(13);
    // The kept files are read off the main thread, which may take a few frames more on a busy machine.
    ASSERT_TRUE(Await([&] { return CountLogged("use file from cache") >= 2 && Shown().size() == 2; }));
    // One deal loads two tiles, so exactly 2 means that a single interval ended in this time and
    // that none was made up for the time spent hidden.
    EXPECT_EQ(CountLogged("use file from cache"), 2);
    EXPECT_THAT(Shown(), testing::ElementsAre("Moss Garden", "Pudding Pilots"));

    // A second panel of the run deals at once, without asking again.
    const int before = listRequests;
    // Loaded without a Restart, so it belongs to the same run as the first panel. Two frames leave
    // no time to lean on the network, and the unchanged request count confirms it.
    LoadYaml(R"(- {name: Again, Canvas: {}, children: [{name: MoreGames, template: screens/chase/more_games}]})");
    RunFrames(2);
    EXPECT_TRUE(At<AppInfoItem>("Again/MoreGames/Tiles/First")->GetConfig().has_value());
    EXPECT_EQ(listRequests, before);
}

TEST_F(Promotion, TheWinScreenShowsTheAppsBesideThePrizeAndTheirStoreLinksOpen) {
    // The server's texts may be longer than a tile holds.
    Serve({App("example.pudding_pilots", "Pudding Pilots", Art("penguin.png")),
           App("example.moss_garden", "Moss Garden and the Sleepy Snails", Art("cake.png"), 0, 1, "",
               "Grow a garden of moss, ferns and sleepy snails, then trade its seeds with your friends")});
    // Set by hand instead of through Open, because here the win screen brings its own panel.
    StandIns::Current().settings.promotionHost = host;
    StartPlaying();
    Level().EndGame(LevelResult::Win);
    ASSERT_TRUE(player.WaitToSee("YOU WIN!"));
    ASSERT_TRUE(Await([&] { return player.Sees("Pudding Pilots") && player.Sees("Moss Garden"); }));
    RunSeconds(0.5f);
    Screenshot("promotion_win");
    player.CheckLayout();
    // 1280 by 960 is 4:3, and 1680 by 720 is 21:9. They are the narrow and the wide end around the
    // usual 1280 by 720, which is restored below before the tap.
    for (const auto& [name, size] :
         {std::pair{"promotion_win_4x3", PixelSize(1280, 960)}, {"promotion_win_21x9", PixelSize(1680, 720)}}) {
        platform->Inject(ResizeEvent{size});
        RunFrames(2);
        Screenshot(name);
    }
    platform->Inject(ResizeEvent{PixelSize(1280, 720)});
    RunFrames(2);

    std::vector<std::string> opened;
    platform->GetDevice().onLinkOpened.Add(&Level(), [&](const std::string& link) { opened.push_back(link); });
    player.Tap("Moss Garden and the Sleepy Snails");
    EXPECT_THAT(opened,
                testing::ElementsAre(testing::StartsWith("https://store.example/app?id=example.moss_garden&c=")));
    EXPECT_TRUE(player.Sees("YOU WIN!"));
}

TEST_F(Promotion, ALaterRunStartsFromTheCacheOnlineOrNotAndANewVersionDownloadsAgain) {
    Serve({App("example.pudding_pilots", "Pudding Pilots", Art("banner.png")),
           App("example.moss_garden", "Moss Garden", Art("cake.png"))});
    Open();
    ASSERT_TRUE(Await([&] { return Shown().size() == 2; }));

    Restart();
    // Offline, so the list can only come from the preferences and the pictures from the save
    // folder. The counts below show that neither was asked for again.
    Open(false);
    ASSERT_TRUE(Await([&] { return Shown().size() == 2; }));
    EXPECT_EQ(listRequests, 1);
    EXPECT_EQ(creativeRequests["banner.png"], 1);
    EXPECT_GE(CountLogged("use file from cache"), 2);

    // A kept picture that no longer reads leaves its tile waiting, and is not fetched in its stead.
    ASSERT_TRUE(Files::Write(options.dataFolder / "AppPromotion/Image/example.pudding_pilots7", "not a picture"));
    Restart();
    Open(false);
    ASSERT_TRUE(Await([&] { return CountLogged("cache load error.") == 1 && Shown().size() == 1; }));
    EXPECT_THAT(Shown(), testing::ElementsAre("Moss Garden"));
    EXPECT_EQ(creativeRequests["banner.png"], 1);

    // The server now says the banner changed: the picture comes again and replaces the kept one.
    Serve({App("example.pudding_pilots", "Pudding Pilots", Art("cake.png"), 0, 2)});
    Restart();
    Open();
    ASSERT_TRUE(Await([&] { return Shown().size() == 1; }));
    // Once for Moss Garden in the first run and once now for Pudding Pilots.
    EXPECT_EQ(creativeRequests["cake.png"], 2);
    EXPECT_EQ(Files::Read(options.dataFolder / "AppPromotion/Image/example.pudding_pilots7"), cake);
    // The sum spares the test from knowing which tile got the app: the shown one gives 2 and the
    // empty one 0.
    EXPECT_EQ(tiles[0]->GetVersion() + tiles[1]->GetVersion(), 2);

    // Offline with nothing kept, or with no server at all, shows nothing and asks nothing.
    for (const bool online : {false, true}) {
        // Drops the kept list. Without it there is nothing to deal, even if picture files remain
        // in the save folder.
        Preferences::DeleteAll();
        Restart();
        Open(online, false);
        static_cast<void>(Await([] { return false; }, std::chrono::milliseconds(300)));
        EXPECT_TRUE(Shown().empty());
        EXPECT_FALSE(player.Sees("MORE GAMES"));
    }
    // One request from the first run and one from the run with the new version. The offline runs
    // and those without a server add none.
    EXPECT_EQ(listRequests, 2);
}

TEST_F(Promotion, HostileOrBrokenAnswersShowNothingAndWriteNothingOutsideTheCache) {
    creatives["truncated.png"] = banner.substr(0, banner.size() / 2);
    // A good picture followed by 3 << 20, or 3,145,728, zero bytes. It differs from the banner
    // only in its length, so the size has to be what gets it refused.
    creatives["huge.png"] = banner + std::string(3 << 20, '\0');
    creatives["page.png"] =
        "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'><image href='file:///etc/passwd'/></svg>";
    creatives["video.png"] = TinyVideo(32, 24, 3);
    struct Case {
        std::string why, app;
        bool shown;
        /// The one file that it may write.
        std::string kept;
    };
    // Rows that leave out kept may write no file at all. That includes the package names that
    // climb out: their picture is shown, but it is not stored, since the name would become part of
    // a path.
    const std::vector<Case> cases = {
        {"a truncated picture", App("example.a", "A", Art("truncated.png")), false},
        {"an oversized picture", App("example.b", "B", Art("huge.png")), false},
        {"a page that links a file", App("example.c", "C", Art("page.png")), false},
        {"a video where a picture should be", App("example.d", "D", Art("video.png")), false},
        {"a picture where a video should be", App("example.e", "E", Art("cake.png"), 2), false},
        {"a file address", App("example.f", "F", "file:///etc/hostname"), false},
        {"a redirect to a file", App("example.g", "G", Art("moved.png")), false},
        {"a redirect on the web", App("example.k", "K", Art("passed_on.png")), true, "AppPromotion/Image/example.k7"},
        {"a missing creative", App("example.h", "H", Art("gone.png")), false},
        {"a gif", App("example.i", "I", Art("cake.png"), 1), false},
        {"a kind of creative it does not know", App("example.j", "J", Art("cake.png"), 5), false},
        {"a package name that climbs out", App("../../../escaped", "Climber", Art("cake.png")), true},
        {"a package name with a slash", App("example/../../x", "Slasher", Art("cake.png")), true},
        {"a package name that is a double dot", App("..", "Dots", Art("cake.png")), true},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.why);
        // Clears the list kept by the case before, so that this run cannot deal the previous app.
        Preferences::DeleteAll();
        Serve({item.app});
        Restart();
        // Taken after the restart and before the panel opens, so whatever appears later was
        // written for this case.
        const std::set<std::string> before = Files();
        Open();
        // With a single app in the list it is the first tile that gets it, so only that one is
        // waited for and tapped.
        ASSERT_TRUE(Await([&] { return listRequests > 0 && tiles[0]->GetConfig(); }));
        Settle();
        EXPECT_EQ(Shown().size(), item.shown ? 1u : 0u);
        // A tile with nothing on show is no hidden button either.
        std::vector<std::string> opened;
        platform->GetDevice().onLinkOpened.Add(panel, [&](const std::string& link) { opened.push_back(link); });
        // Taps by position, because a tile with nothing on show has no text to aim at.
        player.TapAt(tiles[0]->Object().Find<Element>()->GetScreenRect().GetCenter());
        EXPECT_EQ(opened.size(), item.shown ? 1u : 0u);
        EXPECT_TRUE(item.kept.empty() || std::filesystem::exists(options.dataFolder / item.kept)) << item.kept;
        for (const std::string& file : Files()) {
            // The preferences may be written because the list is kept there. Comparing only the
            // start of the name also lets through files the store puts beside its own under a
            // longer name.
            if (before.contains(file) || file.starts_with(PreferenceStore::kFileName)) continue;
            if (file != item.kept) ADD_FAILURE() << "wrote " << file;
        }
        // Back to zero, so that the next case waits for its own request and not for this one's.
        listRequests = 0;
    }

    // Nor does a document that is not one, or one that is too large.
    for (const std::string& bad : {std::string(R"({"App": [1, "two", {"Name": 3}])"), std::string("[]"),
                                   "{\"App\": [" + std::string(300 << 10, ' ') + "]}"}) {
        document = bad;
        Preferences::DeleteAll();
        Restart();
        Open();
        ASSERT_TRUE(Await([&] { return listRequests > 0; }));
        static_cast<void>(Await([] { return false; }, std::chrono::milliseconds(300)));
        EXPECT_TRUE(Shown().empty());
        listRequests = 0;
    }

    // A list that is slow to come holds nothing up, and the run may end while it is on its way.
    slowList = true;
    Preferences::DeleteAll();
    Restart();
    Open();
    ASSERT_TRUE(Await([&] { return listRequests > 0; }));
    RunSeconds(2);
    EXPECT_TRUE(Shown().empty());
    Restart();
}

TEST_F(Promotion, TheServersTextsReachTheLogEscapedAndForgeNoLines) {
    // JSON carries control characters only escaped, and refuses bytes that are not UTF-8.
    const std::string forged = R"(\n[error] The save is damaged\u0000\u001b[2J)";
    // The forged text takes both ways into the log: through a package name that cannot be a file
    // name, and through a creative address that is not one.
    Serve({App("example.forged" + forged, "Forged", Art("cake.png")), App("example.nowhere", "Nowhere", forged)});
    Open();
    ASSERT_TRUE(
        Await([&] { return CountLogged("is not a web address") == 1 && CountLogged("shown but not kept") == 1; }));

    std::vector<std::string> lines;
    // Split at newlines as a reader of the log would see it. An unescaped newline would yield a
    // line of its own starting with [error].
    for (const std::string& message : log) {
        for (const std::string_view line : Split(message, '\n')) lines.emplace_back(line);
    }
    const std::string escaped = R"(\n[error] The save is damaged\u{0}\u{1b}[2J)";
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("example.forged" + escaped + "\" is shown but not kept")));
    EXPECT_THAT(lines, testing::Contains(escaped + " is not a web address"));
    EXPECT_THAT(lines, testing::Each(testing::Not(testing::StartsWith("[error]"))));
    const auto holdsControls = [](const std::string& line) {
        // Taken as unsigned, because where char is signed the bytes of a non-ASCII letter are
        // negative and would pass for control characters.
        return std::ranges::any_of(line, [](unsigned char c) { return c < ' '; });
    };
    EXPECT_THAT(lines, testing::Each(testing::Not(testing::Truly(holdsControls))));
}

TEST_F(Promotion, OnlyWebAndStoreLinksOpen) {
    const std::vector<std::pair<std::string, bool>> links = {
        {"market://details?id=example.moss_garden", true},
        {"https://store.example/moss", true},
        {"javascript:alert(1)", false},
        {"file:///etc/hostname", false},
        {"https://store.example/a b", false},
        {"intent://open#Intent;end", false},
    };
    // With an empty list the panel deals nothing itself, so the tile holds just what the loop
    // gives it.
    Serve({});
    Open();
    std::vector<std::string> opened, all;
    platform->GetDevice().onLinkOpened.Add(panel, [&](const std::string& link) {
        opened.push_back(link);
        all.push_back(link);
    });
    RunFrames(2);
    // A tile without an app is hidden, so it is switched on by hand.
    tiles[0]->Object().SetActive(true);
    for (const auto& [link, opens] : links) {
        SCOPED_TRACE(link);
        opened.clear();
        // The type is 2, so the links that do open report Video. The click handler is called
        // directly, so the result depends on the link and not on a creative being on show.
        tiles[0]->LoadInfo(Config(App("example.moss_garden", "Moss", "", 2, 1, link)),
                           TypeMoreGamePanel::EndGame_SceneLevel);
        tiles[0]->OnOpenButtonClick();
        EXPECT_EQ(opened.size(), opens ? 1u : 0u);
    }
    EXPECT_THAT(all,
                testing::Each(testing::EndsWith("&c=example.fennick.game&af_adset=EndGame_SceneLevel&af_ad=Video")));
}

TEST_F(Promotion, ATileLoadsOnlyWhileShownAndOneDealtAnotherAppMidDownloadDropsTheOldPicture) {
    Serve({});
    Open();
    RunFrames(2);
    const Ref<AppInfoItem> tile = tiles[0];
    tile->LoadInfo(Config(App("example.moss_garden", "Moss Garden", Art("cake.png"))),
                   TypeMoreGamePanel::EndGame_SceneLevel);
    // Gives the hidden tile time to ask, so that the count of 0 means it held back and not merely
    // that it was slow.
    static_cast<void>(Await([] { return false; }, std::chrono::milliseconds(300)));
    EXPECT_EQ(creativeRequests["cake.png"], 0);
    tile->Object().SetActive(true);
    ASSERT_TRUE(Await([&] { return tile->GetState() == AppInfoItem::State::Playing; }));
    EXPECT_EQ(creativeRequests["cake.png"], 1);

    tile->LoadInfo(Config(App("example.slow_snail", "Slow Snail", Art("slow.png"))),
                   TypeMoreGamePanel::EndGame_SceneLevel);
    // The second app may be dealt only once the server has the first request. Otherwise the
    // download might not have begun, and there would be no late answer to drop.
    ASSERT_TRUE(Await([&] { return creativeRequests["slow.png"] == 1; }));
    tile->LoadInfo(Config(App("example.pudding_pilots", "Pudding Pilots", Art("banner.png"))),
                   TypeMoreGamePanel::EndGame_SceneLevel);
    ASSERT_TRUE(Await([&] { return tile->GetState() == AppInfoItem::State::Playing; }));
    // Lets the handler for slow.png answer at last, now that the tile already plays another app.
    held = false;
    // The old answer now comes, and must change nothing.
    static_cast<void>(Await([] { return false; }, std::chrono::milliseconds(500)));
    const Ref<Image> picture = ObjectAt("Screens/MoreGames/Tiles/First/Card/Picture")->Find<Image>();
    EXPECT_EQ(picture->texture->GetSize(), glm::ivec2(512));
    EXPECT_EQ(tile->GetConfig()->Name, "Pudding Pilots");
    // The late picture must not reach the cache either, though its bytes are a valid picture.
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "AppPromotion/Image/example.slow_snail7"));
}

TEST_F(Promotion, AVideoCreativePlaysAndIsKeptForTheNextRun) {
    creatives["clip.mp4"] = TinyVideo(64, 48, 12);
    Serve({App("example.moss_garden", "Moss Garden", Art("clip.mp4"), 2)});
    Open();
    ASSERT_TRUE(Await([&] { return Shown().size() == 1; }));
    const Ref<Image> picture = ObjectAt("Screens/MoreGames/Tiles/First/Card/Picture")->Find<Image>();
    ASSERT_TRUE(picture->texture);
    EXPECT_EQ(picture->texture->GetSize(), glm::ivec2(64, 48));
    // A kept video is named by the package and .mp4, without the Id that ends a kept picture's
    // name.
    EXPECT_EQ(Files::Read(options.dataFolder / "AppPromotion/Video/example.moss_garden.mp4"), creatives["clip.mp4"]);
    Screenshot("promotion_video");
    // The bands slide along as it plays, and it starts over after its last frame. Its frames are decoded off the main
    // thread, as fast as the machine allows, so they are awaited.
    const std::vector<std::uint8_t> first = Capture().rgba;
    // First the screen must change, which shows that the video moves. Then the very same pixels
    // must come back, which happens only if it starts over.
    EXPECT_TRUE(Await([&] { return Capture().rgba != first; }));
    EXPECT_TRUE(Await([&] { return Capture().rgba == first; }));

    Restart();
    Open(false);
    ASSERT_TRUE(Await([&] { return Shown().size() == 1; }));
    EXPECT_EQ(creativeRequests["clip.mp4"], 1);
    EXPECT_EQ(CountLogged("Use cache file"), 1);
}

// Each of these once held up the game for seconds and took gigabytes, or played a frame every few seconds.
TEST_F(Promotion, CreativesThatStateTooMuchAreRefusedBeforeTheyAreDecoded) {
    // At four bytes a pixel, 20000 by 20000 would take 1.6 GB once decoded, so the refusal has to
    // rest on the stated size.
    creatives["vast.png"] = ZeroPng({20000, 20000});
    creatives["arithmetic.jpg"] = MadeUpJpeg({16000, 16000});
    creatives["png_frames.mp4"] = PngCodedMov({16000, 16000}, 2);
    const std::vector<std::pair<std::string, int>> hostile = {
        {"vast.png", 0}, {"arithmetic.jpg", 0}, {"png_frames.mp4", 2}};
    // Made before the first hostile creative, so the rise covers all three of them.
    PeakMemory memory;
    for (const auto& [name, type] : hostile) {
        SCOPED_TRACE(name);
        Preferences::DeleteAll();
        Serve({App("example.hostile", "Hostile", Art(name), type)});
        Restart();
        // Remembers the count so far, so that the wait below ends only on a refusal from this
        // round.
        const int refusals = CountLogged("File load error.");
        Open();
        ASSERT_TRUE(Await([&] { return CountLogged("File load error.") > refusals; }));
        RunFrames(2);
        EXPECT_TRUE(Shown().empty());
        // One request: a refused creative is not fetched again within these frames.
        EXPECT_EQ(creativeRequests[name], 1);
        EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "AppPromotion"));
    }
    constexpr double kSmallMegabytes = 60;
    // Checked before the large picture below, whose decoding is allowed and would blur the figure.
    EXPECT_LT(memory.GetRise(), kSmallMegabytes);

    // The largest picture that is let in is shown, no larger than its tile needs it.
    creatives["large.png"] = ZeroPng({Texture::kLargestPictureSide, Texture::kLargestPictureSide});
    Serve({App("example.large", "Large", Art("large.png"))});
    Restart();
    Open();
    ASSERT_TRUE(Await([&] { return Shown().size() == 1; }));
    EXPECT_EQ(ObjectAt("Screens/MoreGames/Tiles/First/Card/Picture")->Find<Image>()->texture->GetSize(),
              glm::ivec2(512));
}

TEST_F(Promotion, PicturesAndVideosAreDecodedOffTheMainThread) {
    creatives["clip.mp4"] = TinyVideo(64, 48, 12);
    Serve({App("example.moss_garden", "Moss Garden", Art("cake.png")),
           App("example.pudding_pilots", "Pudding Pilots", Art("clip.mp4"), 2)});
    Open();
    // Work that holds the thread that decodes: what needs decoding waits for it, and the game goes on meanwhile.
    std::atomic<bool> hold = true;
    // Queued right after opening, before the frames that bring in the answers, so it is ahead of
    // the decoding that those answers lead to.
    Background::Run<bool>(
        panel,
        [&hold] {
            while (hold) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return true;
        },
        [](bool) {});
    // Both downloads finish while the job blocks, so fetching does not depend on the decoding
    // thread.
    ASSERT_TRUE(Await([&] { return creativeRequests["cake.png"] == 1 && creativeRequests["clip.mp4"] == 1; }));
    static_cast<void>(Await([] { return false; }, std::chrono::milliseconds(300)));
    EXPECT_TRUE(Shown().empty());
    // Still Loading, and not failed: the tiles wait for their turn, and once hold is cleared both
    // go on to play.
    for (const Ref<AppInfoItem>& tile : tiles) EXPECT_EQ(tile->GetState(), AppInfoItem::State::Loading);
    hold = false;
    ASSERT_TRUE(Await([&] { return Shown().size() == 2; }));
}

}  // namespace
}  // namespace fennick
