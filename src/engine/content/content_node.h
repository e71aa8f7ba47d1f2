#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace fennick {

/// A mistake in a content file. Its text starts with the file and the line.
class ContentError : public Error {
public:
    using Error::Error;
};

/// One value of a YAML file, which remembers where it was written. Reading it as what it is not raises `ContentError`.
class ContentNode {
public:
    enum class Kind { Null, Text, List, Map };

    /// Anchors and `<<` merges are resolved here. `file` is only used in messages.
    static ContentNode Parse(const std::string& yaml, const std::string& file);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    double AsNumber() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }
    /// A null reads as an empty list or map.
    const std::vector<ContentNode>& AsList() const;
    /// The entries in written order, each with its `GetKey`.
    const std::vector<ContentNode>& AsMap() const;

    const std::string& GetKey() const { return key; }
    /// This entry's key as a value in its own right, for maps that are keyed by numbers, names or references.
    ContentNode KeyAsNode() const;
    /// A map's entry, or null.
    const ContentNode* Find(std::string_view name) const;
    /// A map's entry that must be there.
    const ContentNode& operator[](std::string_view name) const;
    /// Fails on any entry of this map that is not listed.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        FailWith(fmt::format(format, std::forward<Args>(args)...));
    }

    /// Runs `work`; an error that has no place of its own yet is reported at this node.
    template <class Work>
    decltype(auto) Blame(Work&& work) const {
        try {
            return work();
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& error) {
            FailWith(error.what());
        }
    }

private:
    friend class YamlConverter;

    [[noreturn]] void FailWith(const std::string& message) const;
    [[noreturn]] void FailExpecting(std::string_view expected) const;

    Kind kind = Kind::Null;
    int line = 1;
    std::shared_ptr<const std::string> file;
    std::string key;
    std::string text;
    std::vector<ContentNode> items;
};

}  // namespace fennick
