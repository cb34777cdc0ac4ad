#pragma once
#include <string>

// The name the shop shows for a product of the purchase table, in the
// current language: the language text of a one-time product, the amount of
// a gold pack. Empty for a product the shop does not sell.
std::string ProductTitle(const std::string& productId);
