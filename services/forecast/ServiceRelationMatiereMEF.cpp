// Subject-MEF links: their creation (top links, daughters, sub-services, by hand), their setters
// with the forecast following them, their activation and their deletion.

#include "services/forecast/ServiceRelationMatiereMEF.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/forecast/ServicesPrevisions.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationClassePrevMEF.h"
#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"

TLX_CLASS_IMPL(TServiceRelationMatiereMEF)

void TServiceRelationMatiereMEF::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationMatiereMEF* t = b->XiRelationMatiereMEF();
    EnregistrerService(IServiceRelationMatiereMEF::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationMatiereMEF::Declaration(),
                                                {{u"ANumeroRelationMatiereMEF", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationMere", t},
                                                 {u"ATableauRelations", t},
                                                 {u"ANumeroMatiere", b->XiMatiere()},
                                                 {u"ANumeroMEF", b->XiMEF()},
                                                 {u"ATableauMEF", b->XiMEF()},
                                                 {u"ANumeroEtablissement", b->XiEtablissementBase()},
                                                 {u"ANumeroPonderation", b->XiPonderation()},
                                                 {u"ANumeroDiscipline", b->XiDiscipline()}},
                                                {{u"ARelationMatiereMEF", t}}));
}

TypeRelationMatiereMEF TServiceRelationMatiereMEF::Lire(uint32_t ARelation) const {
    TypeRelationMatiereMEF r;
    Base()->XiRelationMatiereMEF()->LireArticle(ARelation, r);
    return r;
}

TypeDuree TServiceRelationMatiereMEF::DureeDuGenre(const TypeRelationMatiereMEF& ARelation,
                                                   TypeGenreDureePrev AGenre) {
    switch (AGenre) {
    case gdpClasse: return ARelation.DureeClasseEtablissement;
    case gdpDedoublee: return ARelation.DureeDedoubleeEtablissement;
    case gdpReduite: return ARelation.DureeReduiteEtablissement;
    }
    return TypeDuree();
}

uint32_t TServiceRelationMatiereMEF::NiveauDuMEF(uint32_t AMEF) const {
    TypeMEF mef;
    return Base()->XiMEF()->TryLireArticle(AMEF, mef) ? mef.NumeroNiveau : 0;
}

std::vector<uint32_t> TServiceRelationMatiereMEF::ClassesPrevDuMEF(uint32_t AMEF) const {
    return Base()->XiRelationClassePrevMEF()->ClassesPrevDuMEF(AMEF);
}

// Creations -----------------------------------------------------------------------------------

void TServiceRelationMatiereMEF::CreerSurModele(TypeRelationMatiereMEF& ARelationMatiereMEF, uint32_t& ANumeroCree) {
    VerifierModaliteDElection(ARelationMatiereMEF.ModaliteDElection);
    ANumeroCree = Base()->XiRelationMatiereMEF()->CreerArticle(ARelationMatiereMEF);
}

void TServiceRelationMatiereMEF::Creer(uint32_t ANumeroRelationMere, uint32_t ANumeroMatiere, uint32_t ANumeroMEF,
                                       bool ADepuisGEP, uint32_t ANumeroEtablissement, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    TXiRelationMatiereMEF* t = b->XiRelationMatiereMEF();
    TypeRelationMatiereMEF r{};
    t->RemplirArticleDefaut(r);
    r.NumeroRelationMere = ANumeroRelationMere;
    r.NumeroMatiere = ANumeroMatiere;
    r.NumeroMEF = ANumeroMEF;
    r.DepuisGEP = ADepuisGEP;
    EnTransaction([&] {
        ANumeroCree = t->CreerArticle(r);
        if (ANumeroRelationMere == 0) {
            r = Lire(ANumeroCree);
            r.NumeroRelationMere = ANumeroCree;
            r.NumeroDiscipline = 0;
            TypeMatiere matiere;
            if (b->XiMatiere()->TryLireArticle(ANumeroMatiere, matiere)) {
                if (ADepuisGEP && ANumeroEtablissement != 0) {
                    // The discipline the national data gives the establishment's subject, when the
                    // base knows it.
                    const uint32_t importee =
                        b->XiRelationMatiereMatiereGEP()->MatiereGEPDEtablissement(ANumeroMatiere, ANumeroEtablissement);
                    const uint32_t disciplineImportee = importee == 0 ? 0 : b->XiServiceGEP()->DisciplineDeMatiere(importee);
                    if (disciplineImportee != 0) {
                        const std::vector<uint32_t> disciplines =
                            b->XiDiscipline()->NumerosParDisciplineGEP(disciplineImportee);
                        if (!disciplines.empty()) r.NumeroDiscipline = disciplines.front();
                    }
                } else {
                    r.NumeroDiscipline = matiere.NumeroDiscipline;
                }
                r.EffectifParGroupe = matiere.EffectifParGroupe;
            }
            TypeMEF mef;
            if (b->XiMEF()->TryLireArticle(ANumeroMEF, mef)) r.Effectif = mef.EffectifMEF;
        } else {
            uint32_t paire = 0;
            Fournisseur<IServiceRelationRelationsMatiereMEF>()->Creer(ANumeroRelationMere, ANumeroCree, paire);
            const TypeRelationMatiereMEF mere = Lire(ANumeroRelationMere);
            r = Lire(ANumeroCree);
            r.NumeroDiscipline = mere.NumeroDiscipline;
            r.Effectif = mere.Effectif;
            r.EffectifParGroupe = mere.EffectifParGroupe;
        }
        t->ModifierArticle(ANumeroCree, r);
    });
}

