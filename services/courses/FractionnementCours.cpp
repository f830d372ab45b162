#include "services/courses/FractionnementCours.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/courses/ServiceSubstitutDirect.h"
#include "declarations/courses/ServicesPlacementCours.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/placement/TransfertCours.h"
#include "engine/violations/AssouplissementsViolations.h"
#include "engine/violations/GestionViolationsBase.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/ServiceCoursDirect.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

namespace {

bool EstPlaceFractionnement(const TypeCours& ACours) {
    return ACours.Etat == Impose || ACours.Etat == Pose;
}

TypeRefus DeposerParPlacementFractionnement(TBaseXiBrv* ABase, uint32_t ACours, const TypeDomaine& ADomaine) {
    ComPtr<IServicePlacementCoursDirect> placement;
    GetServicePlacementCoursDirect(ABase->ListeServices(), placement);
    const uint32_t cours[] = {ACours};
    return EnsembleRefusDeRefusMultiple(placement->Deposer(
        cours, ADomaine, CDomaineVide, TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles}));
}

} // namespace

TypeDomaine SemainesDeLAnneeScolaire(TBaseXiBrv* ABase) {
    // The weeks the year's dates cover, not the number of weeks its counts take (36 by default,
    // while a year from September to July has some 44): a split would drop May and June.
    return ABase->ParametresAnnee()->DomaineAnnee() * CDomainePlein;
}

std::vector<std::pair<uint32_t, uint32_t>> EtiquettesDesSemaines(TBaseXiBrv* ABase, uint32_t ACours,
                                                                 const TypeDomaine& ASemaines) {
    std::vector<std::pair<uint32_t, uint32_t>> r;
    for (uint32_t s = 1; s <= TXiRelationCoursEtiquette::DerniereSemaine; ++s)
        if (ASemaines.Contient(s))
            if (const uint32_t e = ABase->XiRelationCoursEtiquette()->EtiquetteDuCoursEnSemaine(ACours, s))
                r.emplace_back(s, e);
    return r;
}

void DonnerEtiquettesDesSemaines(TServiceCoursDirect* AService, uint32_t ACours,
                                 const std::vector<std::pair<uint32_t, uint32_t>>& AEtiquettes) {
    if (AEtiquettes.empty()) return;
    TBaseXiBrv* b = AService->Base();
    TypeCours cours;
    if (!AService->TryLireCours(ACours, cours)) return;
    ComPtr<IServiceRelationCoursEtiquette> service;
    GetServiceRelationCoursEtiquette(AService->GetListeProxiesServices(), service);
    for (const auto& [semaine, etiquette] : AEtiquettes)
        if (cours.DomaineCours.Contient(semaine) &&
            b->XiRelationCoursEtiquette()->EtiquetteDuCoursEnSemaine(ACours, semaine) != etiquette)
            service->ChangerEtiquetteDuCours(ACours, etiquette, semaine);
}

TFractionnementCours::TFractionnementCours(TServiceCoursDirect* AService)
    : FService(AService), FBase(AService->Base()) {}

void TFractionnementCours::FractionnerCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                                      TypeRefus& ARefus, uint32_t& ACoursCree) {
    ARefus = {};
    ACoursCree = 0;
    uint32_t c = ACours;
    TypeCours cours;
    if (!FService->TryLireCours(c, cours)) {
        ARefus = {CODE_REFUS_COURS_INEXISTANT};
        return;
    }
    if (cours.Parente == CoursFils) {
        c = cours.NumeroCoursPere;
        if (!FService->TryLireCours(c, cours)) {
            ARefus = {CODE_REFUS_COURS_INEXISTANT};
            return;
        }
    }
    if (cours.StatutCours != EnseignementNormal || cours.DomainePotentiel.EstDisjoint(ADomaine)) return;
    if ((cours.DomainePotentiel - ADomaine - FBase->RequetesDomaines()->DomaineAnneeScolaire()).EstVide())
        return;
    // Weeks past the school year have no working day either, whatever the holidays say.
    if (((cours.DomainePotentiel - ADomaine) * SemainesDeLAnneeScolaire(FBase)).EstVide()) return;

    // The pieces are held apart while the split places them: the end of a piece's placement would
    // otherwise merge it straight back into the other. Given back naming no course, so that what
    // the caller does next decides what merges.
    TMaintienCompactageCours maintien(FService);
    bool deposerOriginal = false, deposerCopie = false;
    if (EstPlaceFractionnement(cours)) {
        deposerOriginal = (cours.DomaineCours * ADomaine).EstVide();
        deposerCopie = (cours.DomaineCours - ADomaine).EstVide();
        if (cours.Parente == CoursPere && !(deposerOriginal && deposerCopie))
            for (uint32_t f : FBase->XiCours()->NumerosCoursFils(c)) {
                const TypeDomaine d = FBase->XiCours()->GetDomaineCours(f);
                if ((d * ADomaine).EstVide()) deposerOriginal = true;
                if ((d - ADomaine).EstVide()) deposerCopie = true;
            }
    }
    ARefus = FractionnerCoursPlace(c, ADomaine, deposerCopie, deposerOriginal, ACoursCree);
}

