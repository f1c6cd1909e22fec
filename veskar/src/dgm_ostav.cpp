#include "dgm_ostav.h"

#include <cstdio>
#include <mutex>
#include <new>
#include <shared_mutex>

#include "trafokern/kv_exception.h"

namespace {

// The reader's heights may be asked from several threads at once between
// loading and releasing, which must run alone: heights share the lock,
// every other call holds it alone.
struct Binding {
    std::shared_mutex lock;
    CDgmOstav* instance = nullptr;
    int references = 0;
    bool createPending = false;
};

// Never destroyed, so that a handle released during exit still finds it.
Binding& TheBinding() {
    static Binding* binding = new Binding;
    return *binding;
}

CXKvException* Unexpected() {
    return new CXKvException("Unexpected exception.", 2103);
}

// Code and message of a refused open; code 0 for a loaded model.
struct OpenFailure {
    int code;
    wxString message;
};

OpenFailure DescribeOpen(const TGitterParams& params, const wxString& path) {
    switch (params.ReturnVal) {
        case 0:
            return {0, wxString()};
        case 1:
            return {17,
                    wxString::Format("Loading OSTAVDGM %s failed. Cannot find DAT-File.\n", path)};
        case 2:
            return {16, wxString::Format(
                            "Loading OSTAVDGM %s failed. Cannot find IDX- and DAT-File.\n", path)};
        case 3:
            return {19,
                    wxString::Format(
                        "Loading OSTAVDGM %s failed. IDX- and DAT-File not compatible.\n", path)};
        case 4:
            return {23, wxString::Format(
                            "Loading OSTAVDGM %s failed. IDX- and DAT-File are empty.\n", path)};
        default:
            return {14, wxString::Format("Loading OSTAVDGM %s failed with return %d.\n", path,
                                         params.ReturnVal)};
    }
}

void PrintResult(const TGitterParams& params, const char* path) {
    std::printf("return:   pGitterParams(%s, struct *TGitterParams)\n", path);
    std::printf("          ReturnVal %d\n", params.ReturnVal);
    std::printf("          SystemVal %d\n", params.SystemVal);
}

}  // namespace

bool CDgmOstav::NeedsCreate() {
    std::lock_guard<std::shared_mutex> locker(TheBinding().lock);
    return TheBinding().createPending;
}

void CDgmOstav::SetFileName(wxString path) {
    std::lock_guard<std::shared_mutex> locker(TheBinding().lock);
    if (!TheBinding().createPending) throw Unexpected();
    m_fileName = path;
}

void CDgmOstav::Create() {
    std::lock_guard<std::shared_mutex> locker(TheBinding().lock);
    try {
        if (!TheBinding().createPending) throw Unexpected();
        TheBinding().createPending = false;
        // The reader takes the path as the bytes the file system knows it by.
        const wxCharBuffer path = m_fileName.fn_str();
        if (m_verbose)
            std::printf("trying:   pGitterParams(%s, struct *TGitterParams)\n", path.data());
        pGitterParams(path.data(), &m_params);
        if (m_verbose) PrintResult(m_params, path.data());
        const OpenFailure failure = DescribeOpen(m_params, m_fileName);
        if (failure.code != 0) throw new CXKvException(failure.message, failure.code);
        if (m_verbose) {
            std::printf("ReturnVal %d\n", m_params.ReturnVal);
            std::printf("SystemVal %d\n", m_params.SystemVal);
        }
    } catch (CXKvException*) {
        throw;
    } catch (...) {
        throw Unexpected();
    }
}

double CDgmOstav::GetValue(double& x, double& y) {
    std::shared_lock<std::shared_mutex> locker(TheBinding().lock);
    try {
        if (TheBinding().createPending) throw Unexpected();
        double height = 0;
        int status = 0;
        pPunktHoehe(x, y, &height, &status);
        if (status == 0 || status == 1 || status == 2) return height;
        const bool outside = status == 5;
        const wxString message = outside ? wxString("Point outside of DGM")
                                         : wxString::Format("Failed with OSTAVDGM ret=%d", status);
        if (m_verbose) std::printf("%s\n", static_cast<const char*>(message.utf8_str()));
        throw new CXKvException(message, outside ? 15 : 98);
    } catch (CXKvException*) {
        throw;
    } catch (...) {
        throw new CXKvException("unexpected exception", 2102);
    }
}

CDgmOstav::~CDgmOstav() {
    if (m_params.ReturnVal == 0) pGitterEnde();
}

CDgmOstav* GetOstavDgm() {
    Binding& binding = TheBinding();
    std::lock_guard<std::shared_mutex> locker(binding.lock);
    if (!binding.instance) {
        binding.instance = new (std::nothrow) CDgmOstav;
        if (!binding.instance) return nullptr;
        binding.createPending = true;
    }
    ++binding.references;
    return binding.instance;
}

void ReleaseOstavDgm(CDgmOstav*) {
    Binding& binding = TheBinding();
    std::lock_guard<std::shared_mutex> locker(binding.lock);
    if (binding.references < 0) return;
    if (binding.references > 0 && --binding.references > 0) return;
    delete binding.instance;
    binding.instance = nullptr;
}
