// The forecast kept in step with the subject-MEF links: the level structures each link of a
// kind is paired with, and the forecast service of each forecast class of its study code.

#include "services/forecast/ServiceRelationMatiereMEF.h"

#include "declarations/forecast/ServicesPrevisions.h"
#include "queries/partitions/RequetesPrecisions.h"
#include "queries/previsions/RequetesPrevisionnels.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/forecast/ServiceServicePrevisionnel.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_RelationDisciplineStructurePRV.h"
#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

#include <algorithm>

namespace {
constexpr TypeGenreDureePrev GenresPrevDansLOrdre[] = {gdpClasse, gdpDedoublee, gdpReduite};
} // namespace

// Structures ------------------------------------------------------------------------------------

uint32_t TServiceRelationMatiereMEF::StructureCorrespondante(uint32_t ARelation, TypeGenreDureePrev AGenre) const {
    uint32_t structure = 0;
    Base()->RequetesRelationMatiereMEF()->StructurePRVDeLaRelation(ARelation, AGenre, structure);
    return structure;
}

uint32_t TServiceRelationMatiereMEF::StructureCorrespondanteOuCreee(uint32_t ARelation, TypeGenreDureePrev AGenre) {
    uint32_t structure = StructureCorrespondante(ARelation, AGenre);
    if (structure == 0) Fournisseur<IServiceStructurePRV>()->CreerDeRelationMatiereMEF(ARelation, AGenre, structure);
    return structure;
}

bool TServiceRelationMatiereMEF::StructureAUneSeuleRelation(uint32_t AStructure) const {
    return Base()->XiRelationStructureMatiereMEF()->NumerosRelationsDeLaStructure(AStructure).size() == 1;
}

void TServiceRelationMatiereMEF::SupprimerRelationsDiscipline(uint32_t AStructure) {
    const std::vector<uint32_t> positions = Base()->XiRelationDisciplineStructurePRV()->LiensDeStructure(AStructure);
    if (!positions.empty())
        Fournisseur<IServiceRelationDisciplineStructurePRV>()->SupprimerTableau(positions, OOT_AnnulerSiErreur);
}

void TServiceRelationMatiereMEF::RemettreAZeroStructure(uint32_t AStructure) {
    SupprimerRelationsDiscipline(AStructure);
    ComPtr<IServiceStructurePRV> structures = Fournisseur<IServiceStructurePRV>();
    structures->ModifierNombreClasses(AStructure, 0, false);
    structures->ModifierNombreGroupes(AStructure, 0, false);
}

void TServiceRelationMatiereMEF::CreerSiNecessaireStructurePRVPourDureesDuGenre(uint32_t ANumeroRelationMatiereMEF,
                                                                                const TypeGenresDureePrev& AGenresDureePrev) {
    const TypeRelationMatiereMEF r = Lire(ANumeroRelationMatiereMEF);
    EnTransaction([&] {
        TXiRelationStructureMatiereMEF* paires = Base()->XiRelationStructureMatiereMEF();
        for (TypeGenreDureePrev genre : GenresPrevDansLOrdre) {
            if (!AGenresDureePrev.Contains(genre) || !(DureeDuGenre(r, genre) > 0.0)) continue;
            const uint32_t structure = StructureCorrespondanteOuCreee(ANumeroRelationMatiereMEF, genre);
            if (structure != 0 && paires->ChercherRelationStructureMatiereMEF(structure, ANumeroRelationMatiereMEF) == 0) {
                uint32_t paire = 0;
                Fournisseur<IServiceRelationStructureMatiereMEF>()->Creer(structure, ANumeroRelationMatiereMEF, paire);
            }
        }
    });
}