void TServiceRelationMatiereMEF::CreerUnSousService(uint32_t ANumeroRelationMere, uint32_t& ANumeroCree) {
    ANumeroCree = 0;
    TBaseXiBrv* b = Base();
    const TypeRelationMatiereMEF mere = Lire(ANumeroRelationMere);
    if (mere.NumeroRelationMere != ANumeroRelationMere) return;
    EnTransaction([&] {
        TypeRelationMatiereMEF fille = mere;
        fille.DepuisGEP = false;
        fille.CreationManuelle = true;
        ANumeroCree = b->XiRelationMatiereMEF()->CreerArticle(fille);
        uint32_t paire = 0;
        Fournisseur<IServiceRelationRelationsMatiereMEF>()->Creer(ANumeroRelationMere, ANumeroCree, paire);
        // A deactivated link has no forecast: its sub-service gets none either.
        if (!mere.Desactivee) {
            for (uint32_t classe : ClassesPrevDuMEF(mere.NumeroMEF)) {
                const uint32_t correspondant = ServiceCorrespondant(classe, ANumeroCree);
                if (correspondant != 0) {
                    RattacherServicePrevisionnel(correspondant, ANumeroCree);
                } else {
                    uint32_t service = 0;
                    Fournisseur<IServiceServicePrevisionnel>()->CreerSelonRelationMatiereMEFPourClassePrev(
                        ANumeroCree, classe, false, service);
                }
            }
        }
        // The top link's services go, but a service it shares with a link of another study code
        // (one service for both in a class of two study codes) stays that link's: only its pair with
        // the top link goes, its headcount following the study codes it still serves.
        TXiRelationServicePrevisionnelMatiereMEF* servis = b->XiRelationServicePrevisionnelMatiereMEF();
        std::vector<uint32_t> anciens;
        for (uint32_t service : servis->NumerosServicesPrevDeLaRelationMatiereMEF(ANumeroRelationMere)) {
            const uint32_t paire = servis->ChercherLienServiceRelation(service, ANumeroRelationMere);
            if (paire == 0 || servis->NumerosLiensDuServicePrev(service).size() <= 1) {
                anciens.push_back(service);
                continue;
            }
            const bool calcule = EffectifEstCalcule(service);
            Fournisseur<IServiceRelationServicePrevisionnelMatiereMEF>()->Supprimer(paire);
            if (calcule) RecalculerEffectif(service);
        }
        if (!anciens.empty()) Fournisseur<IServiceServicePrevisionnel>()->SupprimerTableau(anciens, OOT_ContinuerSiErreur);
        TXiRelationStructureMatiereMEF* structures = b->XiRelationStructureMatiereMEF();
        if (b->XiRelationRelationsMatiereMEF()->NombreRelationsFilles(ANumeroRelationMere) == 1) {
            for (uint32_t paireStructure : structures->NumerosRelationsDeLaRelationMatiereMEF(ANumeroRelationMere))
                Fournisseur<IServiceRelationStructureMatiereMEF>()->ModifierRelationMatiereMEF(paireStructure, ANumeroCree);
        } else if (!mere.Desactivee && NiveauDuMEF(mere.NumeroMEF) != 0) {
            CreerSiNecessaireStructurePRVPourDureesDuGenre(ANumeroCree, TousGenresPrev);
        }
    });
}

