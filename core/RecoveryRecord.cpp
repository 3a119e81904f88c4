/*
 * Writes and reads the recovery file: a magic line, then file, time and model lines, then the raw
 * image. DecodeRecovery takes the header lines in that fixed order. It accepts the result only
 * when each field parses, the model is in range and exactly one image's bytes remain.
 * RecoveryQuestion turns a decoded record into the start-up prompt.
 */
#include "core/RecoveryRecord.h"

#include <charconv>
#include <ctime>

#include "base/Globals.h"
#include "core/FileCommands.h"
#include "core/TreeRules.h"
#include "overlay/cmcGTex.h"

#include "model/MemoryMap.h"
#include "model/ModelType.h"

namespace {

constexpr std::string_view Magic = "rt5064n recovery 1\n";
constexpr std::string_view FileKey = "file ";
constexpr std::string_view TimeKey = "time ";
constexpr std::string_view ModelKey = "model ";
constexpr char QuestionKey[] = "GI_Mess_Confirm_Recover";
constexpr char TimeFormat[] = "%Y-%m-%d %H:%M";

// Takes one line "<key><value>\n" off the front of `text`.
std::optional<std::string_view> TakeLine(std::string_view& text, std::string_view key)
{
    const size_t end = text.find('\n');
    // A missing newline or a different key fails the line without consuming text; the key must
    // start the line, so the header order is fixed.
    if (end == std::string_view::npos || text.substr(0, key.size()) != key)
        return std::nullopt;
    const std::string_view value = text.substr(key.size(), end - key.size());
    text.remove_prefix(end + 1);
    return value;
}

template <typename Number>
std::optional<Number> ParseNumber(std::optional<std::string_view> text)
{
    Number value{};
    if (!text || text->empty())
        return std::nullopt;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // Trailing characters, as in "12x", or a number out of range for the type reject the whole
    // value.
    if (error != std::errc() || end != text->data() + text->size())
        return std::nullopt;
    return value;
}

} // namespace

std::string EncodeRecovery(const RecoveryRecord& record)
{
    std::string text(Magic);
    text += std::string(FileKey) + record.documentFile + '\n';
    text += std::string(TimeKey) + std::to_string(record.keptAt) + '\n';
    text += std::string(ModelKey) + std::to_string(record.modelType) + '\n';
    // The image is appended with no length or terminator; decoding counts on its size being
    // MemMap::ImageSize.
    return text + record.image;
}

std::optional<RecoveryRecord> DecodeRecovery(std::string_view text)
{
    if (text.substr(0, Magic.size()) != Magic)
        return std::nullopt;
    text.remove_prefix(Magic.size());
    RecoveryRecord record;
    const auto file = TakeLine(text, FileKey);
    const auto keptAt = ParseNumber<int64_t>(TakeLine(text, TimeKey));
    const auto modelType = ParseNumber<int>(TakeLine(text, ModelKey));
    if (!file || !keptAt || !modelType || *modelType < 0 || *modelType >= ModelTypeCount ||
        text.size() != static_cast<size_t>(MemMap::ImageSize))
        return std::nullopt;
    record.documentFile = std::string(*file);
    record.keptAt = *keptAt;
    record.modelType = *modelType;
    record.image = std::string(text);
    return record;
}

std::string RecoveryQuestion(const RecoveryRecord& record)
{
    const std::string& file = record.documentFile;
    // For "/x/a.icf" the name is "a.icf"; a name with no '/' gives npos + 1 = 0 and stays whole.
    const std::string name = file.empty() ? UntitledName() : file.substr(file.find_last_of('/') + 1);
    const std::time_t keptAt = static_cast<std::time_t>(record.keptAt);
    std::tm local{};
    char time[32] = "";
    // If the time cannot be converted, the time field stays empty.
    if (localtime_r(&keptAt, &local))
        std::strftime(time, sizeof time, TimeFormat, &local);
    cmcGTex& lang = Globals::Lang();
    return FormatTextAndNumber(lang.Line(QuestionKey, 0), name, 0) + "\n\n" +
           FormatTextAndNumber(lang.Line(QuestionKey, 1), time, 0);
}
