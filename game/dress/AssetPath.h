/*
 * Gathers the path strings by which panels, items and tables are found. A panel takes its template
 * path from here while it is set up, as ThemePanel::OnInit does with PanelPath, whereas
 * PanelController opens panels by a separate plain name. The members are static constexpr, so they
 * need neither an instance nor a definition in a .cpp file. They are plain C pointers: compare
 * their text, not their addresses.
 */
#pragma once

// Resource paths and asset groups of the game's panels, items and tables.
struct AssetPath {
    // Panel templates.
    static constexpr const char* DressPanel = "Prefabs/Dress/DressPanel";
    // Both a template and the start of a folder path: HeadPanel and others live under
    // Prefabs/Main/, so changing this string does not move them.
    static constexpr const char* MainPanel = "Prefabs/Main";
    static constexpr const char* HeadPanel = "Prefabs/Main/HeadPanel";
    static constexpr const char* ChooseHeadPanel = "Prefabs/Main/ChooseHeadPanel";
    static constexpr const char* SetPanel = "Prefabs/Main/SetPanel";
    static constexpr const char* HintPanel = "Prefabs/Public/HintPanel";
    static constexpr const char* PKScorePanel = "Prefabs/PK/PKScorePanel";
    static constexpr const char* PKLoadingPanel = "Prefabs/PK/PKLoadingPanel";
    static constexpr const char* PKWaitPanel = "Prefabs/PK/PKWaitPanel";
    static constexpr const char* PKEndPanel = "Prefabs/PK/PKEndPanel";
    static constexpr const char* GuidePKPanel = "Prefabs/Main/GuidePKPanel";
    static constexpr const char* ThemePanel = "Prefabs/PK/ThemePanel";
    static constexpr const char* ChooseScenePanel = "Prefabs/PK/ChooseScenePanel";
    static constexpr const char* ShopPanel = "Prefabs/Shop/ShopPanel";
    static constexpr const char* CutPanel = "Prefabs/Main/CutPanel";
    static constexpr const char* DressCutPanel = "Prefabs/Main/DressCutPanel";
    static constexpr const char* FeedBackPanel = "Prefabs/Main/FeedBackPanel";
    static constexpr const char* LanguagePanel = "Prefabs/Main/LanguagePanel";
    static constexpr const char* GrowthPanel = "Prefabs/Main/GrowthPanel";
    static constexpr const char* RewardPanel = "Prefabs/Public/RewardPanel";
    static constexpr const char* GrowthRewardPanel = "Prefabs/Main/GrowthRewardPanel";
    // Sits directly under Prefabs, with no folder of its own, as do PetInfoPanel and GuidePanel.
    static constexpr const char* StartPanel = "Prefabs/StartPanel";
    static constexpr const char* PraisePanel = "Prefabs/Praise/PraisePanel";
    // A bare name without the Prefabs/ prefix, like IDFAPanel, so code that builds or splits these
    // paths can't count on that prefix.
    static constexpr const char* GMPanel = "GMPanel";
    static constexpr const char* InterADPanel = "Prefabs/Public/InterADPanel";
    static constexpr const char* IDFAPanel = "IDFAPanel";
    static constexpr const char* NameRewardPanel = "Prefabs/Public/NameRewardPanel";
    // Folder and file share this spelling, and a lookup needs it letter for letter, so a rename
    // has to change the asset and this string together.
    static constexpr const char* SginPanel = "Prefabs/Sgin/SginPanel";
    static constexpr const char* LuckyWheelPanel = "Prefabs/LuckyWheel/LuckyWheelPanel";
    static constexpr const char* PetInfoPanel = "Prefabs/PetInfoPanel";
    static constexpr const char* DressEndPanel = "Prefabs/DressEnd/DressEndPanel";
    static constexpr const char* PKNewScenePanel = "Prefabs/PK/PKNewScenePanel";
    static constexpr const char* GuidePanel = "Prefabs/GuidePanel";

