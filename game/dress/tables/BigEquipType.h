#pragma once

// Wardrobe category. Values are what the tables and the save file hold.
enum class BigEquipType {
    Anim = 0,
    Body = 1,
    Hair = 2,
    Face = 3,
    Dress = 4,
    shirt = 5,
    skirt = 6,
    Socks = 7,
    Shoes = 8,
    Headacc = 9,
    Coat = 10,
    Pants = 11,
    Glasses = 12,
    Jewels = 13,
    Bag = 14,
    Wings = 15,
    Tail = 16,
    Mouth = 17,
};
