/*
 * Tells the schema how notification wordings are laid out: a map from kind to wording, where each
 * entry has a list of titles and a list of contents.
 */
#include "game/data/data_notification.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(DataNotification);

void DataNoti::Describe(Schema<DataNoti>& schema) {
    schema.Field("ListTitles", &DataNoti::ListTitles);
    schema.Field("ListContents", &DataNoti::ListContents);
}

void DataNotification::Describe(Schema<DataNotification>& schema) {
    schema.Field("DictDataNoti", &DataNotification::DictDataNoti);
}

}  // namespace fennick
