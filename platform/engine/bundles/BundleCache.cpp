/*
 * Turns a bundle name into a file under the root, opens it once and answers later requests from a
 * map.
 */
#include "platform/engine/bundles/BundleCache.h"

#include <cctype>

#include "platform/engine/PathResolver.h"

namespace engine {

std::string BundleCache::FileNameOf(const std::string& name) {
    std::string file = name;
    // The unsigned char cast is needed because std::tolower is undefined for negative values other
    // than EOF.
    for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return file + ".bytes";
}

BundlePtr BundleCache::Get(const std::string& name) {
    if (auto it = bundles_.find(name); it != bundles_.end()) return it->second;
    BundlePtr bundle;
    if (auto file = ResolveInside(root_, FileNameOf(name))) {
        ++diskLookups_;
        bundle = Bundle::Open(*file, name);
    }
    // A null result is stored as well, which is how an absence is remembered.
    bundles_[name] = bundle;
    return bundle;
}

}  // namespace engine