void TServiceRelationMatiereMEF::CreerStructurePRVEtServicesPrevisionnels(uint32_t ANumeroRelationMatiereMEF) {
    const TypeRelationMatiereMEF r = Lire(ANumeroRelationMatiereMEF);
    EnTransaction([&] {
        if (NiveauDuMEF(r.NumeroMEF) != 0)
            CreerSiNecessaireStructurePRVPourDureesDuGenre(ANumeroRelationMatiereMEF, TousGenresPrev);
        for (uint32_t classe : ClassesPrevDuMEF(r.NumeroMEF))
            CreerServicePrevisionnelPourClassePrev(ANumeroRelationMatiereMEF, classe);
    });
}

void TServiceRelationMatiereMEF::ActualiserDureeDesStructuresPRV(uint32_t ANumeroRelationMatiereMEF,
                                                                 TypeGenreDureePrev AGenreDuree, const TypeDuree&) {
    if (uint32_t(AGenreDuree) > uint32_t(gdpReduite)) throw EArgumentInvalide(u"Genre de durée hors de son domaine");
    Lire(ANumeroRelationMatiereMEF);
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        TXiRelationStructureMatiereMEF* paires = b->XiRelationStructureMatiereMEF();
        for (uint32_t paire : paires->NumerosRelationsDeLaRelationMatiereMEF(ANumeroRelationMatiereMEF)) {
            TypeRelationStructureMatiereMEF p;
            TypeStructurePRV s;
            if (!paires->TryLireArticle(paire, p) || !b->XiStructurePRV()->TryLireArticle(p.NumeroStructure, s) ||
                s.GenreDuree != AGenreDuree)
                continue;
            ComPtr<IServiceStructurePRV> structures = Fournisseur<IServiceStructurePRV>();
            if (AGenreDuree == gdpClasse)
                structures->ModifierNombreClasses(p.NumeroStructure, 0, false);
            else
                structures->ModifierNombreGroupes(p.NumeroStructure, 0, false);
            SupprimerRelationsDiscipline(p.NumeroStructure);
            if (StructureAUneSeuleRelation(p.NumeroStructure)) {
                structures->Supprimer(p.NumeroStructure);
                CreerSiNecessaireStructurePRVPourDureesDuGenre(ANumeroRelationMatiereMEF, {AGenreDuree});
            } else if (!(DureeDuGenre(Lire(ANumeroRelationMatiereMEF), AGenreDuree) > 0.0)) {
                Fournisseur<IServiceRelationStructureMatiereMEF>()->Supprimer(paire);
            } else {
                const uint32_t nouvelle = StructureCorrespondanteOuCreee(ANumeroRelationMatiereMEF, AGenreDuree);
                if (nouvelle != 0) Fournisseur<IServiceRelationStructureMatiereMEF>()->ModifierStructure(paire, nouvelle);
            }
        }
    });
}

bool TServiceRelationMatiereMEF::RattacherAStructureExistante(uint32_t ARelation, TypeGenreDureePrev AGenre) {
    const uint32_t correspondante = StructureCorrespondante(ARelation, AGenre);
    if (correspondante == 0) return false;
    uint32_t actuelle = 0, paire = 0;
    if (Base()->XiRelationStructureMatiereMEF()->StructureDeLaRelationPourGenreDuree(ARelation, AGenre, actuelle,
                                                                                     paire)) {
        // The key left unchanged designates the current structure: it is kept, not deleted and
        // paired again.
        if (actuelle == correspondante) return true;
        if (StructureAUneSeuleRelation(actuelle)) {
            Fournisseur<IServiceStructurePRV>()->Supprimer(actuelle);
            uint32_t nouvelle = 0;
            Fournisseur<IServiceRelationStructureMatiereMEF>()->Creer(correspondante, ARelation, nouvelle);
        } else {
            Fournisseur<IServiceRelationStructureMatiereMEF>()->ModifierStructure(paire, correspondante);
        }
    }
    return true;
}

