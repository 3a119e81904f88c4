/*
 * cmcIcfFile keeps the image pointer, the model codes, comment and revision, the two hooks, and
 * two bitmaps with one bit per image address. Save formats the chosen ranges with the IcfLines
 * writers and hands the whole text to ReplaceFile. Load and LoadText wrap their input in a
 * LineSource for LoadLines. LoadLines copies the image first, then ReadLines checks the model
 * line, collects remarks, asks the revision hook before the first data line, and stores each data
 * line while marking loadedMap_. With ranges given, CheckCoverage compares loadedMap_ with
 * expectedMap_, and any failure puts the copy back. Both maps are fitted to the image size before
 * they are indexed.
 */
#include "clonefile/cmcIcfFile.h"

#include <algorithm>
#include <cstdio>

#include "clonefile/IcfLineSource.h"
#include "clonefile/IcfLines.h"
#include "model/cmcEeprom.h"
#include "platform/AtomicFile.h"

namespace {

void SetBits(std::vector<uint8_t>& map, int32_t first, int32_t last)
{
    for (int32_t a = first; a <= last; ++a)
        map[static_cast<std::size_t>(a) / 8] |= static_cast<uint8_t>(1u << (a % 8));
}

} // namespace

void cmcIcfFile::SetImage(cmcEeprom* image)
{
    image_ = image;
    expectedMap_.clear();
    loadedMap_.clear();
    FitMaps();
}

void cmcIcfFile::SetModel(int32_t modelCode, int32_t extraCode)
{
    modelCode_ = modelCode;
    extraCode_ = extraCode;
}

int32_t cmcIcfFile::ImageSize() const
{
    return image_ ? image_->Size() : 0;
}

bool cmcIcfFile::Holds(int32_t first, int32_t last) const
{
    // Only the two ends are checked, and a null image holds nothing.
    return image_ && image_->IsValidAddress(first) && image_->IsValidAddress(last);
}

// The maps follow the image's size, so that no address of the image can index past them.
void cmcIcfFile::FitMaps()
{
    // Rounds up to whole bytes: 1000 addresses need 125 bytes, 1001 need 126.
    const auto bytes = static_cast<std::size_t>(ImageSize() + 7) / 8;
    expectedMap_.resize(bytes);
    loadedMap_.resize(bytes);
}

// ---- writing ----

std::string cmcIcfFile::FileText(AddressRanges ranges) const
{
    std::string text = icf::ModelLine(modelCode_, extraCode_) + icf::CommentLine(comment_) +
                       icf::MapRevisionLine(mapRevision_);
    for (const AddressRange& range : ranges) {
        // Once a range falls outside the image, neither it nor any later range is written. Save
        // checks the whole list before it calls this.
        if (!Holds(range.first, range.last))
            break;
        // Lines start on multiples of 16 and never cross one.
        for (int32_t c = range.first; c <= range.last;) {
            const int32_t n = std::min(icf::BytesPerLine - c % icf::BytesPerLine, range.last - c + 1);
            text += icf::DataLine(c, image_->Data() + c, n);
            c += n;
        }
    }
    return text;
}

int cmcIcfFile::Save(const std::string& fileName, AddressRanges ranges)
{
    // Stays icf::Data when a range lies outside the image, so ReplaceFile is never called and an
    // existing file keeps its content.
    int result = icf::Data;
    if (RangeListInside(ranges, ImageSize())) {
        switch (ReplaceFile(fileName, FileText(ranges))) {
        case FileReplace::Ok: result = icf::Ok; break;
        case FileReplace::CannotCreate: result = icf::FileOpen; break;
        case FileReplace::WriteFailed: result = icf::FileAccess; break;
        }
    }
    // For Ok, ShowFileError shows nothing.
    ShowFileError(result);
    return result;
}

// ---- reading ----

void cmcIcfFile::StartLoad()
{
    FitMaps();
    std::fill(loadedMap_.begin(), loadedMap_.end(), 0);
    // -1 stands until a MapRev remark sets it, so a file without one reaches the revision hook as
    // -1.
    mapRevision_ = -1;
}

int cmcIcfFile::Load(const std::string& fileName, std::optional<AddressRanges> ranges)
{
    StartLoad();
    int result = icf::FileOpen;
    // Binary mode hands each CR to the reader unchanged, and WithoutCarriageReturn removes it.
    if (std::FILE* file = std::fopen(fileName.c_str(), "rb")) {
        icf::FileLines lines(file);
        result = LoadLines(lines, ranges);
        std::fclose(file);
    }
    ShowFileError(result);
    return result;
}

