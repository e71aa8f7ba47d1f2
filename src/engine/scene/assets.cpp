#include "engine/scene/assets.h"

#include "engine/content/content_files.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/type_info.h"
#include "engine/scene/world.h"

namespace fennick::Assets {
namespace {

DataAsset& Build(const ContentNode& node, const std::string& address) {
    auto& built = World::Current().dataAssets;
    if (const auto found = built.find(&node); found != built.end()) return *found->second;

    if (node.AsMap().size() != 1) node.Fail("a data asset is one type name with its fields");
    const ContentNode& fields = node.AsMap().front();
    if (!IsDataType(fields.GetKey())) fields.Fail("unknown data asset type '{}'", fields.GetKey());
    const TypeInfo* type = TypeRegistry::Find(fields.GetKey());

    // It is listed before its fields are read, because they may lead back to it.
    DataAsset& asset = *(built[&node] = type->createData());
    asset.address = address;
    try {
        type->Read(dynamic_cast<void*>(&asset), {&fields}, {});
        type->Check(dynamic_cast<void*>(&asset), fields);
    } catch (...) {
        built.erase(&node);
        throw;
    }
    return asset;
}

}  // namespace

Asset& LoadFile(const std::type_info& type, const std::string& address, Loader load) {
    std::unique_ptr<Asset>& asset = World::Current().fileAssets[{type, address}];
    if (!asset) {
        asset = load(address);
        asset->address = address;
    }
    return *asset;
}

bool IsDataType(const std::string& name) {
    const TypeInfo* type = TypeRegistry::Find(name);
    return type && type->createData;
}

DataAsset& LoadData(const std::string& address) {
    const size_t hash = address.find('#');
    const ContentNode& file = ContentFiles::ReadYaml("data/" + address.substr(0, hash) + ".yaml");
    const ContentNode* node = hash == std::string::npos ? &file : file.Find(address.substr(hash + 1));
    if (!node) throw Error("there is no data asset '{}'", address);
    return Build(*node, address);
}

DataAsset& ReadData(const ContentNode& node) {
    return node.IsText() ? LoadData(node.AsText()) : Build(node, node.GetKey());
}

bool HasTemplate(const std::string& address) { return ContentFiles::Exists(ObjectBuilder::TemplateFileOf(address)); }

Ref<SceneObject> LoadTemplate(const std::string& address) {
    Ref<SceneObject>& root = World::Current().templates[address];
    if (!root) ObjectBuilder::BuildTemplate(address, root);
    return root;
}

}  // namespace fennick::Assets
