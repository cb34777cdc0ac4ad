/*
 * Holds the data characters share and runs their animations. Init fills the clash table that
 * SpineItem consults while dressing, and GetItemData serves item skeletons from skeletonDict,
 * loading each through LoadGroupSkeleton on first request. The one-shot actions share
 * PlayOnceThenIdle, which resets the character with ClearSpineAnimation and then queues the action
 * and the idle on track 0. That reset calls back into SpineItem to wear the saved items and set
 * the colours again.
 */
#include "game/dress/spine/SpineManager.h"

#include "framework/assets/LoaderManager.h"
#include "framework/launch/GameLanuch.h"
#include "framework/tables/TableManager.h"
#include "framework/ui/GMActions.h"
#include "framework/utils/Tools.h"
#include "game/dress/AssetPath.h"
#include "game/dress/ConstClass.h"
#include "game/dress/GameStartSteps.h"
#include "game/dress/spine/SpineFileListData.h"
#include "game/dress/spine/SpineItem.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/bundles/BundleCache.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonGraphic.h"

QUEN_GAME_START_STEP(SpineManager, [] { SpineManager::GetInstance().Init(); });

namespace {

// The text of a file of the streaming assets' dress folder; empty (logged)
// when it cannot be read.
std::string ReadDressFile(const std::filesystem::path& streamingRoot, const std::string& name) {
    return TZ::Tools::GetTextForStreamingAssets("/" + std::string(ConstClass::SpineDressJson) + "/" + name, streamingRoot);
}

template <class T>
std::optional<T> ParseRecord(const std::string& text) {
    // With exceptions switched off, malformed or empty text yields a discarded value, so an
    // unreadable file ends as nullopt too.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    // Absent keys take their defaults, but a value of the wrong type throws. An empty object is
    // therefore a valid record with an empty list.
    try {
        return j.get<T>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Nullable: null (logged) when the character's data lacks the animation.
const skeleton::Animation* FindAnimation(SpineItem& character, const std::string& animName) {
    skeleton::Skeleton* skel = character._Skeleton();
    // No log line here, unlike a missing name. A non-null result also proves the view is alive,
    // which lets callers use _SkeletonView unchecked.
    if (!skel) return nullptr;
    const skeleton::Animation* anim = skel->data().FindAnimation(animName);
    if (!anim) engine::LogWarning("spine animation not find: " + animName);
    return anim;
}

}  // namespace

// Until this has run the clash table is empty, so FindClash finds no rule and items go on without
// clash steps.
void SpineManager::Init() {
    TZ::TableManager::Instance().LoadTable(AssetPath::ClashTable, ClashTable);
    // Sets the flag only: tracks already playing go on, and later play calls that test it return
    // early.
    GMActions::Instance().pauseSpine = [] { SpineManager::GetInstance().DisableAni = true; };
}

void SpineManager::InitSpineDressTable() { InitSpineDressTable(engine::Runtime::Current().bundles().root()); }

void SpineManager::InitSpineDressTable(const std::filesystem::path& streamingRoot) {
    auto list = ParseRecord<SpineFileListData>(ReadDressFile(streamingRoot, ConstClass::SpineFileList));
    // An unreadable, malformed or empty list ends the same way, with the dictionary untouched.
    if (!list || list->fileList.empty()) {
        engine::LogError("Spine Dress Json的文件列表集合为空");
        return;
    }
    for (const std::string& name : list->fileList) {
        // Tested before the file is read, so a second call reads only names that are new or failed
        // earlier.
        if (SpineJsonDataDict.contains(name)) continue;
        auto record = ParseRecord<SpineJsonData>(ReadDressFile(streamingRoot, name));
        if (!record) {
            engine::LogError("dress description not readable: " + name);
            // One bad file costs only its own entry.
            continue;
        }
        SpineJsonDataDict.emplace(name, std::move(*record));
    }
}

skeleton::SkeletonDataAssetPtr SpineManager::LoadGroupSkeleton(const std::string& group) {
    TZ::ILoader* loader = TZ::LoaderManager::Instance().loader();
    if (!loader) return nullptr;
    auto text = loader->GetGroupAssetsFromAB<engine::SkeletonDataAsset>(group, ConstClass::DefaultSpineName);
    if (!text) return nullptr;
    // The group is captured by value because the lookup outlives this call. The loader is fetched
    // again for each picture, so one removed in the meantime gives null instead of a stale
    // pointer.
    skeleton::PictureLookup pictures = [group](const std::string& picture) -> engine::SpritePtr {
        TZ::ILoader* current = TZ::LoaderManager::Instance().loader();
        return current ? current->GetGroupAssetsFromAB<engine::Sprite>(group, picture) : nullptr;
    };
    // Named by its file, for the line a skeleton that does not parse logs.
    return std::make_shared<skeleton::SkeletonDataAsset>(group + "/" + ConstClass::DefaultSpineName, text->text, std::move(pictures));
}

skeleton::SkeletonDataPtr SpineManager::GetItemData(const std::string& path) {
    auto it = skeletonDict.find(path);
    // A failed load is stored as null as well, so an absent piece reaches the loader once.
    if (it == skeletonDict.end()) it = skeletonDict.emplace(path, LoadGroupSkeleton(path)).first;
    // A piece that is there but does not parse logs its file in every run;
    // one that is not there at all is only a debug line.
    skeleton::SkeletonDataPtr data = it->second ? it->second->GetSkeletonData() : nullptr;
    if (!data) {
        TZ::GameLanuch* launcher = TZ::GameLanuch::instance.get();
        if (launcher && launcher->isDebug) engine::LogError("spine not find:" + path);
    }
    return data;
}

// Replaces what track 0 plays, without resetting the character and without queueing an idle after
// it.
void SpineManager::PlayAnimationOnce(SpineItem& character, const std::string& animName) {
    if (DisableAni) return;
    if (!FindAnimation(character, animName)) {
        character.aniTime = 0;
        return;
    }
    character._SkeletonView->animationState()->SetAnimation(0, animName, false);
}

void SpineManager::PlayAnimationWithIdle(SpineItem& character, const std::string& animName) {
    PlayOnceThenIdle(character, animName);
}
void SpineManager::PlayAnimationWithDress(SpineItem& character, const std::string& animName) {
    PlayOnceThenIdle(character, animName);
}
void SpineManager::PlayAnimationWithBeiHandle(SpineItem& character, const std::string& animName) {
    PlayOnceThenIdle(character, animName);
}

// The name is checked before anything is reset, so an unknown animation leaves pose, clothes and
// tracks alone.
void SpineManager::PlayOnceThenIdle(SpineItem& character, const std::string& animName) {
    if (DisableAni) return;
    const skeleton::Animation* anim = FindAnimation(character, animName);
    if (!anim) {
        character.aniTime = 0;
        return;
    }
    // Must come before the queueing below, since it clears the tracks and would drop the new
    // entries.
    ClearSpineAnimation(character);
    skeleton::AnimationState* state = character._SkeletonView->animationState();
    state->AddAnimation(0, animName, false, 0.1f);
    state->AddAnimation(0, ConstClass::DefaultAnim, true, 0);
    // The 0.1 s lead is not included: a 2 s animation sets 2.
    character.aniTime = anim->duration;
}

// The setup pose drops what the character wears, so clothes and colours are rebuilt from SaveData
// and the three stored texts.
void SpineManager::ClearSpineAnimation(SpineItem& character) {
    skeleton::Skeleton* skel = character._Skeleton();
    if (!skel) return;
    const std::string body = character.BodyColorID();
    const std::string front = character.FrontHairColorID();
    const std::string back = character.BackHairColorID();
    skel->SetToSetupPose();
    character._SkeletonView->animationState()->ClearTracks();
    // Replays in order of first wear, so later items win shared slots. Clash steps are started
    // anew and act one frame later, not before this returns.
    for (const std::string& path : character.SaveData.keys()) character.WearOn(path);
    character.BodyColorID(body);
    character.FrontHairColorID(front);
    character.BackHairColorID(back);
}

void SpineManager::PlayAnimationIdle(SpineItem& character) {
    if (!character._Skeleton()) return;
    character._SkeletonView->animationState()->AddAnimation(0, ConstClass::DefaultAnim, true, 0);
}
