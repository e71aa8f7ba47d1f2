/*
 * Plays through the event shop, where a monster's look is bought with gold or replaced by the
 * player's own picture. The first test spends a known sum on a look and a skin and tries one look
 * that costs too much. The second drops files onto the window, first ones that must be refused and
 * then real pictures, and follows one into the save folder and through a restart. A bought look
 * and an own picture exclude each other, so both tests check that taking up one clears the other
 * and that the panel and the cards follow.
 */
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/shops/load_images.h"
#include "game/screens/shops/ui_shop_event.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/records/profile.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/window.h"
#include "support/hostile_creatives.h"
#include "support/shops_test.h"

namespace fennick {
namespace {

constexpr const char* kMonster = "ChaseUi/Menus/EventShop/Panel/Content/Monster/";

// A tail that serves for taps as it stands, and that is also joined to the full path of the shop's
// content to find the picture.
constexpr const char* kOwn = "Monster/Own/";

/// A striped picture of this size, as a PNG file in the test's own folder.
std::filesystem::path MakePicture(const std::filesystem::path& folder, glm::ivec2 size) {
    // Four bytes a pixel, all 255, give an opaque white picture to start from.
    FramePixels pixels{size, std::vector<std::uint8_t>(4 * static_cast<size_t>(size.x) * size.y, 255)};
    // Only the first byte of each pixel, its red, is changed: 40 in the left half and 220 in the
    // right. In a picture 8 wide, pixel 10 lies at column 2, which is less than 4, so it gets 40.
    for (int i = 0; i < size.x * size.y; ++i)
        pixels.rgba[4 * static_cast<size_t>(i)] = (i % size.x) < size.x / 2 ? 40 : 220;
    // The size is in the name, so pictures of different sizes do not overwrite each other.
    std::filesystem::path file = folder / fmt::format("picture_{}x{}.png", size.x, size.y);
    EXPECT_TRUE(pixels.SavePng(file));
    return file;
}

int Gold() { return GameManager::Instance->profile->GetGold(); }
PlayerDataManager& Save() { return *PlayerDataManager::Instance; }

TEST_F(Shops, TheEventShopSellsAMonsterLookOnceAndRefusesToBuyOnCredit) {
    StartInLobby();
    GameManager::Instance->profile->AddGold(1000 - Gold(), "");
    // Gives the purchase below a picture in use to replace.
    Save().SetUsingCustomImage();
    player.Tap("Event shop");
    RunSeconds(0.4f);
    Screenshot("event_shop_monster");
    player.CheckLayout();
    const Scrollbar& bar = *At<Scrollbar>(std::string(kMonster) + "Scrollbar");
    EXPECT_EQ(bar.GetValue(), 0);
    EXPECT_FALSE(player.CanTouch("Monster/Left"));

    player.Tap("Monster/Right");
    RunSeconds(0.5f);
    // Three steps of a third each take the bar from 0 to its end at 1, which is why the loop below
    // taps three times.
    EXPECT_NEAR(bar.GetValue(), 1.0f / 3, 0.01f) << "one step of the arrow is one card";
    EXPECT_TRUE(player.CanTouch("Monster/Left"));
    player.Tap("Monster/Left");
    RunSeconds(0.5f);
    EXPECT_NEAR(bar.GetValue(), 0, 0.01f);

    player.Tap("Monster/View/Cards/1/Coin");  // the ghost, for 300
    EXPECT_EQ(Gold(), 700);
    EXPECT_TRUE(Save().CheckUnlockNextbot(0));
    EXPECT_EQ(Save().GetEquipNextbot(), 0);
    EXPECT_FALSE(Save().GetUsingCustomImage()) << "a bought look replaces the player's own picture";
    EXPECT_TRUE(player.CanTouch("Monster/View/Cards/1/Remove"));
    player.Tap("Monster/View/Cards/1/Remove");
    EXPECT_EQ(Save().GetEquipNextbot(), -1);
    EXPECT_TRUE(player.CanTouch("Monster/View/Cards/1/Use"));

    // The star costs 2000: its button shows but does not answer, and a late tap is refused.
    for (int step = 0; step < 3; ++step) {
        player.Tap("Monster/Right");
        // Each slide is given time to finish before the next tap.
        RunSeconds(0.5f);
    }
    EXPECT_FALSE(player.CanTouch("Monster/Right")) << "the row ends at its last card";
    const Ref<ShopEventItem> star = At<ShopEventItem>(std::string(kMonster) + "View/Cards/6");
    EXPECT_FALSE(star->btnCoin->interactable);
    // Calls the handler directly, past the disabled button, so it is the handler's own check of
    // the gold that must refuse: 700 is less than 2000.
    star->OnclickBtnCoin();
    EXPECT_EQ(Gold(), 700);
    EXPECT_FALSE(Save().CheckUnlockNextbot(5));

    player.Tap("Monster/View/Cards/5/Video");
    EXPECT_FALSE(Save().CheckUnlockNextbot(4)) << "a video button only sounds";

    player.Tap("Tabs/Skins");
    RunSeconds(0.3f);
    Screenshot("event_shop_skins");
    ScreenshotEachShape("event_shop_skins");
    player.CheckLayout();
    EXPECT_FALSE(player.CanTouch("Skins/View/Cards/1/Use")) << "the own skin, worn, can be neither worn nor taken off";
    EXPECT_FALSE(player.CanTouch("Skins/View/Cards/1/Remove"));
    player.Tap("Skins/View/Cards/2/Coin");
    // The skin took 500 of the 700 left, and it is worn at once, with no tap on Use.
    EXPECT_EQ(Gold(), 200);
    EXPECT_EQ(Save().GetIdEquipSkin(TypeEquipment::SKIN), 1);
    EXPECT_TRUE(player.CanTouch("Skins/View/Cards/1/Use")) << "the other cards follow";
    RunFrames(2);
    Screenshot("event_shop_skin_bought");

    player.Tap("EventShop/Panel/Close");
    RunSeconds(0.4f);
    EXPECT_TRUE(player.CanTouch("PLAY"));
}

// With no dialog to open, the game asks for a picture to be dropped onto its window, which a test can do as a player
// would. The picture is kept shrunk in the save folder, worn in place of a bought look, and still there after a
// restart.
TEST_F(Shops, TheMonsterWearsAPictureOfThePlayersOwnUntilItIsTakenOff) {
    StartInLobby();
    // A look is owned and worn beforehand, so that the picture has something to replace later.
    Save().SetUnlockNextbot(0);
    Save().SetEquipNextbot(0);
    const std::filesystem::path folder = platform->GetDataFolder() / "Pictures";
    std::filesystem::create_directories(folder);
    const std::filesystem::path saved = LoadImages::GetSavedPath();
    player.Tap("Event shop");
    RunSeconds(0.4f);
    EXPECT_FALSE(player.CanTouch(std::string(kOwn) + "Remove"));

    // Files that are not fit pictures are refused, say why, and leave nothing behind.
    std::filesystem::path notAPicture = folder / "notes.png";
    ASSERT_TRUE(Files::Write(notAPicture, "these are words, not pixels"));
    std::string vast = Files::Read(MakePicture(folder, {8, 8})).value();
    // In a PNG the width begins at byte 16 and the height at byte 20, each four bytes with the
    // highest first, so 00 01 00 00 reads as 65536. The length of 8 is given because the text
    // would otherwise end at its first zero byte.
    vast.replace(16, 8, std::string("\x00\x01\x00\x00\x00\x01\x00\x00", 8));  // a header that states 65536 by 65536
    const std::filesystem::path vastPicture = folder / "vast.png";
    ASSERT_TRUE(Files::Write(vastPicture, vast));
    // Small files that state vast pictures, and would take gigabytes to decode: they are refused from their headers.
    const std::filesystem::path zeros = folder / "zeros.png";
    ASSERT_TRUE(Files::Write(zeros, ZeroPng({20000, 20000})));
    const std::filesystem::path arithmetic = folder / "arithmetic.jpg";
    ASSERT_TRUE(Files::Write(arithmetic, MadeUpJpeg({16000, 16000})));
    // Left empty until the loop reaches the first of the vast pictures, so that memory taken by
    // earlier screens and screenshots is not counted.
    std::optional<PeakMemory> memory;
    for (const std::filesystem::path& refused :
         {notAPicture, vastPicture, folder / "missing.png", folder, zeros, arithmetic}) {
        SCOPED_TRACE(refused.filename().string());
        // From when the screens have all been drawn once.
        if (refused == zeros) memory.emplace();
        // Asked for again before each file, since a drop is taken only after a request.
        player.Tap(std::string(kOwn) + "Upload");
        EXPECT_TRUE(player.Sees("Drop a PNG or JPEG picture onto the game."));
        if (refused == notAPicture) Screenshot("event_shop_drop_hint");
        // Stands in for a real drop by handing the game the same event; the frames after it let
        // the game deal with it.
        platform->Inject(FileDroppedEvent{refused});
        RunFrames(2);
        if (refused == notAPicture) Screenshot("event_shop_refused_picture");
        EXPECT_FALSE(Save().GetUsingCustomImage());
        EXPECT_FALSE(std::filesystem::exists(saved));
        EXPECT_FALSE(player.Sees("Drop a PNG or JPEG picture onto the game.")) << "a reason in its place";
    }
    constexpr double kSmallMegabytes = 40;
    // At four bytes a pixel, 20000 by 20000 would take 1600 megabytes, so a rise under 40 shows
    // that neither vast picture was decoded.
    EXPECT_LT(memory->GetRise(), kSmallMegabytes);
    // A fit picture, so only the lack of a request can keep it out: the last refusal has ended the
    // one before.
    platform->Inject(FileDroppedEvent{MakePicture(folder, {600, 300})});
    RunFrames(2);
    EXPECT_FALSE(Save().GetUsingCustomImage()) << "a drop that nobody asked for is not taken";

    // The frame asks for a picture just as the Upload button does.
    player.Tap(std::string(kOwn) + "Frame");
    platform->Inject(FileDroppedEvent{MakePicture(folder, {600, 300})});
    RunFrames(2);
    Screenshot("event_shop_own_picture");
    ScreenshotEachShape("event_shop_own_picture");
    player.CheckLayout();
    EXPECT_TRUE(Save().GetUsingCustomImage());
    EXPECT_EQ(Save().GetEquipNextbot(), -1) << "the picture takes the place of the bought look";
    EXPECT_TRUE(player.CanTouch("Monster/View/Cards/1/Use")) << "and the cards follow";
    EXPECT_TRUE(player.CanTouch(std::string(kOwn) + "Remove"));
    const Pixels kept = Texture::DecodePicture(Files::Read(saved).value(), "kept", 4096);
    // The longer side comes down from 600 to 256, and the shorter follows in proportion: 300 * 256
    // / 600 = 128.
    EXPECT_EQ(kept.size, glm::ivec2(256, 128)) << "kept no larger than a look needs, in its shape";

    Restart();
    StartInLobby();
    player.Tap("Event shop");
    RunSeconds(0.4f);
    EXPECT_TRUE(player.CanTouch(std::string(kOwn) + "Remove")) << "the picture is still worn after a restart";
    EXPECT_EQ(
        At<Image>(std::string("ChaseUi/Menus/EventShop/Panel/Content/") + kOwn + "Frame/Picture")->texture->GetSize(),
        glm::ivec2(256, 128));
    player.Tap(std::string(kOwn) + "Remove");
    EXPECT_FALSE(Save().GetUsingCustomImage());
    // Taking the picture off does not bring back the look worn before it.
    EXPECT_EQ(Save().GetEquipNextbot(), -1);
    EXPECT_TRUE(player.CanTouch(std::string(kOwn) + "Upload"));

    // A card's look takes the picture's place the other way round too.
    player.Tap(std::string(kOwn) + "Upload");
    platform->Inject(FileDroppedEvent{MakePicture(folder, {100, 200})});
    RunFrames(2);
    EXPECT_TRUE(Save().GetUsingCustomImage());
    player.Tap("Monster/View/Cards/1/Use");
    EXPECT_FALSE(Save().GetUsingCustomImage());
    // The look is still owned from the start of the test, so Use wears it again without a
    // purchase.
    EXPECT_EQ(Save().GetEquipNextbot(), 0);
    EXPECT_TRUE(player.CanTouch(std::string(kOwn) + "Upload")) << "the panel follows";
}

}  // namespace
}  // namespace fennick
