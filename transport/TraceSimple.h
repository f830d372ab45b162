#pragma once
// The transport's own traces: leveled, indented lines of text appended to a file. A trace
// opens, appends and closes its file for every line, so the file can be read, moved or
// deleted while the server runs; tracing never raises.
//
// A trace is off (level 0) until Activer gives it a level; a line of level L is written when
// the trace's level is at least L. Lines are UTF-8 (no byte-order mark) ending with CR LF:
//
//     "dd/mm/yyyy hh:nn:ss:zzz : " (dated traces), the indentation (spaces), the text
//
// Several named traces coexist; the by-name operations act on the first trace of that name
// (case matters) and do nothing when none has it. Traces that are still alive at the end of
// the program are freed then.
//
// Nothing secret is ever traced: callers write names and sizes, never keys, passwords or
// session keys.

#include "foundation/rtl/Format.h"
#include "foundation/rtl/Object.h"

#include <cstdint>
#include <initializer_list>

class TTraceSimple : public TObject {
    TLX_CLASS(TTraceSimple, TObject)
public:
    // Off, indentation 0, added to the traces of the process.
    TTraceSimple(const String& aNomTrace, const String& aNomFichier, bool aTraceDatee, int32_t aNbNiveaux,
                 bool aTracesDeControle);
    ~TTraceSimple() override;

    // With control lines, a change of level writes "Trace activée (n)." or "Trace désactivée."
    // (for a level of 0 or less), whatever the level; the same level changes nothing.
    void Activer(int32_t aNiveau);
    void Desactiver();
    // Two spaces more; two fewer (never below 0, and not from 1).
    void Indenter();
    void Desindenter();
    void Tracer(const String& aTrace, int32_t aNiveau);
    // Formats only when the line is written.
    void FormatterEtTracer(StringView aFormat, std::initializer_list<TVarRec> aArgs, int32_t aNiveau);
    void TracerSi(const String& aTrace, bool aCond, int32_t aNiveau);
    // Deletes the file.
    void Effacer();
    const String& GetNomFichier() const { return FNomFichierTrace; }
    const String& GetNomTrace() const { return FNomTrace; }
    int32_t NiveauActivation() const { return FNiveauActivation; }
    int32_t NiveauIndentation() const { return FNiveauIndentation; }
    bool Actif(int32_t aNiveau) const { return FNiveauActivation > 0 && FNiveauActivation >= aNiveau; }

    // The first trace of that name; null when none.
    static TTraceSimple* Trouver(const String& aNomTrace);
    static void Effacer(const String& aNomTrace);
    static void Activer(const String& aNomTrace, int32_t aNiveau);
    static void Desactiver(const String& aNomTrace);
    static void Indenter(const String& aNomTrace);
    static void Desindenter(const String& aNomTrace);
    static void Tracer(const String& aNomTrace, const String& aTrace, int32_t aNiveau);
    static void FormatterEtTracer(const String& aNomTrace, StringView aFormat, std::initializer_list<TVarRec> aArgs,
                                  int32_t aNiveau);
    static void TracerSi(const String& aNomTrace, const String& aTrace, bool aCond, int32_t aNiveau);

private:
    void Ecrire(const String& aTrace);

    String FNomTrace;
    String FNomFichierTrace;
    int32_t FNbNiveaux;
    int32_t FNiveauActivation = 0;
    int32_t FNiveauIndentation = 0;
    bool FTraceDatee;
    bool FTracesControle;
};

// The transport's traces:
//   "Reseau"                   <base>.Reseau.traces, 9 levels: 1 activation and deactivation,
//                              2 connection events, 9 every message sent or handled
//   "TraceTempsTransfertFlux"  <base>.TempsTransfertFlux.traces, 2 levels
// both dated, with control lines, their levels read from the settings store (TRegistre):
// values "Reseau" and "TempsTransfertFlux" of the key "Software\Veltrane\Traces" of the local
// machine's root, 0 (off) when absent. <base> is the executable's name in the folder of the
// service's logs ($LOGS_DIRECTORY) or, without one, the folder of the event journals' data.
inline constexpr const char16_t* NomTraceReseau = u"Reseau";
inline constexpr const char16_t* NomTraceTempsTransfertFlux = u"TraceTempsTransfertFlux";
inline constexpr const char16_t* CleRegistreTraces = u"Software\\Veltrane\\Traces";

// The folder of the transport's logs: the service's logs folder ($LOGS_DIRECTORY), else the
// event journals' data folder.
String DossierJournauxTransport();
// The "Reseau" trace, creating both on first use.
TTraceSimple* TraceReseau();
// The network trace when it traces at the level, else null.
TTraceSimple* TraceReseauActive(int32_t aNiveau);
// Frees both; the next use creates them again, with the levels the settings store then gives
// (the TCP server does this when it stops).
void LibererTracesTransport();
// What TraceReseau does on first use, with the files AChemin + ".Reseau.traces" and
// AChemin + ".TempsTransfertFlux.traces"; the caller owns both traces.
void CreerTracesTransport(const String& AChemin, TTraceSimple*& AReseau, TTraceSimple*& ATempsTransfertFlux);
