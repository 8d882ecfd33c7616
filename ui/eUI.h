// The panel slots of the screen-flow controller's table.
#pragma once

// The values serve as positions in the controller's panel table, so they run from 0 without gaps.
// _None lies one past the last slot.
enum class eUI {
    _FirstUI = 0,
    _TopBarUI = 1,
    _PlayingUI = 2,
    _MinigameUI = 3,
    _PlayingMinigameResult = 4,
    _Pause = 5,
    _3210 = 6,
    _Option = 7,
    _ScrollPage = 8,
    _MissionBegin = 9,
    _MissionFail = 10,
    _MissionSuccess = 11,
    ExtraPanelUI = 12,
    BottomPanelUI = 13,
    MultiPanelUI = 14,
    MultiResultUI = 15,
    BuyGoldPanelUI = 16,
    FreeGoldPanelUI = 17,
    QuitPanelUI = 18,
    _None = 19,
};