void TServiceRelationMatiereMEF::MettreAJourStructure(uint32_t ARelation, TypeGenreDureePrev AGenre,
                                                      TChangement AChangement) {
    TBaseXiBrv* b = Base();
    const TypeRelationMatiereMEF r = Lire(ARelation);
    uint32_t matiere = 0, sousMatiere = 0;
    b->XiRelationMatiereMEF()->MatieresDeLaRelation(ARelation, matiere, sousMatiere);
    TXiRelationStructureMatiereMEF* paires = b->XiRelationStructureMatiereMEF();
    ComPtr<IServiceStructurePRV> structures = Fournisseur<IServiceStructurePRV>();
    for (uint32_t paire : paires->NumerosRelationsDeLaRelationMatiereMEF(ARelation)) {
        TypeRelationStructureMatiereMEF p;
        TypeStructurePRV s;
        if (!paires->TryLireArticle(paire, p) || !b->XiStructurePRV()->TryLireArticle(p.NumeroStructure, s) ||
            s.GenreDuree != AGenre)
            continue;
        if (!StructureAUneSeuleRelation(p.NumeroStructure)) {
            if (DureeDuGenre(r, AGenre) > 0.0) {
                const uint32_t nouvelle = StructureCorrespondanteOuCreee(ARelation, AGenre);
                if (nouvelle != 0) Fournisseur<IServiceRelationStructureMatiereMEF>()->ModifierStructure(paire, nouvelle);
            }
            continue;
        }
        switch (AChangement) {
        case TChangement::Matiere:
            structures->ModifierMatiere(p.NumeroStructure, matiere);
            structures->ModifierSousMatiere(p.NumeroStructure, sousMatiere);
            break;
        case TChangement::Ponderation: structures->ModifierPonderation(p.NumeroStructure, r.NumeroPonderation); break;
        case TChangement::Modalite: structures->ModifierModalite(p.NumeroStructure, r.ModaliteDElection); break;
        default: break;
        }
    }
}

void TServiceRelationMatiereMEF::ActualiserStructures(uint32_t ARelation, TChangement AChangement) {
    const TypeRelationMatiereMEF r = Lire(ARelation);
    for (TypeGenreDureePrev genre : GenresPrevDansLOrdre)
        if (DureeDuGenre(r, genre) > 0.0 && !RattacherAStructureExistante(ARelation, genre))
            MettreAJourStructure(ARelation, genre, AChangement);
}

void TServiceRelationMatiereMEF::ModifierDisciplineDesStructures(uint32_t ARelation, uint32_t AAncienne,
                                                                 uint32_t ANouvelle) {
    TBaseXiBrv* b = Base();
    TXiRelationStructureMatiereMEF* paires = b->XiRelationStructureMatiereMEF();
    TXiStructurePRV* table = b->XiStructurePRV();
    ComPtr<IServiceStructurePRV> structures = Fournisseur<IServiceStructurePRV>();
    ComPtr<IServiceRelationStructureMatiereMEF> liens = Fournisseur<IServiceRelationStructureMatiereMEF>();
    for (uint32_t paire : paires->NumerosRelationsDeLaRelationMatiereMEF(ARelation)) {
        TypeRelationStructureMatiereMEF p;
        TypeStructurePRV t;
        if (!paires->TryLireArticle(paire, p) || !table->TryLireArticle(p.NumeroStructure, t)) continue;
        const uint32_t ancienne = p.NumeroStructure;
        if (StructureAUneSeuleRelation(ancienne)) {
            bool changee = true;
            try {
                // Its own transaction: a refusal undoes this attempt only.
                EnTransaction([&] { structures->ModifierDiscipline(ancienne, ANouvelle); });
            } catch (...) {
                changee = false;
            }
            if (changee) {
                const std::vector<uint32_t> positions =
                    b->XiRelationDisciplineStructurePRV()->LiensDeStructurePourDiscipline(ancienne, AAncienne);
                if (!positions.empty())
                    Fournisseur<IServiceRelationDisciplineStructurePRV>()->ModifierDisciplineTableau(positions, ANouvelle,
                                                                                              OOT_AnnulerSiErreur);
            } else {
                const uint32_t existante =
                    table->ChercherStructure(t.NumeroNiveau, t.NumeroMatiere, t.Modalite, t.NumeroSousMatiere,
                                             ANouvelle, t.GenreDuree, t.DureeMEF, t.NumeroPonderation);
                if (existante != 0) {
                    liens->ModifierStructure(paire, existante);
                    SupprimerRelationsDiscipline(ancienne);
                    structures->ModifierNombreClasses(existante, 0, false);
                    structures->ModifierNombreGroupes(existante, 0, false);
                }
                structures->Supprimer(ancienne);
            }
        } else {
            RemettreAZeroStructure(ancienne);
        }
        const uint32_t correspondante = StructureCorrespondanteOuCreee(ARelation, t.GenreDuree);
        if (correspondante == 0) continue;
        // The pair went with the old structure when no structure of the new key was found.
        if (!paires->Existe(paire)) {
            if (paires->ChercherRelationStructureMatiereMEF(correspondante, ARelation) == 0) {
                uint32_t nouvelle = 0;
                liens->Creer(correspondante, ARelation, nouvelle);
            }
        } else if (paires->GetArticleExistant(paire)->Contenu().NumeroStructure != correspondante) {
            liens->ModifierStructure(paire, correspondante);
        }
    }
}