TypeRefus TFractionnementCours::FractionnerCoursPlace(uint32_t ACours, const TypeDomaine& ADomaine,
                                                      bool ADeposerCopie, bool ADeposerOriginal,
                                                      uint32_t& ACoursCree) {
    TypeCours cours;
    FService->LireCours(ACours, cours);
    const TypeDomaine y = SemainesDeLAnneeScolaire(FBase);
    const TypeDomaine copie = (cours.DomainePotentiel - ADomaine) * y;
    TypeDomaine cede;
    cede.AjouterIntervalle(1, 52);
    cede = (cede - y) + copie;

    TypeRefus refus = CreerCopieFractionnement(ACours, cours.DomaineCours, copie, ADeposerCopie, ACoursCree);
    if (!refus.Empty()) return refus;
    if (cours.StatutCours == EnseignementNormal) {
        // The labels of the weeks given go to the copy with their cancellations.
        const std::vector<std::pair<uint32_t, uint32_t>> etiquettes = EtiquettesDesSemaines(FBase, ACours, cede);
        TransfererAmenagements(ACours, ACoursCree, cede);
        DonnerEtiquettesDesSemaines(FService, ACoursCree, etiquettes);
        DonnerCahiersDesSemaines(ACours, ACoursCree, cede);
    }
    return DeposerPartieFractionnee(ACours, cede, ADeposerOriginal);
}

TypeRefus TFractionnementCours::CreerCopieFractionnement(uint32_t ACours, const TypeDomaine& ADomaineOrigine,
                                                         const TypeDomaine& ADomaineCopie, bool ADeposerCopie,
                                                         uint32_t& ACoursCree) {
    const uint32_t modeles[] = {ACours};
    const TCardinalDynArray copies = FService->Dupliquer(
        modeles, 0, ADomaineCopie, 0, ADeposerCopie ? dupFractionnementAvecDepose : dupFractionnement);
    if (copies.empty() || copies[0] == 0) return {CODE_REFUS_FRACTIONNEMENT};
    ACoursCree = copies[0];
    TypeRefus refus;
    if (ADeposerCopie) refus = DeposerParPlacementFractionnement(FBase, ACoursCree, CDomainePlein);

    TypeCours copie;
    FService->LireCours(ACoursCree, copie);
    if (TraceCalculActive(tcPlacementAuto))
        TracerFormatCalcul(
            u"   fractionnement cours %u : cours %u créé sur potentiel %s et posé %s",
            {ACours, ACoursCree, copie.DomainePotentiel.ToString(), copie.DomaineCours.ToString()});
    if (G_Violations && copie.Parente != CoursPere && EstPlaceFractionnement(copie))
        G_Violations->MajSurFractionnementCours(ACoursCree, ACours, ADomaineOrigine,
                                                G_JeuDAssouplissements.get());
    if (G_Violations && copie.Parente == CoursPere && EstPlaceFractionnement(copie))
        MajViolationsFilsFractionnes(ACours, ACoursCree);
    return refus;
}

// A father takes part in no violation: its children do. Each child of the copy takes over the
// violations of the child it was made from, as a simple copy does, or the copy's children would
// stay placed with none while the original's withdraw theirs. The duplication copies every
// child (it is refused otherwise) and keeps its course identifier and its place in the father.
void TFractionnementCours::MajViolationsFilsFractionnes(uint32_t APere, uint32_t ACopie) {
    TXiCours* table = FBase->XiCours();
    std::vector<uint32_t> originaux = table->NumerosCoursFils(APere);
    for (uint32_t copieFils : table->NumerosCoursFils(ACopie)) {
        TypeCours copie;
        if (!FService->TryLireCours(copieFils, copie) || !EstPlaceFractionnement(copie)) continue;
        for (auto o = originaux.begin(); o != originaux.end(); ++o) {
            TypeCours original;
            if (!FService->TryLireCours(*o, original) || original.IdentifiantCours != copie.IdentifiantCours ||
                original.Place != copie.Place || original.Duree != copie.Duree)
                continue;
            G_Violations->MajSurFractionnementCours(copieFils, *o, original.DomaineCours,
                                                    G_JeuDAssouplissements.get());
            originaux.erase(o);
            break;
        }
    }
}

