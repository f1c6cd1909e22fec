// The desktop program's text table: every caption, label and message that can
// change with the language, fetched by numeric id. Built-in German texts are
// overlaid id by id from a language file.
#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include <unordered_map>

class CKvHashMap {
  public:
    CKvHashMap();
    virtual ~CKvHashMap();

    // Stores the built-in texts (none here); does not empty the table first.
    virtual void SetDefaultTexts() {}

    // The text of the id; an unknown id gives an empty text and from then on
    // has an empty entry.
    wxString GetText(int id);
    void SetText(int id, const wxString& text);
    bool HasText(int id) const { return m_texts.count(id) != 0; }
    size_t GetCount() const { return m_texts.size(); }

    void SetLanguageFile(const wxFileName& file) { m_languageFile = file; }
    // 0 read, 1 the file does not exist, 2 it cannot be opened for reading.
    // Lines: "#" first is a comment; else TAB-separated pieces (runs of TABs
    // are one separator), exactly three: remark, id, text.
    int ReadLanguageFile();
    void ParseLanguageLine(const wxString& line, int lineNumber);

  private:
    std::unordered_map<int, wxString> m_texts;
    wxFileName m_languageFile;
};

class CVeskarHashMap : public CKvHashMap {
  public:
    // The 94 built-in German texts.
    void SetDefaultTexts() override;
};

// The program's one text table, created by the application object.
extern CVeskarHashMap* g_pVeskarHashMap;

// Text id of the program's table; empty while there is no table.
wxString VeskarText(int id);
