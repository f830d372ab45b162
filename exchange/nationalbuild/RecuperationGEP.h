#pragma once
// What the build of a base from the national data shares across its steps: the kind of run the
// caller chose, the classes found for the mirror divisions, the MEF made during the run, the
// establishments a pupil run processes, and the report a pupil run ends with.
//
//     TRecuperationGEP& r = RecuperationGEP();
//     r.Mode = {MRG_ImporterEleves, MRG_MettreAJourEleves};
//     String texte = TexteRapportRecuperationEleves(r.Mode, 3, 1, enEchec, -1);

#include "foundation/rtl/Set.h"
#include "foundation/rtl/String.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

class TBaseXiBrv;

// One bit each, in this order (bit 2 is never used).
enum TypeModeRecuperationGEP : uint8_t {
    MRG_EtablirCorrespondances,
    MRG_ConstruireBase,
    MRG_Inutilise,
    MRG_ImporterEleves,
    MRG_MettreAJourEleves,
    MRG_ImporterBaseGEPSupplementaire,
    MRG_IdentifiantsSeuls,
    MRG_AvecGroupes
};
TLX_ENUM(TypeModeRecuperationGEP, MRG_EtablirCorrespondances, MRG_ConstruireBase, MRG_Inutilise,
         MRG_ImporterEleves, MRG_MettreAJourEleves, MRG_ImporterBaseGEPSupplementaire, MRG_IdentifiantsSeuls,
         MRG_AvecGroupes)
using TypeModesRecuperationGEP = TSet<TypeModeRecuperationGEP>;

// The runs that work on pupils; those of the pupil files; an update or an identifiers-only run.
inline constexpr TypeModesRecuperationGEP MasqueTravailEleves{
    MRG_ImporterEleves, MRG_MettreAJourEleves, MRG_ImporterBaseGEPSupplementaire, MRG_IdentifiantsSeuls};
inline constexpr TypeModesRecuperationGEP MasqueFichiersEleves{MRG_ImporterEleves, MRG_MettreAJourEleves,
                                                               MRG_IdentifiantsSeuls};
inline constexpr TypeModesRecuperationGEP MasqueMajOuIdentifiants{MRG_MettreAJourEleves,
                                                                  MRG_IdentifiantsSeuls};

// The state of the build, one for the process (main thread only).
struct TRecuperationGEP {
    // Set again by every caller before its run; kept between runs.
    TypeModesRecuperationGEP Mode;
    // Mirror division to the class made or found for it: cleared at the start of each construction.
    std::map<uint32_t, uint32_t> CorrespondanceDivisionClasse;
    // The mirror MEF whose base MEF this run made: while the mode works on pupils, the subject-MEF
    // relations are touched for these only.
    std::set<uint32_t> NouveauxMEFGEP;
    // The base establishments a pupil run processes; none outside a pupil run.
    std::optional<std::vector<uint32_t>> EtablissementsATraiter;
    int32_t NombreClassesSansCorrespondant = 0;
    // Whether the last pupil run was refused at its start.
    bool RecuperationAbandonnee = false;
    // The report of the last pupil run (empty for an abandoned one).
    String DernierRapport;

    // Whether an establishment of the base is one the run processes: the base's only one, or one
    // of those chosen; without a choice, the one given.
    bool EtablissementATraiter(TBaseXiBrv* ABase, uint32_t AEtablissement,
                               uint32_t AEtablissementSelectionne) const;
};
TRecuperationGEP& RecuperationGEP();

// The report of a pupil run (lines joined by CRLF; empty when the mode asks for no line): the
// imported count with MRG_ImporterEleves, the updated count with MRG_MettreAJourEleves, then, when
// ADernierEnEchec is not -1, the count of failed pupils and each of AElevesEnEchec[0..ADernierEnEchec]
// indented by three blanks.
String TexteRapportRecuperationEleves(TypeModesRecuperationGEP AMode, int32_t AImportes, int32_t AMisAJour,
                                      const std::vector<String>& AElevesEnEchec, int32_t ADernierEnEchec);
inline constexpr const char16_t* STitreRapportRecuperationEleves = u"Récupération des données des élèves";

// The pupils marked as extracted, remembered before a pupil run.
std::vector<uint32_t> ElevesExtraits(TBaseXiBrv* ABase);
// After the run: when it extracted no pupil, the pupils remembered are marked extracted again (a run
// that extracted nothing leaves the marks as they were); true when it extracted some. The marks go
// through the pupils' table, as the marks of the national files always have.
bool RetablirElevesExtraits(TBaseXiBrv* ABase, const std::vector<uint32_t>& AExtraitsAvant);
