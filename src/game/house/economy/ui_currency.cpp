/*
 * Keeps the cookie and key counters in step with the amounts in BriselDataManager. An animated
 * gain goes to CurrencyFlyAnim, whose events come back to the listeners set up in OnCreate: one
 * writes the stored total, one adds the amount, and one counts to the new total. A gain without
 * animation is stored and written out directly.
 */
#include "game/house/economy/ui_currency.h"

#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/house/economy/currency_fly_anim.h"
#include "game/house/persistence/brisel_data_manager.h"

namespace fennick {

CONTENT_TYPE(UiCurrency);

void UiCurrency::Describe(Schema<UiCurrency>& schema) {
    schema.Required("txtCookie", &UiCurrency::txtCookie);
    schema.Required("iconCookie", &UiCurrency::iconCookie);
    schema.Required("currencyFlyAnim", &UiCurrency::currencyFlyAnim);
    schema.Required("keyHolder", &UiCurrency::keyHolder);
    schema.Required("txtKeyAmount", &UiCurrency::txtKeyAmount);
    schema.Operation("AddCookieWithAnim", &UiCurrency::AddCookieWithAnim);
}

// The house hides the counter before its first frame, and gains must be stored all the same.
void UiCurrency::OnCreate() {
    currencyFlyAnim->OnSetPreValue.Add(this, [this] { SetTextCookie(BriselDataManager::GetCookie()); });
    currencyFlyAnim->OnAddInData.Add(this, BriselDataManager::AddCookie);
    currencyFlyAnim->OnSetResultValue.Add(this, [this] { SetTextCookie(txtCookie, BriselDataManager::GetCookie()); });
}

void UiCurrency::OnFirstFrame() {
    SetTextCookie(BriselDataManager::GetCookie());
    SetTextKey(BriselDataManager::GetKey());
}

void UiCurrency::AddCookieWithAnim(int amount) {
    if (amount > 0) currencyFlyAnim->CurrencyFly(amount, iconCookie);
}

void UiCurrency::AddCookieWithoutAnim(int amount) {
    BriselDataManager::AddCookie(amount);
    SetTextCookie(BriselDataManager::GetCookie());
}

void UiCurrency::SetTextCookie(int cookieAmount) { txtCookie->text = std::to_string(cookieAmount); }

void UiCurrency::SetTextCookie(const Ref<Text>& text, int target) {
    constexpr float kCountSeconds = 0.3f;
    const auto show = [this, text](int cookies) { text->text = std::to_string(tmpCookie = cookies); };
    // The start is captured once, because show overwrites tmpCookie at each step. Counting from 10
    // to 30, t = 0.5 shows 20.
    const auto step = [show, from = tmpCookie, target](float t) { show(RoundToInt(std::lerp(from, target, t))); };
    // Two counts running together would overwrite each other's text. The new one sets out from the
    // number that the last count had reached.
    tweenCookie.Kill();
    tweenCookie = Tweens::Number(this, 0, 1, kCountSeconds, step).OnComplete(this, [show] {
        // Finishes on the stored total and not on target, so cookies gained or spent during the
        // count are included.
        show(BriselDataManager::GetCookie());
    });
}

void UiCurrency::SetTextKey(int keyAmount) {
    txtKeyAmount->text = fmt::format("x{}", keyAmount);
    // With no keys the whole holder is hidden, so "x0" is not seen.
    keyHolder->SetActive(keyAmount != 0);
}

void Tabvale::UiTop::SetTxtCookie(int amount) { txtCookie->text = std::to_string(amount); }

}  // namespace fennick
