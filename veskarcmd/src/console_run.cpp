/*
 * Carries a console run from its settings to its exit code. Transform opens the streams,
 * initialises the transformation object, sets up a mode on it and hands the mode to the point
 * loop, along with a factory that repeats the set-up for a further worker. Errors thrown as
 * CXKvException pointers end in Run, which has them reported, deleted and turned into the exit
 * code. A state listing leaves early, without streams or a mode.
 */
#include "console_run.h"

#include <wx/log.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "allocation.h"
#include "nh_model.h"
#include "point_loop.h"
#include "point_streams.h"
#include "tr_veskar_de.h"
#include "tr_veskar_niedersachsen.h"
#include "trafokern/kv_exception.h"
#include "usage.h"

namespace veskarcmd {

namespace {

[[noreturn]] void Fail(const wxString& message, int code) {
    throw new CXKvException(message, code);
}

// The object of the settings' variant, not yet initialised.
std::unique_ptr<CXTrVeskarNiedersachsen> NewObject(const Settings& s) {
    // Without its terrain model no point can succeed: the load's failure
    // leaves Init and ends the run before the point loop.
    if (s.twoD) return std::make_unique<CXTrVeskarNiedersachsenWithDGM>(1);
    return std::make_unique<CXTrVeskarNiedersachsen>(1);
}

std::unique_ptr<CXTrVeskarNiedersachsen> CreateObject(const Settings& s) {
    if (s.twoD) {
        wxLogMessage("Spezieller Pirel-Sorvan Modus von VESKAR_NI aktiviert.");
        wxLogMessage("2D Eingabe: Koordinaten werden mit DGM-Hoehe transformiert.");
        wxLogMessage("            Ausgabe ist 3D. Wird verwendet zum Verschneiden");
        wxLogMessage("            von 2D Koordinaten mit DGM-Hoehe.");
    } else if (!s.listStates) {
        wxLogMessage("Spezieller 3D Transformations-Modus von VESKAR_NI aktiviert.");
        wxLogMessage("3D Eingabe: Koordinaten werden mit Eingangshoehe transformiert.");
        wxLogMessage("            Ausgabe ist 3D.");
    }
    return Allocated(kObjectMemory, [&] { return NewObject(s); });
}

// The format of one side of a mode code ("ET", "LS", "LD", "DB", "DC").
int SideFormat(const wxString& side, const Settings& s) {
    // A code that starts with ET and ends with LS reads in etrs89Format and writes in landFormat;
    // a side such as DB or DC gets 2.
    if (side == "ET") return s.etrs89Format;
    if (side == "LS" || side == "LD") return s.landFormat;
    return 2;
}

struct ModeSetUp {
    std::unique_ptr<CXTrVeskarDE> mode;
    int inFormat, outFormat;
};

// The mode object and formats of the code, stored on the object.
ModeSetUp SetUpMode(CXTrVeskarNiedersachsen& object, const Settings& s) {
    if (!object.IsValidTransformation(s.transformation))
        Fail("Transformation ist nicht gueltig", 7);
    veskar::ModeChoice choice = Allocated(
        kModeObjectMemory, [&] { return veskar::CreateModeObject(s.transformation, &object); });
    if (!choice.mode) Fail("Ungueltige Transformation", 1);
    // SideFormat compares with capitals, so a code in small letters needs this; the object itself
    // gets the settings' spelling.
    const wxString code = s.transformation.Upper();
    object.SetTransformation(s.transformation);
    // Asked again now that the object holds the code; a refusal here ends with 1 and so prints the
    // usage, unlike the 7 above.
    if (!object.IsValidTransformation(s.transformation))
        Fail(wxString::Format("Transformation %s ist ungueltig.", s.transformation), 1);
    const int in = SideFormat(code.Left(2), s), out = SideFormat(code.Right(2), s);
    // Needs the ld and dc of the mode choice, so it follows CreateModeObject. Only 0 goes on; a
    // result not listed ends the run with -99.
    switch (object.InitTransformation(s.land, s.defaultHeight, s.strip, s.twoD, choice.ld,
                                      s.heightFlags, 0, in, out, false, choice.dc)) {
        case 0:
            break;
        case 6:
            Fail(wxString::Format("Bundesland %s ist ungueltig.", s.land), 6);
        case 12:
            Fail("Initialisierung der Transformation ist fehlgeschlagen.", 12);
        case 13:
            Fail("Transformation und 2D-Modus sind nicht kompatibel.", 13);
        default:
            Fail("Unbehandelter Fehler.", -99);
    }
    return {std::move(choice.mode), in, out};
}

// A further worker's object and mode, set up as the run's own (verbosity
// after Init, so that its messages are not repeated; the run's no-height
// model).
WorkerObjects WorkerSetUp(const Settings& s, CXTrVeskarNiedersachsen& own) {
    // Calls NewObject directly, so the mode messages of CreateObject appear once per run.
    std::unique_ptr<CXTrVeskarNiedersachsen> object = NewObject(s);
    object->Init();
    if (s.verbosity > 0) object->SetVerbose(s.verbosity);
    object->SetNHModel(own.GetNHModel());
    ModeSetUp setUp = SetUpMode(*object, s);
    return {std::move(object), std::move(setUp.mode)};
}

long MillisecondsSince(std::chrono::steady_clock::time_point start) {
    // The cast cuts off fractions: 1999.9 ms is reported as 1999.
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - start)
                                 .count());
}

