#pragma once

#include <vector>

#include "game/shell/singleton.h"

namespace fennick {

class Button;
class Image;
class Texture;
enum class ReviewError;

/// Asks for a rating, and hands one of five stars on to the store.
class PopupRateGame : public Singleton<PopupRateGame> {
public:
    static constexpr SingletonAttribute kSingleton{"Popup/PopupRateGame", true};
    static void Describe(Schema<PopupRateGame>& schema);

    void Show();
    void Hide();
    void OnClickStar(int index);
    void Confirm();

    /// It has been shown at some time.
    bool isShow = false;

private:
    void OnCreate() override;
    void RequestForReview();
    void EndReview(ReviewError error);

    Ref<Button> btnConfirm;
    Ref<Button> btnNoThanks;
    std::vector<Ref<Button>> listBtnStar;
    std::vector<Ref<Image>> listImgStar;
    /// Empty, then full.
    std::vector<Ref<Texture>> listSprStar;
    int star = 0;
};

/// Starts the store's review without asking first.
class ReviewInAppController : public Component {
public:
    void ShowReview(Callback actionErorr);
};

}  // namespace fennick
