#pragma once
// The pages the navigation tree offers for an image and a model type, in tree order, each with
// its path as the tree shows it: the captions from below the top node down to the page's own,
// joined by " / " ("Scan / Scan lists", "Memory channels / 2: MARINE"). Nodes are pruned as the
// controller prunes them and the bank branch is built as it builds it.
#include <cstdint>
#include <string>
#include <vector>

class cmcGTex;

struct TreePage {
    std::string descriptor;  // "[St_Common]GI_Sheet_Common", "[St_ChBank]GI_Sheet_Mch_Lmr,Bank 1"
    std::string path;        // Windows-1252, as the captions are
};

inline constexpr char PathSeparator[] = " / ";

std::vector<TreePage> TreePages(cmcGTex& store, const std::uint8_t* image, int modelType);
