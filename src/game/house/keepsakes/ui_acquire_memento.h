#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "base/enum.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace fennick {

class Button;
class D_Vobbi;
class Image;
class Text;

NAMED_ENUM(TypeMemento, VOBBI);

/// Every creature of the game, for the screens that show one by its name.
class D_MementoCollection : public DataAsset {
public:
    static void Describe(Schema<D_MementoCollection>& schema);

    const std::vector<Ref<D_Vobbi>>& GetVobbiCollection() const { return vobbiCollection; }
    /// Empty when no creature has that name.
    Ref<D_Vobbi> GetInfoVobbi(std::string_view name) const;

    std::vector<Ref<D_Vobbi>> vobbiCollection;
};

/// Congratulates the pet on a creature that it has found for the first time. It shows at once, outside the queue.
class UiAcquireMemento : public Component {
public:
    static void Describe(Schema<UiAcquireMemento>& schema);

    void Display(TypeMemento typeMemento, const std::string& id);
    /// The controls are away while it shows.
    void Toggle(bool isOn);

    Ref<D_MementoCollection> dataMemento;
    Ref<Image> imgIcon;
    Ref<Text> txtItemName;
    Ref<Text> txtTitle;
    Ref<Text> txtDescription;
    Ref<Button> btnClose;
    Color defaultNameColor{1, 235 / 255.f, 4 / 255.f, 1};

private:
    void OnFirstFrame() override;
};

}  // namespace fennick
