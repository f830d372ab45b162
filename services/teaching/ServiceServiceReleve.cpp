// How teaching services show on report cards and mark statements: the standard setters of
// their display fields and orders, their whole report settings, the base's default settings
// applied to the services not customised, and a class's statement order copied to others.

#include "services/teaching/ServiceService.h"

#include "data/settings/ParametresBrv_Configuration.h"
#include "declarations/assessment/ServicesCoefficients.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ServicesBase.h"
#include "tables/marks/TableBrv_CoefficientGeneral.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationNiveauPeriodeNotation.h"
#include "tables/timetable/TableBrv_Classe.h"

#include <map>

template <class F>
void TServiceService::Changer(uint32_t ANumero, F&& AChangement) {
    VerifierModificationAutorisee(Base()->XiService(), ANumero);
    TypeService s = Lire(ANumero);
    AChangement(s);
    Ecrire(ANumero, s);
}

#define TLX_SETTER_SERVICE_(Operation, Type, Parametre, Champ)                                                \
    void TServiceService::Operation(uint32_t ANumeroService, Type Parametre) {                                \
        Changer(ANumeroService, [&](TypeService& s) { s.Champ = Parametre; });                              \
    }
#define TLX_TABLEAU_SERVICE_(Operation, Type, Parametre)                                                      \
    ComPtr<IResultat> TServiceService::Operation##Tableau(std::span<const uint32_t> ATableauServices,         \
                                                          Type Parametre, TypeOptionOperationTableau AOption) { \
        return Tableau(ATableauServices, AOption, [&](uint32_t n) { Operation(n, Parametre); });             \
    }
