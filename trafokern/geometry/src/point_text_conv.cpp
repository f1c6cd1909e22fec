#include "point_text_conv.h"

#include <wx/convauto.h>
#include <wx/stream.h>

#include <algorithm>
#include <cstring>

namespace trafokern {

namespace {

struct ByteOrderMark {
    const char* bytes;
    size_t length;
    std::unique_ptr<wxMBConv> (*make)();
};

template <class Conv>
std::unique_ptr<wxMBConv> Make() {
    return std::make_unique<Conv>();
}

// The UTF-32 marks first: FF FE also begins the UTF-32LE mark.
const ByteOrderMark kMarks[] = {
    {"\x00\x00\xFE\xFF", 4, Make<wxMBConvUTF32BE>}, {"\xFF\xFE\x00\x00", 4, Make<wxMBConvUTF32LE>},
    {"\xFE\xFF", 2, Make<wxMBConvUTF16BE>},         {"\xFF\xFE", 2, Make<wxMBConvUTF16LE>},
    {"\xEF\xBB\xBF", 3, Make<wxConvAuto>},
};

const ByteOrderMark* FindMark(const char* head, size_t length) {
    for (const ByteOrderMark& mark : kMarks)
        if (length >= mark.length && std::memcmp(head, mark.bytes, mark.length) == 0) return &mark;
    return nullptr;
}

}  // namespace

std::unique_ptr<wxMBConv> PointTextConv(wxInputStream& in) {
    const wxFileOffset position = in.IsSeekable() ? in.TellI() : wxInvalidOffset;
    if (position == wxInvalidOffset) return std::make_unique<wxConvAuto>();
    // A text reader puts the character after a lone CR back into the stream
    // (at most 4 bytes); reading takes it out again, so that seeking does not
    // drop it with a debug message. position already counts it.
    char head[4];
    in.Read(head, sizeof head);
    size_t length = 0;
    if (in.SeekI(0) == 0) length = in.Read(head, sizeof head).LastRead();
    const ByteOrderMark* mark = FindMark(head, length);
    const wxFileOffset skip = mark ? static_cast<wxFileOffset>(mark->length) : 0;
    in.SeekI(std::max(position, skip));
    return mark ? mark->make() : std::make_unique<wxConvAuto>();
}

}  // namespace trafokern
