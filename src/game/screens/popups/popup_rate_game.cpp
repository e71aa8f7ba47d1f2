/*
 * Collects a star rating and starts the platform's review flow for a full score, while a lower
 * score just closes the popup. Show preselects five stars, a tap on a star changes the choice, and
 * Confirm acts on it. The review takes two asynchronous steps behind a waiting screen, and success
 * and failure both end in EndReview. The second class runs the same two steps without a popup or
 * waiting screen.
 */
#include "game/screens/popups/popup_rate_game.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/house/sound/sound_controller.h"
#include "game/screens/base/waiting_canvas.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/utilities/helper.h"
#include "platform/services/review_service.h"
#include "platform/services/services.h"

namespace fennick {
namespace {

constexpr int kAllStars = 5;
constexpr float kReviewTimeoutSeconds = 15;

/// The chase levels open this popup too, and there the house's sound hub does not exist.
void PlayHouseClick() {
    if (SoundController::Instance) SoundController::Instance->PlaySoundButton();
}

}  // namespace

CONTENT_TYPE(PopupRateGame);
CONTENT_TYPE(ReviewInAppController);

void PopupRateGame::Describe(Schema<PopupRateGame>& schema) {
    schema.Required("btnConfirm", &PopupRateGame::btnConfirm);
    schema.Required("btnNoThanks", &PopupRateGame::btnNoThanks);
    schema.Required("listBtnStar", &PopupRateGame::listBtnStar);
    schema.Required("listImgStar", &PopupRateGame::listImgStar);
    schema.Required("listSprStar", &PopupRateGame::listSprStar);
}

void PopupRateGame::OnCreate() {
    Singleton::OnCreate();
    if (!isDestroy) GetInstance()->Init();
    // A popup created before it has been shown hides itself. Show sets isShow before activating
    // the object, so a creation caused by that activation does not hide it again.
    if (!isShow) Hide();
    btnConfirm->onClick.Add(this, &PopupRateGame::Confirm);
    btnNoThanks->onClick.Add(this, &PopupRateGame::Hide);
    for (int i = 0; i < std::ssize(listBtnStar); ++i)
        listBtnStar[i]->onClick.Add(this, [this, i] { OnClickStar(i + 1); });
}

void PopupRateGame::Show() {
    isShow = true;
    SetActive(true);
    // OnClickStar switches both buttons on, so the refusal button has to be hidden after this
    // call. It comes back as soon as the player taps a star.
    OnClickStar(kAllStars);
    btnNoThanks->SetActive(false);
}

void PopupRateGame::Hide() {
    SetActive(false);
    PlayHouseClick();
}

void PopupRateGame::OnClickStar(int index) {
    star = index;
    // With three stars chosen, images 0 to 2 get the second texture and the rest the first. The
    // texture list needs at least two entries, as at() throws otherwise.
    for (int i = 0; i < std::ssize(listImgStar); ++i) listImgStar[i]->texture = listSprStar.at(i < star ? 1 : 0);
    SoundManager::GetInstance()->PlaySoundButton();
    btnConfirm->SetActive(true);
    btnNoThanks->SetActive(true);
}

void PopupRateGame::Confirm() {
    if (star < kAllStars) return Hide();
    *Helper::IsShowAOA = false;
    RequestForReview();
    PlayHouseClick();
}

void PopupRateGame::RequestForReview() {
    WaitingCanvas::GetInstance()->Show("LOADING", {}, kReviewTimeoutSeconds);
    Services::Current().review.RequestFlow(this, [this](ReviewError error, ReviewTicket ticket) {
        // Launching needs the ticket from a successful request, so a failed request goes straight
        // to the end and the waiting screen is removed on that path too.
        if (error != ReviewError::NoError) return EndReview(error);
        Services::Current().review.LaunchFlow(ticket, this, [this](ReviewError outcome) { EndReview(outcome); });
    });
}

void PopupRateGame::EndReview(ReviewError error) {
    if (error != ReviewError::NoError) Log::Info("{}", ToString(error));
    WaitingCanvas::GetInstance()->Hide();
    // The object is deactivated directly, because Hide would also play the click.
    SetActive(false);
}

void ReviewInAppController::ShowReview(Callback actionErorr) {
    Services::Current().review.RequestFlow(
        this, [this, actionErorr = std::move(actionErorr)](ReviewError error, ReviewTicket ticket) {
            // The callback reports a failed request and nothing else: once the flow is launched,
            // its outcome is ignored.
            if (error == ReviewError::NoError)
                return Services::Current().review.LaunchFlow(ticket, this, [](ReviewError) {});
            actionErorr();
            Log::Info("Erro Review Inapp {}", ToString(error));
        });
}

}  // namespace fennick
