#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace fennick {

class CurrencyFlyAnim;
class Text;

/// The counter of cookies and keys. Every gain and every purchase in the house goes through it.
class UiCurrency : public Component {
public:
    static void Describe(Schema<UiCurrency>& schema);

    /// Ignores an amount of 0 or less.
    void AddCookieWithAnim(int amount);
    /// Negative for a purchase.
    void AddCookieWithoutAnim(int amount);
    void SetTextCookie(int cookieAmount);
    /// Counts up to `target`.
    void SetTextCookie(const Ref<Text>& text, int target);
    void SetTextKey(int keyAmount);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Ref<Text> txtCookie;
    Ref<SceneObject> iconCookie;
    Ref<CurrencyFlyAnim> currencyFlyAnim;
    Ref<SceneObject> keyHolder;
    Ref<Text> txtKeyAmount;
    Tween tweenCookie;
    int tmpCookie = 0;
};

namespace Tabvale {

/// A plain read-out of cookies.
class UiTop : public Component {
public:
    void SetTxtCookie(int amount);

    Ref<Text> txtCookie;
};

}  // namespace Tabvale

}  // namespace fennick
