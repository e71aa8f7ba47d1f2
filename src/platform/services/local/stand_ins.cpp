#include "platform/services/local/stand_ins.h"

#include "platform/platform.h"

namespace fennick {

StandIns::StandIns(Platform& platform)
    : consent(platform),
      ads(platform),
      inGameAds(platform),
      remoteConfig(platform),
      analytics(platform),
      attribution(platform),
      crashLog(platform),
      review(platform) {
    settings.Overlay(platform.GetContentFolder() / ServiceSettings::kFileName);
    settings.Overlay(platform.GetDataFolder() / ServiceSettings::kFileName);
}

StandIns& StandIns::Current() { return Platform::Current().GetStandIns(); }

}  // namespace fennick
