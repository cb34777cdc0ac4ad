#pragma once

// The tutorial guides the game completes by id.
enum class GuideConst { DressUp = 1, PK = 2, Wheel = 3 };

// A step row's `Type`.
enum class GuideStepType { GuideClick = 0, GuideBreatheClick = 1, GuideLightEffectClick = 2, GuideBackToPanel = 3 };

enum class GuideMaskType { None = 0, Circle = 1, Rect = 2, Full = 3 };
enum class TranslateType { Direct = 0, Slow = 1 };
// The hand direction a click step keeps in `Param`.
enum class GuideDirection { Left = 0, Right = 1 };
