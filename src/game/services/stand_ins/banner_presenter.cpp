#include "game/services/stand_ins/banner_presenter.h"

#include "engine/scene/schema.h"
#include "platform/services/local/stand_ins.h"

namespace fennick {

CONTENT_TYPE(BannerPresenter);

void BannerPresenter::Describe(Schema<BannerPresenter>& schema) {
    schema.Required("banner", &BannerPresenter::banner);
    schema.Required("mediumRectangle", &BannerPresenter::mediumRectangle);
}

void BannerPresenter::OnCreate() {
    Object().KeepAcrossLoads();
    StandIns::Current().ads.onViewsChanged.Add(this, &BannerPresenter::Refresh);
    // Views shown before this subscription raised no event here, so the current state is read once
    // by hand.
    Refresh();
}

void BannerPresenter::Refresh() {
    const LocalAdMediation& ads = StandIns::Current().ads;
    banner->SetActive(ads.GetVisibleView(AdKind::Banner).has_value());
    mediumRectangle->SetActive(ads.GetVisibleView(AdKind::MediumRectangle).has_value());
}

}  // namespace fennick
