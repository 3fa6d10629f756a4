/*
 * Replaces the main window's placeholder pictures with real status panels and fills the hooks
 * through which those panels reach the window. The panels call the hooks for key-in, focus,
 * drawing and menu state, so they need no knowledge of the window class. Most hooks keep the plain
 * window pointer, so they must not be called once the window is gone.
 */
#include "ui/main/SeatWindows.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>

#include "table/draw/DrawTable.h"
#include "table/input/TableInput.h"
#include "table/draw/LiveLayer.h"
#include "ui/main/StatusPanel.h"
#include "ui/main/TableView.h"
#include "ui/main/frmCrapTable.h"

void InstallSeatWindows(frmCrapTable* main)
{
    // The status panels replace the placeholders the window was built with.
    for (int seat = 1; seat <= 8; ++seat) {
        // Cleared at once so no entry points to a deleted widget while the panels are being
        // created.
        delete main->picStatus[seat];
        main->picStatus[seat] = nullptr;
    }
    // Indexed by seat number; entry 0 stays null.
    const std::array<StatusPanel*, 9> panels = CreateStatusPanels(main->picLayout);
    for (int seat = 1; seat <= 8; ++seat) main->picStatus[seat] = panels[seat];
    // After every resize the arrangement's new places reach the panels.
    main->picLayout->SetAfterResize([] { SyncStatusPanels(AllStatusPanels()); });
    StatusPanelHooks.TablePicture = [main] { return main->picLayout; };
    StatusPanelHooks.FocusTable = [main] { main->picLayout->setFocus(); };
    StatusPanelHooks.RedrawLayout = [] { RedrawLayout(); };
    // The table is drawn first, then a repaint is requested to bring it to the screen.
    StatusPanelHooks.DrawTable = [main] {
        DrawTable();
        main->picLayout->update();
    };
    StatusPanelHooks.AutoSizeChecked = [main] { return main->mnuAutoSize && main->mnuAutoSize->isChecked(); };
    StatusPanelHooks.UncheckPlacementEntries = [main] {
        for (QAction* entry : main->mnuStatusView) {
            if (!entry) continue;
            // An optional exclusive group may have no entry checked, which is the state free
            // placement needs.
            if (QActionGroup* group = entry->actionGroup())
                group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
            entry->setChecked(false);
        }
    };

    StatusPanelHooks.SetHelpContext = [main](int id) { main->HelpContextId = id; };
    StatusPanelHooks.KeyInBoxVisible = [main] { return main->KeyInBoxShown(); };
    StatusPanelHooks.CommitEnteredBet = [main] { return main->CommitEnteredBet(); };
    StatusPanelHooks.KeyInBoxSlot = [] { return TableInput.EnterBetTag; };
    StatusPanelHooks.SetKeyInBoxSlot = [](BetSlot slot) { TableInput.EnterBetTag = slot; };
    StatusPanelHooks.KeyDown = [main](QKeyEvent* key) { main->Form_KeyDown(VirtualKeyOf(key), ModifierValueOf(key->modifiers())); };
}
