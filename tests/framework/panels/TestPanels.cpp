/*
 * Registers the test panels under "Test." names so that they can be opened by string, with
 * separate names for the two forms of BrokenPanel.
 */
#include "tests/framework/panels/TestPanels.h"

#include "framework/panels/PanelFactory.h"

namespace panels_test {

QUEN_REGISTER_PANEL(PlainPanel, "Test.PlainPanel");
QUEN_REGISTER_PANEL(WindowPanel, "Test.WindowPanel");
QUEN_REGISTER_PANEL(CachedPanel, "Test.CachedPanel");
QUEN_REGISTER_PANEL(KeptPanel, "Test.KeptPanel");
QUEN_REGISTER_PANEL(HeavyPanel, "Test.HeavyPanel");
QUEN_REGISTER_PANEL(BrokenPanel<false>, "Test.BrokenPanel");
QUEN_REGISTER_PANEL(BrokenPanel<true>, "Test.BrokenHeavyPanel");

}  // namespace panels_test
