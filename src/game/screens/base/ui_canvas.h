#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Element;

/// Base of every screen and popup: it shows and hides itself, comes to the front, and says that it has.
class UICanvas : public Component {
public:
    static void Describe(Schema<UICanvas>& schema);

    /// An override calls this first, and then acts on `isShow`.
    virtual void Show(bool isShown, bool isHideMain = true);
    virtual void OnBackPressed() { Show(false, true); }

    bool IsShow() const { return isShow; }
    Element& GetRect() const;

    /// Counts only when `isDisableWhenClosed` is false.
    bool isDestroyWhenClosed = false;
    bool isDisableWhenClosed = true;
    /// Goes over its siblings whenever it is shown.
    bool isAutoSetSortingLayer = true;
    Event<> ActionOpen;
    /// Raised while the object is still there.
    Event<> ActionClose;

protected:
    void OnCreate() override {}

    bool isShow = false;
};

}  // namespace fennick
