#pragma once
// The timetable's merge run: every table merger registered, and around the mode hooks the
// timetable-wide work no table merger can do.
//
//   conformity mode (before the tables, when a merge is asked):
//       optional data of the source (absences, substitutions...) -> cfAmenagements
//       first day of the week, grid (places a sequence, sequences a day, sequence length):
//           must agree, else "Fusion impossible !" and the run stops
//       first week's start or last week's end, school-year weeks differ -> cfAvecDatesIncompatibles
//   merge or conversion mode, after the tables:
//       orphans deleted, merged courses placed again, class-subject links refreshed,
//       cancellations due to absences created, frequencies follow the holiday weeks
//
// The entry points open the source read-only as a second open base (TBaseSourceFusion), run
// the engine into the open base, close the source whatever happens and record the run in the
// open base's information log (IBO_Fusion, IBO_ConversionGrilleHoraire), failed or not. Each
// article the run left out (an article error: a duplicate, or a row the destination refused,
// with its refusal) is written to the application's journal. Their run writes the open base in
// one transaction, opened once the options are chosen (a merge) or as the parameter groups are
// carried (a conversion): the clients receive it as one change once it went through, and a run
// that raises leaves the open base as it was (then only the failure is recorded in its log).

#include "data/xi/TransactionBase.h"
#include "merge/CustomFusionBasesTlx.h"
#include "merge/DialoguesFusion.h"

#include <optional>
#include <vector>

class TBaseXiBrv;
struct IServiceParametresGrille;

class TFusionBasesTlx : public TCustomFusionBasesTlx {
    TLX_CLASS(TFusionBasesTlx, TCustomFusionBasesTlx)
public:
    using TCustomFusionBasesTlx::TCustomFusionBasesTlx;
    // A run's transaction still open (the run raised) is rolled back.
    ~TFusionBasesTlx() override;

    void FaireAvantFusionnerAvec(ComPtr<IErreur>& AErreur) override;
    void FaireApresFusionnerAvec(ComPtr<IErreur>& AErreur) override;
    void InitialiserFusionsTables() override;

    // Whether the requested mode went to its end (its closing hook ran). A conformity test
    // that refuses stops the run without an error in its result: this tells it apart.
    bool ModeDemandeAcheve() const { return FModeDemandeAcheve; }

    // Adds cfAmenagements when the source holds substituted, cancelled or standing-in courses
    // or any absence of a resource. Always succeeds.
    bool DetecterAmenagements();
    // The four checks in order, the first failure stopping them.
    bool VerifierCompatibiliteBases();
    bool VerifierPremierJourSemaine();
    bool VerifierGrilleHoraire();
    bool VerifierDatesAnnee();
    bool VerifierDomainesAnnee();
    // A conversion's parameter groups carried from the source into the destination, through the
    // destination's services: the configuration (pupils managed, sequences shown, teachers'
    // discipline shown, the base's comment), the national administration's settings, the
    // solver's options (lunch grouping, fortnights, weights, spreading, unavailabilities not
    // applied, constraints per resource), the forecast's defaults, the teachers' default workload
    // and the statistics' settings. False when one could not be written.
    bool ConvertirParametres();
    // The grid settings carried over to the destination's grid: the free half-days and the
    // lunch days by weekday, the lunch break and its services, the half-day's limit, the sites'
    // breaks, each place at the time it had in the source's day.
    void ConvertirParametresGrille(IServiceParametresGrille* AService);
    // The hour labels of the source's places on the destination's places that start (end) at
    // the same time; the places added at the start of the day counted back from the first, the
    // places after the source's day an hour after those an hour before them.
    void ConvertirLibellesHoraires();
    // The destination's clean-up once the tables are in (always succeeds).
    void TerminerFusionCours();
    // The run's courses left without any resource (a pass that raised before their resources
    // came, resources the destination refused) deleted, as the base verifier would delete them.
    void SupprimerCoursSansRessource();

    // Over AErreur and every result under it: one is an article's failure / one is another
    // error (a result grouping others is none). Nil gives False for both.
    static bool AvecErreursArticles(IErreur* AErreur);
    static bool AvecAutresErreurs(IErreur* AErreur);
    // AMessage under the title "Fusion impossible !", with ABase current meanwhile.
    static void SignalerFusionImpossible(int32_t ABase, const String& AMessage);

    // With dialogues installed (window mode): the options step of a merge and the report, created
    // once the options are chosen (or as a conversion starts) with the figures before the run.
    void SetNomSource(const String& ANom) { FNomSource = ANom; }
    std::optional<TRapportFusion>& Rapport() { return FRapport; }

