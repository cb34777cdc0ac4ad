#pragma once

// What the common reward pop-up shows; the values after it in the open
// arguments are listed beside each.
enum class RewardType {
    Gold = 0,                 // gold
    Dress = 1,                // dress id
    GoldAndDress = 2,         // dress id, gold
    GoldForPKEnd = 3,         // gold, hearts
    GoldForGrowthReward = 4,  // gold
    Pay50Clothing = 5,        // none
    FreeGold = 6,             // gold
    BigGold = 7,              // gold
    SmallGold = 8,            // gold
    PKDressReward = 9,        // none: shows DressData.PKNewList
    DressArr = 10,            // dress ids joined by '#'
};