void TServiceRelationMatiereMEF::CreerManuelle(uint32_t ANumeroMatiere, std::span<const uint32_t> ATableauMEF) {
    TBaseXiBrv* b = Base();
    b->XiMatiere()->VerifierArticle(ANumeroMatiere, false);
    EnTransaction([&] {
        for (uint32_t mef : ATableauMEF) {
            uint32_t lien = 0;
            Creer(0, ANumeroMatiere, mef, false, 0, lien);
            ModifierLigneLue<TypeRelationMatiereMEF>(b->XiRelationMatiereMEF(), lien, [&](TypeRelationMatiereMEF& r) {
                r.DureeClasseEtablissement = b->ParametresGrille()->DureeSequence();
                r.CreationManuelle = true;
            });
            if (NiveauDuMEF(mef) != 0) CreerSiNecessaireStructurePRVPourDureesDuGenre(lien, {gdpClasse});
            for (uint32_t classe : ClassesPrevDuMEF(mef)) CreerServicePrevisionnelPourClassePrev(lien, classe);
        }
    });
}

// Setters -------------------------------------------------------------------------------------

void TServiceRelationMatiereMEF::ModifierSurModele(uint32_t ANumeroRelationMatiereMEF,
                                                   TypeRelationMatiereMEF& ARelationMatiereMEF) {
    VerifierModaliteDElection(ARelationMatiereMEF.ModaliteDElection);
    ARelationMatiereMEF.Ident = Lire(ANumeroRelationMatiereMEF).Ident;
    Base()->XiRelationMatiereMEF()->ModifierArticle(ANumeroRelationMatiereMEF, ARelationMatiereMEF);
}

void TServiceRelationMatiereMEF::ModifierAvecCascade(
    uint32_t ARelation, const std::function<void(TypeRelationMatiereMEF&)>& AChangement,
    const std::function<void(const TypeRelationMatiereMEF&, const std::vector<uint32_t>&)>& ACascade) {
    EnTransaction([&] {
        const std::vector<uint32_t> conformes =
            Base()->XiRelationServicePrevisionnelMatiereMEF()->NumerosServicesConformesDeLaRelation(ARelation);
        const TypeRelationMatiereMEF avant = Lire(ARelation);
        TypeRelationMatiereMEF r = avant;
        AChangement(r);
        Base()->XiRelationMatiereMEF()->ModifierArticle(ARelation, r);
        ACascade(avant, conformes);
    });
}

void TServiceRelationMatiereMEF::ModifierMatiere(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroMatiere) {
    Base()->XiMatiere()->VerifierArticle(ANumeroMatiere, false);
    ModifierAvecCascade(
        ANumeroRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) { r.NumeroMatiere = ANumeroMatiere; },
        [&](const TypeRelationMatiereMEF&, const std::vector<uint32_t>& conformes) {
            RepercuterSurServicesPrevisionnels(ANumeroRelationMatiereMEF, TChangement::Matiere, ANumeroMatiere, {},
                                               conformes);
            ActualiserStructures(ANumeroRelationMatiereMEF, TChangement::Matiere);
            // A daughter's structures carry its top link's subject: they follow it.
            TXiRelationRelationsMatiereMEF* paires = Base()->XiRelationRelationsMatiereMEF();
            for (uint32_t paire : paires->NumerosRelationsDeLaMere(ANumeroRelationMatiereMEF)) {
                const uint32_t fille = paires->GetArticleExistant(paire)->Contenu().NumeroRelationFille;
                if (fille != ANumeroRelationMatiereMEF) ActualiserStructures(fille, TChangement::Matiere);
            }
        });
}

void TServiceRelationMatiereMEF::ModifierPonderation(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroPonderation) {
    Base()->XiPonderation()->VerifierArticle(ANumeroPonderation, false);
    ModifierAvecCascade(
        ANumeroRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) { r.NumeroPonderation = ANumeroPonderation; },
        [&](const TypeRelationMatiereMEF&, const std::vector<uint32_t>& conformes) {
            RepercuterSurServicesPrevisionnels(ANumeroRelationMatiereMEF, TChangement::Ponderation,
                                               ANumeroPonderation, {}, conformes);
            ActualiserStructures(ANumeroRelationMatiereMEF, TChangement::Ponderation);
        });
}