void TServiceRelationMatiereMEF::ReinitialiserStructuresSelonEffectif(uint32_t ARelation, bool AClasses,
                                                                      bool AGroupes) {
    TBaseXiBrv* b = Base();
    TXiRelationStructureMatiereMEF* paires = b->XiRelationStructureMatiereMEF();
    for (uint32_t paire : paires->NumerosRelationsDeLaRelationMatiereMEF(ARelation)) {
        TypeRelationStructureMatiereMEF p;
        TypeStructurePRV t;
        if (!paires->TryLireArticle(paire, p) || !b->XiStructurePRV()->TryLireArticle(p.NumeroStructure, t)) continue;
        if ((t.GenreDuree == gdpClasse && AClasses) || (t.GenreDuree == gdpDedoublee && AGroupes))
            RemettreAZeroStructure(p.NumeroStructure);
    }
}

void TServiceRelationMatiereMEF::TraiterChangementDureeEtablissement(uint32_t ARelation, const TypeDuree& AAncienne,
                                                                     TypeGenreDureePrev AGenre,
                                                                     const TypeDuree& ANouvelle) {
    if (AAncienne == TypeDuree()) {
        // A deactivated link, or one whose daughters carry its forecast, gets no structure.
        const TypeRelationMatiereMEF r = Lire(ARelation);
        if (NiveauDuMEF(r.NumeroMEF) != 0 && !r.Desactivee &&
            Base()->XiRelationRelationsMatiereMEF()->NombreRelationsFilles(ARelation) == 0)
            CreerSiNecessaireStructurePRVPourDureesDuGenre(ARelation, {AGenre});
    } else {
        ActualiserDureeDesStructuresPRV(ARelation, AGenre, ANouvelle);
    }
}

// Forecast services -------------------------------------------------------------------------------

uint32_t TServiceRelationMatiereMEF::ServiceCorrespondant(uint32_t AClassePrev, uint32_t ARelation) {
    return Base()->XiRelationServicePrevisionnelMatiereMEF()->ServicePrevPourRelationMatiereMEF(AClassePrev, ARelation);
}

bool TServiceRelationMatiereMEF::EffectifEstCalcule(uint32_t AService) {
    return Base()->RequetesPrevisionnels()->ServicePrevisionnelAEffectifMEF(AService);
}

void TServiceRelationMatiereMEF::RecalculerEffectif(uint32_t AService) {
    Fournisseur<IServiceServicePrevisionnel>()->ModifierEffectif(AService, TServiceServicePrevisionnel::EffectifCalcule);
}

