// Output and error chains: file object, file stream, buffered stream and
// text stream, built over a file or a console descriptor.
#include "trafokern/redirect.h"

#include <wx/buffer.h>
#include <wx/convauto.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/txtstrm.h>
#include <wx/wfstream.h>

#include <cstdarg>
#include <new>

#include "trafokern/kv_exception.h"

namespace {

constexpr int kStdOut = 1;
constexpr int kStdErr = 2;

// A chain object, or the chain's memory error with its code.
template <class T, class... Args>
std::unique_ptr<T> Make(int code, Args&&... args) {
    try {
        return std::make_unique<T>(std::forward<Args>(args)...);
    } catch (const std::bad_alloc&) {
        throw new CXKvException("not enough memory", code);
    }
}

}  // namespace

struct CXRedirect::Chain {
    wxString name;  // empty: the console
    std::unique_ptr<wxFile> file;
    std::unique_ptr<wxFileOutputStream> stream;
    std::unique_ptr<wxBufferedOutputStream> buffered;
    std::unique_ptr<wxTextOutputStream> ownText;
    // ownText, or the other chain's text stream when both name one file.
    wxTextOutputStream* text = nullptr;
    bool console = false;
};

CXRedirect::CXRedirect() : m_out(std::make_unique<Chain>()), m_err(std::make_unique<Chain>()) {}

CXRedirect::~CXRedirect() {
    ClearOutput();
    ClearError();
}

void CXRedirect::Create(wxString out, wxString err) {
    InitStdOut(out);
    InitStdErr(err);
}

void CXRedirect::InitStdOut(wxString name) {
    ClearOutput();
    Build(*m_out, name, kStdOut);
}

void CXRedirect::InitStdErr(wxString name) {
    ClearError();
    if (!name.empty() && name == m_out->name) {
        m_err->name = name;
        m_err->text = m_out->text;
        return;
    }
    Build(*m_err, name, kStdErr);
}

void CXRedirect::Build(Chain& chain, const wxString& name, int console) {
    chain.name = name;
    chain.console = name.empty();
    chain.file = Make<wxFile>(1900);
    if (chain.console) {
        chain.file->Attach(console);
    } else {
        wxLogNull quiet;
        if (!chain.file->Open(name, wxFile::write_append, wxS_DEFAULT))
            throw new CXKvException(wxString::Format("error while open file %s", name), 1904);
    }
    chain.stream = Make<wxFileOutputStream>(1901, *chain.file);
    chain.buffered = Make<wxBufferedOutputStream>(1902, *chain.stream);
    chain.ownText = Make<wxTextOutputStream>(
        1903, *chain.buffered, chain.console ? wxEOL_UNIX : wxEOL_NATIVE, wxConvAuto());
    chain.text = chain.ownText.get();
}

void CXRedirect::ClearOutput() {
    Release(*m_out, *m_err);
}

void CXRedirect::ClearError() {
    Release(*m_err, *m_out);
}

void CXRedirect::Release(Chain& chain, Chain& other) {
    if (chain.ownText && other.text == chain.ownText.get()) other.text = nullptr;
    chain.text = nullptr;
    chain.ownText.reset();
    chain.buffered.reset();  // writes out what it holds
    chain.stream.reset();
    // Closing descriptor 1 or 2 would hand it to the next file opened, and
    // all later console output would land in that file.
    if (chain.console && chain.file) chain.file->Detach();
    chain.file.reset();
}

void CXRedirect::Write(Chain& chain, const wxString& text) {
    if (!chain.text) throw new CXKvException("output not initialised", 1905);
    chain.text->WriteString(text);
}

void CXRedirect::WriteStdout(const wxString& text) {
    Write(*m_out, text);
}

void CXRedirect::WriteStderr(const wxString& text) {
    Write(*m_err, text);
}

void CXRedirect::WriteStdout(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    const wxString text = wxString::FormatV(format, args);
    va_end(args);
    Write(*m_out, text);
}

void CXRedirect::WriteStderr(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    const wxString text = wxString::FormatV(format, args);
    va_end(args);
    Write(*m_err, text);
}
