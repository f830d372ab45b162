#pragma once
// The developer's trace of the timetable calculation. Before it builds a line, engine code asks
// whether the kind of trace is wanted for what it examines now (TraceCalculActive), so that a
// trace switched off costs one test:
//
//     if (TraceCalculActive(tcEvaluationInterdiction))
//         TracerFormatCalcul(u"interdit %d", {APlace});
//
// A kind may be restricted to some courses, resources, places or diagnostics (its conditions);
// the engine pushes what it examines on the test stacks (PushCoursEnTest...) and pops it after,
// which opens and closes the trace as the calculation moves.
//
// Lines go to the trace file when one is open, else to the process's debug logger, which
// stands in for the debugger's output. The library option trace.actif is the master switch:
// OuvrirTracesCalcul does at the program's start what the trace settings do, choosing the
// output. The trace file has a fixed name in the journal folder, created 0600: it holds course
// numbers and resource names.
//
// Main thread only; nothing here changes the calculation's results.

#include "data/settings/TypesCalculateur.h"
#include "data/settings/Type_Diagnostic.h"
#include "data/valuetypes/GenreRessource.h"
#include "data/valuetypes/PlaceEtDuree.h"
#include "foundation/collections/ListeDe.h"
#include "foundation/product/OptionsLibrairies.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Set.h"

#include <array>
#include <memory>
#include <span>

class TFileStream;

enum TypeTraceCalculateur : uint8_t {
    tcPoserViolation,
    tcPoserViolation2,
    tcDemiJourneesContraintes,
    tcResoluteur,
    tcProfilage,
    tcPlacementAuto,
    tcEvaluationUrgence,
    tcEvaluationContraintes,
    tcEvaluationInterdiction,
    tcEvaluationDecrementVI,
    tcEvaluationIncrementVP,
    tcEvaluationAppel,
    tcEvaluationUrgenceManuel,
    tcEvaluationProfilageManuel,
    tcEvaluationTlxRessource,
    tcPoserCoursCourant,
    tcRepartitionSalles,
    tcMinimisationPermanence,
    tcNotifications,
    tcRepartitionCours
};
TLX_ENUM(TypeTraceCalculateur, tcPoserViolation, tcPoserViolation2, tcDemiJourneesContraintes, tcResoluteur,
         tcProfilage, tcPlacementAuto, tcEvaluationUrgence, tcEvaluationContraintes, tcEvaluationInterdiction,
         tcEvaluationDecrementVI, tcEvaluationIncrementVP, tcEvaluationAppel, tcEvaluationUrgenceManuel,
         tcEvaluationProfilageManuel, tcEvaluationTlxRessource, tcPoserCoursCourant, tcRepartitionSalles,
         tcMinimisationPermanence, tcNotifications, tcRepartitionCours)
using TypeTracesCalculateur = TSet<TypeTraceCalculateur>;
// The kinds under which the recording of violations traces, and pushes what it examines.
inline const TypeTracesCalculateur CTracesViolations{tcPoserViolation, tcPoserViolation2};

// What a condition may test: a course, a resource of four genres (groups are not traced), a
// place, a diagnostic.
enum TypeTestTraceCalculateur : uint8_t {
    ctcTestCours,
    ctcTestProfesseur,
    ctcTestClasse,
    ctcTestPartie,
    ctcTestSalle,
    ctcTestPlace,
    ctcTestDiagnostic
};
TLX_ENUM(TypeTestTraceCalculateur, ctcTestCours, ctcTestProfesseur, ctcTestClasse, ctcTestPartie, ctcTestSalle,
         ctcTestPlace, ctcTestDiagnostic)
using TypeTestsTraceCalculateur = TSet<TypeTestTraceCalculateur>;

// One kind of trace: its conditions and the values under test.
class TTraceCalculateur {
public:
    static constexpr size_t NombreTests = size_t(ctcTestDiagnostic) + 1;

    // Pushes or pops a value under test, then tells again whether that test is met.
    void Empiler(TypeTestTraceCalculateur ATest, uint32_t AValeur);
    void Depiler(TypeTestTraceCalculateur ATest); // an empty stack stays empty
    // Replaces the values a test is restricted to (empty: no restriction).
    void SetCondition(TypeTestTraceCalculateur ATest, std::span<const uint32_t> AValeurs);

    TypeTestsTraceCalculateur FNOK;       // the tests whose condition is not met
    TypeTestsTraceCalculateur FTestables; // the tests on which conditions may be set
    std::array<TypeListeCardinal, NombreTests> FConditions;
    std::array<TypeListeCardinal, NombreTests> FEnTest; // last pushed on top

private:
    void Recalculer(TypeTestTraceCalculateur ATest);
};

// The trace object of the process.
class TTracesCalculateur {
public:
    static constexpr size_t NombreTraces = size_t(tcRepartitionCours) + 1;

    TTracesCalculateur();
    ~TTracesCalculateur();
    TTracesCalculateur(const TTracesCalculateur&) = delete;
    TTracesCalculateur& operator=(const TTracesCalculateur&) = delete;

