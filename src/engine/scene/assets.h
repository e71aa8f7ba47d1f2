#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "base/error.h"
#include "base/ref.h"

namespace fennick {

class ContentNode;
class SceneObject;
template <class T>
class Schema;

/// Something that is loaded once by its address and shared for the rest of the run. A kind with a file format of its
/// own provides `static std::unique_ptr<T> Load(const std::string& address)`.
class Asset : public Tracked {
public:
    std::string address;

    std::string GetDebugName() const override { return address; }
};

/// An asset written as `TypeName: {fields}` in content/data/<address>.yaml. A file may hold a map of several,
/// addressed as "file#key"; a field may also hold one in place of an address.
class DataAsset : public Asset {
public:
    static void Describe(Schema<DataAsset>&) {}
};

namespace Assets {

using Loader = std::unique_ptr<Asset> (*)(const std::string& address);

Asset& LoadFile(const std::type_info& type, const std::string& address, Loader load);
bool IsDataType(const std::string& name);
DataAsset& LoadData(const std::string& address);
/// An address, or an asset written in place.
DataAsset& ReadData(const ContentNode& node);

/// Raises an error when the asset is missing, broken or of another type.
template <class T>
Ref<T> Load(const std::string& address) {
    if constexpr (std::derived_from<T, DataAsset>) {
        T* asset = dynamic_cast<T*>(&LoadData(address));
        if (!asset) throw Error("{} is not a {}", address, TypeName(typeid(T)));
        return asset;
    } else {
        const Loader load = [](const std::string& name) -> std::unique_ptr<Asset> { return T::Load(name); };
        return static_cast<T&>(LoadFile(typeid(T), address, load));
    }
}

bool HasTemplate(const std::string& address);
/// The dormant object that content/templates/<address>.yaml describes. `Spawn` makes live copies of it.
Ref<SceneObject> LoadTemplate(const std::string& address);

}  // namespace Assets
}  // namespace fennick
