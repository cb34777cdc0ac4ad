/*
 * Keeps the home screen's top bar in step with the player's data. Awake looks up the child views,
 * wires the buttons, subscribes to three events and draws once; from then on the event handlers
 * redraw from MainData, CurrencyData and the lucky wheel's data, so the bar keeps no amounts of
 * its own. OnDestroy undoes the three subscriptions.
 */
#include "game/contest/MainTopFunction.h"

#include <string>

#include "framework/events/EventCenter.h"
#include "game/contest/HeadImage.h"
#include "game/contest/MainData.h"
#include "game/contest/ViewParts.h"
#include "game/contest/PanelLinks.h"
#include "game/meta/CurrencyData.h"
#include "game/meta/LuckyWheelManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Node.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

QUEN_REGISTER_COMPONENT(MainTopFunction, "MainTopFunction");

namespace {
void SetNumber(const engine::Ref<engine::Text>& text, int value) {
    // An empty reference is skipped, so a layout without one of the texts still updates the
    // others.
    if (engine::Text* t = text.get()) t->SetText(std::to_string(value));
}
int Tickets() { return LuckyWheelManager::GetInstance().LuckyWheelData.Ticket; }
}  // namespace

void MainTopFunction::Awake() {
    engine::Node* root = node();
    ActionBan = root->Find("actionBan");
    roleBtn = ViewParts::At<engine::Button>(root, "roleBan");
    setBtn = ViewParts::At<engine::Button>(root, "setBtn");
    heartBtn = ViewParts::At<engine::Button>(root, "heartBtn");
    heartText = ViewParts::At<engine::Text>(root, "heartBtn/Text");
    goldText = ViewParts::At<engine::Text>(root, "goldBtn/Text");
    ticketText = ViewParts::At<engine::Text>(root, "TicketBtn/Text");
    headspr = ViewParts::At<engine::Image>(root, "roleBan/spr");

    if (auto* b = roleBtn.get()) b->onClick.AddListener([this] { RoleBtnCallBack(); });
    if (auto* b = setBtn.get()) b->onClick.AddListener([this] { SetBtnCallBack(); });
    if (auto* b = heartBtn.get()) b->onClick.AddListener([this] { OpenGrowthPanel(); });
    TZ::EventCenter::AddListener(EventType::UpdateHeadImage, this, &MainTopFunction::UpdateHeadImage);
    TZ::EventCenter::AddListener(EventType::UpdateGoldText, this, &MainTopFunction::InitText);
    TZ::EventCenter::AddListener(EventType::UpdateLuckyWheelTickets, this, &MainTopFunction::UpdateLuckyWheelTickets);
    // The events report later changes only, so the first picture and numbers have to be drawn
    // here.
    UpdateHeadImage();
    InitText();
}

void MainTopFunction::OnDestroy() {
    // Each removal repeats the event, object and method of its AddListener in Awake. A
    // subscription added there needs its counterpart here, or the event centre would keep a
    // listener on a destroyed component.
    TZ::EventCenter::RemoveListener(EventType::UpdateHeadImage, this, &MainTopFunction::UpdateHeadImage);
    TZ::EventCenter::RemoveListener(EventType::UpdateGoldText, this, &MainTopFunction::InitText);
    TZ::EventCenter::RemoveListener(EventType::UpdateLuckyWheelTickets, this, &MainTopFunction::UpdateLuckyWheelTickets);
}

void MainTopFunction::RoleBtnCallBack() { PanelLinks::Open("HeadPanel"); }

void MainTopFunction::SetBtnCallBack() { PanelLinks::Open("SetPanel"); }

void MainTopFunction::OpenGrowthPanel() { PanelLinks::Replace("Main", "GrowthPanel"); }

void MainTopFunction::OpenShopPanel() { PanelLinks::Open("ShopPanel"); }

void MainTopFunction::UpdateHeadImage() { HeadImage::Show(headspr.get(), MainData::GetInstance().Orvik_MainData.headID); }

void MainTopFunction::InitText() {
    // Hearts follow the gold event too: the bar has no heart event of its own.
    const CurrencyData& currency = CurrencyData::GetInstance();
    SetNumber(heartText, currency.heartNum);
    SetNumber(goldText, currency.goldNum);
    SetNumber(ticketText, Tickets());
}

// The new count arrives with the event, whereas InitText reads it from the wheel's data.
void MainTopFunction::UpdateLuckyWheelTickets(int tickets) { SetNumber(ticketText, tickets); }
