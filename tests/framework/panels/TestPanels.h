/*
 * Supplies panels that consist of settings alone, made in OnInit from template arguments, so one
 * class covers the combinations the tests need.
 */
#pragma once
#include "framework/panels/PanelBase.h"

namespace panels_test {

// Panels over the test template, one per setting the controller tells apart.
template <TZ::PanelOrder Order = TZ::PanelOrder::Canvas, TZ::CacheType Cache = TZ::CacheType::RealTime,
          bool Loading = false>
class TestPanel : public TZ::PanelBase {
public:
    // With the default arguments this gives a panel on Canvas, destroyed on close and opened
    // without the loading panel.
    void OnInit() override {
        PanelPath = "Prefabs/Test/Plain";
        panelOrder = Order;
        cacheType = Cache;
        isLoading = Loading;
    }
};

using PlainPanel = TestPanel<>;
using WindowPanel = TestPanel<TZ::PanelOrder::CanvasWindows>;
using CachedPanel = TestPanel<TZ::PanelOrder::Canvas, TZ::CacheType::Cache>;
using KeptPanel = TestPanel<TZ::PanelOrder::Canvas, TZ::CacheType::Always>;
using HeavyPanel = TestPanel<TZ::PanelOrder::Canvas, TZ::CacheType::RealTime, true>;

template <bool Loading>
class BrokenPanel : public TZ::PanelBase {
public:
    // The fixture writes no template at this path, so placing the view fails. The path is also the
    // text looked for in the log.
    void OnInit() override {
        PanelPath = "Prefabs/Test/Missing";
        isLoading = Loading;
    }
};

}  // namespace panels_test
