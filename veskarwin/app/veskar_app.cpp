// The desktop program's application object and entry point.
#include <wx/app.h>

#include <memory>

#include "program_locale.h"
#include "text_table.h"
#include "veskar_start.h"

class CVeskarApp : public wxApp {
  public:
    // The text table exists before any window and outlives all of them.
    CVeskarApp() : m_texts(std::make_unique<CVeskarHashMap>()) { g_pVeskarHashMap = m_texts.get(); }
    ~CVeskarApp() override { g_pVeskarHashMap = nullptr; }

    bool OnInit() override {
        SetupProgramLocale();
        return m_start.Run(argc, argv);
    }

  private:
    std::unique_ptr<CVeskarHashMap> m_texts;
    CVeskarStart m_start;
};

wxIMPLEMENT_APP(CVeskarApp);
