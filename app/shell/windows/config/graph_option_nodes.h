#pragma once

#include <QString>

#include <optional>
#include <span>

namespace zento {

/// One node of the tree of graph options.
struct GraphOptionNode {
    enum class Kind { Title, Option, Check, Value };

    const char* parent;
    const char* key;
    Kind kind;
    QString (*caption)() = nullptr; ///< In the language and the unit in force. Values have none.
};

/// Parents come before their children.
std::span<const GraphOptionNode> graph_option_nodes();

/// How many characters the option can hold; 0 when it is not a text.
int longest_graph_option(const QString& key);

/// The text that a value node keeps for what was typed into it. Nothing, after a warning, when that is refused.
std::optional<QString> accept_graph_option(const QString& key, const QString& typed);

} // namespace zento