void TServiceRelationMatiereMEF::SupprimerServicesPrevisionnel(uint32_t ANumeroRelationMatiereMEF) {
    TBaseXiBrv* b = Base();
    b->XiRelationMatiereMEF()->VerifierArticle(ANumeroRelationMatiereMEF, false);
    EnTransaction([&] {
        TXiRelationServicePrevisionnelMatiereMEF* paires = b->XiRelationServicePrevisionnelMatiereMEF();
        for (std::vector<uint32_t> restantes = paires->NumerosLiensDeLaRelationMatiereMEF(ANumeroRelationMatiereMEF);
             !restantes.empty(); restantes = paires->NumerosLiensDeLaRelationMatiereMEF(ANumeroRelationMatiereMEF)) {
            const uint32_t service = paires->GetArticleExistant(restantes.front())->Contenu().NumeroServicePrev;
            const bool calcule = EffectifEstCalcule(service);
            Fournisseur<IServiceRelationServicePrevisionnelMatiereMEF>()->Supprimer(restantes.front());
            if (paires->NumerosLiensDuServicePrev(service).empty())
                Fournisseur<IServiceServicePrevisionnel>()->Supprimer(service);
            else if (calcule)
                RecalculerEffectif(service);
        }
    });
}

void TServiceRelationMatiereMEF::RepercuterSurServicesPrevisionnels(uint32_t ARelation, TChangement AChangement,
                                                                    uint32_t AValeur, const TypeDuree& ADuree,
                                                                    const std::vector<uint32_t>& AConformes) {
    TBaseXiBrv* b = Base();
    TXiRelationServicePrevisionnelMatiereMEF* paires = b->XiRelationServicePrevisionnelMatiereMEF();
    TXiServicePrevisionnel* table = b->XiServicePrevisionnel();
    ComPtr<IServiceServicePrevisionnel> services = Fournisseur<IServiceServicePrevisionnel>();
    for (uint32_t service : paires->NumerosServicesPrevDeLaRelationMatiereMEF(ARelation)) {
        TypeServicePrevisionnel p;
        if (std::find(AConformes.begin(), AConformes.end(), service) == AConformes.end() ||
            !table->TryLireArticle(service, p) || !b->XiClassePrev()->Existe(p.NumeroClassePrev))
            continue;
        const uint32_t correspondant = ServiceCorrespondant(p.NumeroClassePrev, ARelation);
        const bool autreService = correspondant != 0 && correspondant != service;
        if (paires->EnsembleMEFsDuServicePrev(service).Count() > 1) {
            // Shared with other study codes: the link leaves it for a service of its new figures.
            const bool calcule = EffectifEstCalcule(service);
            const uint32_t paire = paires->ChercherLienServiceRelation(service, ARelation);
            if (paire != 0) {
                Fournisseur<IServiceRelationServicePrevisionnelMatiereMEF>()->Supprimer(paire);
                if (calcule) RecalculerEffectif(service);
            }
            if (autreService) {
                const bool calculeAutre = EffectifEstCalcule(correspondant);
                RattacherServicePrevisionnel(correspondant, ARelation);
                if (calculeAutre) RecalculerEffectif(correspondant);
            } else {
                uint32_t nouveau = 0;
                services->CreerSelonRelationMatiereMEFPourClassePrev(ARelation, p.NumeroClassePrev, false, nouveau);
            }
        } else if (autreService) {
            const bool calculeAutre = EffectifEstCalcule(correspondant);
            RattacherServicePrevisionnel(correspondant, ARelation);
            services->Supprimer(service);
            if (calculeAutre) RecalculerEffectif(correspondant);
        } else {
            switch (AChangement) {
            case TChangement::Matiere: services->ModifierMatiere(service, AValeur); break;
            case TChangement::Ponderation: services->ModifierPonderation(service, AValeur); break;
            case TChangement::Discipline: services->ModifierDiscipline(service, AValeur); break;
            case TChangement::Modalite:
                services->ModifierModaliteDElection(service, TypeModaliteDElection(AValeur));
                break;
            case TChangement::DureeClasse: services->ActualisationDureeClasseEntiere(service, ADuree); break;
            case TChangement::DureeDedoublee: services->ActualisationDureeDedoublee(service, ADuree); break;
            case TChangement::DureeReduite: services->ActualisationDureeReduite(service, ADuree); break;
            }
        }
    }
}

