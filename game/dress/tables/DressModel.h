#pragma once

// Kind of a wardrobe row.
enum class DressModel {
    Delete = 0,  // the take-off cell of a category
    Normal = 1,
    Suit = 2,
};