    // The kind is on, not inhibited, and every condition of the kind is met.
    bool Tracable(TypeTraceCalculateur ATrace) const {
        return TracesActives.Contains(ATrace) && !Inhibition && Traces[ATrace].FNOK.Empty();
    }

    // A course number of 0 is the current course of the loaded base; a place of -1 (all bits
    // set) the place of that course.
    void PushCoursEnTest(const TypeTracesCalculateur& ATraces, uint32_t ANumeroCours);
    void PushPlaceEnTest(const TypeTracesCalculateur& ATraces, uint32_t APlace);
    // Pushes on the four resource stacks, the number on its genre's and 0 on the others, so
    // that the four stay aligned.
    void PushRessourceEnTest(const TypeTracesCalculateur& ATraces, TypeGenreRessource AGenreRessource,
                             uint32_t ANumeroRessource);
    void PushDiagnosticEnTest(const TypeTracesCalculateur& ATraces, TypeDiagnostic ADiagnostic);
    void PopCoursEnTest(const TypeTracesCalculateur& ATraces);
    void PopPlaceEnTest(const TypeTracesCalculateur& ATraces);
    void PopRessourceEnTest(const TypeTracesCalculateur& ATraces);
    void PopDiagnosticEnTest(const TypeTracesCalculateur& ATraces);

    // What the trace settings change. Switching tcPoserViolation2 on switches tcPoserViolation
    // on, switching tcPoserViolation off switches tcPoserViolation2 off; likewise
    // tcEvaluationAppel needs tcEvaluationContraintes.
    void ActiverTrace(TypeTraceCalculateur ATrace, bool AActive);
    // Creates (or empties) the trace file FichierTraceCalcul in the folder, 0600, a link in its
    // place refused; raises EFCreateError or Exception when it cannot be made.
    void OuvrirFichier(const String& ADossier);
    void FermerFichier();

    // The file's name in the journal folder.
    static constexpr const char16_t* FichierTraceCalcul = u"TraceC.txt";

    std::array<TTraceCalculateur, NombreTraces> Traces;
    TypeTracesCalculateur TracesActives;
    bool Inhibition = false;
    bool AvecMessageTraceCritique = true;
    std::unique_ptr<TFileStream> Stream;

private:
    void Empiler(const TypeTracesCalculateur& ATraces, TypeTestTraceCalculateur ATest, uint32_t AValeur);
    void Depiler(const TypeTracesCalculateur& ATraces, TypeTestTraceCalculateur ATest);
    bool Concerne(const TypeTracesCalculateur& ATraces) const {
        return !Inhibition && !(ATraces * TracesActives).Empty();
    }
};

// The trace object; nil after LibererTracesCalcul.
TTracesCalculateur* TracesCalculateur();
// Frees the trace object (at the program's end, or in tests to start afresh: the next
// TracesCalculateur makes a new one).
void LibererTracesCalcul();

// What the trace settings do when they start: with a debugger attached the lines go to the
// debug logger; otherwise, with trace.actif on, the trace file is created in the journal folder
// (ADossier, or the journal folder of the process when empty); otherwise tracing is inhibited.
void OuvrirTracesCalcul(const String& ADossier = {});
// The journal folder: the folder of the process's event journal.
String DossierTraceCalcul();

// The trace object exists and the kind is traceable.
bool TraceCalculTracable(TypeTraceCalculateur ATrace);
// trace.actif is on, the trace object exists and the kind is traceable. Inline: an evaluation
// asks it some hundred times, nearly always with the switch off: the compiler is told so, and
// moves what each caller traces out of its hot code.
inline bool TraceCalculActive(TypeTraceCalculateur ATrace) {
    if (!OptionsLibrairies.trace.actif) [[likely]]
        return false;
    return TraceCalculTracable(ATrace);
}
// One line to the trace file (UTF-16LE, CR LF) or, without one, to the debug logger in pieces
// of at most 252 characters, each but the last followed by "[+]", cut after the last space.
void TracerLigneCalcul(const String& ATexte);
void TracerFormatCalcul(StringView AFormat, std::initializer_list<TVarRec> AArgs);
// Only with trace.actif: shows the text to whoever watches (when AvecMessageTraceCritique; a
// cancel clears it), then writes it as a line.
void TracerCalculCritique(const String& ATexte, const String& ATitre);
// Who is shown critical trace messages: answers False to stop showing them. None by default:
// the server has no window to show them in.
using TypeAlerteTraceCritique = bool (*)(const String& ATexte, const String& ATitre);
void DefinirAlerteTraceCritique(TypeAlerteTraceCritique AAlerte);

// "{1, 2, 3}".
String TableauCardinalEnChaine(std::span<const uint32_t> AValeurs);
// "A", "B", "AB", "Q"; "?" for any other value.
String GenreSemaineEnChaine(TypeGenrePeriode AGenre);
// The diagnostic's short label; empty for those without one.
String DiagnosticEnChaineCourte(TypeDiagnostic ADiagnostic);
// The option's name as its enumeration writes it; "BUG" for any other value.
String GenreOptionEnChaine(TypeGenreOption AOption);
