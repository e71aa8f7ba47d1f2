#pragma once

#include "base/enum.h"
#include "game/house/screens/popup_stacker.h"
#include "game/household/objects/type_accident.h"

namespace fennick {

class Animator;
class Button;
class D_PrankBooster;
class D_Vobbi;
class HumanRelated;
class Image;
class Text;

NAMED_ENUM(TypeBooster, Prank, Emoji);

/// Offers a prank object or a creature for an ad, while a model acts out what it does to people.
class UiPrankBooster : public StackPopup {
public:
    static void Describe(Schema<UiPrankBooster>& schema);

    void Toggle(bool isOn) override;
    /// Draws the kind of the next offer.
    void DecidePrank();

private:
    void SetUp();
    void SetOfferOpen(bool isOpen);
    void PreviewEmoji();
    void PreviewPrank();
    void OnClickGet();
    void OnClickDecline();
    void GiveBooster();

    Ref<Image> icon;
    Ref<HumanRelated> model;
    Ref<Animator> animator;
    Ref<Button> btnGet;
    Ref<Button> btnNoThanks;
    Ref<Button> btnClose;
    /// Its camera films the model for `imgPreview`.
    Ref<SceneObject> cameraObj;
    Ref<Image> imgPreview;
    Ref<Text> txtDescription;
    Ref<D_PrankBooster> dataPrank;

    size_t currentPrankIndex = 0;
    size_t currentEmojiIndex = 0;
    bool isStart = false;
    TypeAccident currentPrank = TypeAccident::FIRED;
    Ref<D_Vobbi> currentEmoji;
    TypeBooster currentBooster = TypeBooster::Prank;
};

}  // namespace fennick
