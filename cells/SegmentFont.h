#pragma once
// The segment font of the radio's display: every character position is a fixed set of
// segments, each made of triangles in font units. The geometry is not compiled in; it is read
// from the lines of an overlay entry, one segment per line:
//   N |(x,y)(x,y)(x,y) |(x,y)(x,y)(x,y) ...
// N is the triangle count; a negative N makes a segment that texts show but the user-character
// editor neither draws nor toggles. Lines beginning with "//" and lines "0" are not segments.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SegmentPoint {
    int x = 0;
    int y = 0;
};

class dataTriangle {
public:
    SegmentPoint points[3];
    int index = 0;  // within its segment

    // Points on an edge are inside; a hundredth of tolerance absorbs rounding.
    bool Contains(double x, double y) const;
};

class Segment {
public:
    int index = 0;           // its line in the font entry
    bool toggleable = true;
    std::vector<dataTriangle> triangles;
    bool on = false;

    bool Contains(double x, double y) const;
};

struct SegmentBox {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int Width() const { return maxX - minX; }
    int Height() const { return maxY - minY; }
};

// Why a font was not taken. A font that could not be drawn is refused when it is read, never
// divided by later.
enum class SegmentFontError { None, Malformed, TooManySegments, NoWidth, NoHeight };

struct SegmentFontRead;

class Segchar {
public:
    // A pattern has 16 bits, the first segment in the highest bit used.
    static constexpr int MaxSegments = 16;

    // `lines` are the entry's body lines and may run on into the following entries: reading
    // stops at the first line beginning with "#".
    static SegmentFontRead Read(const std::vector<std::string>& lines);

    int Count() const { return static_cast<int>(segments_.size()); }
    const std::vector<Segment>& Segments() const { return segments_; }
    const SegmentBox& Box() const { return box_; }

    // Whether segment i is lit by the pattern; bits at or above the count have no segment.
    bool Lit(std::uint16_t pattern, int i) const;
    void SetPattern(std::uint16_t pattern);
    // The pattern of the segments that are on, toggleable or not.
    std::uint16_t Pattern() const;
    // Flips the first toggleable segment that holds the point; false when none does.
    bool ToggleAt(double x, double y);

private:
    std::vector<Segment> segments_;
    SegmentBox box_;
};

struct SegmentFontRead {
    std::optional<Segchar> font;
    SegmentFontError error = SegmentFontError::None;
    int line = 0;  // the malformed line
};
