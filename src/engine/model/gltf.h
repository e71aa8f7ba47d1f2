#pragma once

#include <tiny_gltf.h>

#include "engine/model/model.h"

/// The steps of importing a glTF file. It is the model module's own. Nothing in the file is trusted.
namespace fennick::Gltf {

using File = tinygltf::Model;

template <class T>
const T& Item(const std::vector<T>& list, int index, const char* kind) {
    if (index < 0 || index >= std::ssize(list)) throw Error("there is no {} {}", kind, index);
    return list[index];
}

// glTF is right-handed; mirroring x makes it ours.
inline Vec3 Mirrored(Vec3 v) { return {-v.x, v.y, v.z}; }
inline Quat Mirrored(Quat q) { return {q.w, q.x, -q.y, -q.z}; }

/// A cut-out is blended too, because discarding pixels is slow.
inline bool IsBlended(const tinygltf::Material& material) { return material.alphaMode != "OPAQUE"; }

/// How many numbers each element of the accessor has.
int GetWidth(const File& file, int accessor);
/// All of an accessor's numbers, with strides, sparse entries and normalisation resolved.
std::vector<float> ReadNumbers(const File& file, int index, int width);

/// For float and the glm types that are made of floats.
template <class T>
std::vector<T> Read(const File& file, int accessor) {
    constexpr int kWidth = sizeof(T) / sizeof(float);  // NOLINT(bugprone-sizeof-expression): also right for float
    const std::vector<float> numbers = ReadNumbers(file, accessor, kWidth);
    std::vector<T> elements(numbers.size() / kWidth);
    std::ranges::copy(std::as_bytes(std::span(numbers)), std::as_writable_bytes(std::span(elements)).begin());
    return elements;
}

std::span<const unsigned char> ReadBytes(const File& file, int bufferView);

std::unique_ptr<Mesh> ImportMesh(const File& file, const tinygltf::Mesh& source);
/// `nodeIndices` leads from the file's nodes to the model's, with -1 for those outside its scene.
ModelClip ImportClip(const File& file, const tinygltf::Animation& source, const Model& model,
                     const std::vector<int>& nodeIndices);

}  // namespace fennick::Gltf
