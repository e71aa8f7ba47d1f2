#include "engine/animation/animator.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/health.h"
#include "game/data/shop/data_shop_skin.h"
#include "game/data/shop/type_equipment.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/hud/reload_gun.h"
#include "game/screens/hud/ui_level_info.h"
#include "game/screens/hud/ui_remain_time_to_play.h"
#include "game/screens/lobby/name_util.h"
#include "game/screens/lobby/popup_choose_role.h"
#include "game/screens/lobby/role_selection_scene.h"
#include "game/screens/lobby/ui_main_lobby.h"
#include "game/screens/lobby/ui_upgrade.h"
#include "game/screens/popups/popup_rate_game.h"
#include "game/screens/results/force_bar.h"
#include "game/screens/results/ui_win.h"
#include "game/screens/shops/shop_character.h"
#include "game/shell/flow/game_fsm.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/records/player_data_manager.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/services/local/local_review.h"
#include "platform/services/local/stand_ins.h"
#include "support/chase_test.h"

namespace fennick {
namespace {

using testing::HasSubstr;

// The fixture is Tracked so that it can name itself as the owner when it listens to an event.
class ChaseScreens : public ChaseTest, public Tracked {
protected:
    // Fetched anew at each call, so that nothing kept from before a scene change is used by the
    // helpers below.
    static UiController& Ui() { return *Game().uiController; }
    static int GetGold() { return Preferences::GetInt("GOLD"); }
    static Ref<SceneObject> Part(const std::string& path) { return Ui().Object().FindChild(path); }
    // The path must lead to an object with a Text, as the result is dereferenced unchecked. The
    // reference shows the live text, so copy it to compare with a later one.
    static const std::string& TextOf(const std::string& path) { return Part(path)->Find<Text>()->text; }

    /// Lets the screen spring up, and then checks it and takes its picture.
    void Admire(const std::string& name, float seconds = 0.4f) {
        RunSeconds(seconds);
        Screenshot("screens_" + name);
        player.CheckLayout();
    }

