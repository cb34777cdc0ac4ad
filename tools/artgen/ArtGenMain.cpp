// quen_artgen OUT_DIR PALETTE DESCRIPTION... [--stamp FILE]
//
// A description file holds {"pictures": [...], "sounds": [...]}. Every
// picture has "out" (a path below OUT_DIR without ".png", or a list of them
// when several groups carry the same picture), its drawing (see
// PictureDrawer) and optionally "thumb": {"out": ..., "size": n}; every sound
// has "out" (without ".wav") and its tone (see ToneWriter); "wardrobe" adds
// the pieces of the wardrobe (see WardrobeExpander). Files are
// rewritten only when their bytes change, so later build steps stay put.
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/PathResolver.h"
#include "tools/artgen/PictureDrawer.h"
#include "tools/artgen/ToneWriter.h"
#include "tools/artgen/WardrobeExpander.h"

namespace {

// Prints the message and returns the exit code, so that main can end with "return Fail(...)".
int Fail(const std::string& what) {
    std::fprintf(stderr, "quen_artgen: %s\n", what.c_str());
    return 1;
}

// Gives a list for both forms of "out": "a" becomes {"a"}. A missing or mistyped "out" throws,
// which the try block in main turns into an error naming the description file.
std::vector<std::string> OutsOf(const nlohmann::json& item) {
    const auto& out = item.at("out");
    return out.is_array() ? out.get<std::vector<std::string>>() : std::vector<std::string>{out.get<std::string>()};
}

// Writes below one root and remembers each name it has accepted.
struct Output {
    std::filesystem::path root;
    std::set<std::string> written;
    bool Put(const std::string& out, const std::string& ext, const std::string& bytes, std::string& error) {
        auto path = engine::ResolveInside(root, out + ext);
        // An output is refused when it does not resolve inside the root or when its name was taken
        // before. The extension is part of the name, so a picture and a sound may share the same
        // "out".
        if (!path || !written.insert(out + ext).second) {
            error = "bad or repeated output " + out + ext;
            return false;
        }
        // A file that does not exist yet reads as an empty optional, which equals no bytes, so it
        // gets written.
        if (engine::AtomicFile::Read(*path) == bytes) return true;
        return engine::AtomicFile::Write(*path, bytes);
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::filesystem::path stamp;
    // The bound guarantees that a value follows the option.
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--stamp") {
            stamp = args[i + 1];
            // Both words are removed, which leaves OUT_DIR, PALETTE and the descriptions at fixed
            // positions wherever the option stood. The indexes have shifted by then, so the loop
            // stops.
            args.erase(args.begin() + i, args.begin() + i + 2);
            break;
        }
    if (args.size() < 2) return Fail("usage: quen_artgen OUT_DIR PALETTE DESCRIPTION... [--stamp FILE]");
    // Shared by all descriptions, so a name repeated in a second file is refused as well.
    Output output{args[0], {}};
    std::map<std::string, std::string> palette;
    try {
        auto text = engine::AtomicFile::Read(args[1]);
        if (!text) return Fail("cannot read " + args[1]);
        palette = nlohmann::json::parse(*text).get<std::map<std::string, std::string>>();
    } catch (const std::exception& e) {
        return Fail(args[1] + ": " + e.what());
    }
    tools::PictureDrawer drawer(palette);
    for (size_t i = 2; i < args.size(); ++i) {
        auto text = engine::AtomicFile::Read(args[i]);
        if (!text) return Fail("cannot read " + args[i]);
        // Parsing without exceptions marks bad text as discarded.
        nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
        if (doc.is_discarded()) return Fail(args[i] + ": not JSON");
        std::string error;
        try {
        // A copy, so the wardrobe's pictures can be appended and take the same path through
        // drawing and writing as the listed ones.
        auto pictures = doc.value("pictures", nlohmann::json::array());
        if (doc.contains("wardrobe")) {
            auto wardrobe = tools::WardrobeExpander::Expand(doc["wardrobe"]);
            for (auto& picture : wardrobe.pictures) pictures.push_back(std::move(picture));
            for (const auto& [out, text] : wardrobe.skeletons)
                if (!output.Put(out, ".skel.json", text, error)) return Fail(args[i] + ": " + error);
        }
        for (const auto& picture : pictures) {
            auto png = drawer.Draw(picture, error);
            if (!png) return Fail(args[i] + ": " + error);
            // Drawn once and written under each of its names.
            for (const auto& out : OutsOf(picture))
                if (!output.Put(out, ".png", *png, error)) return Fail(args[i] + ": " + error);
            if (!picture.contains("thumb")) continue;
            png = drawer.DrawThumbnail(picture, picture["thumb"], error);
            if (!png) return Fail(args[i] + ": " + error);
            for (const auto& out : OutsOf(picture["thumb"]))
                if (!output.Put(out, ".png", *png, error)) return Fail(args[i] + ": " + error);
        }
        for (const auto& sound : doc.value("sounds", nlohmann::json::array())) {
            auto wav = tools::ToneWriter::Write(sound, error);
            if (!wav) return Fail(args[i] + ": " + error);
            for (const auto& out : OutsOf(sound))
                if (!output.Put(out, ".wav", *wav, error)) return Fail(args[i] + ": " + error);
        }
        } catch (const std::exception& e) {
            return Fail(args[i] + ": " + e.what());
        }
    }
    // Reached only when every description went through, so a failed run leaves the stamp
    // untouched. The count includes files whose bytes were already right: a picture with two names
    // and one thumbnail adds 3.
    if (!stamp.empty()) engine::AtomicFile::Write(stamp, std::to_string(output.written.size()) + " files\n");
    return 0;
}
