/*
 * Turns YAML text into a tree of DataNode values, whose kind is checked when they are read. The
 * parser's events drive DataParser: Open pushes a list or map on a stack, Close pops it, and
 * Finish hands a completed node to the one now on top, or makes it the document when the stack is
 * empty. Nodes get their file, line and key on the way, and Fail puts these in front of its
 * message.
 */
#include "engine/assets/data_node.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "engine/assets/file.h"

namespace engine {

// Builds the nodes straight from the YAML parser's events.
class DataParser final : public YAML::EventHandler {
public:
    explicit DataParser(std::string_view fileName) : file_(std::make_shared<std::string>(fileName)) {
        // Text without a document sends no node events, so this null node is what Parse returns,
        // still able to name its file.
        document_.file_ = file_;
    }

    DataNode TakeDocument() { return std::move(document_); }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Finish(NodeAt(mark), anchor); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // A list or map is stored under its anchor only when it closes, so an alias within it, as
        // in &a [*a], finds nothing.
        if (!anchors_.contains(anchor)) NodeAt(mark).Fail("an alias inside its own anchor");
        // The alias becomes a copy of the whole node, and Finish gives the copy the key of its new
        // place.
        Finish(anchors_.at(anchor), YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        DataNode node = NodeAt(mark);
        node.SetText(text);
        Finish(std::move(node), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(mark, DataNode::Kind::List, anchor);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(mark, DataNode::Kind::Map, anchor);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    struct OpenNode {
        DataNode node;
        YAML::anchor_t anchor;
        // Set between a map's key and its value; empty while the map waits for a key.
        std::optional<DataNode> pendingKey;
    };

    [[nodiscard]] std::string CurrentKey() const {
        if (open_.empty()) return {};
        return open_.back().pendingKey ? open_.back().pendingKey->text_ : open_.back().node.key_;
    }

    [[nodiscard]] DataNode NodeAt(const YAML::Mark& mark) const {
        DataNode node;
        node.file_ = file_;
        // The parser counts lines from zero.
        node.line_ = mark.line + 1;
        node.key_ = CurrentKey();
        return node;
    }

    void Open(const YAML::Mark& mark, DataNode::Kind kind, YAML::anchor_t anchor) {
        open_.push_back({NodeAt(mark), anchor});
        open_.back().node.kind_ = kind;
    }

    void Close() {
        OpenNode closed = std::move(open_.back());
        // Popped before Finish, which takes the top of the stack as the parent.
        open_.pop_back();
        Finish(std::move(closed.node), closed.anchor);
    }

    void Finish(DataNode node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors_[anchor] = node;
        if (open_.empty()) {
            document_ = std::move(node);
            return;
        }
        OpenNode& parent = open_.back();
        // A map's nodes arrive as key, value, key, value. For size: 3 the first is held back as
        // pendingKey, and the 3 is then added with the key size.
        if (parent.node.IsMap() && !parent.pendingKey) {
            if (!node.IsScalar()) node.Fail("a key must be plain text");
            parent.pendingKey = std::move(node);
            return;
        }
        node.key_ = CurrentKey();
        // Errors point at the line of the key, though the value may start further down or, for an
        // alias, elsewhere.
        if (parent.pendingKey) node.line_ = parent.pendingKey->line_;
        parent.pendingKey.reset();
        parent.node.children_.push_back(std::move(node));
    }

    std::shared_ptr<const std::string> file_;
    std::vector<OpenNode> open_;
    std::map<YAML::anchor_t, DataNode> anchors_;
    DataNode document_;
};

DataNode DataNode::Parse(std::string_view text, std::string_view fileName) {
    std::istringstream stream{std::string(text)};
    DataParser builder(fileName);
    try {
        // Only the first document in the text is read. A DataError thrown by the builder is not a
        // YAML::Exception, so it passes the catch unchanged.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
    return builder.TakeDocument();
}

DataNode DataNode::Load(const std::string& path) { return Parse(ReadTextFile(path), path); }

void DataNode::SetText(std::string text) {
    kind_ = Kind::Scalar;
    text_ = std::move(text);
    const char* end = text_.data() + text_.size();
    const auto [stop, error] = std::from_chars(text_.data(), end, number_);
    // The whole text must be a finite number: 1e3 counts, while 12px and inf stay plain text.
    isNumber_ = error == std::errc{} && stop == end && std::isfinite(number_);
}

const std::string& DataNode::Text() const {
    if (!IsScalar() && !IsNull()) Fail("expected text");
    return text_;
}

double DataNode::Number() const {
    if (!isNumber_) Fail(IsScalar() ? "expected a number, not '" + text_ + "'" : "expected a number");
    return number_;
}

std::span<const DataNode> DataNode::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return children_;
}

std::span<const DataNode> DataNode::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected keys and values");
    return children_;
}

const DataNode* DataNode::Find(std::string_view key) const {
    const DataNode* found = nullptr;
    for (const DataNode& entry : Entries()) {
        if (entry.key_ == key) found = &entry;
    }
    return found;
}

void DataNode::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}:{}: {}{}{}", file_ ? *file_ : "", line_, key_, key_.empty() ? "" : ": ", problem));
}

}  // namespace engine
