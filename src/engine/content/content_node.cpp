/*
 * Turns YAML text into a tree of nodes that know their file and line, and reads typed values from
 * it. Parse hands the parser's tree to YamlConverter, which builds the nodes depth first and
 * resolves merges. The readers check what a node holds and end in FailWith on a mismatch, so that
 * an error names the place in the content.
 */
#include "engine/content/content_node.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "base/text.h"

namespace fennick {

/// Turns the parser's tree into ours.
class YamlConverter {
public:
    // The nodes of one tree share this one copy of the name.
    explicit YamlConverter(const std::string& name) : file(std::make_shared<const std::string>(name)) {}

    ContentNode Convert(const YAML::Node& yaml, int depth = 0) const {
        constexpr int kMaxDepth = 100;
        ContentNode node;
        node.file = file;
        node.line = std::max(yaml.Mark().line, 0) + 1;
        // An alias leads back to its anchor's node, so one inside its own anchor would recurse
        // without end. The root has depth 0, and depth 101 fails.
        if (depth > kMaxDepth) node.Fail("an anchor contains itself");
        if (yaml.IsScalar()) {
            node.kind = ContentNode::Kind::Text;
            node.text = yaml.Scalar();
        } else if (yaml.IsSequence()) {
            node.kind = ContentNode::Kind::List;
            node.items.reserve(yaml.size());
            for (const auto& item : yaml) node.items.push_back(Convert(item, depth + 1));
        } else if (yaml.IsMap()) {
            node.kind = ContentNode::Kind::Map;
            AddEntries(node, yaml, depth + 1);
        }
        // A YAML null matches none of the branches and keeps the default kind.
        return node;
    }

private:
    void AddEntries(ContentNode& map, const YAML::Node& yaml, int depth) const {
        ContentNode merged;
        map.items.reserve(yaml.size());
        for (const auto& pair : yaml) {
            ContentNode entry = Convert(pair.second, depth);
            entry.key = pair.first.Scalar();
            // The key's line replaces the value's, which for an alias would be where the anchor
            // stands.
            entry.line = pair.first.Mark().line + 1;
            if (map.Find(entry.key)) entry.Fail("'{}' is given twice", entry.key);
            if (entry.key == "<<") {
                merged = std::move(entry);
            } else {
                map.items.push_back(std::move(entry));
            }
        }
        // Runs after all written entries are in, so these win wherever the merge stands: a merge
        // of {a: 1, b: 2} beside a: 5 gives a = 5, b = 2. Without a merge this node is null and
        // reads as empty.
        for (const ContentNode& entry : merged.AsMap()) {
            if (!map.Find(entry.key)) map.items.push_back(entry);
        }
    }

    std::shared_ptr<const std::string> file;
};

ContentNode ContentNode::Parse(const std::string& yaml, const std::string& file) {
    try {
        // A ContentError from the conversion is no YAML::Exception and passes through with its own
        // line.
        return YamlConverter(file).Convert(YAML::Load(yaml));
    } catch (const YAML::Exception& error) {
        throw ContentError("{}:{}: {}", file, error.mark.line + 1, error.msg);
    }
}

const std::string& ContentNode::AsText() const {
    if (!IsText()) FailExpecting("a text");
    return text;
}

bool ContentNode::AsBool() const {
    // Lists, maps and nulls have an empty text, so they fail here too.
    if (text != "true" && text != "false") FailExpecting("true or false");
    return text == "true";
}

int ContentNode::AsInt() const {
    const auto value = ParseInt(text);
    if (!value) FailExpecting("a whole number");
    return *value;
}

double ContentNode::AsNumber() const {
    const auto value = ParseNumber(text);
    if (!value) FailExpecting("a number");
    return *value;
}

const std::vector<ContentNode>& ContentNode::AsList() const {
    if (!IsList() && !IsNull()) FailExpecting("a list");
    return items;
}

const std::vector<ContentNode>& ContentNode::AsMap() const {
    if (!IsMap() && !IsNull()) FailExpecting("a map");
    return items;
}

ContentNode ContentNode::KeyAsNode() const {
    ContentNode node;
    node.kind = Kind::Text;
    node.line = line;
    node.file = file;
    node.text = key;
    return node;
}

// Raises an error on a text or a list; a null has no entries and gives a null pointer. The pointer
// is into this node's items and lasts no longer than they do.
const ContentNode* ContentNode::Find(std::string_view name) const {
    const auto found = std::ranges::find(AsMap(), name, &ContentNode::key);
    return found == items.end() ? nullptr : &*found;
}

const ContentNode& ContentNode::operator[](std::string_view name) const {
    const ContentNode* entry = Find(name);
    if (!entry) Fail("'{}' is missing", name);
    return *entry;
}

void ContentNode::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const ContentNode& entry : AsMap()) {
        // The error is placed at the unknown entry, not at the map.
        if (std::ranges::find(names, entry.key) == names.end()) entry.Fail("unknown key '{}'", entry.key);
    }
}

void ContentNode::FailWith(const std::string& message) const {
    throw ContentError("{}:{}: {}", file ? *file : "?", line, message);
}

void ContentNode::FailExpecting(std::string_view expected) const {
    const std::string found = IsText() ? "'" + text + "'" : IsList() ? "a list" : IsMap() ? "a map" : "nothing";
    Fail("expected {}, found {}", expected, found);
}

}  // namespace fennick