#define TLX_DRAPEAU_SERVICE_(Nom)                                                                             \
    TLX_SETTER_SERVICE_(Modifier##Nom, bool, A##Nom, Nom)                                                     \
    TLX_TABLEAU_SERVICE_(Modifier##Nom, bool, A##Nom)

TLX_SETTER_SERVICE_(ModifierSurMatiere, uint32_t, ANumeroSurMatiere, NumeroSurMatiere)
TLX_TABLEAU_SERVICE_(ModifierSurMatiere, uint32_t, ANumeroSurMatiere)
TLX_SETTER_SERVICE_(ModifierOrdreDansReleve, uint32_t, AOrdreDansReleve, OrdreDansReleve)
TLX_TABLEAU_SERVICE_(ModifierOrdreDansReleve, uint32_t, AOrdreDansReleve)
TLX_SETTER_SERVICE_(ModifierOrdreRegroupement, uint32_t, AOrdreRegroupement, OrdreRegroupement)
TLX_TABLEAU_SERVICE_(ModifierOrdreRegroupement, uint32_t, AOrdreRegroupement)
TLX_SETTER_SERVICE_(ModifierOrdreDansRegroupement, uint32_t, AOrdreDansRegroupement, OrdreDansRegroupement)
TLX_TABLEAU_SERVICE_(ModifierOrdreDansRegroupement, uint32_t, AOrdreDansRegroupement)
TLX_SETTER_SERVICE_(ModifierVisibiliteDansReleve, bool, AVisibiliteDansReleve, VisibleDansReleve)
TLX_TABLEAU_SERVICE_(ModifierVisibiliteDansReleve, bool, AVisibiliteDansReleve)
TLX_SETTER_SERVICE_(ModifierAttributFacultatif, bool, AFacultatif, Facultatif)
TLX_SETTER_SERVICE_(ModifierVolumeHoraire, uint32_t, AVolumeHoraire, VolumeHoraire)
TLX_SETTER_SERVICE_(ModifierAfficherMatiereSousService, bool, AAfficherMatiereSousService, AfficherMatiereSousService)
TLX_DRAPEAU_SERVICE_(AfficherMoyenneRegroupement)
TLX_DRAPEAU_SERVICE_(AppreciationParSousService)
TLX_DRAPEAU_SERVICE_(AfficherSurMatiere)
TLX_DRAPEAU_SERVICE_(AfficherSousMatiere)
TLX_DRAPEAU_SERVICE_(AfficherMoyenneSousMatiere)
TLX_DRAPEAU_SERVICE_(AvecMoyenneMatiere)
TLX_DRAPEAU_SERVICE_(AfficherProfResponsable)
TLX_DRAPEAU_SERVICE_(AfficherProfSousMatiere)
TLX_DRAPEAU_SERVICE_(AfficherToutProfSurLigneResponsable)
TLX_DRAPEAU_SERVICE_(AfficherMatiereProfSurMemeLigne)
TLX_DRAPEAU_SERVICE_(EstIssuDeCoEnseignement)
TLX_DRAPEAU_SERVICE_(EstPersonnalise)

#undef TLX_DRAPEAU_SERVICE_
#undef TLX_TABLEAU_SERVICE_
#undef TLX_SETTER_SERVICE_

ComPtr<IResultat> TServiceService::ModifierFacultatifTableau(std::span<const uint32_t> ATableauServices,
                                                             bool AFacultatif, TypeOptionOperationTableau AOption) {
    return Tableau(ATableauServices, AOption, [&](uint32_t n) { ModifierAttributFacultatif(n, AFacultatif); });
}

void TServiceService::Parametrer(uint32_t ANumeroService, uint32_t AOrdreRegroupement, uint32_t AOrdreDansRegroupement,
                                 uint32_t ANumeroSurMatiere, bool AAfficherSurMatiere, bool AAfficherSousMatiere,
                                 bool AAfficherMoyenneSousMatiere, bool AAvecMoyenneMatiere,
                                 bool AAfficherMoyenneRegroupement, bool AAppreciationParSousService,
                                 bool AAfficherProfResponsable, bool AAfficherProfSousMatiere,
                                 bool AAfficherToutProfSurLigneResponsable, bool AAfficherMatiereProfSurMemeLigne,
                                 bool AAfficherMatiereSousService, bool AEstPersonnalise) {
    Changer(ANumeroService, [&](TypeService& s) {
        s.OrdreRegroupement = AOrdreRegroupement;
        s.OrdreDansRegroupement = AOrdreDansRegroupement;
        s.NumeroSurMatiere = ANumeroSurMatiere;
        s.AfficherSurMatiere = AAfficherSurMatiere;
        s.AfficherSousMatiere = AAfficherSousMatiere;
        s.AfficherMoyenneSousMatiere = AAfficherMoyenneSousMatiere;
        s.AvecMoyenneMatiere = AAvecMoyenneMatiere;
        s.AfficherMoyenneRegroupement = AAfficherMoyenneRegroupement;
        s.AppreciationParSousService = AAppreciationParSousService;
        s.AfficherProfResponsable = AAfficherProfResponsable;
        s.AfficherProfSousMatiere = AAfficherProfSousMatiere;
        s.AfficherToutProfSurLigneResponsable = AAfficherToutProfSurLigneResponsable;
        s.AfficherMatiereProfSurMemeLigne = AAfficherMatiereProfSurMemeLigne;
        s.AfficherMatiereSousService = AAfficherMatiereSousService;
        s.EstPersonnalise = AEstPersonnalise;
    });
}

ComPtr<IResultat> TServiceService::ParametrerTableau(
    std::span<const uint32_t> ATableauServices, uint32_t AOrdreRegroupement, uint32_t AOrdreDansRegroupement,
    uint32_t ANumeroSurMatiere, bool AAfficherSurMatiere, bool AAfficherSousMatiere, bool AAfficherMoyenneSousMatiere,
    bool AAvecMoyenneMatiere, bool AAfficherMoyenneRegroupement, bool AAppreciationParSousService,
    bool AAfficherProfResponsable, bool AAfficherProfSousMatiere, bool AAfficherToutProfSurLigneResponsable,
    bool AAfficherMatiereProfSurMemeLigne, bool AAfficherMatiereSousService, bool AEstPersonnalise,
    TypeOptionOperationTableau AOption) {
    return Tableau(ATableauServices, AOption, [&](uint32_t n) {
        Parametrer(n, AOrdreRegroupement, AOrdreDansRegroupement, ANumeroSurMatiere, AAfficherSurMatiere,
                   AAfficherSousMatiere, AAfficherMoyenneSousMatiere, AAvecMoyenneMatiere, AAfficherMoyenneRegroupement,
                   AAppreciationParSousService, AAfficherProfResponsable, AAfficherProfSousMatiere,
                   AAfficherToutProfSurLigneResponsable, AAfficherMatiereProfSurMemeLigne, AAfficherMatiereSousService,
                   AEstPersonnalise);
    });
}

void TServiceService::ModifierParametrageParDefautDesNonPersonnalises() {
    TBaseXiBrv* b = Base();
    TXiService* t = b->XiService();
    const TypeParametresServiceParDefaut d = b->ParametresConfiguration()->Valeurs().ParametresServiceParDefaut;
    for (uint32_t n : t->TousLesNumeros()) {
        TypeService s = Lire(n);
        if (s.GenreService != GS_Matiere || s.EstPersonnalise) continue;
        s.AfficherSousMatiere = d.AvecSousServices;
        s.AfficherMoyenneSousMatiere = d.AvecMoyennesSousServices;
        s.AppreciationParSousService = d.AppreciationParSousService;
        const TypeEnsembleCardinal sousServices = t->EnsembleSousServices(n);
        if (sousServices.Count() != 0) {
            s.AvecMoyenneMatiere = d.AvecMoyenneMatiere;
            TypeEnsembleCardinal autres;
            for (uint32_t u : sousServices)
                if (const uint32_t p = t->NumeroProfesseurDuService(u); p != s.NumeroProfesseur) autres.Add(p);
            if (s.EstEnCoEnseignement && autres.Count() >= 2) {
                s.AfficherProfResponsable = d.ProfResponsable;
                s.AfficherToutProfSurLigneResponsable = d.ToutProfSurLigneResponsable;
                s.AfficherProfSousMatiere = d.ProfSousMatiere;
            } else {
                s.AfficherProfResponsable = d.AfficherProfServiceMonoEnseignant;
            }
        } else {
            s.AfficherProfResponsable = d.AfficherProfServiceSansSousServices;
            s.AvecMoyenneMatiere = true;
        }
        s.AfficherMatiereSousService = d.MatiereSousService;
        s.AfficherMatiereProfSurMemeLigne = d.MatiereProfSurMemeLigne;
        Modifier(n, s);
    }
}

void TServiceService::AppliquerParametrageReleveDeLaClasseAuTableauDeClasses(uint32_t ANumeroClasse,
                                                                            std::span<const uint32_t> ATableauClasses) {
    TBaseXiBrv* b = Base();
    TXiService* t = b->XiService();
    b->XiClasse()->VerifierArticle(ANumeroClasse, true);
    std::map<uint32_t, uint32_t> modeles;
    for (uint32_t n : t->NumerosServicesDeLaClasse(ANumeroClasse, false)) {
        const TypeService s = Lire(n);
        if (s.GenreService == GS_Matiere && s.NumeroGroupe == 0) modeles.emplace(s.NumeroMatiere, n);
    }
    if (modeles.empty()) return;
    for (uint32_t classe : ATableauClasses)
        for (uint32_t n : t->NumerosServicesDeLaClasse(classe, false)) {
            const TypeService s = Lire(n);
            if (s.GenreService != GS_Matiere || s.NumeroGroupe != 0) continue;
            uint32_t ordre = TXiService::OrdreNonPlace;
            bool visible = true;
            if (auto m = modeles.find(s.NumeroMatiere); m != modeles.end() && t->Existe(m->second)) {
                const TypeService modele = Lire(m->second);
                ordre = modele.OrdreDansReleve;
                visible = modele.VisibleDansReleve;
            }
            ModifierOrdreDansReleve(n, ordre);
            ModifierVisibiliteDansReleve(n, visible);
        }
}

// General coefficients ---------------------------------------------------------------------------

// The official periods share the first official period's coefficients; any other has its own.
uint32_t TServiceService::PeriodeDesCoefficients(uint32_t APeriode) const {
    TXiPeriodeNotation* periodes = Base()->XiPeriodeNotation();
    return APeriode == 0 || periodes->EstPeriodeOfficielle(APeriode) ? periodes->GetPeriodeOfficielle(0) : APeriode;
}

void TServiceService::ModifierCoefficientGeneral(uint32_t ANumeroService, uint16_t ACoefficient,
                                                 uint32_t ANumeroPeriodeNotation) {
    TBaseXiBrv* b = Base();
    b->XiService()->VerifierArticle(ANumeroService, false);
    const uint32_t periode = PeriodeDesCoefficients(ANumeroPeriodeNotation);
    b->XiPeriodeNotation()->VerifierArticle(periode, false);
    EnTransaction([&] { AffecterCoefficientGeneral(ANumeroService, ACoefficient, periode); });
}

ComPtr<IResultat> TServiceService::ModifierCoefficientGeneralTableau(std::span<const uint32_t> ATableauServices,
                                                                     uint16_t ACoefficient,
                                                                     uint32_t ANumeroPeriodeNotation,
                                                                     TypeOptionOperationTableau AOption) {
    return Tableau(ATableauServices, AOption,
                   [&](uint32_t n) { ModifierCoefficientGeneral(n, ACoefficient, ANumeroPeriodeNotation); });
}

// The rows belong to the general coefficients' service: with nothing to write (the default 256
// and no row) nobody is called.
void TServiceService::AffecterCoefficientGeneral(uint32_t ANumeroService, uint16_t ACoefficient,
                                                 uint32_t ANumeroPeriodeNotation) {
    TBaseXiBrv* b = Base();
    TXiService* t = b->XiService();
    if (!t->Existe(ANumeroService)) return;
    EnTransaction([&] {
        const TypeService s = Lire(ANumeroService);
        if (s.NumeroClasse == 0) {
            for (uint32_t partie : t->NumerosServicesFils(ANumeroService))
                AffecterCoefficientGeneral(partie, ACoefficient, ANumeroPeriodeNotation);
            return;
        }
        if (!b->XiPeriodeNotation()->EstPeriodeOfficielle(ANumeroPeriodeNotation) &&
            b->XiRelationNiveauPeriodeNotation()->NumeroDeRelation(ANumeroPeriodeNotation,
                                                                   NiveauDeLaClasse(s.NumeroClasse)) == 0)
            return;
        // An attached service's row is its attachment's class's, found and made there alike: made
        // in its own class, the next call would not find it and would make it again.
        const uint32_t rattachement = t->NumeroServiceRattachement(ANumeroService);
        const uint32_t classe = rattachement != 0 ? t->NumeroClasseDuService(rattachement) : s.NumeroClasse;
        const uint32_t matiere = t->NumeroMatiereDuService(ANumeroService);
        const uint32_t periode = PeriodeDesCoefficients(ANumeroPeriodeNotation);
        uint32_t ligne = 0;
        for (uint32_t k : b->XiCoefficientGeneral()->CoefficientsDeLaClasse(classe)) {
            const TypeCoefficientGeneral& c = b->XiCoefficientGeneral()->GetArticleExistant(k)->Contenu();
            if (c.NumeroMatiere == matiere && c.NumeroSimulation == 0 && c.NumeroJeuCoefficient == 0 &&
                c.NumeroPeriodeNotation == periode)
                ligne = k;
        }
        if (ligne == 0 && ACoefficient == kCoefficientGeneralParDefaut) return;
        // The default value is no row at all.
        ComPtr<IServiceCoefficientGeneral> coefficients = Fournisseur<IServiceCoefficientGeneral>();
        if (ligne != 0 && ACoefficient == kCoefficientGeneralParDefaut)
            coefficients->Supprimer(ligne);
        else if (ligne != 0)
            coefficients->ModifierValeurCoefficient(ligne, ACoefficient);
        else {
            uint32_t cree = 0;
            coefficients->Creer(matiere, 0, 0, classe, ACoefficient, ANumeroPeriodeNotation, cree);
        }
    });
}