    /// For the screens that follow a round; the play-throughs earn their results.
    void EndRound(LevelResult result) {
        Level().EndGame(result);
        // A failed ASSERT in a helper leaves the helper alone; the calling test carries on with
        // its next line.
        ASSERT_TRUE(player.WaitToSee(result == LevelResult::Win ? "YOU WIN!" : "OH NO!"));
    }
};

TEST_F(ChaseScreens, TellAHiderWhatToDoFromTheLobbyToTheRevive) {
    StartInLobby(kFirstHiderRound);
    Admire("lobby_hider", 1);
    EXPECT_TRUE(player.Sees("LEVEL 1"));
    EXPECT_TRUE(player.Sees("HIDE!"));
    EXPECT_FALSE(player.Sees("SEEK!"));
    // The name cannot be edited in the first level; the settings test saves level 4 before it does
    // so.
    EXPECT_FALSE(player.CanTouch("Name/Edit"));

    player.Tap("PLAY");
    Admire("countdown", 0.7f);
    EXPECT_TRUE(player.Sees("STARTING IN"));
    EXPECT_TRUE(player.Sees("HIDE until time is up!"));
    // Together with the 0.7 seconds above this makes 3.7, enough for the countdown and its
    // instruction to be gone.
    RunSeconds(3);
    EXPECT_FALSE(player.Sees("STARTING IN"));
    EXPECT_FALSE(player.Sees("HIDE until time is up!"));
    // One character is the seeker, so the pets number one less than the characters, and the family
    // label shows 1.
    EXPECT_EQ(TextOf("**/Info/Pets/Label"), std::to_string(Level().characters.size() - 1));
    EXPECT_EQ(TextOf("**/Info/Family/Label"), "1");

    EXPECT_FALSE(Part("**/Health/Bar/Alarm")->IsActive());
    // Half of the full health is taken, whatever the maximum is, which leaves the bar at 0.5 and
    // sets off the alarm.
    Me().GetHealth()->TakeDamage(Me().GetHealth()->maxHealth / 2, nullptr);
    Ui().PlayWarningAdlib("This door is locked!");
    Admire("hud");
    EXPECT_TRUE(Part("**/Health/Bar/Alarm")->IsActive());
    EXPECT_FLOAT_EQ(Part("**/Health/Bar/Fill")->Find<Image>()->fillAmount, 0.5f);

    player.Tap("Hud/Pause");
    Admire("pause", 1);
    player.Tap("Resume");

    EndRound(LevelResult::Lose);
    Admire("lose");
    // A loss in the first level offers no retry, and the revive below leads straight back into the
    // round. The later-loss test shows the other case.
    EXPECT_FALSE(player.CanTouch("Retry"));
    player.Tap("Revive");
    WaitForState(GameState::IN_GAME);
    EXPECT_FALSE(player.Sees("OH NO!"));
}

TEST_F(ChaseScreens, TheWinPaysOnceByWhereTheNeedleStops) {
    StartInLobby(kFirstSeekerRound);
    Admire("lobby_seeker", 1);
    EXPECT_TRUE(player.Sees("SEEK!"));
    Play();
    Ui().ShowFXBoosterSpeed();
    Admire("speed", 1.5f);
    EndRound(LevelResult::Win);
    Admire("win", 2);
    EXPECT_TRUE(player.Sees("You caught every pet!"));
    EXPECT_FALSE(player.Sees("COLLECT"));

    const Ref<ForceBar> bar = Part("**/Win/Panel/Bar")->Find<ForceBar>();
    const int before = GetGold();
    // The needle keeps moving, so the test waits until it is over the segment worth 6 before it
    // taps.
    WaitFor("the best segment", [&] { return bar->GetValue() == 6; });
    player.Tap("STOP!");
    // The reward is also called directly right after the tap. Both together may pay only once:
    // with the needle on 6 the gold grows by 600, not 1200.
    Ui().UiWin->OnRewardVideo(1);
    RunSeconds(0.35f);
    // The value is read again from the stopped bar rather than taken as 6, because the needle may
    // have moved on a little before the tap took hold.
    EXPECT_EQ(GetGold(), before + bar->GetValue() * 100);
    EXPECT_EQ(TextOf("TopBar/Gold/Label"), std::to_string(GetGold()));

    // Walks the needle through the segments by its offset. Offsets beyond either end, such as -9
    // and 999, count as the outer segments worth 2.
    for (const auto& [x, value] : {std::pair{-9, 2}, {0, 2}, {80, 4}, {200, 6}, {400, 2}, {999, 2}}) {
        bar->Object().FindChild("Needle")->Find<Element>()->SetOffset({x, 0});
        EXPECT_EQ(bar->GetValue(), value) << "at " << x;
    }
    // The reference turns empty when its object is destroyed, so this waits for the old scene to
    // go.
    const Ref<GameManager> oldGame = GameManager::Instance;
    WaitFor("the scene to be left", [&] { return !oldGame; });
}

TEST_F(ChaseScreens, TheQuietReviewLaunchesOrHandsBackTheFailure) {
    LoadYaml("- {name: Reviewer, ReviewInAppController: {}}");
    ReviewInAppController& reviewer = *At<ReviewInAppController>("Reviewer");
    LocalReview& review = StandIns::Current().review;
    int failures = 0;
    // Both calls share this callback; the count staying at 0 after the first one shows that
    // success does not report a failure.
    const Callback onFailure{reviewer, [&] { ++failures; }};
    reviewer.ShowReview(onFailure);
    ASSERT_TRUE(RunUntil([&] { return review.launches == 1; }, 2));
    EXPECT_EQ(failures, 0);

    review.requestError = ReviewError::StoreNotFound;
    reviewer.ShowReview(onFailure);
    ASSERT_TRUE(RunUntil([&] { return failures == 1; }, 2));
    EXPECT_EQ(CountLogged("Erro Review Inapp StoreNotFound"), 1);
    reviewer.ShowReview({});
    // The shorter text matches the line logged by the previous failure too, so 2 means that this
    // one added its own line without a callback to run.
    ASSERT_TRUE(RunUntil([&] { return CountLogged("Erro Review Inapp") == 2; }, 2)) << "with nothing to call back";
    EXPECT_EQ(review.launches, 1);
}

TEST_F(ChaseScreens, ALaterWinAsksForARatingAndCollectsThroughTheAdBreak) {
    // The rating popup belongs to later wins, so a higher level is saved before the round starts.
    SaveDisplayLevel(4);
    StartPlaying();
    EndRound(LevelResult::Win);
    ASSERT_TRUE(player.WaitToSee("Having fun?"));
    EXPECT_FALSE(player.CanTouch("No thanks"));
    player.Tap("Star4");
    Admire("rate");
    player.Tap("Confirm");
    EXPECT_FALSE(player.Sees("Having fun?"));
    // Confirming with the fourth star closes the popup without asking the store for a review.
    EXPECT_EQ(StandIns::Current().review.requests, 0);

    // Opens the win screen once more. This time no star is tapped before Confirm, and that leads
    // to a review.
    Ui().OpenUiWin(100);
    player.Tap("Confirm");
    WaitFor("the review", [&] { return !player.Sees("Having fun?") && !player.Sees("LOADING"); });
    EXPECT_EQ(StandIns::Current().review.launches, 1);

    Admire("win_collect");
    const int before = GetGold();
    player.Tap("COLLECT 100");
    // Collecting has already settled the win, so stopping the needle now must not pay its multiple
    // as well.
    player.Tap("STOP!");
    ASSERT_TRUE(player.WaitToSee("Snack break!"));
    Admire("ad_break", 1.5f);
    WaitFor("the break to end", [&] { return !player.Sees("Snack break!"); });
    // The total rise is 120. A payment from the bar would show here, as its lowest segment alone
    // is worth 2 times 100.
    EXPECT_EQ(GetGold(), before + 100 + 20);
}

TEST_F(ChaseScreens, TheRewardPreviewWrapsRoundAndOffersGoldForAnOwnedItem) {
    StartPlaying();
    EndRound(LevelResult::Win);
    PlayerDataManager& save = *PlayerDataManager::Instance;
    // An index far past the last reward must wrap round to 0 when the preview is set up.
    save.SetCurrentIndexRewardEndGame(99);
    Ui().UiWin->SetupRewardEndGame();
    Ui().UiWin->SetPercentReward(50);
    Admire("next_reward", 1.1f);
    EXPECT_EQ(save.GetCurrentIndexRewardEndGame(), 0);
    // The 50 percent is what the screen shows; the saved progress stays at 0.
    EXPECT_EQ(save.GetProcessReceiveRewardEndGame(), 0);
    EXPECT_TRUE(player.Sees("50%"));
    EXPECT_FALSE(Part("**/NextReward/Gold")->IsActive());

    // Once the player owns the hat that the preview offered, setting it up again puts gold in its
    // place.
    save.SetUnlockSkin(TypeEquipment::HAT, 1);
    Ui().UiWin->SetupRewardEndGame();
    EXPECT_TRUE(Part("**/NextReward/Gold")->IsActive());
    EXPECT_EQ(TextOf("**/NextReward/Gold"), "+200");
}

TEST_F(ChaseScreens, ALaterLossOffersARetryAndAReviveThatRunsOut) {
    SaveDisplayLevel(3);
    StartPlaying(kFirstSeekerRound);
    EndRound(LevelResult::Lose);
    player.Tap("Revive");
    Admire("lose_timed", 4);
    // In this later level a tap on Revive does not resume the round: after four seconds it is
    // still over. Six seconds later the offer itself has gone, and Retry remains as the way out.
    EXPECT_EQ(Game().GetCurrentGameState(), GameState::END_GAME);
    RunSeconds(6);
    EXPECT_FALSE(player.Sees("Revive"));
    player.Tap("Retry");
    WaitForLobby();
}

TEST_F(ChaseScreens, TheLobbyStoresSettingsAndTheName) {
    SaveDisplayLevel(4);
    // Stored before the lobby starts, so that the settings screen opens with vibration off and its
    // button reads Not Vibrate.
    Preferences::SetInt("VibrateSetting", 0);
    StartInLobby();
    player.Tap("Name/Edit");
    // The backspaces first clear the old name from the field, as the stored one has to be exactly
    // the typed word.
    player.Type("\b\b\bMittens");
    player.TapKey(Key::Enter);
    EXPECT_EQ(Preferences::GetText("_PlayerName"), "Mittens");
    Game().profile->AddKey(1, "");
    Admire("lobby_named", 1.5f);

    player.Tap("Lobby/Settings");
    player.Tap("Music On");
    Admire("settings", 2);
    player.Tap("Not Vibrate");
    EXPECT_TRUE(player.Sees("Music Off"));
    // The fallback of 1 makes a missing entry fail: a 0 can come only from a value that was really
    // stored.
    EXPECT_EQ(Preferences::GetInt("MusicSetting", 1), 0);
    EXPECT_EQ(Preferences::GetInt("SoundSetting"), 1);
    EXPECT_EQ(Preferences::GetInt("VibrateSetting"), 1);

    std::string link;
    // Catches the address that the device is asked to open, to compare it with the store link in
    // the settings.
    platform->GetDevice().onLinkOpened.Add(this, [&](const std::string& address) { link = address; });
    player.Tap("Rate us");
    EXPECT_EQ(link, StandIns::Current().settings.storeLink);
    player.Tap("SettingsScreen/Panel/Close");
    EXPECT_TRUE(player.CanTouch("PLAY"));
}

TEST_F(ChaseScreens, TheFirstGiftBoxHoldsAnItemNotOnTheWheelAndAnEmptyShopPaysGold) {
    SaveDisplayLevel(4);
    StartInLobby();
    UiMainLobby& lobby = *Scenes::Find<UiMainLobby>();
    const DataShopSkin& shop = *Ui().ShopCharater->dataShopSkin;
    PlayerDataManager& records = *PlayerDataManager::Instance;
    // Lists the ids that the player does not own yet. Calling it before and after a gift shows
    // what the gift unlocked.
    const auto locked = [&](const std::vector<DataShop>& items, TypeEquipment type) {
        std::vector<int> ids;
        for (const DataShop& item : items) {
            if (!records.GetUnlockSkin(type, item.idSkin)) ids.push_back(item.idSkin);
        }
        return ids;
    };
    const std::vector<int> skinsBefore = locked(shop.listDataShopSkins, TypeEquipment::SKIN);
    ASSERT_FALSE(skinsBefore.empty());
    const int gold = GetGold();
    lobby.OnRewardGift(0);
    const std::vector<int> skinsAfter = locked(shop.listDataShopSkins, TypeEquipment::SKIN);
    ASSERT_EQ(skinsAfter.size() + 1, skinsBefore.size()) << "the first box always holds a skin while one is locked";
    // The item given is the one that was locked before and is not any more. The size check above
    // guarantees that there is one, so the iterator can be dereferenced.
    const auto given = std::ranges::find_if(shop.listDataShopSkins, [&](const DataShop& item) {
        return std::ranges::find(skinsBefore, item.idSkin) != skinsBefore.end() &&
               std::ranges::find(skinsAfter, item.idSkin) == skinsAfter.end();
    });
    EXPECT_FALSE(given->typeUnlock.Has(TypeUnlockSkin::SPIN));
    // A box that holds an item pays no gold with it.
    EXPECT_EQ(GetGold(), gold);
    Admire("gift_box_skin");

    // With each skin and hat unlocked the box has no item left to give and must fall back to gold.
    for (const auto& [items, type] :
         {std::pair{&shop.listDataShopSkins, TypeEquipment::SKIN}, {&shop.listDataShopHats, TypeEquipment::HAT}}) {
        for (const DataShop& item : *items) records.SetUnlockSkin(type, item.idSkin);
    }
    // Several boxes are opened because the amount may differ from box to box, within 200 to 999.
    for (int box = 0; box < 5; ++box) {
        const int before = GetGold();
        lobby.OnRewardGift(0);
        EXPECT_GE(GetGold() - before, 200);
        EXPECT_LE(GetGold() - before, 999);
    }
}

TEST_F(ChaseScreens, TheOfflineNoticeReleasesOnlyItsOwnFreeze) {
    const auto goOfflineAndBack = [&] {
        StandIns::Current().reachability.online = false;
        // Losing the connection is not noticed at once, so both waits allow up to 11 seconds.
        ASSERT_TRUE(player.WaitToSee("You're offline", 11));
        Admire("offline");
        EXPECT_EQ(Time::GetScale(), 0);
        StandIns::Current().reachability.online = true;
        WaitFor(
            "the notice to go", [&] { return !player.Sees("You're offline"); }, 11);
    };
    StartInLobby(kFirstSeekerRound);
    goOfflineAndBack();
    // Nothing else had stopped the time, so it runs again as soon as the notice has gone.
    EXPECT_EQ(Time::GetScale(), 1);

    Play();
    RunSeconds(1.5f);
    // The pause now holds the time at 0 before the notice comes. When the notice goes it may lift
    // its own freeze alone, and the game has to stay paused.
    player.Tap("Hud/Pause");
    RunSeconds(11);
    EXPECT_EQ(Time::GetScale(), 0);
    goOfflineAndBack();
    EXPECT_EQ(Time::GetScale(), 0);
}

TEST_F(ChaseScreens, TheRoleChoiceDealsEveryRoleAndLeadsToTheWheel) {
    StartInLobby();
    // At the start the figure at index 4 stands at the scene's own spot; Flat leaves its height
    // out of the comparison.
    EXPECT_LT(distance(Flat(Ui().RoleSelectScene->CharacterRole[4]->GetPosition()),
                       Flat(Ui().RoleSelectScene->GetPosition())),
              0.05f);
    Part("Menus/Lobby")->SetActive(false);
    // The state is changed directly and not through the lobby's buttons, so the lobby was put away
    // by hand first.
    Game().GameStateController->ChangeState(GameState::CHOOSE_ROLE);
    // A set drops duplicates, so a size of 12 means that twelve different roles were dealt. It is
    // also sorted, which makes its first element the lowest role.
    std::set<Role> dealt;
    for (const auto& card : Part("Menus/ChooseRole")->FindAllInChildren<RoleChooserItem>()) dealt.insert(card->role);
    EXPECT_EQ(dealt.size(), 12);
    EXPECT_EQ(*dealt.begin(), Role::Daddy);

    const Ref<Scrollbar> scrollbar = Part("**/ChooseRole/Panel/Scrollbar")->Find<Scrollbar>();
    player.Tap("Next");
    Admire("choose_role", 0.5f);
    // One tap on Next moves the bar by an eighth of its length.
    EXPECT_NEAR(scrollbar->GetValue(), 1 / 8.f, 0.001f);
    player.Tap("Previous");
    RunSeconds(0.5f);
    EXPECT_FALSE(player.CanTouch("Previous"));

    player.Tap("Continue");
    Admire("role_wheel", 1.3f);
    const auto isHidden = [](const Ref<Animator>& figure) { return !figure->Object().IsActive(); };
    EXPECT_THAT(std::ranges::count_if(Ui().RoleSelectScene->CharacterRole, isHidden), testing::AnyOf(1, 2));
    Ui().RoleSelectScene->SelectRole(Role::Grandma);
    RunSeconds(3.1f);
    // The wheel has come to rest at Grandma's place: 360 - 204 = 156 degrees.
    EXPECT_NEAR(Part("**/Rotor")->GetLocalEuler().y, 360 - 204, 0.1f);
}

TEST_F(ChaseScreens, OnlySomeBannersReplaceOthersAndNamesShowTheirSide) {
    StartPlaying(kFirstSeekerRound);
    Ui().PlayWarningAdlib("Locked");
    Ui().PlayNotValidElevAdlib();
    // This message must not push aside the warning that is still showing, while the kill bonus
    // below does.
    EXPECT_EQ(Ui().Adlib->text, "Locked");
    Ui().PlayKillBonusAdlib();
    EXPECT_THAT(Ui().Adlib->text, HasSubstr("!!!"));
    Game().Pause();
    // The game is paused, so the banner can disappear in this time only if it does not depend on
    // the game's clock.
    RunSeconds(1.3f);
    EXPECT_FALSE(Ui().Adlib->Object().IsActive());

    std::set<std::string> names;
    for (const Ref<Character>& character : Level().characters) names.insert(NameUtil::GetName(character));
    EXPECT_EQ(names.size(), Level().characters.size());
    const Ref<Character> pet = Level().characters.back();
    // The flag is set without a real death, so nothing announces it and the list has to be
    // refreshed by hand. The player heads the list, and this last character closes it, struck
    // through.
    pet->isAlive = false;
    Ui().LevelInfoDisplay->UpdateName();
    EXPECT_THAT(TextOf("**/Info/Names"), testing::StartsWith("<color=#00FF00>You</color>\n"));
    EXPECT_THAT(TextOf("**/Info/Names"),
                testing::EndsWith("<color=#EE4B5A><s>" + NameUtil::GetName(pet) + "</s></color>"));

    Game().Resume();
    Ui().OpenReloadGunMinigame();
    // The minigame is still open after 0.9 seconds and has closed itself by 1.1.
    RunSeconds(0.9f);
    EXPECT_TRUE(Ui().ReloadGunMinigame->IsShow());
    RunSeconds(0.2f);
    EXPECT_FALSE(Ui().ReloadGunMinigame->IsShow());
}

TEST_F(ChaseScreens, TheClockRoundsToEvenAndTurnsRedAtTheEnd) {
    LoadYaml("[{name: Clock, Text: {}, UiRemainTimeToPlay: {txtTime: .}}]");
    // Halves go to the even number: 65.5 becomes 66, shown as 01:06, but 4.5 becomes 4. Negative
    // time shows as zero. The colour follows the unrounded time, so 5 is still white and 4.5 is
    // not.
    for (const auto& [time, text] : {std::pair{65.5f, "01:06"}, {5.f, "00:05"}, {4.5f, "00:04"}, {-3.f, "00:00"}}) {
        At<UiRemainTimeToPlay>("Clock")->SetLayout(time);
        EXPECT_EQ(At<Text>("Clock")->text, text);
        EXPECT_EQ(At<Text>("Clock")->color == kWhite, time >= 5);
    }
}

TEST_F(ChaseScreens, AnUpgradeCostsMoreEachTimeAndNeedsTheGold) {
    StartInLobby();
    Game().coinInitial = 100;
    Game().coinIncrease = 50;
    // The first upgrade costs 100 and the second 150, which leaves 10 of the 260. The third would
    // cost 200.
    Game().profile->AddGold(260, "");
    LoadYaml(R"(
- name: Upgrades
  Canvas: {order: 100}
  UIUpgrade: {items: [Health]}
  children:
    - name: Health
      UIUpgradeItem: {statsType: HP, upgradeFX: Sparkles, btnAction: Buy, txtPrice: Buy/Label, btnWatchVideo: Video,
        txtLevel: Level, Outline: Hint, hand: Hint}
      children:
        - {name: Buy, template: theme/button}
        - {name: Video, template: theme/button_grey}
        - {name: Level, template: theme/label}
        - {name: Hint}
        - {name: Sparkles, template: effects/sparkles})");
    ObjectAt("Upgrades/Health")->SetActive(true);
    player.Tap("Buy");
    player.Tap("Buy");
    EXPECT_FALSE(player.CanTouch("Buy"));
    // Calls the purchase past its disabled button, so the item has to check the gold itself. Gold,
    // level and stats must stay where two purchases left them.
    At<UIUpgradeItem>("Upgrades/Health")->UpgradeByGold();
    EXPECT_EQ(GetGold(), 10);
    EXPECT_TRUE(player.Sees("LV3"));
    EXPECT_EQ(PlayerDataManager::Instance->GetStats().hp, 2);
}

}  // namespace
}  // namespace fennick
