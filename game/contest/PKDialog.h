#pragma once
#include <optional>

#include "game/dress/tables/DialogCommentJsonObject.h"
#include "platform/engine/Object.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

// One audience comment bubble over an instance of "Prefabs/PK/PKDialog":
// the comment, its like count and up to three emoji.
class PKDialog {
public:
    engine::Ref<engine::Node> transform;
    engine::Ref<engine::Text> dialogtext;  // "Content/Text"
    engine::Ref<engine::Text> countText;   // "Content/Head/Count"
    engine::Ref<engine::Image> emjoi1;     // "Content/Head/Emjoi/spr1" to "spr3"
    engine::Ref<engine::Image> emjoi2;
    engine::Ref<engine::Image> emjoi3;
    // Absent until a row is shown.
    std::optional<DialogCommentJsonObject> data;

    explicit PKDialog(engine::Node* t);

    void InitData(const DialogCommentJsonObject& row);
    // A random row of the comment table.
    void ResetDialogData();
};
