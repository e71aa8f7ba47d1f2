/*
 * Names the icon lists for content and looks icons up by item id. The hat, skin, pet and skill
 * getters share FindIcon, so they treat a bad id alike, while the role list is public and has no
 * such check here.
 */
#include "game/data/shop/data_texture.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"

namespace fennick {

namespace {

// The id is the position in the list. With 3 icons, ids 0 to 2 find one, and -1 or 3 gives null
// instead of reading outside the vector.
Ref<Texture> FindIcon(const std::vector<Ref<Texture>>& icons, int id) {
    return id >= 0 && id < std::ssize(icons) ? icons[id] : nullptr;
}

}  // namespace

CONTENT_TYPE(DataTexture);

void DataTexture::Describe(Schema<DataTexture>& schema) {
    schema.Field("ListIconHats", &DataTexture::ListIconHats);
    schema.Field("ListIconSkins", &DataTexture::ListIconSkins);
    schema.Field("ListIconPets", &DataTexture::ListIconPets);
    schema.Field("ListIconSkills", &DataTexture::ListIconSkills);
    schema.Field("ListIconRoles", &DataTexture::ListIconRoles);
    schema.Field("IconCoin", &DataTexture::IconCoin);
    schema.Field("IconCoinLuckyWheel", &DataTexture::IconCoinLuckyWheel);
    schema.Field("ListIconSprKey", &DataTexture::ListIconSprKey);
}

Ref<Texture> DataTexture::GetIconHat(int id) const { return FindIcon(ListIconHats, id); }
Ref<Texture> DataTexture::GetIconSkin(int id) const { return FindIcon(ListIconSkins, id); }
Ref<Texture> DataTexture::GetIconPet(int id) const { return FindIcon(ListIconPets, id); }
// Only -1 is remapped. Other negative ids still give null, as does -1 when the list is empty.
Ref<Texture> DataTexture::GetIconSkill(int id) const { return FindIcon(ListIconSkills, id == -1 ? 0 : id); }

}  // namespace fennick
