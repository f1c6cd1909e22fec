// The frame shared by the desktop program's settings files: a binary file
// ~/.tarvo/<dir>/cfg/<name>.cfg per tool, loaded over the tool's defaults and
// written whole. Each tool supplies its record type, defaults and field order.
#pragma once

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/wfstream.h>

#include <memory>

#include "settings_stream.h"
#include "trafokern/kv_exception.h"

template <typename T>
class CSettingsInterface {
  public:
    CSettingsInterface(const wxString& dir, const wxString& name) { SetFileName(dir, name); }
    virtual ~CSettingsInterface() = default;

    // (home)/.tarvo/dir/cfg/name.cfg; the directory is created with its
    // parents when missing.
    void SetFileName(const wxString& dir, const wxString& name) {
        m_fileName = std::make_unique<wxFileName>();
        m_fileName->AssignHomeDir();
        m_fileName->AppendDir(".tarvo");
        m_fileName->AppendDir(dir);
        m_fileName->AppendDir("cfg");
        m_fileName->SetName(name);
        m_fileName->SetExt("cfg");
        if (!m_fileName->DirExists()) m_fileName->Mkdir(0777, wxPATH_MKDIR_FULL);
        m_fileNameSet = 1;
    }
    const wxFileName* GetFileName() const { return m_fileName.get(); }

    // The defaults, then what the file holds; a file that cannot be read as
    // settings throws CXKvException code 1.
    void Load(T* record) {
        SetDefaults(record);
        if (IsUsable() && m_fileNameSet && m_fileName->FileExists()) {
            wxFile file;
            if (file.Open(m_fileName->GetFullPath(), wxFile::read) && file.Length() > 0) {
                const wxFileOffset length = file.Length();
                wxFileInputStream raw(file);
                wxBufferedInputStream in(raw);
                SettingsReader reader(in, length);
                try {
                    Read(record, reader);
                } catch (CXKvException* e) {
                    delete e;
                    throw new CXKvException(
                        "Exception while reading settings (incompatible settings?)", 1);
                } catch (...) {
                    throw new CXKvException(
                        "Exception while reading settings (incompatible settings?)", 1);
                }
            }
        }
    }

    // Writes the whole record; a file that cannot be opened is not written.
    void Save(T* record, double* version) {
        if (!m_fileNameSet) return;
        wxFile file;
        if (!file.Create(m_fileName->GetFullPath(), true, wxS_DEFAULT)) return;
        wxFileOutputStream raw(file);
        {
            wxBufferedOutputStream out(raw);
            SettingsWriter writer(out);
            Write(record, writer, version);
            out.Sync();
        }
    }

  protected:
    virtual bool IsUsable() { return true; }
    virtual void Write(T* record, SettingsWriter& out, double* version) = 0;
    virtual void Read(T* record, SettingsReader& in) = 0;
    virtual void SetDefaults(T* record) = 0;

  private:
    std::unique_ptr<wxFileName> m_fileName;
    int m_fileNameSet = 0;
};
