/*
 * Turns times into text, text into numbers, and placeholders into line breaks. The numeric getters
 * share NumberOrZero, which trims blanks and demands that all the rest be a number, so a malformed
 * field becomes zero instead of an exception. Time stamps pass through GetTicksByJaveTime before
 * they are formatted, and their parts are padded one by one.
 */
#include "Source/Code/Utils/GameUtils.h"

#include "Engine/Ui/Text.h"

#include <algorithm>
#include <charconv>

namespace GameUtils {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;

std::string_view Padding(int number) {
    return number <= 9 ? "0" : "";
}

std::string TwoDigits(int number) {
    return Concat(Padding(number), number);
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For a text of blanks the search gives npos, which min turns into the full length, so nothing
    // is left.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // On an empty rest the search gives npos, and npos + 1 wraps round to 0, which yields an empty
    // view.
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

template <class Number>
Number NumberOrZero(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars takes no leading plus, so it is removed here: "+7" gives 7. "+-7" keeps its
    // plus and therefore ends as zero.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Both conditions are needed: "300" read as std::uint8_t reports an error, while "12a" parses
    // 12 but stops before the end. Both give zero.
    return error == std::errc() && end == text.data() + text.size() ? number : Number();
}

} // namespace

std::string GetTimeFormatString(int totalTime, const std::string& format, int showNum) {
    // For exactly one day `showNum` is not consulted, and all three parts go to the format.
    if (totalTime == kSecondsPerDay)
        return Format(format, 24, "00", "00");
    const std::vector<std::string> parts{TwoDigits(totalTime / kSecondsPerHour),
                                         TwoDigits(totalTime % kSecondsPerHour / kSecondsPerMinute),
                                         TwoDigits(totalTime % kSecondsPerMinute)};
    if (showNum < 1 || showNum > int(parts.size()))
        return {};
    // 3725 seconds make "01", "02" and "05". With `showNum` 2 only "02" and "05" are passed on, so
    // {0} then stands for the minutes.
    return FillPlaceholders(format, {parts.end() - showNum, parts.end()});
}

void ConvertSceontToFormatString(Ref<Text> text, int totaTime, const std::string& format, int showNum) {
    text->text = GetTimeFormatString(totaTime, format, showNum);
}

std::tm GetTicksByJaveTime(std::int64_t javaLongTimes) {
    // floor rounds down even before 1970: -1 millisecond belongs to second -1, where a plain cast
    // would give 0.
    const std::time_t seconds =
        std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(javaLongTimes)).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::string GetTimeStringByJavaTime(std::uint64_t javaLongTImes, bool longOrShort) {
    const std::tm local = GetTicksByJaveTime(std::int64_t(javaLongTImes));
    // std::tm counts years from 1900 and months from 0. The fifth of March 2021 at 14:07 becomes
    // "03-05-2021", or "2021-03-05 14:07" in the long form.
    const int year = local.tm_year + 1900;
    const int month = local.tm_mon + 1;
    const int day = local.tm_mday;
    if (!longOrShort)
        return Format("{0}{1}-{2}{3}-{4}", Padding(month), month, Padding(day), day, year);
    return Format("{0}-{1}{2}-{3}{4} {5}{6}:{7}{8}", year, Padding(month), month, Padding(day), day,
                  Padding(local.tm_hour), local.tm_hour, Padding(local.tm_min), local.tm_min);
}

std::chrono::hh_mm_ss<std::chrono::seconds> GetTimeSpanByJavaTime(unsigned seconds) {
    // The hours are not wrapped at a day: 90000 seconds give 25 hours.
    return std::chrono::hh_mm_ss(std::chrono::seconds(seconds));
}

std::chrono::hh_mm_ss<std::chrono::seconds> GetTimeSpanByJavaTime(int seconds) {
    // Negative values are raised to 0 before the cast, which would otherwise turn -1 into more
    // than four billion seconds.
    return GetTimeSpanByJavaTime(unsigned(std::max(seconds, 0)));
}

std::uint8_t GetByteFromString(std::string_view text) {
    return NumberOrZero<std::uint8_t>(text);
}

std::int8_t GetSbyteFromString(std::string_view text) {
    return NumberOrZero<std::int8_t>(text);
}

std::int16_t GetShortFromString(std::string_view text) {
    return NumberOrZero<std::int16_t>(text);
}

int GetIntFromString(std::string_view text) {
    return NumberOrZero<int>(text);
}

unsigned GetUIntFromString(std::string_view text) {
    return NumberOrZero<unsigned>(text);
}

std::int64_t GetLongFromString(std::string_view text) {
    return NumberOrZero<std::int64_t>(text);
}

std::uint16_t GetUInt16FromString(std::string_view text) {
    return NumberOrZero<std::uint16_t>(text);
}

std::uint32_t GetUInt32FromString(std::string_view text) {
    return NumberOrZero<std::uint32_t>(text);
}

std::uint64_t GetUInt64FromString(std::string_view text) {
    return NumberOrZero<std::uint64_t>(text);
}

float GetFloatFromString(std::string_view text) {
    return NumberOrZero<float>(text);
}

double GetDoubleFromString(std::string_view text) {
    return NumberOrZero<double>(text);
}

bool GetBoolFromString(std::string_view text) {
    return ToLower(Trimmed(text)) == "true";
}

char GetCharFromString(std::string_view text) {
    // Nothing is trimmed here, so a single blank is returned as it is, and a character of several
    // bytes gives '\0'.
    return text.size() == 1 ? text.front() : '\0';
}

std::optional<std::vector<int>> GetStringToList(const std::string& str) {
    if (str.empty())
        return std::nullopt;
    std::vector<int> numbers;
    // Empty parts are skipped but malformed ones count as zero: "1;;3" gives 1 and 3, "1;x;3"
    // gives 1, 0 and 3.
    for (const std::string& part : Split(str, ';'))
        if (!part.empty())
            numbers.push_back(GetIntFromString(part));
    return numbers;
}

std::string GetStringWithNewLine(std::string msg, const std::string& zhanweifu) {
    // An empty placeholder would match at every position, and the loop below would insert line
    // breaks without end.
    if (zhanweifu.empty())
        return msg;
    // The search goes on behind the inserted break, so it also ends when the placeholder is itself
    // a line break.
    for (std::size_t at = msg.find(zhanweifu); at != std::string::npos; at = msg.find(zhanweifu, at + 1))
        msg.replace(at, zhanweifu.size(), "\n");
    return msg;
}

std::string SetTextLinefeed(const std::string& rawStr) {
    return GetStringWithNewLine(rawStr, "\\n");
}

} // namespace GameUtils
