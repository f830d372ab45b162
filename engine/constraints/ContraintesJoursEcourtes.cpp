#include "engine/constraints/ContraintesJoursEcourtes.h"

#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/OutilsContraintes.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "queries/disponibilite/RequetesContraintes.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/TableauDomaine.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <algorithm>
#include <span>

TLX_CLASS_IMPL(TContrainteJoursEcourtesGarantis)

bool TContrainteJoursEcourtesGarantis::Applicable(const TypeDomaine& ADomaine) const {
    const TContexteContraintesCours* contexte = ContexteCours();
    if (!TContrainteIndirecteCours::Applicable(ADomaine) || !contexte) return false;
    const TypeRessourceContexte& r = contexte->RessourceAEvaluer;
    if (r.Genre != Professeur && r.Genre != Classe && r.Genre != PartieDivision) return false;
    TypeContraintesRessource c;
    FBaseXiBrv->RequetesContraintes()->ContraintesRessource(r.Genre, r.Numero, c);
    return (c.JoursEcourtesAuPlusTotGarantis != 0 && c.NombreHeuresEcourteesAuPlusTot != 0) ||
           (c.JoursEcourtesAuPlusTardGarantis != 0 && c.NombreHeuresEcourteesAuPlusTard != 0);
}

void TContrainteJoursEcourtesGarantis::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    const TypeRessourceContexte& r = contexte.RessourceAEvaluer;
    TypeContraintesRessource c;
    FBaseXiBrv->RequetesContraintes()->ContraintesRessource(r.Genre, r.Numero, c);
    const int32_t jours = int32_t(contexte.InfoBase.JoursParSemaine);
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    // A guarantee counts only with both its numbers; without it no day is ever short of it.
    const bool tot = c.JoursEcourtesAuPlusTotGarantis != 0 && c.NombreHeuresEcourteesAuPlusTot != 0;
    const bool tard = c.JoursEcourtesAuPlusTardGarantis != 0 && c.NombreHeuresEcourteesAuPlusTard != 0;
    FInitNbreDeJoursHorsLimiteAuPlusTot = int8_t(-jours + (tot ? int32_t(c.JoursEcourtesAuPlusTotGarantis) : 0));
    FPlaceDansJourLimiteAuPlusTot = tot ? std::min(c.NombreHeuresEcourteesAuPlusTot, parJour) : 0;
    FInitNbreDeJoursHorsLimiteAuPlusTard =
        int8_t(-jours + (tard ? int32_t(c.JoursEcourtesAuPlusTardGarantis) : 0));
    FPlaceDansJourLimiteAuPlusTard = tard ? parJour - std::min(c.NombreHeuresEcourteesAuPlusTard, parJour) : parJour;
    FViolable->PlagerViolationSemaine();
    FViolable->DeltaSeuilViolation.FRespecte = false;
    FOccupation.fill({});
    ViderPlacesOuCousinGenantParJour();
    FDomaineOuCousins.Vider();
}

void TContrainteJoursEcourtesGarantis::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainte::Appliquer(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    if (parJour == 0) return;
    const TypeCours& c = FBaseXiBrv->XiCours()->Courant().Contenu;
    const uint32_t p = contexte.PlaceVraieCousin(c);
    const uint32_t jour = p / parJour, s = p % parJour;
    if (jour >= FOccupation.size()) return;
    const bool tot = s < FPlaceDansJourLimiteAuPlusTot;
    const bool tard = s + c.Duree > FPlaceDansJourLimiteAuPlusTard;
    if (!tot && !tard) return;
    const TypeDomaine d = ADomaine * c.DomaineCours;
    AjouterPlacesGenantesCousinCourant();
    FDomaineOuCousins.AjouterDomaine(d);
    if (tot) FOccupation[jour].Tot.AjouterDomaine(d);
    if (tard) FOccupation[jour].Tard.AjouterDomaine(d);
}

void TContrainteJoursEcourtesGarantis::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    FViolable->PlagerViolationSemaine();
    // A guarantee over every day of the week has no day to spare even in a week without cousins
    // in the way: those weeks are looked at too.
    const bool sansReserve = FInitNbreDeJoursHorsLimiteAuPlusTot >= 0 || FInitNbreDeJoursHorsLimiteAuPlusTard >= 0;
    outils_contraintes::PourChaqueSemaine(sansReserve ? ADomaine : ADomaine * FDomaineOuCousins,
                                          [&](uint32_t w) { Finaliser(AValeursPlaces, ADomaine, w); });
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