ComPtr<IResultat> TServiceRelationMatiereMEF::ModifierPonderationTableau(std::span<const uint32_t> ATableauRelations,
                                                                         uint32_t ANumeroPonderation,
                                                                         TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationMatiereMEF(), false, ATableauRelations, AOption, false,
                                  [&](uint32_t n) { ModifierPonderation(n, ANumeroPonderation); });
}

void TServiceRelationMatiereMEF::ModifierDiscipline(uint32_t ANumeroRelationMatiereMEF, uint32_t ANumeroDiscipline) {
    ModifierAvecCascade(
        ANumeroRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) { r.NumeroDiscipline = ANumeroDiscipline; },
        [&](const TypeRelationMatiereMEF& avant, const std::vector<uint32_t>& conformes) {
            ModifierDisciplineDesStructures(ANumeroRelationMatiereMEF, avant.NumeroDiscipline, ANumeroDiscipline);
            RepercuterSurServicesPrevisionnels(ANumeroRelationMatiereMEF, TChangement::Discipline, ANumeroDiscipline,
                                               {}, conformes);
        });
}

ComPtr<IResultat> TServiceRelationMatiereMEF::ModifierDisciplineTableau(std::span<const uint32_t> ATableauRelations,
                                                                        uint32_t ANumeroDiscipline,
                                                                        TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationMatiereMEF(), false, ATableauRelations, AOption, false,
                                  [&](uint32_t n) { ModifierDiscipline(n, ANumeroDiscipline); });
}

void TServiceRelationMatiereMEF::ModifierModaliteDElection(uint32_t ANumeroRelationMatiereMEF,
                                                           TypeModaliteDElection AModaliteDElection) {
    VerifierModaliteDElection(AModaliteDElection);
    ModifierAvecCascade(
        ANumeroRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) { r.ModaliteDElection = AModaliteDElection; },
        [&](const TypeRelationMatiereMEF&, const std::vector<uint32_t>& conformes) {
            RepercuterSurServicesPrevisionnels(ANumeroRelationMatiereMEF, TChangement::Modalite,
                                               uint32_t(AModaliteDElection), {}, conformes);
            ActualiserStructures(ANumeroRelationMatiereMEF, TChangement::Modalite);
        });
}

void TServiceRelationMatiereMEF::ModifierEffectif(uint32_t ANumeroRelationMatiereMEF, uint32_t AEffectif) {
    ModifierAvecCascade(
        ANumeroRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) { r.Effectif = AEffectif; },
        [&](const TypeRelationMatiereMEF&, const std::vector<uint32_t>&) {
            ReinitialiserStructuresSelonEffectif(ANumeroRelationMatiereMEF, true, true);
        });
}

ComPtr<IResultat> TServiceRelationMatiereMEF::ModifierEffectifTableau(std::span<const uint32_t> ATableauRelations,
                                                                      uint32_t AEffectif,
                                                                      TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationMatiereMEF(), false, ATableauRelations, AOption, false,
                                  [&](uint32_t n) { ModifierEffectif(n, AEffectif); });
}

void TServiceRelationMatiereMEF::ModifierEffectifParGroupe(uint32_t ANumeroRelationMatiereMEF,
                                                           uint32_t AEffectifParGroupe) {
    ModifierAvecCascade(
        ANumeroRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) { r.EffectifParGroupe = AEffectifParGroupe; },
        [&](const TypeRelationMatiereMEF&, const std::vector<uint32_t>&) {
            ReinitialiserStructuresSelonEffectif(ANumeroRelationMatiereMEF, false, true);
        });
}

ComPtr<IResultat>
TServiceRelationMatiereMEF::ModifierEffectifParGroupeTableau(std::span<const uint32_t> ATableauRelations,
                                                             uint32_t AEffectifParGroupe,
                                                             TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationMatiereMEF(), false, ATableauRelations, AOption, false,
                                  [&](uint32_t n) { ModifierEffectifParGroupe(n, AEffectifParGroupe); });
}

void TServiceRelationMatiereMEF::ModifierDureeMinimum(uint32_t ANumeroRelationMatiereMEF,
                                                      const TypeDuree& ADureeMinimum) {
    ModifierLigneLue<TypeRelationMatiereMEF>(Base()->XiRelationMatiereMEF(), ANumeroRelationMatiereMEF,
                                             [&](TypeRelationMatiereMEF& r) { r.DureeMinimum = ADureeMinimum; });
}

