// The decoder for point text read from a byte stream, kept over any number of
// readers that start somewhere inside the stream.
#pragma once

#include <wx/strconv.h>

#include <memory>

class wxInputStream;

namespace trafokern {

// The encoding is named by a byte-order mark at the very start of the stream
// (UTF-8 without one, bytes that are no UTF-8 taken as Latin-1). A seekable
// stream is looked at from its start, so a reader made after earlier ones
// decodes a UTF-16 file still as UTF-16; a mark under the current position
// is passed over. A stream that cannot seek only has a mark detected where
// it is now.
std::unique_ptr<wxMBConv> PointTextConv(wxInputStream& in);

}  // namespace trafokern
