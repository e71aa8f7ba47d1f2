/*
 * Shows the player's gold and keys and redraws them when the save reports a change. On its first
 * frame the bar subscribes to the save's event: a key event redraws the key row and slides it in,
 * while other types count the gold label towards the saved amount. ShowCoin writes the label and
 * tmpCoin together, so a new count can start from what is on screen.
 */
#include "game/screens/lobby/ui_top.h"

#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/shop/data_texture.h"

namespace fennick {
namespace {

constexpr float kCountSeconds = 0.3f;
// From the top of the screen.
constexpr float kKeysShownY = -50;
constexpr float kKeysHiddenY = 135;

}  // namespace

CONTENT_TYPE(UiTop);

void UiTop::Describe(Schema<UiTop>& schema) {
    schema.Required("txtGold", &UiTop::txtGold);
    schema.Required("transCoin", &UiTop::transCoin);
    schema.Required("listImgKeys", &UiTop::listImgKeys);
    schema.Required("objKey", &UiTop::objKey);
}

void UiTop::OnFirstFrame() {
    PlayerDataManager::Instance->actionUITop.Add(this, &UiTop::UpdateUIHaveAnim);
    UpdateUiGold(TypeItem::Coin);
}

void UiTop::UpdateUiGold(TypeItem type) {
    if (type == TypeItem::Coin) ShowCoin(PlayerDataManager::Instance->GetGold());
}

void UiTop::UpdateUIHaveAnim(TypeItem type) {
    if (type == TypeItem::Key) return UpdateLayoutKey(true);
    SetTextCoin(PlayerDataManager::Instance->GetGold());
    PlayAnimationScale(transCoin);
}

void UiTop::ShowCoin(int coin) {
    tmpCoin = coin;
    txtGold->text = std::to_string(coin);
}

void UiTop::SetTextCoin(int coin) {
    // The start value is captured up front, because ShowCoin overwrites tmpCoin at each step. From
    // 100 to 150, a t of 0.5 shows 125. The product is taken in double, as a float cannot hold
    // every whole number above 16,777,216.
    const auto show = [this, from = tmpCoin, coin](float t) { ShowCoin(from + RoundToInt(double(coin - from) * t)); };
    tweenCoin.Kill();
    tweenCoin =
        Tweens::Number(this, 0, 1, kCountSeconds, show).OnComplete(this, [this] { UpdateUiGold(TypeItem::Coin); });
}

void UiTop::PlayAnimationScale(const Ref<SceneObject>& transform) {
    Tweens::Chain(transform).Then(Tweens::Scale(transform, 1.4f, 0.1f)).Then(Tweens::Scale(transform, 1, 0.05f));
}

void UiTop::UpdateLayoutKey(bool isAni) {
    const PlayerDataManager& save = *PlayerDataManager::Instance;
    for (int i = 0; i < std::ssize(listImgKeys); ++i) {
        listImgKeys[i]->texture = save.dataTexture->GetIconKey(i < save.GetKey());
    }
    if (!isAni) return;
    objKey->SetActive(true);
    tweenKey.Kill();
    // A slide in, a wait and a slide out take one second each, three in all. The previous chain is
    // killed first, so that two chains do not pull the row at once.
    tweenKey = Tweens::Chain(this).Then(SlideKeys(kKeysShownY)).ThenWait(1).Then(SlideKeys(kKeysHiddenY));
    tweenKey.OnComplete(this, [this] { objKey->SetActive(false); });
}

Tween UiTop::SlideKeys(float y) const {
    const auto get = [this] { return objKey->GetOffset().y; };
    const auto set = [this](float next) { objKey->SetOffset({objKey->GetOffset().x, next}); };
    return Tweens::To(objKey, get, set, y, 1);
}

}  // namespace fennick
