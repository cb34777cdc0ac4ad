#pragma once
#include "platform/engine/Object.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

// The shop's daily tab over an instantiated "Prefabs/Shop/DailyPanel": a
// dress with gold, free gold on a timer, daily gold and a daily dress; three
// rows are paid for by watching a rewarded advertisement.
class DailyPanel {
public:
    explicit DailyPanel(engine::Node* transform);
    ~DailyPanel();
    DailyPanel(const DailyPanel&) = delete;
    DailyPanel& operator=(const DailyPanel&) = delete;

    bool isStartGoldTime = false;

    void InitUI();
    void InitBtnType();
    void InitGoldText();
    static void InitBtnImageType(engine::Button* button, bool flag);

    void DressGoldCallBack();
    void FreeGoldCallBack();
    void GoldCallBack();
    void DressCallBack();
    // Stops listening to the one-second tick (the shop screen is going).
    void Delete();

    // "mm:ss" of a wait in seconds.
    static std::string WaitText(int seconds);

private:
    struct Row {
        engine::Ref<engine::Node> root, spr, gray, over;
        engine::Ref<engine::Button> btn;
        engine::Ref<engine::Text> btnText, goldText;
    };
    Row Bind(const char* name);
    void ShowDress(Row& row, int dressID);
    void SetTaken(Row& row, bool taken);

    engine::Ref<engine::Node> transform_;
    Row dressGold_, freeGold_, gold_, dress_;
    engine::Ref<engine::Node> point_;
    bool listening_ = false;
};