void TContrainteJoursEcourtesGarantis::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine&,
                                                 uint32_t ASemaine) {
    const TContexteContraintesCours& contexte = *ContexteCours();
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const uint32_t duree = contexte.CoursAEvaluer.Duree;
    const uint32_t jours = std::min<uint32_t>(contexte.InfoBase.JoursParSemaine, 7);
    const TypeDomaine semaine = TypeDomaine::DepuisBits(uint64_t(1) << ASemaine);
    auto& delta = FViolable->DeltaSeuilViolation.FJEG;
    delta.FNbJoursHorsGarantieAuPlusTot = 0;
    delta.FNbJoursHorsGarantieAuPlusTard = 0;

    // T >= 0: the late-start guarantee has no day to spare (T > 0: it is broken); R likewise.
    int32_t t = FInitNbreDeJoursHorsLimiteAuPlusTot, r = FInitNbreDeJoursHorsLimiteAuPlusTard;
    for (uint32_t j = 0; j < jours; ++j) {
        if (FOccupation[j].Tot.Contient(ASemaine)) ++t;
        if (FOccupation[j].Tard.Contient(ASemaine)) ++r;
    }
    if (t < 0 && r < 0) return;

    const TypeOptionsEvaluation& options = contexte.OptionsEvaluation;
    const bool toutesPlaces = options.Contains(oeAvecDiagnostic) && !options.Contains(oeAvecPermutations);
    for (uint32_t x = 0; x < jours; ++x) {
        if (!contexte.JourEstAEvaluer(x)) continue;
        const bool jourTot = FOccupation[x].Tot.Contient(ASemaine);
        const bool jourTard = FOccupation[x].Tard.Contient(ASemaine);
        const bool surTot = t > 0 || (t == 0 && !jourTot);
        const bool surTard = r > 0 || (r == 0 && !jourTard);
        if (!(surTot || surTard) || (jourTot && jourTard)) continue;
        const uint32_t premiere = x * parJour;
        const TTableauDomaine* genants = PlacesOuCousinGenantDuJour(x);
        AValeursPlaces.ViderPlacesJusteNotifiees();
        for (uint32_t s = 0; s < parJour; ++s) {
            if (!toutesPlaces && genants && s < genants->Count() && genants->GetDomaine(s).Contient(ASemaine))
                continue;
            int32_t horsTot = std::max(t, 0), horsTard = std::max(r, 0);
            bool interdire = false;
            if (t >= 0 && !jourTot && s < FPlaceDansJourLimiteAuPlusTot) {
                ++horsTot;
                interdire = true;
            }
            if (r >= 0 && !jourTard && s + duree > FPlaceDansJourLimiteAuPlusTard) {
                ++horsTard;
                interdire = true;
            }
            if (!interdire) continue;
            delta.FNbJoursHorsGarantieAuPlusTot = int8_t(horsTot);
            delta.FNbJoursHorsGarantieAuPlusTard = int8_t(horsTard);
            AValeursPlaces.InterdirePlace(ASemaine, premiere + s, DiagJoursEcourtesGarantis, DiagnoPourRessource,
                                          false, {}, 0, 0);
        }
        if (options.Contains(oeAvecDiagnostic)) {
            if (surTot && FPlaceDansJourLimiteAuPlusTot > 0)
                AValeursPlaces.NotifierPlageBleue(semaine, premiere, premiere + FPlaceDansJourLimiteAuPlusTot - 1,
                                                  duree, DiagJoursEcourtesGarantis, DiagnoPourRessource);
            if (surTard && FPlaceDansJourLimiteAuPlusTard < parJour) {
                const uint32_t debut =
                    FPlaceDansJourLimiteAuPlusTard + 1 > duree ? FPlaceDansJourLimiteAuPlusTard - duree + 1 : 0;
                AValeursPlaces.NotifierPlageBleue(semaine, premiere + debut, premiere + parJour - 1, duree,
                                                  DiagJoursEcourtesGarantis, DiagnoPourRessource);
            }
        }
    }

    TValeursPlacesAssouplies* assouplie = AValeursPlaces.GrilleAssouplie();
    if (!assouplie) return;
    delta.FNbJoursHorsGarantieAuPlusTot = int8_t(std::max(t, 0));
    delta.FNbJoursHorsGarantieAuPlusTard = int8_t(std::max(r, 0));
    if (t <= 0 && r <= 0) return;
    for (uint32_t x = 0; x < jours; ++x) {
        if (!contexte.JourEstAEvaluer(x)) continue;
        const uint32_t premiere = x * parJour;
        const TTableauDomaine* genants = PlacesOuCousinGenantDuJour(x);
        const std::span<const TypeDomaine> exclus =
            genants ? std::span<const TypeDomaine>(genants->Donnees(), genants->Count()) : std::span<const TypeDomaine>();
        if (FPlaceDansJourLimiteAuPlusTot != 0)
            assouplie->ViolationDelocalisee(ASemaine, premiere, premiere + FPlaceDansJourLimiteAuPlusTot - 1, duree,
                                            nullptr, exclus, DiagJoursEcourtesGarantis, DiagnoPourRessource);
        if (FPlaceDansJourLimiteAuPlusTard + 1 < parJour)
            assouplie->ViolationDelocalisee(ASemaine, premiere + FPlaceDansJourLimiteAuPlusTard + 1,
                                            premiere + parJour - 1, duree, nullptr, exclus,
                                            DiagJoursEcourtesGarantis, DiagnoPourRessource);
    }
}
