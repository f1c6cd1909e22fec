// A named coordinate and the coordinate text lines that every program of the
// system reads and writes: one point per line, the name first, then plane,
// cartesian or degree-minute-second values with optional standard deviations
// and correlations.
#pragma once

#include <wx/string.h>

#include "trafokern/export.h"
#include "trafokern/kv_koord.h"

class wxBufferedInputStream;
class wxInputStream;
class wxTextInputStream;
class wxTextOutputStream;

class TRAFOKERN_API CXKvPoint : public CXKvKoord {
  public:
    // Token delimiters of the point reader: blank, tab, CR and LF.
    static const wxString m_Tokenizer4ReadPoints;

    // All nine values 0, the standard deviations too.
    CXKvPoint();
    // Coordinate and name of other (the default point for null); the rest
    // takes the defaults.
    explicit CXKvPoint(CXKvPoint* other);
    CXKvPoint(wxString name, double x, double y, double z, double sx, double sy, double sz,
              double rxy, double rxz, double ryz);
    // Copies everything, the user pointers included.
    CXKvPoint(const CXKvPoint& other) = default;
    CXKvPoint& operator=(const CXKvPoint& other) = default;
    ~CXKvPoint() override;

    // Object key -1, flags false, user pointers null; coordinate and name stay.
    void InitVariables();
    int SetPoint(wxString name, double x, double y, double z, double sx, double sy, double sz,
                 double rxy, double rxz, double ryz);

    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }
    int get_objkey() const { return m_objkey; }
    void set_objkey(int key) { m_objkey = key; }
    // Whether the standard deviations and correlations are meaningful.
    bool GetStochFlag() const { return m_stoch; }
    bool IsStoch() const { return GetStochFlag(); }
    void SetStochFlag(bool stoch) { m_stoch = stoch; }
    bool GetChanged() const { return m_changed; }
    void SetChanged(bool changed) { m_changed = changed; }
    // Caller-owned pointers; the point never frees them.
    void* GetUserData() const { return m_userData; }
    void SetUserData(void* data) { m_userData = data; }
    void* GetSecondUserData() const { return m_secondUserData; }
    void SetSecondUserData(void* data) { m_secondUserData = data; }

    // Value i of x, y, z, sx, sy, sz, rxy, rxz, ryz; throws code 1 outside 0..8.
    double get_vX(const int& i) const;
    // The nine values into out[0..8]; throws code 1 for null.
    void get_vX(double* out) const;
    void testing() {}

    // out := |D| + |M| / 60 + |S| / 3600 in radians, negative when any of
    // the three carries a minus sign (-0 too).
    static void dms2rad(double& out, double D, double M, double S);
    // Pseudo-angle in [0, 360) of the direction to other, monotone in the
    // direction angle: +x 0, +y 90, -x 180, -y 270.
    double Theta(const CXKvPoint& other) const;

    // The next logical line: comment lines ("#" alone as the first token) are
    // echoed and passed over, lines ending in a backslash are joined.
    // 0 a line was read, 1 nothing (empty line, end of stream, or a joined
    // line with a "#" behind its name in any but its last physical line,
    // dropped with all its continuation lines, or joined past 1 MB as
    // ReadPoint). lineCounter counts every physical line read.
    static int GetNextLine(wxString& line, wxTextInputStream& in, wxTextOutputStream* echo,
                           int* lineCounter);
    // Reads one point line into this point: 0 point read, 1 unrecognised
    // line, 2 nothing read. A value that is not a number throws code 1; the
    // name has then already been replaced, values and flags are unchanged.
    int ReadPointFromTextInput(wxTextInputStream& in, wxTextOutputStream* echo, bool twoD,
                               bool allow2D, int* lineCounter);
    int ReadPointFromTextInput(wxTextInputStream& in, bool twoD, bool allow2D, int* lineCounter);
    // Reads one logical line already at hand into this point: 0 point read,
    // 1 unrecognised line; throws as ReadPointFromTextInput.
    int ReadPointFromLine(const wxString& line, bool twoD, bool allow2D);
    // The next point of a byte stream, passing over lines that yield nothing:
    // 0 point read, 1 unrecognised line, 2 the end of the stream was met (by
    // a read that found no byte, the look-ahead after a CR included). Only
    // LF, CR LF and CR end a line. A line that holds a zero character or does
    // not decode is an unrecognised line (1, the point unchanged), and a
    // joined line that holds one ends there. So is a logical line longer
    // than 1 MB (PointLineReader::kMaxLineBytes; the stream's bytes of a
    // physical line, UTF-8 of a joined one): it is read to its end, which its
    // backslashes decide, without being kept. A failing stream throws code 1.
    // The stream is left just behind the last line end read. The encoding is
    // taken from a byte-order mark at the start of the stream (UTF-8
    // otherwise, a line that is not UTF-8 read as Latin-1) and kept over
    // repeated calls on a seekable stream.
    int ReadPoint(wxInputStream& in, wxTextOutputStream* echo, bool twoD, bool allow2D,
                  int* lineCounter);
    int ReadPoint(wxInputStream& in, bool twoD, bool allow2D, int* lineCounter);
    // Whether the next logical line has a two-dimensional layout: type 1
    // geographic (7, 9 or 10 tokens), type 2 plane (3, 5 or 6). Consumes it.
    static bool Is2DPoint(wxBufferedInputStream& in, int type);

    // A geographic line: name, latitude and longitude as D M S, height; with
    // stochastic two continuation lines of standard deviations and
    // correlations.
    void PunktOutLLh(wxTextOutputStream& out, bool stochastic, bool noHeight) const;
    // stochastic := the point's flag, noHeight := z < -999999999.9999; the
    // bool of the second form is not used.
    void PunktOutLLh(wxTextOutputStream& out) const;
    void PunktOutLLh(wxTextOutputStream& out, bool unused) const;
    // A plane or cartesian line: name, x, y, z, with continuation lines as
    // PunktOutLLh.
    void PunktOutSol(wxTextOutputStream& out, bool stochastic, bool noHeight) const;
    void PunktOutSol(wxTextOutputStream& out) const;
    void PunktOutSol(wxTextOutputStream& out, bool unused) const;

    // Diagnostic listings to the standard output.
    void punkt_out(const wxString& area) const;
    void punkt_out() const;
    void punkt_out_sol(bool stochastic) const;

  private:
    int m_objkey = -1;
    wxString m_name;
    bool m_stoch = false;
    bool m_changed = false;
    void* m_userData = nullptr;
    void* m_secondUserData = nullptr;
};
