#pragma once

#include <map>
#include <vector>

#include "base/enum.h"
#include "engine/scene/assets.h"

namespace fennick {

NAMED_ENUM(TypeNoti, None, Spin, Open_App);

/// The wordings of one kind of notification.
struct DataNoti {
    static void Describe(Schema<DataNoti>& schema);

    std::vector<std::string> ListTitles;
    std::vector<std::string> ListContents;
};

/// The wordings of the phone's notifications.
class DataNotification : public DataAsset {
public:
    static void Describe(Schema<DataNotification>& schema);

    std::map<TypeNoti, DataNoti> DictDataNoti;
};

}  // namespace fennick
