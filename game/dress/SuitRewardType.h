#pragma once

// What the growth reward pop-up hands out.
enum class SuitRewardType {
    Growth = 0,
    Praise = 1,
    GorwthOneDress = 2,
};