    // Whether the run writes the destination in one transaction of its own (the entry points'
    // runs), opened by the requested mode's first hook; the caller commits it with
    // ValiderTransaction once Fusionner returned, and the engine rolls it back when destroyed
    // with it still open (the run raised).
    void SetEnUneTransaction(bool AValeur) { FEnUneTransaction = AValeur; }
    // The run's transaction committed: journaled and sent to the clients as one change. Nothing
    // when none was opened.
    void ValiderTransaction();

private:
    // The destination's transaction of the run, when it is to have one.
    void DebuterTransaction();

    bool FEnUneTransaction = false;
    ComPtr<ITransactionBase> FTransaction;
    bool FModeDemandeAcheve = false;
    String FNomSource;
    std::optional<TRapportFusion> FRapport;
};

// The refresh of the open base after a run (ABase current).
void RafraichirApresFusion(TBaseXiBrv* ABase);

// Merges the base file into the open base (the current base). Refused before anything opens,
// with a message: a structural-forecast base (".Str.Tlx", any case), the open base's own file,
// a missing file. True when the merge ran to its end without any error but articles' failures.
// The articles the mergers left out are named in the report, each with why, and the message
// that follows the run points to it (without a report, the journal holds each).
bool FusionnerBaseOuverte(const String& AFichier);
// Why the open base refuses the file as a merge's source before anything opens (a structural-
// forecast base, the open base's own file), empty when it takes it.
String RefusFichierFusion(const String& AFichier);

// Converts the base file into the open base, whose grid the caller set: ARapportConversionDuree
// multiplies a source time into the destination's, ANbSequencesDebut sequences are added at
// the start of the day (removed when negative). The open base's information log then holds
// the one conversion entry, failed when the run raised. False when nothing could be converted:
// no timetable base open, no free base number, the file not opened.
bool ConvertirBaseOuverte(const String& AFichier, double ARapportConversionDuree, int32_t ANbSequencesDebut);

namespace fusion_bases_tlx {
// A structural-forecast base (".Str.Tlx", without case), which no run takes as its source.
bool EstBaseStructures(const String& AFichier);
inline constexpr const char16_t* RS_FusionImpossible = u"Fusion impossible !";
inline constexpr const char16_t* RS_PremiersJoursDifferents =
    u"les premiers jours de la semaine de chaque base doivent être identiques";
inline constexpr const char16_t* RS_GrillesDifferentes =
    u"Les paramètres de la grille horaire (jours ouvrés, séquences horaires et  pas horaire) des deux bases "
    u"doivent être identiques.";
inline constexpr const char16_t* RS_ErreurAvant =
    u"TFusionBasesTlx.FaireAvantFusionnerAvec : Erreur à remplir";
inline constexpr const char16_t* RS_ErreurApres =
    u"TFusionBasesTlx.FaireApresFusionnerAvec : Erreur à remplir";
inline constexpr const char16_t* RS_BaseStructures =
    u"Fusion impossible avec une base de prévisionnel de structures (.Str.Tlx).";
inline constexpr const char16_t* RS_BaseOuverte = u"Fusion impossible avec la base ouverte elle-même.";
inline constexpr const char16_t* RS_DoublonsNonFusionnes =
    u"Des données en doublon n'ont pas pu être fusionnées.\r\nVeuillez contacter le SAV.";
inline constexpr const char16_t* RS_DonneesNonConverties = u"Des données n'ont pas pu être converties.";
inline constexpr const char16_t* RS_DonneesNonFusionnees = u"Des données n'ont pas pu être fusionnées :";
inline constexpr const char16_t* RS_AutresDonneesNonFusionnees = u"… et %d autres";
inline constexpr size_t RaisonsNommees = 10;
// What a merge without its report says of the articles it left out (their texts): ADoublons
// when each was only a duplicate, else the reasons of the others (the first RaisonsNommees),
// followed by ADoublons when duplicates were left out too.
String MessageNonFusionnes(const std::vector<String>& ARaisons, const String& ADoublons);
inline constexpr const char16_t* RS_DonneesNonFusionneesVoirRapport =
    u"Des données n'ont pas pu être fusionnées : le rapport de la fusion les nomme, avec la raison de chacune.";
inline constexpr const char16_t* RS_ArticleNonFusionneJournal = u"Fusion de bases : article non fusionné";
} // namespace fusion_bases_tlx
