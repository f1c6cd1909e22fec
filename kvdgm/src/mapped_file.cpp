/*
 * Maps a whole file of known size and ends unmapped when a step fails. Open and Create drop any
 * earlier mapping, prepare the file and leave the mapping to Map, which closes everything again on
 * failure; writable_ is set only after Map has succeeded. Attach picks one of the two and sends
 * their failures through ReportAndPassOn, so its callers get the text without the code.
 */
#include "mapped_file.h"

#include <boost/filesystem/operations.hpp>
#include <fstream>
#include <iostream>

#include "kvdgm_ex.h"
#include "message_error.h"

namespace kvdgm {

namespace bip = boost::interprocess;

void MappedFile::Open(const std::string& path, std::uint64_t size, bool writable,
                      const MappingTexts& texts) {
    Close();
    const bip::mode_t mode = writable ? bip::read_write : bip::read_only;
    try {
        file_ = bip::file_mapping(path.c_str(), mode);
    } catch (const bip::interprocess_exception&) {
        throw kvdgm_ex("Failed opening file '" + path + "'", -2);
    }
    boost::system::error_code ec;
    // A directory or a special file has no size here and is refused with it.
    const std::uintmax_t actual = boost::filesystem::file_size(path, ec);
    if (ec || actual != size) {
        file_ = bip::file_mapping();
        throw kvdgm_ex(texts.bad_size, -3);
    }
    Map(mode, size, texts);
    writable_ = writable;
}

void MappedFile::Create(const std::string& path, std::uint64_t size, const MappingTexts& texts) {
    Close();
    {
        // The inner block closes the stream before the file is mapped; until then the last byte
        // may still sit in the stream's buffer and the file be too short.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (out && size > 0) {
            // Writing the last byte alone sets the length: for size 2884802 it goes to offset
            // 2884801, and the gap before it reads as zeros.
            out.seekp(static_cast<std::streamoff>(size - 1));
            out.put('\0');
        }
        if (!out) throw kvdgm_ex("Failed creating/truncating file '" + path + "'", -2);
    }
    try {
        file_ = bip::file_mapping(path.c_str(), bip::read_write);
    } catch (const bip::interprocess_exception&) {
        throw kvdgm_ex("Failed creating/truncating file '" + path + "'", -2);
    }
    Map(bip::read_write, size, texts);
    writable_ = true;
}

void MappedFile::Attach(const std::string& path, std::uint64_t size, bool create, bool writable,
                        const MappingTexts& texts) {
    try {
        if (create)
            Create(path, size, texts);
        else
            Open(path, size, writable, texts);
    } catch (const std::exception& e) {
        ReportAndPassOn(e);
    }
}

void MappedFile::Map(bip::mode_t mode, std::uint64_t size, const MappingTexts& texts) {
    try {
        region_ = bip::mapped_region(file_, mode, 0, static_cast<std::size_t>(size));
    } catch (const bip::interprocess_exception&) {
        // The empty region makes mapped() false, so a refused mapping and one of the wrong size
        // share the error path below.
        region_ = bip::mapped_region();
    }
    if (!mapped() || region_.get_size() != size) {
        Close();
        throw kvdgm_ex(texts.bad_mapping, -4);
    }
}

void MappedFile::Close() {
    // An empty region has a null address, which makes writable() false as well, whatever writable_
    // still holds.
    region_ = bip::mapped_region();
    file_ = bip::file_mapping();
}

void ReportAndPassOn(const std::exception& e) {
    std::cerr << "Exception: " << e.what() << std::endl;
    throw message_error(e.what());
}

}  // namespace kvdgm
