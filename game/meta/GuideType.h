#pragma once

// The one-off hint hands; each is shown once (GuideData keeps which).
enum class GuideType {
    ChooseColor = 1,
    SaveDress = 2,
    SavePK = 3,
    PKOver = 4,
    RewardSuit = 5,
    BackMain = 6,
    ClickActionBtn = 7,
    ClickAction1 = 8,
    ClickMainBody = 9,
    ClickPet = 10,
    LuckyWheel = 11,
};