int cmcIcfFile::LoadText(std::string_view text, std::optional<AddressRanges> ranges)
{
    StartLoad();
    icf::TextLines lines(text);
    return LoadLines(lines, ranges);
}

int cmcIcfFile::LoadLines(icf::LineSource& lines, std::optional<AddressRanges> ranges)
{
    // The whole image is copied before any line is read, because data lines are stored one by one
    // as they pass.
    cmcEeprom kept;
    if (image_)
        kept.Assign(*image_);
    int result = ReadLines(lines);
    // A read error counts as icf::FileOpen whatever ReadLines found, Ok included. TextLines never
    // reports one.
    if (lines.Failed())
        result = icf::FileOpen;
    // Coverage is judged only after every line was read without error.
    if (result == icf::Ok && ranges)
        result = CheckCoverage(*ranges);
    // Earlier lines may already be stored when a later one fails.
    if (result != icf::Ok && image_)
        image_->Assign(kept);
    return result;
}

int cmcIcfFile::ReadLines(icf::LineSource& lines)
{
    std::string_view line;
    // An empty input has no model line.
    if (!lines.Next(line))
        return icf::Format;
    if (const int result = CheckModel(icf::WithoutCarriageReturn(line)))
        return result;

    bool dataSeen = false;
    while (lines.Next(line)) {
        line = icf::WithoutCarriageReturn(line);
        if (icf::IsRemarkLine(line)) {
            if (icf::IsMapRevisionLine(line))
                mapRevision_ = icf::ParseMapRevision(line);
            continue;
        }
        // The revision is judged once, on what the lines before the first data line gave.
        if (!dataSeen && !(mapRevisionHook_ && mapRevisionHook_(mapRevision_)))
            return icf::MapRevision;
        dataSeen = true;
        if (const int result = StoreDataLine(line))
            return result;
    }
    return icf::Ok;
}

int cmcIcfFile::CheckModel(std::string_view line)
{
    int32_t modelCode = 0;
    int32_t extraCode = 0;
    if (!icf::ParseModelLine(line, modelCode, extraCode))
        return icf::Format;
    if (modelHook_) {
        int result = icf::Ok;
        if (modelHook_(modelCode, extraCode, result))
            return icf::Ok;
        // A refusal must never read as success.
        return result > icf::Ok ? result : icf::ModelDiffers;
    }
    if (modelCode != modelCode_)
        return icf::ModelDiffers;
    if (extraCode != extraCode_)
        return icf::ExtraDiffers;
    return icf::Ok;
}

int cmcIcfFile::StoreDataLine(std::string_view line)
{
    icf::ParsedData data;
    if (!icf::ParseDataLine(line, data))
        return icf::Format;
    const auto count = static_cast<int32_t>(data.bytes.size());
    // For example, address 0x0100 with 16 bytes ends at 0x010F.
    const int32_t last = data.address + count - 1;
    if (!Holds(data.address, last))
        return icf::Data;
    image_->WriteBlock(data.address, reinterpret_cast<const uint8_t*>(data.bytes.data()), count);
    // Bits are only ever set, so an address stored twice is marked once and the later bytes stay
    // in the image.
    SetBits(loadedMap_, data.address, last);
    return icf::Ok;
}

// ---- coverage ----

int cmcIcfFile::CheckCoverage(AddressRanges ranges)
{
    // The maps are fitted again so that the image's current size bounds every index. The bits are
    // cleared because ranges from an earlier call must not count.
    FitMaps();
    std::fill(expectedMap_.begin(), expectedMap_.end(), 0);
    bool inside = true;
    for (const AddressRange& range : ranges) {
        if (!Holds(range.first, range.last)) {
            inside = false;
            break;
        }
        SetBits(expectedMap_, range.first, range.last);
    }
    // After FitMaps both vectors have the same size, so equality compares the bits alone.
    if (inside && expectedMap_ == loadedMap_)
        return icf::Ok;
    for (std::size_t i = 0; i < loadedMap_.size(); ++i) {
        // A stored address that no range names is icf::Data. When that is not the case, some named
        // address was not stored, which is icf::Coverage.
        if (loadedMap_[i] & ~expectedMap_[i])
            return icf::Data;
    }
    return icf::Coverage;
}