    // Item templates.
    static constexpr const char* DressItemScroll = "Prefabs/Dress/DressItemScroll";
    static constexpr const char* DressItem = "Prefabs/Dress/DressItem";
    static constexpr const char* TypeItem = "Prefabs/Dress/TypeItem";
    static constexpr const char* ColorItem = "Prefabs/Dress/ColorItem";
    static constexpr const char* VideoBan = "Prefabs/Dress/VideoBan";
    static constexpr const char* HeadItem = "Prefabs/Main/Item/HeadItem";
    static constexpr const char* PKDialog = "Prefabs/PK/PKDialog";
    // Grouped with the item templates, as is PayPanel, though both names end in Panel; ShopPanel,
    // from the same folder, is listed with the panels.
    static constexpr const char* DailyPanel = "Prefabs/Shop/DailyPanel";
    static constexpr const char* PayPanel = "Prefabs/Shop/PayPanel";
    static constexpr const char* ActionItem = "Prefabs/Main/Item/ActionItem";
    static constexpr const char* LanguageItem = "Prefabs/Main/Item/LanguageItem";
    static constexpr const char* GrowthItem = "Prefabs/Main/Item/GrowthItem";
    static constexpr const char* RewardItem = "Prefabs/Public/Item/RewardItem";
    // Lies in an Item subfolder, while PKDialog is directly in Prefabs/PK, so an item's folder
    // can't be worked out from its group.
    static constexpr const char* ThemeItem = "Prefabs/PK/Item/ThemeItem";
    static constexpr const char* BgItem = "Prefabs/Main/Item/BgItem";
    static constexpr const char* DressBgItem = "Prefabs/Main/Item/DressBgItem";

    // Tables.
    static constexpr const char* DressUpTable = "Table/deploy_dressup";
    // Letter case varies from table to table (clashEquip, RewardPool, Guide), so keep each string
    // exactly as the asset is named.
    static constexpr const char* FilePathTable = "Table/filepath";
    static constexpr const char* ClashTable = "Table/clashEquip";
    static constexpr const char* ColorTable = "Table/total_color";
    static constexpr const char* CharacterTable = "Table/default_character";
    static constexpr const char* ScoreTable = "Table/score";
    // A second path next to ScoreTable's; the strings differ only by the suffix, so take care
    // which one a loader is given.
    static constexpr const char* ScoreNewTable = "Table/score_new";
    static constexpr const char* NPCRandomTable = "Table/random_character";
    static constexpr const char* CommentTable = "Table/comment";
    // The names run close here: GrowupTable is grow_up_new and GrowTable is grow_up, so go by the
    // string and not by the constant.
    static constexpr const char* GrowupTable = "Table/grow_up_new";
    static constexpr const char* GrowTable = "Table/grow_up";
    static constexpr const char* ConversationTable = "Table/conversation";
    static constexpr const char* NPCRandomNameTable = "Table/random_name";
    static constexpr const char* ShopTable = "Table/deploy_shop";
    static constexpr const char* ThemeTable = "Table/theme";
    static constexpr const char* DressDialogueTable = "Table/dress_up_dialogue";
    static constexpr const char* EmojiTable = "Table/emoji";
    static constexpr const char* GlobalTable = "Table/global";
    static constexpr const char* RewardPoolTable = "Table/RewardPool";
    static constexpr const char* GuideTable = "Table/Guide";

    // Asset groups.
    static constexpr const char* DressUI = "DressUI";
    static constexpr const char* dresstype = "dresstype";
    static constexpr const char* HeadImg = "HeadImg";
    static constexpr const char* Emjoi = "Emjoi";
    static constexpr const char* ActionUI = "ActionUI";
    static constexpr const char* GrowthUI = "GrowthUI";
    static constexpr const char* LoadingUI = "LoadingUI";
    static constexpr const char* PublicUI = "PublicUI";
    static constexpr const char* ThemeUI = "ThemeUI";
    static constexpr const char* CutUI = "CutUI";
    static constexpr const char* DressCutUI = "DressCutUI";
    static constexpr const char* Pet = "Pet";
};
