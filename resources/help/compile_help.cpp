// Turns the outlines of one language into its quick-help file: compile_help OUTPUT OUTLINE...
//
// In an outline "# Key" begins a window's page, "## Key" a tip on it, "### Key" a tip below that one, and so
// on. The lines up to the next key are its text; they are joined, and an empty line begins a new paragraph.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A topic owns the topics below it. Adding to a vector of children may move its elements, so
// pointers to them do not last.
struct Topic {
    std::string key;
    std::string text;
    std::vector<Topic> children;
};

// The links are indexes into the list of nodes, and -1 means that there is none. The topic belongs
// to the tree, which must stay unchanged as long as the nodes are used.
struct Node {
    const Topic* topic;
    int previous = -1;
    int next = -1;
    int parent = -1;
    int firstChild = -1;
    int lastChild = -1;
};

std::string trimmed(const std::string& text)
{
    // The carriage return is included for files with Windows line ends. A line of nothing but
    // blanks gives an empty string.
    const auto first = text.find_first_not_of(" \t\r");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// In UTF-8, a byte from 0x80 on is part of a longer character. The cast is needed because char may
// be signed.
bool isAscii(char byte)
{
    return static_cast<unsigned char>(byte) < 0x80;
}

// The line must not be empty, since its first byte is read. "Save" and "file" become "Save file",
// while two lines that meet in Chinese characters are joined directly. Empty lines before the
// first text have no effect.
void appendLine(std::string& text, const std::string& line, bool beginsParagraph)
{
    if (!text.empty() && beginsParagraph)
        text += '\n';
    else if (!text.empty() && (isAscii(text.back()) || isAscii(line.front()))) // Chinese has no blanks
        text += ' ';
    text += line;
}

Topic& addTopic(Topic& root, std::size_t depth, const std::string& key)
{
    Topic* parent = &root;
    // Follows the last child at each level: a key of depth 3 goes below the latest tip of the
    // latest page. If that page has no tip yet, the level is missing and the key is refused.
    for (std::size_t level = 1; level < depth; ++level) {
        if (parent->children.empty())
            throw std::runtime_error("the key " + key + " skips a level");
        parent = &parent->children.back();
    }
    // Keys need to differ only below the same parent, so two pages may have tips of the same name.
    if (key.empty() || std::ranges::count(parent->children, key, &Topic::key) > 0)
        throw std::runtime_error("the key \"" + key + "\" is empty or repeated");
    // The reference holds until more topics are added, so the reader takes the new one at every
    // key.
    return parent->children.emplace_back(Topic{key});
}

void readOutline(const std::string& path, Topic& root)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("it cannot be read");
    // Null until the first key, which is how text before it is noticed. It starts as null for each
    // file, so every outline has to begin with a page of its own.
    Topic* topic = nullptr;
    bool afterEmptyLine = false;
    for (std::string raw; std::getline(file, raw);) {
        // Removes a UTF-8 byte order mark, which would otherwise hide the "#" of the first key.
        const std::string line = trimmed(raw.starts_with("\xEF\xBB\xBF") ? raw.substr(3) : raw);
        // The position of the first other character is also the number of "#" signs. It is npos
        // for an empty line or one of "#" signs alone.
        const std::size_t depth = line.find_first_not_of('#');
        // The blank after the signs is required, so "#5" within a page is ordinary text.
        if (depth > 0 && depth != std::string::npos && line[depth] == ' ' && (topic || depth == 1))
            topic = &addTopic(root, depth, trimmed(line.substr(depth)));
        else if (!line.empty() && !topic)
            throw std::runtime_error("it must begin with \"# Key\"");
        else if (!line.empty())
            appendLine(topic->text, line, afterEmptyLine);
        afterEmptyLine = line.empty();
    }
}

// Puts each topic before its children and links it with its neighbours. Page A with tips B and C,
// followed by page D, gets the indexes 0 to 3: A has next 3, first child 1 and last child 2, and C
// has previous 1.
void addNodes(const Topic& topic, int parent, std::vector<Node>& nodes)
{
    int previous = -1;
    for (const Topic& child : topic.children) {
        const int index = static_cast<int>(nodes.size());
        // Earlier nodes are reached by index below, because push_back() may move them and would
        // break references.
        nodes.push_back({.topic = &child, .previous = previous, .parent = parent});
        if (previous >= 0)
            nodes[previous].next = index;
        else if (parent >= 0)
            nodes[parent].firstChild = index;
        if (parent >= 0)
            nodes[parent].lastChild = index;
        previous = index;
        addNodes(child, index, nodes);
    }
}

/// An item cannot hold the plain quotation mark, so pairs of them become typographic ones.
std::string quotedItem(const std::string& text)
{
    std::string item = "\"";
    // Alternates with every mark, starting with an opening one; a mark without a partner stays an
    // opening one.
    bool opens = false;
    for (const char byte : text) {
        if (byte == '"')
            item += (opens = !opens) ? "“" : "”";
        else
            item += byte;
    }
    return item + '"';
}

bool writeHelp(const std::string& path, const std::vector<Node>& nodes)
{
    // Binary mode keeps the line ends exactly as written on every platform.
    std::ofstream file(path, std::ios::binary);
    file << "\xEF\xBB\xBF" << nodes.size() << ',' << nodes.size() << "\r\n";
    for (int index = 0; const Node& node : nodes) {
        file << index++ << ',' << quotedItem(node.topic->key) << ',' << quotedItem(node.topic->text);
        for (const int link : {node.previous, node.next, node.parent, node.firstChild, node.lastChild})
            file << ',' << link;
        file << "\r\n";
    }
    // Flushing first brings out write errors, such as a full disk, that buffering would still
    // hide.
    return file.flush().good();
}

} // namespace

int main(int argc, char** argv)
{
    Topic root;
    // All outlines go into one tree, so a page key may not occur in two files.
    for (int i = 2; i < argc; ++i) {
        try {
            readOutline(argv[i], root);
        } catch (const std::runtime_error& error) {
            std::cerr << argv[i] << ": " << error.what() << '\n';
            return 1;
        }
    }
    // Node 0 is the page of the main window.
    std::ranges::stable_partition(root.children, [](const Topic& page) { return page.key == "Main"; });
    // Made only after the pages have been reordered, since the nodes point to the topics where
    // they now lie.
    std::vector<Node> nodes;
    addNodes(root, -1, nodes);
    // The count is tested first, so that argv[1] is not used when no output was named.
    if (argc < 2 || !writeHelp(argv[1], nodes)) {
        std::cerr << "The help file cannot be written.\n";
        return 1;
    }
    return 0;
}