void TServiceRelationMatiereMEF::CreerServicePrevisionnelPourClassePrev(uint32_t ARelation, uint32_t AClassePrev) {
    TBaseXiBrv* b = Base();
    const TypeRelationMatiereMEF r = Lire(ARelation);
    TXiRelationServicePrevisionnelMatiereMEF* paires = b->XiRelationServicePrevisionnelMatiereMEF();
    ComPtr<IServiceRelationServicePrevisionnelMatiereMEF> liens = Fournisseur<IServiceRelationServicePrevisionnelMatiereMEF>();
    uint32_t paire = 0;
    const uint32_t correspondant = ServiceCorrespondant(AClassePrev, ARelation);
    if (correspondant != 0) {
        // Already served there (the link made twice): nothing more.
        if (paires->ChercherLienServiceRelation(correspondant, ARelation) == 0) liens->Creer(correspondant, ARelation, paire);
        return;
    }
    TXiServicePrevisionnel* table = b->XiServicePrevisionnel();
    TypeServicePrevisionnel s{};
    table->RemplirArticleDefaut(s);
    s.NumeroClassePrev = AClassePrev;
    s.NumeroMatiere = r.NumeroMatiere;
    s.NumeroDiscipline = r.NumeroDiscipline;
    s.ModaliteDElection = r.ModaliteDElection;
    s.DureeClasse = r.DureeClasseEtablissement;
    s.DureeDedoublee = r.DureeDedoubleeEtablissement;
    s.DureeReduite = r.DureeReduiteEtablissement;
    s.Effectif = 0;
    s.Desactive = s.DureeTotale() == 0.0;
    s.CreationManuelle = false;
    ComPtr<IServiceServicePrevisionnel> services = Fournisseur<IServiceServicePrevisionnel>();
    uint32_t nouveau = 0;
    services->CreerSurModele(s, nouveau);
    // A model's father is left empty: the new service is made a root, as every generated one,
    // else no later link would find it among the class's roots.
    services->ModifierPere(nouveau, true, nouveau);
    liens->Creer(nouveau, ARelation, paire);
    table->LireArticle(nouveau, s);
    if (s.EstPere && !s.EstRegroupement && !s.Desactive && s.DureeTotale() > 0.0)
        services->CreerFilsDePere(nouveau, false);
    if (table->EstPereActifAvecDuree(nouveau))
        Fournisseur<IServiceStructureClassePrev>()->CreerDeServicePrevPourGenresDuree(nouveau, TousGenresPrev);
    RecalculerEffectif(nouveau);
}

void TServiceRelationMatiereMEF::RattacherServicePrevisionnel(uint32_t AService, uint32_t ARelation) {
    const TypeRelationMatiereMEF r = Lire(ARelation);
    TXiRelationServicePrevisionnelMatiereMEF* paires = Base()->XiRelationServicePrevisionnelMatiereMEF();
    ComPtr<IServiceRelationServicePrevisionnelMatiereMEF> liens = Fournisseur<IServiceRelationServicePrevisionnelMatiereMEF>();
    const uint32_t deLaMere = paires->ChercherLienServiceRelation(AService, r.NumeroRelationMere);
    if (deLaMere != 0) {
        liens->ModifierRelationMatiereMEF(deLaMere, ARelation);
    } else if (paires->ChercherLienServiceRelation(AService, ARelation) == 0) {
        uint32_t paire = 0;
        liens->Creer(AService, ARelation, paire);
    }
}
