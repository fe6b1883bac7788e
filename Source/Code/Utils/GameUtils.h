#pragma once

#include "Source/Code/Frame/ScriptPool/ScriptPool.h"
#include "Source/Code/Game/GameData/GameEnum.h"
#include "Source/Code/Prelude.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>

namespace Engine {
class Text;
}

namespace GameUtils {

/// Puts `child` at the origin of `parent`, unturned and unscaled, and shows or hides it. Does nothing at all when
/// either is null or they are the same.
void SetParent(Ref<Node> child, Ref<Node> parent, bool isShow = true);
/// A clone of `obj`, placed under `parent` (if there is one) on its layer; null when `obj` is no node.
Ref<Node> AddChild(Ref<Object> obj, Ref<Node> parent, Vec3 localScale = Vec3(1), Vec3 localPosition = {},
                   Vec3 localEulerAngles = {});
/// The node itself or the first one below it with that name.
Ref<Node> FindChildByName(Ref<Node> node, const std::string& name);

/// Sets the layer of the node and of everything below it.
void SetLayer(Ref<Node> go, int layer);
void SetLayer(Ref<Node> node, SpriteLayerEnum layer, bool children = false);
void SetLayerFromParent(Ref<Node> go);
void SetTag(Ref<Node> node, const std::string& tag, bool children = false);
/// Has the particles at and below `parent` drawn just over its canvas.
void SetUIEffectLayer(Ref<Node> parent, Ref<Node> effect);
/// Tells the node's GameEffect, if it has one, which pool to return to.
void SetGameEffect(const std::string& path, Ref<Node> go);

/// The distance on the ground plane.
float XOZDistance(Vec3 p1, Vec3 p2);
float YDistance(Vec3 p1, Vec3 p2);
float Distance(Vec3 p1, Vec3 p2);
float Distance(Vec2 p1, Vec2 p2);
bool IsInFixedRange(Vec3 first, Vec3 second, int dis);

/// The clockwise turn from `from` to `to`, seen from above: over 0 and up to 360, which means the same direction.
float GetAngle_360(Vec3 from, Vec3 to);
/// The signed angle between `first` and the way from `first` to `second`.
float GetAngle(Vec3 first, Vec3 second, bool isYgnoreY);
/// The screen direction (up, right, down or left) nearest to GetAngle_360.
Vec3 GetAngleDirection(Vec3 from_, Vec3 to_);
/// Where the movement axes point on the ground, as the main camera sees it.
Vec3 OnGetJoyStickDirVector();

/// `count` of the numbers, none drawn twice; nothing when there are too few.
std::optional<std::vector<int>> GetRandom(const std::vector<int>& nums, int count);

/// A copy that shares nothing with a record made of values.
template <std::copy_constructible T>
T Clone(const T& obj) {
    return obj;
}

template <class T>
std::shared_ptr<T> OnGetIdleObject(const IScriptPool::Arguments& parameters = {}) {
    return ScriptPool<T>::GetIdleObject(parameters);
}

/// Fills the format with two-digit hours, minutes and seconds, or with only the last `showNum` of them.
std::string GetTimeFormatString(int totalTime, const std::string& format = "{0}:{1}:{2}", int showNum = 3);
void ConvertSceontToFormatString(Ref<Text> text, int totaTime, const std::string& format = "{0}:{1}:{2}",
                                 int showNum = 3);
/// The local date and time of a count of milliseconds since 1970.
std::tm GetTicksByJaveTime(std::int64_t javaLongTimes);
std::string GetTimeStringByJavaTime(std::uint64_t javaLongTImes, bool longOrShort = false);
std::chrono::hh_mm_ss<std::chrono::seconds> GetTimeSpanByJavaTime(unsigned seconds);
std::chrono::hh_mm_ss<std::chrono::seconds> GetTimeSpanByJavaTime(int seconds);

/// Each gives zero for a text that is not a value of its type.
std::uint8_t GetByteFromString(std::string_view text);
std::int8_t GetSbyteFromString(std::string_view text);
std::int16_t GetShortFromString(std::string_view text);
int GetIntFromString(std::string_view text);
unsigned GetUIntFromString(std::string_view text);
std::int64_t GetLongFromString(std::string_view text);
std::uint16_t GetUInt16FromString(std::string_view text);
std::uint32_t GetUInt32FromString(std::string_view text);
std::uint64_t GetUInt64FromString(std::string_view text);
float GetFloatFromString(std::string_view text);
double GetDoubleFromString(std::string_view text);
bool GetBoolFromString(std::string_view text);
char GetCharFromString(std::string_view text);

/// The integers of "1;2;3"; nothing for an empty text.
std::optional<std::vector<int>> GetStringToList(const std::string& str);
/// Turns every `zhanweifu` into a line break.
std::string GetStringWithNewLine(std::string msg, const std::string& zhanweifu);
/// Turns every backslash followed by "n" into a line break.
std::string SetTextLinefeed(const std::string& rawStr);

} // namespace GameUtils
