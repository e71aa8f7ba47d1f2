#include "game/services/stand_ins/banner_presenter.h"

#include "engine/scene/schema.h"
#include "platform/services/local/stand_ins.h"

namespace fennick {

CONTENT_TYPE(BannerPresenter);

void BannerPresenter::Describe(Schema<BannerPresenter>& schema) { schema.Required("banner", &BannerPresenter::banner); }

void BannerPresenter::OnCreate() {
    Object().KeepAcrossLoads();
    StandIns::Current().ads.onViewsChanged.Add(this, &BannerPresenter::Refresh);
    Refresh();
}

void BannerPresenter::Refresh() {
    banner->SetActive(StandIns::Current().ads.GetVisibleView(AdKind::Banner).has_value());
}

}  // namespace fennick
