#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Clock.h"
#include "sdk/extend/XmlElement.h"

namespace Kp::Extend {

// An XML file reader. A node path names child elements from the document
// down, split at '/' or '\'; its last step may name an attribute. Files are
// parsed once and every node found is kept.
// A file or node that is not there is logged once per look-up and reads as
// an absent node, whose readers give their defaults.
class XML {
public:
    static constexpr char PATH_SEPARATORS[] = {'/', '\\'};

    class Node {
    public:
        Node() = default;  // absent
        explicit Node(const XmlElement* element) : xmlNode(element) {}
        explicit Node(const std::string* attribute) : xmlAttr(attribute) {}

        bool Exists() const { return xmlNode || xmlAttr; }
        const Node& Get(std::string_view nodePath) const;

        // Element text (with its descendants') or attribute value. A value
        // that does not read as the type is logged and gives the default.
        std::string asString(const std::string& defaultValue = "") const;
        bool asBool(bool defaultValue = false) const;  // "true"/"false", any case
        float asFloat(float defaultValue = 0) const;
        double asDouble(double defaultValue = 0) const;
        int32_t asInt(int32_t defaultValue = 0) const;
        uint32_t asUInt(uint32_t defaultValue = 0) const;
        int64_t asLong(int64_t defaultValue = 0) const;
        uint64_t asULong(uint64_t defaultValue = 0) const;
        int16_t asShort(int16_t defaultValue = 0) const;
        uint16_t asUShort(uint16_t defaultValue = 0) const;
        uint8_t asByte(uint8_t defaultValue = 0) const;
        // "M/d/yyyy h:mm[:ss] AM", "yyyy-MM-dd" or "yyyy-MM-ddTHH:mm:ss".
        engine::DateTime asDateTime(const engine::DateTime& defaultValue = {}) const;
        // "[-]d" (days) or "[-][d.]h:mm[:ss[.fffffff]]".
        std::chrono::milliseconds asTimeSpan(std::chrono::milliseconds defaultValue = {}) const;

        const XmlElement* xmlNode = nullptr;
        const std::string* xmlAttr = nullptr;

    private:
        friend class XML;
        // Nullable: null when no step of the path matches.
        const Node* Find(std::string_view nodePath) const;
        const Node* Child(const std::string& name) const;
        template <class T>
        T Number(T defaultValue, const char* typeName) const;

        mutable std::map<std::string, Node> childNodes;
    };

    class Doc {
    public:
        Doc() = default;  // a file that could not be read: every node is absent
        Doc(std::string filePath, XmlElement root);
        Doc(const Doc&) = delete;
        Doc& operator=(const Doc&) = delete;

        const Node& Get(std::string_view nodePath);

        XmlElement xmlDoc;  // the document; its one child is the root element
        std::map<std::string, const Node*> nodes;

    private:
        std::string filePath_;
        Node document_;
    };

    static Doc& GetDoc(const std::string& filePath);
    static const Node& Get(const std::string& filePath, std::string_view nodePath);

private:
    static inline std::map<std::string, Doc> docs;
};

}  // namespace Kp::Extend
