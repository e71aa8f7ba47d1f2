/*
 * Reads glTF accessors of any component type into flat lists of floats. ReadNumbers checks the
 * accessor's shape and size, DecodeAny picks the stored type, and Decode walks the bytes that
 * ReadBytes has cut out of a buffer. ApplySparse then overwrites single elements, and reads its
 * own places and values through DecodeAny as well. Ranges are checked before memory is touched,
 * and a failed check throws an Error.
 */
#include <cstring>

#include "engine/model/gltf.h"

namespace fennick::Gltf {
namespace {

/// A float holds every whole number up to here, so indices survive being read as floats.
constexpr size_t kMaxElements = 1 << 24;

/// Where a run of elements lies in a buffer view.
struct Layout {
    int bufferView;
    size_t offset;
    size_t count;
    int width;
    int componentType;
    bool normalized;
};

// Needs a count of at least 1, since it computes `count - 1` without a sign. ReadNumbers and
// ApplySparse both refuse zero.
template <class T>
std::vector<float> Decode(const File& file, const Layout& layout) {
    // Comes first because it checks the view's index, which the stride below uses unchecked.
    const std::span<const unsigned char> bytes = ReadBytes(file, layout.bufferView);
    const size_t size = sizeof(T) * layout.width;
    // A stride of 0 means that the elements are tightly packed, so the element's own size takes
    // over.
    const size_t stride = std::max(file.bufferViews[layout.bufferView].byteStride, size);
    // The last element needs no padding after it: 3 elements of 12 bytes with a stride of 16 take
    // 16 * 2 + 12 = 44 bytes. The offset is subtracted, not added, so that a huge one cannot wrap
    // round.
    if (layout.offset > bytes.size() || stride * (layout.count - 1) + size > bytes.size() - layout.offset) {
        throw Error("an accessor reaches past the end of buffer view {}", layout.bufferView);
    }
    const bool scaled = layout.normalized && std::is_integral_v<T>;
    std::vector<float> numbers(layout.count * layout.width);
    for (size_t i = 0; i < numbers.size(); ++i) {
        T stored;
        // Copies bytes because the data may not be aligned for T. With a width of 3, number 7 is
        // component 1 of element 2.
        std::memcpy(&stored, &bytes[layout.offset + i / layout.width * stride + i % layout.width * sizeof(T)],
                    sizeof(T));
        numbers[i] = static_cast<float>(stored);
        // Signed types have one more negative value than positive ones: a byte of -128 gives
        // -1.008, which is raised to -1.
        if (scaled) numbers[i] = std::max(numbers[i] / static_cast<float>(std::numeric_limits<T>::max()), -1.f);
        if (!std::isfinite(numbers[i]))
            throw Error("buffer view {} holds a number that is not finite", layout.bufferView);
    }
    return numbers;
}

std::vector<float> DecodeAny(const File& file, const Layout& layout) {
    switch (layout.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return Decode<std::int8_t>(file, layout);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Decode<std::uint8_t>(file, layout);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return Decode<std::int16_t>(file, layout);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Decode<std::uint16_t>(file, layout);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Decode<std::uint32_t>(file, layout);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Decode<float>(file, layout);
        default: throw Error("there is no component type {}", layout.componentType);
    }
}

void ApplySparse(const File& file, const tinygltf::Accessor& accessor, int width, std::vector<float>& numbers) {
    const auto& sparse = accessor.sparse;
    const auto count = static_cast<size_t>(sparse.count);
    // A negative count becomes huge in the cast, so it is refused here too.
    if (count == 0 || count > accessor.count) throw Error("a sparse accessor has {} entries", sparse.count);
    const std::vector<float> places =
        DecodeAny(file, {sparse.indices.bufferView, static_cast<size_t>(sparse.indices.byteOffset), count, 1,
                         sparse.indices.componentType, false});
    const std::vector<float> values =
        DecodeAny(file, {sparse.values.bufferView, static_cast<size_t>(sparse.values.byteOffset), count, width,
                         accessor.componentType, accessor.normalized});
    for (size_t i = 0; i < count; ++i) {
        if (places[i] < 0 || places[i] >= static_cast<float>(accessor.count)) {
            throw Error("a sparse accessor changes an element that it does not have");
        }
        // With a width of 3, an entry for place 5 replaces numbers 15 to 17.
        std::copy_n(&values[i * width], width, &numbers[static_cast<size_t>(places[i]) * width]);
    }
}

}  // namespace

std::span<const unsigned char> ReadBytes(const File& file, int bufferView) {
    const tinygltf::BufferView& view = Item(file.bufferViews, bufferView, "buffer view");
    const std::span bytes(Item(file.buffers, view.buffer, "buffer").data);
    // Subtracting after the first test keeps the sum of offset and length from overflowing.
    if (view.byteOffset > bytes.size() || view.byteLength > bytes.size() - view.byteOffset) {
        throw Error("buffer view {} reaches past the end of its buffer", bufferView);
    }
    return bytes.subspan(view.byteOffset, view.byteLength);
}

int GetWidth(const File& file, int accessor) {
    return tinygltf::GetNumComponentsInType(Item(file.accessors, accessor, "accessor").type);
}

std::vector<float> ReadNumbers(const File& file, int index, int width) {
    // GetWidth also checks the index, so the plain indexing below is in range.
    if (GetWidth(file, index) != width) throw Error("accessor {} should have {} numbers an element", index, width);
    const tinygltf::Accessor& accessor = file.accessors[index];
    if (accessor.count == 0 || accessor.count > kMaxElements) {
        throw Error("accessor {} has {} elements", index, accessor.count);
    }
    // Without a buffer view the accessor starts as all zeros, which its sparse entries may then
    // change.
    std::vector<float> numbers = accessor.bufferView < 0
                                     ? std::vector<float>(accessor.count * width)
                                     : DecodeAny(file, {accessor.bufferView, accessor.byteOffset, accessor.count, width,
                                                        accessor.componentType, accessor.normalized});
    if (accessor.sparse.isSparse) ApplySparse(file, accessor, width, numbers);
    return numbers;
}

}  // namespace fennick::Gltf
