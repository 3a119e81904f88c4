#pragma once
// Reads and writes clone files: chosen address ranges of a memory image as lines of
// hexadecimal text (see IcfLines.h). Made for one save or load, configured, used, dropped.
// Save, Load, LoadText and CheckCoverage return a result code of IcfResult.h; only Save and
// Load show its message.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "clonefile/IcfResult.h"
#include "model/AddressRange.h"

class cmcEeprom;

namespace icf {
class LineSource;
}

class cmcIcfFile {
public:
    // Decides on the map revision a file gave (-1 when it gave none).
    using MapRevisionHook = std::function<bool(int32_t revision)>;
    // Decides on the codes of a file; when it refuses, result is the code to report.
    using ModelHook = std::function<bool(int32_t modelCode, int32_t extraCode, int& result)>;

    // The image to write from or read into; it must outlive this object.
    void SetImage(cmcEeprom* image);
    void SetModel(int32_t modelCode, int32_t extraCode);
    void SetComment(std::string_view comment) { comment_ = comment; }
    void SetMapRevision(int32_t revision) { mapRevision_ = revision; }
    // Without a hook no file with data is accepted.
    void SetMapRevisionHook(MapRevisionHook hook) { mapRevisionHook_ = std::move(hook); }
    // Without a hook the codes must equal those of SetModel.
    void SetModelHook(ModelHook hook) { modelHook_ = std::move(hook); }

    // The revision of the last file read, -1 when it gave none; else the one set.
    int32_t MapRevision() const { return mapRevision_; }

    // Writes the header lines and the bytes of every range. The file is replaced whole: on any
    // failure a file of that name keeps its old content. A range outside the image is a fault
    // of the caller: it gives icf::Data and leaves any existing file untouched.
    int Save(const std::string& fileName, AddressRanges ranges);
    // The text Save writes.
    std::string FileText(AddressRanges ranges) const;

    // Reads a file into the image; with ranges, the file must cover exactly them.
    // On any failure the image is put back as it was.
    int Load(const std::string& fileName, std::optional<AddressRanges> ranges);
    // Load from the text of a file, without a message.
    int LoadText(std::string_view text, std::optional<AddressRanges> ranges);

    // 0 when the last load stored exactly the addresses of the ranges; icf::Data when it stored
    // one outside them; else icf::Coverage (also for ranges outside the image, which no load
    // can fill).
    int CheckCoverage(AddressRanges ranges);

private:
    int32_t ImageSize() const;
    // True when first ... last are addresses of the image.
    bool Holds(int32_t first, int32_t last) const;
    void FitMaps();
    void StartLoad();
    int LoadLines(icf::LineSource& lines, std::optional<AddressRanges> ranges);
    int ReadLines(icf::LineSource& lines);
    int CheckModel(std::string_view line);
    int StoreDataLine(std::string_view line);

    cmcEeprom* image_ = nullptr;
    int32_t modelCode_ = 0;
    int32_t extraCode_ = 0;
    std::string comment_;
    int32_t mapRevision_ = -1;
    // One bit per image address: what the ranges name, and what the last load stored.
    std::vector<uint8_t> expectedMap_;
    std::vector<uint8_t> loadedMap_;
    MapRevisionHook mapRevisionHook_;
    ModelHook modelHook_;
};