void TFractionnementCours::TransfererAmenagements(uint32_t ACours, uint32_t ACopie,
                                                  const TypeDomaine& ADomaine) {
    TXiCours* tableCours = FBase->XiCours();
    // Substitutes on those weeks: the substitutes' service moves them with the cancellations.
    bool desSubstituts = false;
    for (uint32_t c : tableCours->NumerosCoursFilsOuCours(ACours))
        desSubstituts = desSubstituts ||
                        !FBase->XiRelationCoursSubstitut()->NumerosRelationsDuCoursNormalSurDomaine(c, ADomaine).empty();
    if (desSubstituts) {
        ComPtr<IServiceSubstitutDirect> substituts;
        GetServiceSubstitutDirect(FService->GetListeProxiesServices(), substituts);
        substituts->TransfererAmenagementsCours(ACours, ACopie, ADomaine);
        return;
    }
    // The pairs whose arrangements move: each of a father's children with its copy.
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    if (tableCours->EstCoursPere(ACours)) {
        paires = PairesSeancesTransfert(FBase, ACours, ACopie, true);
    } else {
        paires.emplace_back(ACours, ACopie);
    }

    TXiAnnulationCours* annulations = FBase->XiAnnulationCours();
    for (const auto& [source, cible] : paires) {
        std::vector<uint32_t> aReduire;
        for (uint32_t n : annulations->NumerosAnnulationsDuCours(source)) {
            TypeAnnulationCours a;
            if (annulations->TryLireArticle(n, a) && !a.DomaineAnnulation.EstDisjoint(ADomaine))
                aReduire.push_back(n);
        }
        if (!aReduire.empty()) {
            TransfererAnnulationsCours(FBase, source, cible, false, ADomaine);
            ComPtr<IServiceAnnulationCoursDirect> direct;
            GetServiceAnnulationCoursDirect(FBase, direct);
            for (uint32_t n : aReduire) direct->ModifierDomaine(n, ADomaine, CDomaineVide);
        }
    }
}

// The lesson book written for weeks the copy takes goes with them: a course's to the copy, a
// session's to its copy. An entry reaching over weeks the course keeps stays.
void TFractionnementCours::DonnerCahiersDesSemaines(uint32_t ACours, uint32_t ACopie, const TypeDomaine& ADomaine) {
    TXiCours* tableCours = FBase->XiCours();
    std::vector<std::pair<uint32_t, uint32_t>> paires{{ACours, ACopie}};
    if (tableCours->EstCoursPere(ACours)) {
        const std::vector<std::pair<uint32_t, uint32_t>> seances = PairesSeancesTransfert(FBase, ACours, ACopie, true);
        paires.insert(paires.end(), seances.begin(), seances.end());
    }
    TXiCahierDeTexte* table = FBase->XiCahierDeTexte();
    ComPtr<IServiceCahierDeTexte> cahiers;
    for (const auto& [source, cible] : paires)
        for (uint32_t n : table->CahiersDeTexteDuCours(source)) {
            const TypeDomaine semaines = table->GetArticleExistant(n)->Contenu().Domaine * CDomainePlein;
            if (semaines.EstVide() || !(semaines <= ADomaine)) continue;
            if (!cahiers) GetServiceCahierDeTexte(FBase, cahiers);
            cahiers->ModifierCours(n, cible);
        }
}

TypeRefus TFractionnementCours::DeposerPartieFractionnee(uint32_t ACours, const TypeDomaine& ADomaineCede,
                                                         bool ADeposerOriginal) {
    ComPtr<IServicePlacementCoursDirect> placement;
    GetServicePlacementCoursDirect(FBase->ListeServices(), placement);
    const uint32_t cours[] = {ACours};
    TypeRefus refus = EnsembleRefusDeRefusMultiple(
        placement->ModifierDomaine(cours, CDomaineVide, ADomaineCede, 0, true, true));
    if (!refus.Empty()) return refus;
    TypeCours c;
    FService->LireCours(ACours, c);
    if (ADeposerOriginal) {
        refus = DeposerParPlacementFractionnement(FBase, ACours, c.DomainePotentiel);
        if (!refus.Empty()) return refus;
        FService->LireCours(ACours, c);
    }
    if (G_Violations && c.Parente != CoursPere && EstPlaceFractionnement(c))
        G_Violations->MajSurDeposeCours(ACours, ADomaineCede, G_JeuDAssouplissements.get(),
                                        FBase->XiCours()->PlaceEffective(c));
    return {};
}
