/*
 * Puts the consent question on screen once and stores the answer under a key of its own, apart
 * from the flag that says it was shown.
 */
#include "game/shell/loading/popup_gdpr.h"

#include "engine/scene/schema.h"
#include "platform/preferences.h"

namespace fennick {
namespace {

constexpr char kShownKey[] = "showGDPR";
constexpr char kAnswerKey[] = "agreeGDPR";
constexpr int kAgreed = 1;
constexpr int kDisagreed = 2;

}  // namespace

CONTENT_TYPE(PopupGDPR);

void PopupGDPR::Describe(Schema<PopupGDPR>& schema) {
    schema.Extends<UICanvas>();
    schema.Operation("IsChecked", &PopupGDPR::IsChecked);
    schema.Operation("OnClickAgree", &PopupGDPR::OnClickAgree);
    schema.Operation("OnClikNoAgree", &PopupGDPR::OnClikNoAgree);
}

bool PopupGDPR::IsChecked() {
    if (Preferences::GetInt(kShownKey) == 1) return true;
    // Stored before there is an answer: a player who quits with the question open is not asked
    // again, and the answer key then stays unset, which is neither kAgreed nor kDisagreed.
    Preferences::SetInt(kShownKey, 1);
    Show(true, true);
    return false;
}

void PopupGDPR::OnClickAgree() {
    Preferences::SetInt(kAnswerKey, kAgreed);
    Show(false, true);
}

void PopupGDPR::OnClikNoAgree() {
    Preferences::SetInt(kAnswerKey, kDisagreed);
    Show(false, true);
}

}  // namespace fennick