int EndNormally(int status) {
    wxLogMessage("Normales Ende");
    return status;
}

int Transform(const Settings& s) {
    // The comparison ignores case, so "auto" is refused too, before a stream is opened.
    if (s.land.IsSameAs("AUTO", false)) Fail("Land: 'AUTO' nicht zulaeesig", 1);
    wxLogMessage("VESKAR-Modell initialisiert.");
    PointStreams streams;
    // Returns 1 without the usage text that a thrown code 1 would print.
    if (!s.listStates && !OpenStreams(s, streams)) return 1;
    std::unique_ptr<CXTrVeskarNiedersachsen> object = CreateObject(s);
    if (s.verbosity > 0) object->SetVerbose(s.verbosity);
    object->Init();
    if (s.listStates) {
        object->GiveOverViewStates();
        return EndNormally(0);
    }
    // Has to be set before the loop starts, since WorkerSetUp takes the model from this object.
    object->SetNHModel(veskar::CreateNHModel(1, nullptr, 1, 0));
    ModeSetUp setUp = SetUpMode(*object, s);

    const auto start = std::chrono::steady_clock::now();
    // Holds a bare pointer to the mode, so setUp must outlive the loop.
    const LoopSetup loopSetup{setUp.mode.get(), setUp.outFormat, s.twoD, s.stochastic,
                              streams.fromFile};
    const LoopResult loop = RunPointLoop(*streams.input, *streams.output, loopSetup,
                                         [&] { return WorkerSetUp(s, *object); });
    if (s.timing) wxLogMessage("Zeit: %ld Millisekunden", MillisecondsSince(start));
    // The mode was created with a pointer to the object, so it is destroyed first.
    setUp.mode.reset();
    object.reset();
    // CloseOutput stands first so that the output is closed even after the loop has reported a
    // failed write.
    const bool written = CloseOutput(streams) && !loop.writeFailed;
    if (!written) wxLogError("Fehler beim Schreiben der Ausgabe");
    const bool read = !loop.readFailed && !InputFailed(streams);
    if (!read) wxLogError("Fehler beim Lesen der Eingabe");
    // A stream failure outranks the loop's own status; both messages may have been logged by then.
    if (!written || !read) return 1;
    return EndNormally(loop.status);
}

}  // namespace

// Takes ownership of the error: code and text are read before the delete.
int EndAbnormally(CXKvException* error) {
    const int code = error->GetCode();
    wxLogError("Exception %s", error->GetErrorText());
    delete error;
    wxLogMessage("for help see: veskar -?\n");
    wxLogMessage("Abnormales Ende\n");
    if (code == 1) PrintUsage(stderr);
    return code;
}

int Run(const Settings& settings) {
    try {
        return Transform(settings);
    } catch (CXKvException* e) {
        return EndAbnormally(e);
    } catch (...) {
        wxLogError("Ungeloeste Exception");
        wxLogMessage("Abnormales Ende\n");
        return -99;
    }
}

}  // namespace veskarcmd