void TServiceRelationMatiereMEF::ModifierDureeMaximum(uint32_t ANumeroRelationMatiereMEF,
                                                      const TypeDuree& ADureeMaximum) {
    ModifierLigneLue<TypeRelationMatiereMEF>(Base()->XiRelationMatiereMEF(), ANumeroRelationMatiereMEF,
                                             [&](TypeRelationMatiereMEF& r) { r.DureeMaximum = ADureeMaximum; });
}

void TServiceRelationMatiereMEF::ModifierDureeDedoublee(uint32_t ANumeroRelationMatiereMEF,
                                                        const TypeDuree& ADureeDedoublee) {
    ModifierLigneLue<TypeRelationMatiereMEF>(Base()->XiRelationMatiereMEF(), ANumeroRelationMatiereMEF,
                                             [&](TypeRelationMatiereMEF& r) { r.DureeDedoublee = ADureeDedoublee; });
}

void TServiceRelationMatiereMEF::ModifierDureeEtablissement(uint32_t ARelation, TypeGenreDureePrev AGenre,
                                                            const TypeDuree& ADuree) {
    static constexpr TChangement changements[] = {TChangement::DureeClasse, TChangement::DureeDedoublee,
                                                  TChangement::DureeReduite};
    ModifierAvecCascade(
        ARelation,
        [&](TypeRelationMatiereMEF& r) {
            (AGenre == gdpClasse      ? r.DureeClasseEtablissement
             : AGenre == gdpDedoublee ? r.DureeDedoubleeEtablissement
                                      : r.DureeReduiteEtablissement) = ADuree;
        },
        [&](const TypeRelationMatiereMEF& avant, const std::vector<uint32_t>& conformes) {
            RepercuterSurServicesPrevisionnels(ARelation, changements[AGenre], 0, ADuree, conformes);
            const TypeDuree ancienne = DureeDuGenre(avant, AGenre);
            if (!(ancienne == ADuree)) TraiterChangementDureeEtablissement(ARelation, ancienne, AGenre, ADuree);
        });
}

void TServiceRelationMatiereMEF::ModifierDureeClasseEtablissement(uint32_t ANumeroRelationMatiereMEF,
                                                                  const TypeDuree& ADuree) {
    ModifierDureeEtablissement(ANumeroRelationMatiereMEF, gdpClasse, ADuree);
}

void TServiceRelationMatiereMEF::ModifierDureeDedoubleeEtablissement(uint32_t ANumeroRelationMatiereMEF,
                                                                     const TypeDuree& ADuree) {
    ModifierDureeEtablissement(ANumeroRelationMatiereMEF, gdpDedoublee, ADuree);
}

void TServiceRelationMatiereMEF::ModifierDureeReduiteEtablissement(uint32_t ANumeroRelationMatiereMEF,
                                                                   const TypeDuree& ADuree) {
    ModifierDureeEtablissement(ANumeroRelationMatiereMEF, gdpReduite, ADuree);
}

void TServiceRelationMatiereMEF::ModifierRelationMere(uint32_t ANumeroRelationMatiereMEF,
                                                      uint32_t ANumeroRelationMere) {
    TXiRelationMatiereMEF* t = Base()->XiRelationMatiereMEF();
    t->VerifierArticle(ANumeroRelationMere, true);
    const uint32_t ancienne = Lire(ANumeroRelationMatiereMEF).NumeroRelationMere;
    EnTransaction([&] {
        ModifierLigneLue<TypeRelationMatiereMEF>(
            t, ANumeroRelationMatiereMEF, [&](TypeRelationMatiereMEF& r) { r.NumeroRelationMere = ANumeroRelationMere; });
        // The structures carry the top link's subject: a daughter become a top link (or given
        // another one) has its structures follow.
        if (ancienne != ANumeroRelationMere && !Base()
                                                    ->XiRelationStructureMatiereMEF()
                                                    ->NumerosRelationsDeLaRelationMatiereMEF(ANumeroRelationMatiereMEF)
                                                    .empty())
            ActualiserStructures(ANumeroRelationMatiereMEF, TChangement::Matiere);
    });
}

// Activation and deletion -------------------------------------------------------------------------

void TServiceRelationMatiereMEF::DetacherStructures(uint32_t ARelation) {
    const std::vector<uint32_t> paires =
        Base()->XiRelationStructureMatiereMEF()->NumerosRelationsDeLaRelationMatiereMEF(ARelation);
    if (!paires.empty()) Fournisseur<IServiceRelationStructureMatiereMEF>()->DetacherStructuresTableau(paires, OOT_AnnulerSiErreur);
}

