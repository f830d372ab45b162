#pragma once
// What a merge asks the user and tells them when windows are there: the options of the run and
// the report of what came in. The run itself never needs them: without dialogues installed (a
// server without windows), a merge keeps its headless defaults and shows no report.
//
// This header names no base, table or server class, so that the windows may include it.

#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/String.h"

#include <array>
#include <cstdint>
#include <vector>

// The contexts the checks found that leave a choice (a window-side copy of the run's contexts).
struct TContextesOptionsFusion {
    bool DatesIncompatibles = false;   // the two school years differ
    bool DansPeriode = false;          // the source goes into one period of the destination
    bool ChoixEtablissement = false;   // the user chooses the establishment kept
    bool Amenagements = false;         // the source holds absences and weekly modifications
};

// A source session within the destination's year: a council's from-to, a meeting's day in Debut.
struct TSessionProposeeFusion {
    uint32_t Numero = 0;
    String Libelle;
    TDateTime Debut{};
    TDateTime Fin{};
};

// A period of one of the destination's first two calendars, as the options offer it.
struct TPeriodeProposeeFusion {
    uint32_t Calendrier = 0; // the calendar's article number
    String Nom;
    TypeDomaine Domaine{};
    TDateTime Debut{}, Fin{};
};

struct TEtablissementProposeFusion {
    String NumeroRNE;
    String Nom; // name, a blank and the second label
};

// What the options dialog shows.
struct TOptionsFusionProposees {
    TContextesOptionsFusion Contextes;
    String FichierSource;     // the source file's name
    String NomDestination;    // the destination's short name
    TDateTime PremiereDate{}, DerniereDate{}; // the destination's year
    std::vector<TSessionProposeeFusion> Conseils;   // compatible council sessions, display order
    std::vector<TSessionProposeeFusion> Rencontres; // compatible meeting sessions, display order
    // The destination's calendars with periods (at most two), their names and periods.
    std::vector<uint32_t> Calendriers;
    std::vector<String> NomsCalendriers;
    std::vector<TPeriodeProposeeFusion> Periodes;
    std::vector<TEtablissementProposeFusion> Etablissements; // the destination's, in index order
    String NumeroRNE; // the destination identity's establishment
    String NomEtablissement;
};

// What the user chose; filled with the defaults before the dialog shows.
struct TChoixOptionsFusion {
    uint32_t NumeroCalendrierFusion = 0;
    TypeDomaine DomaineFusion = CDomainePlein;
    bool AvecAbsences = true;
    TypeEnsembleCardinal Conseils;   // source session article numbers
    TypeEnsembleCardinal Rencontres;
    String NumeroRNE;
};

// The rows of the merge report, in this order.
enum TypeRubriqueFusion : uint8_t {
    rfMatiere, rfProfesseur, rfClasse, rfPartie, rfGroupe, rfEleve, rfSalle, rfSite, rfMEF, rfService,
    rfCours, rfCoursEchec, rfAbsence, rfConseil, rfConseilEchec, rfRencontre, rfRencontreEchec
};
inline constexpr int cNombreRubriquesFusion = 17;

struct TypeDonneeRapport {
    String Libelle;
    int32_t NbDestAvant = 0;
    int32_t NbSource = 0;
    int32_t NbDestApres = 0;
};

// A grid setting a conversion changed: its label, the destination's value, and whether it changed.
struct TModificationConversion {
    String Libelle;
    String Valeur;
    bool Modifie = false;
};

// What the merge report shows.
struct TRapportFusion {
    bool Conversion = false;
    String NomSource, NomDestination;
    String NomPeriode; // the destination period that received the source, empty for none
    std::array<TypeDonneeRapport, cNombreRubriquesFusion> Donnees{};
    std::array<bool, cNombreRubriquesFusion> Affichees{};
    std::vector<TModificationConversion> Modifications; // a conversion's grid details
    uint32_t NbCoursCalendrierIncompatible = 0;
    bool FusionRelationSallesEnErreur = false;
    // The articles the mergers left out, each named with why ("Article non fusionné, ... : ...").
    std::vector<String> DonneesNonFusionnees;

    // The "after" figure drawn in red: it differs from the destination's before (merge) or the
    // source's (conversion).
    bool ApresDifferent(TypeRubriqueFusion ARubrique) const;
};

// The windows of a merge, installed by window mode.
class IDialoguesFusion {
public:
    virtual ~IDialoguesFusion() = default;
    // The options form; AChoix holds the defaults and takes the user's choice. False: cancelled.
    virtual bool ChoisirOptions(const TOptionsFusionProposees& AOptions, TChoixOptionsFusion& AChoix) = 0;
    // The report of a run that went through, shown modally.
    virtual void AfficherRapport(const TRapportFusion& ARapport) = 0;
};

// The dialogues in use (none: headless). The caller keeps the object alive while installed.
void InstallerDialoguesFusion(IDialoguesFusion* ADialogues);
IDialoguesFusion* DialoguesFusion();

namespace rapport_fusion {
// The row's label ("dont en échec" rows after five blanks).
String LibelleRubrique(TypeRubriqueFusion ARubrique);
inline constexpr const char16_t* RS_FusionEnCours = u"Fusion en cours";
inline constexpr const char16_t* RS_ConversionEnCours = u"Conversion en cours";
inline constexpr const char16_t* RS_FiltreBases = u"Bases TLX (*.Tlx)";
} // namespace rapport_fusion