void TServiceRelationMatiereMEF::GererActivation(uint32_t ANumeroRelationMatiereMEF, bool AActive) {
    TBaseXiBrv* b = Base();
    TypeRelationMatiereMEF r = Lire(ANumeroRelationMatiereMEF);
    if (r.Desactivee == !AActive) return;
    EnTransaction([&] {
        if (!AActive) DetacherStructures(ANumeroRelationMatiereMEF);
        r = Lire(ANumeroRelationMatiereMEF);
        r.Desactivee = !AActive;
        b->XiRelationMatiereMEF()->ModifierArticle(ANumeroRelationMatiereMEF, r);
        if (AActive && NiveauDuMEF(r.NumeroMEF) != 0 &&
            b->XiRelationRelationsMatiereMEF()->NombreRelationsFilles(ANumeroRelationMatiereMEF) == 0)
            CreerSiNecessaireStructurePRVPourDureesDuGenre(ANumeroRelationMatiereMEF, TousGenresPrev);
        if (!AActive) {
            SupprimerServicesPrevisionnel(ANumeroRelationMatiereMEF);
        } else {
            TXiRelationClassePrevMEF* classesMEF = b->XiRelationClassePrevMEF();
            for (uint32_t classe : ClassesPrevDuMEF(r.NumeroMEF)) {
                const uint32_t paire = classesMEF->ChercherRelationClassePrevMEF(classe, r.NumeroMEF);
                if (paire != 0)
                    Fournisseur<IServiceServicePrevisionnel>()->CreerSelonRelationClassePrevMEF(paire,
                                                                                         ANumeroRelationMatiereMEF);
            }
        }
    });
}

ComPtr<IResultat> TServiceRelationMatiereMEF::GererActivationTableau(std::span<const uint32_t> ATableauRelations,
                                                                     bool AActive, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationMatiereMEF(), false, ATableauRelations, AOption, false,
                                  [&](uint32_t n) { GererActivation(n, AActive); });
}

void TServiceRelationMatiereMEF::Supprimer(uint32_t ANumeroRelationMatiereMEF) {
    TBaseXiBrv* b = Base();
    TXiRelationMatiereMEF* t = b->XiRelationMatiereMEF();
    t->VerifierArticle(ANumeroRelationMatiereMEF, false);
    const TypeRelationMatiereMEF r = Lire(ANumeroRelationMatiereMEF);
    EnTransaction([&] {
        const std::vector<uint32_t> classes = ClassesPrevDuMEF(r.NumeroMEF);
        TXiRelationRelationsMatiereMEF* paires = b->XiRelationRelationsMatiereMEF();
        const bool estFille = r.NumeroRelationMere != ANumeroRelationMatiereMEF;
        const uint32_t paireDeLaFille = estFille ? paires->NumeroRelationDeLaFille(ANumeroRelationMatiereMEF) : 0;
        const uint32_t mereARetablir =
            estFille && paireDeLaFille != 0 && paires->NombreRelationsFilles(r.NumeroRelationMere) == 1
                ? r.NumeroRelationMere
                : 0;
        DetacherStructures(ANumeroRelationMatiereMEF);
        SupprimerServicesPrevisionnel(ANumeroRelationMatiereMEF);
        if (!estFille)
            SupprimerParLeurService<IServiceRelationRelationsMatiereMEF>(
                *this, paires->NumerosRelationsDeLaMere(ANumeroRelationMatiereMEF));
        else if (paireDeLaFille != 0)
            Fournisseur<IServiceRelationRelationsMatiereMEF>()->Supprimer(paireDeLaFille);
        t->Supprimer(ANumeroRelationMatiereMEF);
        // The top link serves its classes again; not while it is deactivated (it has no forecast then).
        if (mereARetablir != 0 && !Lire(mereARetablir).Desactivee) {
            for (uint32_t classe : classes) {
                uint32_t service = 0;
                Fournisseur<IServiceServicePrevisionnel>()->CreerSelonRelationMatiereMEFPourClassePrev(mereARetablir, classe,
                                                                                                false, service);
            }
            CreerSiNecessaireStructurePRVPourDureesDuGenre(mereARetablir, TousGenresPrev);
        }
    });
}

ComPtr<IResultat> TServiceRelationMatiereMEF::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                               TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationMatiereMEF(), true, ATableauRelations, AOption, false,
                                  [&](uint32_t n) { Supprimer(n); });
}
