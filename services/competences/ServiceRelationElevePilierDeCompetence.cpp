#include "services/competences/ServiceRelationElevePilierDeCompetence.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "declarations/assessment/ServicesEvaluation.h"
#include "queries/competences/RequetesCompetence.h"
#include "queries/competences/RequetesCompetenceEleve.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/eleves/RequetesGroupe.h"
#include "queries/notes/RequetesServiceNotation.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/competences/TableBrv_InfosBrevetEleve.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_RelationClassePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationEleveCompetence.h"
#include "tables/competences/TableBrv_RelationEleveElementPilier.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationEleveSousItem.h"
#include "tables/competences/TableBrv_RelationPalierPilierDeCompetence.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Service.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceRelationElevePilierDeCompetence)

void TServiceRelationElevePilierDeCompetence::DeclarerProxies() {
    const TDeclarationService& d = IServiceRelationElevePilierDeCompetence::Declaration();
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiRelationElevePilierDeCompetence();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroRelationElevePilierDeCompetence", t},
                                                 {u"ATableauRelations", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroEleve", b->XiEleve()},
                                                 {u"ANumeroPilierDeCompetence", b->XiPilierDeCompetence()},
                                                 {u"ANumeroPalier", b->XiPalier()},
                                                 {u"ANumeroService", b->XiService()},
                                                 {u"ANumeroNiveauDAcquisition", b->XiNiveauDAcquisition()},
                                                 {u"ANumeroNouvelleClasse", b->XiClasse()},
                                                 {u"ANumeroAncienneClasse", b->XiClasse()},
                                                 {u"ANumeroMatiere", b->XiMatiere()}},
                                                {{u"ARelationElevePilierDeCompetence", t}}));
}

void TServiceRelationElevePilierDeCompetence::CreerSurModele(TypeRelationElevePilierDeCompetence& ARelation,
                                                             uint32_t& ANumeroCree) {
    EnTransaction([&] { ANumeroCree = Base()->XiRelationElevePilierDeCompetence()->CreerArticle(ARelation); });
}

void TServiceRelationElevePilierDeCompetence::Creer(uint32_t ANumeroEleve, uint32_t ANumeroPilierDeCompetence,
                                                    uint32_t ANumeroPalier, uint32_t ANumeroService,
                                                    uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    VerifierReferenceObligatoire(b->XiEleve(), ANumeroEleve);
    VerifierReferenceObligatoire(b->XiPilierDeCompetence(), ANumeroPilierDeCompetence);
    VerifierReferenceObligatoire(b->XiPalier(), ANumeroPalier);
    VerifierReferenceOuZero(b->XiService(), ANumeroService);
    EnTransaction([&] {
        TXiRelationElevePilierDeCompetence* t = b->XiRelationElevePilierDeCompetence();
        TypeRelationElevePilierDeCompetence r{};
        t->RemplirArticleDefaut(r);
        r.NumeroEleve = ANumeroEleve;
        r.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
        r.NumeroPalier = ANumeroPalier;
        r.NumeroService = ANumeroService;
        ANumeroCree = t->CreerArticle(r);
        // The brevet record of the stage names the pupil's modern-language validation.
        const bool lve = b->XiPilierDeCompetence()->EstPilierLVEA2(ANumeroPilierDeCompetence);
        const uint32_t infos = b->XiInfosBrevetEleve()->ChercherInfos(ANumeroEleve, ANumeroPalier);
        if (infos == 0) {
            uint32_t cree = 0;
            Fournisseur<IServiceInfosBrevetEleve>()->Creer(ANumeroEleve, ANumeroPalier, lve ? ANumeroCree : 0, cree);
        } else if (lve) {
            TypeInfosBrevetEleve i{};
            if (b->XiInfosBrevetEleve()->TryLireArticle(infos, i) && i.NumeroRelationElevePilier == 0)
                Fournisseur<IServiceInfosBrevetEleve>()->ModifierRelationElevePilier(infos, ANumeroCree);
        }
    });
}

void TServiceRelationElevePilierDeCompetence::Modifier(
    uint32_t ANumeroRelation, const std::function<void(TypeRelationElevePilierDeCompetence&)>& AChangement) {
    EnTransaction([&] {
        ModifierLigneLue<TypeRelationElevePilierDeCompetence>(Base()->XiRelationElevePilierDeCompetence(),
                                                               ANumeroRelation, AChangement);
    });
}

void TServiceRelationElevePilierDeCompetence::ModifierService(uint32_t ANumeroRelation, uint32_t ANumeroService) {
    VerifierReferenceOuZero(Base()->XiService(), ANumeroService);
    Modifier(ANumeroRelation, [&](TypeRelationElevePilierDeCompetence& r) { r.NumeroService = ANumeroService; });
}

void TServiceRelationElevePilierDeCompetence::ModifierNiveauDAcquisition(uint32_t ANumeroRelation,
                                                                         uint32_t ANumeroNiveauDAcquisition) {
    VerifierModificationAutorisee(Base()->XiRelationElevePilierDeCompetence(), ANumeroRelation);
    Modifier(ANumeroRelation,
             [&](TypeRelationElevePilierDeCompetence& r) { r.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition; });
}

ComPtr<IResultat> TServiceRelationElevePilierDeCompetence::ModifierNiveauDAcquisitionTableau(
    std::span<const uint32_t> ATableauRelations, uint32_t ANumeroNiveauDAcquisition, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationElevePilierDeCompetence(), false, ATableauRelations, AOption,
                                  true, [&](uint32_t n) { ModifierNiveauDAcquisition(n, ANumeroNiveauDAcquisition); });
}

void TServiceRelationElevePilierDeCompetence::ModifierObservation(uint32_t ANumeroRelation, const String& AObservation) {
    Modifier(ANumeroRelation, [&](TypeRelationElevePilierDeCompetence& r) { r.Observation = AObservation; });
}

void TServiceRelationElevePilierDeCompetence::ModifierDate(uint32_t ANumeroRelation, const TDateTime& ADate) {
    VerifierModificationAutorisee(Base()->XiRelationElevePilierDeCompetence(), ANumeroRelation);
    Modifier(ANumeroRelation, [&](TypeRelationElevePilierDeCompetence& r) { r.Date = ADate; });
}

ComPtr<IResultat> TServiceRelationElevePilierDeCompetence::ModifierDateTableau(std::span<const uint32_t> ATableauRelations,
                                                                               const TDateTime& ADate,
                                                                               TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationElevePilierDeCompetence(), false, ATableauRelations, AOption,
                                  true, [&](uint32_t n) { ModifierDate(n, ADate); });
}

// Creations that follow the pupils ---------------------------------------------------------------

void TServiceRelationElevePilierDeCompetence::CreerSiAbsente(uint32_t AEleve, uint32_t APilier, uint32_t APalier,
                                                             uint32_t AService) {
    if (Base()->XiRelationElevePilierDeCompetence()->ChercherValidation(AEleve, APilier, APalier, AService) != 0) return;
    uint32_t cree = 0;
    Creer(AEleve, APilier, APalier, AService, cree);
}

std::vector<uint32_t> TServiceRelationElevePilierDeCompetence::ServicesDeLElevePourLePilier(uint32_t APilier,
                                                                                          uint32_t AEleve) {
    TBaseXiBrv* b = Base();
    std::vector<uint32_t> services = b->RequetesCompetenceEleve()->ServicesDuPilierPourLEleve(APilier, AEleve);
    if (services.size() == 1 && services[0] == 0) return services;
    std::erase_if(services, [&](uint32_t s) { return !b->XiMatiere()->GetEstLVE(b->XiService()->NumeroMatiereDuService(s)); });
    return services;
}

void TServiceRelationElevePilierDeCompetence::CreerPourLesServicesDeLEleve(uint32_t AEleve, uint32_t APilier,
                                                                           uint32_t APalier) {
    for (uint32_t service : ServicesDeLElevePourLePilier(APilier, AEleve))
        CreerSiAbsente(AEleve, APilier, APalier, service);
}

void TServiceRelationElevePilierDeCompetence::CreerPourLesLiensPalierPilier(uint32_t AEleve,
                                                                            const std::vector<uint32_t>& ALiens) {
    TypeRelationPalierPilierDeCompetence lien{};
    for (uint32_t n : ALiens)
        if (Base()->XiRelationPalierPilierDeCompetence()->TryLireArticle(n, lien))
            CreerPourLesServicesDeLEleve(AEleve, lien.NumeroPilierDeCompetence, lien.NumeroPalier);
}

std::vector<uint32_t> TServiceRelationElevePilierDeCompetence::LiensPalierPilierDeLaClasse(uint32_t AClasse) {
    return Base()->RequetesCompetence()->RelationsPalierPilierDeLaClasse(AClasse).GetItems();
}

void TServiceRelationElevePilierDeCompetence::ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(
    uint32_t ANumeroEleve, uint32_t ANumeroNouvelleClasse, uint32_t ANumeroAncienneClasse) {
    TBaseXiBrv* b = Base();
    TXiRelationElevePilierDeCompetence* validations = b->XiRelationElevePilierDeCompetence();
    TXiRelationClassePilierDeCompetence* classesPiliers = b->XiRelationClassePilierDeCompetence();
    if (ANumeroNouvelleClasse == 0) {
        SupprimerTableau(validations->NumerosValidationsDeLEleve(ANumeroEleve), OOT_ContinuerSiErreur);
        return;
    }
    if (ANumeroAncienneClasse == 0) {
        TypeRelationClassePilierDeCompetence lien{};
        for (uint32_t n : classesPiliers->NumerosRelationsDeLaClasse(ANumeroNouvelleClasse))
            if (classesPiliers->TryLireArticle(n, lien))
                CreerPourLesServicesDeLEleve(ANumeroEleve, lien.NumeroPilierDeCompetence, lien.NumeroPalier);
        return;
    }
    const std::vector<uint32_t> anciens = LiensPalierPilierDeLaClasse(ANumeroAncienneClasse);
    const std::vector<uint32_t> nouveaux = LiensPalierPilierDeLaClasse(ANumeroNouvelleClasse);
    auto contient = [](const std::vector<uint32_t>& AListe, uint32_t ALien) {
        return std::find(AListe.begin(), AListe.end(), ALien) != AListe.end();
    };
    // What the old class worked on follows the pupil into the new class.
    TypeRelationPalierPilierDeCompetence pp{};
    for (uint32_t lien : anciens)
        if (!contient(nouveaux, lien) && b->XiRelationPalierPilierDeCompetence()->TryLireArticle(lien, pp)) {
            uint32_t cree = 0;
            Fournisseur<IServiceRelationClassePilierDeCompetence>()->Creer(ANumeroNouvelleClasse,
                                                                          pp.NumeroPilierDeCompetence, pp.NumeroPalier,
                                                                          cree);
        }
    std::vector<uint32_t> aRemplir;
    for (uint32_t lien : nouveaux)
        if (!contient(anciens, lien)) aRemplir.push_back(lien);
    const std::vector<uint32_t> lveAnciens = classesPiliers->NumerosRelationsLVEA2DeLaClasse(ANumeroAncienneClasse);
    TypeRelationClassePilierDeCompetence cp{};
    for (uint32_t n : lveAnciens)
        if (classesPiliers->TryLireArticle(n, cp))
            if (const uint32_t lien =
                    b->XiRelationPalierPilierDeCompetence()->ChercherRelation(cp.NumeroPalier, cp.NumeroPilierDeCompetence);
                lien != 0 && !contient(aRemplir, lien))
                aRemplir.push_back(lien);
    CreerPourLesLiensPalierPilier(ANumeroEleve, aRemplir);
    if (lveAnciens.empty()) return;
    // The modern-language validations of services the pupil no longer follows go.
    TParametresAnnee* annee = b->ParametresAnnee();
    const TypeEnsembleCardinal services =
        b->RequetesServiceNotation()->ServicesDeLEleve(ANumeroEleve, false, annee->PremiereDate(), annee->DerniereDate());
    std::vector<uint32_t> perimees;
    TypeRelationElevePilierDeCompetence v{};
    for (uint32_t n : validations->NumerosValidationsLVEA2DeLEleve(ANumeroEleve))
        if (validations->TryLireArticle(n, v) && v.NumeroService != 0 && !services.Contains(v.NumeroService))
            perimees.push_back(n);
    if (!perimees.empty()) SupprimerTableau(perimees, OOT_AnnulerSiErreur);
}

void TServiceRelationElevePilierDeCompetence::AjouterLVE(uint32_t ANumeroEleve) {
    TBaseXiBrv* b = Base();
    const uint32_t pilier = b->XiPilierDeCompetence()->PilierLVEA2();
    if (pilier == 0) return;
    TXiRelationClassePilierDeCompetence* classesPiliers = b->XiRelationClassePilierDeCompetence();
    for (uint32_t service : ServicesDeLElevePourLePilier(pilier, ANumeroEleve)) {
        TypeService s{};
        if (!b->XiService()->TryLireArticle(service, s)) continue;
        const std::vector<uint32_t> liens =
            s.NumeroClasse != 0 ? classesPiliers->NumerosRelationsDeClasseEtPilier(s.NumeroClasse, pilier)
                                : b->RequetesCompetence()->RelationsClassePilierDuGroupe(s.NumeroGroupe, pilier);
        TypeRelationClassePilierDeCompetence lien{};
        for (uint32_t n : liens)
            if (classesPiliers->TryLireArticle(n, lien) && lien.NumeroPalier != 0)
                CreerSiAbsente(ANumeroEleve, pilier, lien.NumeroPalier, service);
    }
}

void TServiceRelationElevePilierDeCompetence::AjouterLVESurChangementStickerLVE(uint32_t ANumeroMatiere,
                                                                                bool AAncienneValeurLVE,
                                                                                bool ANouvelleValeurLVE) {
    if (!AAncienneValeurLVE && ANouvelleValeurLVE)
        AjouterLVEDesClassesDeLaMatiere(ANumeroMatiere);
    else if (AAncienneValeurLVE && !ANouvelleValeurLVE)
        RetirerLVEDeLaMatiere(ANumeroMatiere);
}

void TServiceRelationElevePilierDeCompetence::AjouterLVEDesClassesDeLaMatiere(uint32_t AMatiere) {
    TBaseXiBrv* b = Base();
    const uint32_t pilier = b->XiPilierDeCompetence()->PilierLVEA2();
    TypeEnsembleCardinal classes;
    for (uint32_t service : b->XiService()->NumerosServicesDeLaMatiere(AMatiere))
        if (const uint32_t c = b->XiService()->NumeroClasseDuService(service)) classes.Add(c);
    TXiRelationClassePilierDeCompetence* classesPiliers = b->XiRelationClassePilierDeCompetence();
    TParametresAnnee* annee = b->ParametresAnnee();
    for (uint32_t classe : classes) {
        const TypeEnsembleCardinal eleves =
            b->RequetesEleve()->ElevesDeLaClasse(classe, false, annee->PremiereDate(), annee->DerniereDate());
        TypeRelationClassePilierDeCompetence lien{};
        for (uint32_t n : classesPiliers->NumerosRelationsLVEA2DeLaClasse(classe)) {
            if (!classesPiliers->TryLireArticle(n, lien) || lien.NumeroPalier == 0) continue;
            for (uint32_t eleve : eleves) CreerPourLesServicesDeLEleve(eleve, pilier, lien.NumeroPalier);
        }
    }
}

void TServiceRelationElevePilierDeCompetence::RetirerLVEDeLaMatiere(uint32_t AMatiere) {
    TBaseXiBrv* b = Base();
    TXiService* services = b->XiService();
    TXiRelationElevePilierDeCompetence* validations = b->XiRelationElevePilierDeCompetence();
    const std::vector<uint32_t> classesLVE =
        b->XiRelationClassePilierDeCompetence()->NumerosClassesDuPilier(b->XiPilierDeCompetence()->PilierLVEA2());
    auto estLVE = [&](uint32_t AClasse) {
        return AClasse != 0 && std::find(classesLVE.begin(), classesLVE.end(), AClasse) != classesLVE.end();
    };
    // The subject's services on a class that works on the modern-language pillar, none of whose
    // validations is in use.
    std::vector<uint32_t> libres;
    for (uint32_t service : services->NumerosServicesDeLaMatiere(AMatiere)) {
        if (!estLVE(services->NumeroClasseDuService(service))) continue;
        const std::vector<uint32_t> v = validations->NumerosValidationsDuService(service);
        if (std::none_of(v.begin(), v.end(), [&](uint32_t n) { return EnUsage(n); }))
            libres.push_back(service);
    }
    auto libre = [&](uint32_t AService) { return std::find(libres.begin(), libres.end(), AService) != libres.end(); };
    std::vector<uint32_t> aSupprimer;
    for (uint32_t service : libres) {
        const uint32_t groupe = services->NumeroGroupeDuService(service);
        bool garde = groupe == 0;
        if (!garde) {
            // The group's classes in order must hold the subject only in services kept above; a
            // class without such a service leaves the verdict of the classes before it.
            for (uint32_t classe : b->RequetesGroupe()->ClassesDuGroupe(groupe)) {
                for (uint32_t autre : services->NumerosServicesDuGroupeDeLaClasse(groupe, classe, false)) {
                    if (services->NumeroMatiereDuService(autre) != AMatiere) continue;
                    garde = libre(autre);
                    if (!garde) break;
                }
                if (!garde) break;
            }
        }
        if (!garde) continue;
        for (uint32_t n : validations->NumerosValidationsDuService(service)) aSupprimer.push_back(n);
    }
    if (!aSupprimer.empty()) SupprimerTableau(aSupprimer, OOT_ContinuerSiErreur);
}

bool TServiceRelationElevePilierDeCompetence::EnUsage(uint32_t AValidation) {
    TBaseXiBrv* b = Base();
    return b->XiRelationElevePilierDeCompetence()->EstRenseignee(AValidation) ||
           !b->XiRelationEleveElementPilier()->NumerosResultatsDeLaValidation(AValidation).empty() ||
           !b->XiRelationEleveCompetence()->NumerosResultatsDeLaValidation(AValidation).empty() ||
           !b->XiRelationEleveSousItem()->NumerosResultatsDeLaValidation(AValidation).empty();
}

// Deletion ---------------------------------------------------------------------------------------

void TServiceRelationElevePilierDeCompetence::Supprimer(uint32_t ANumeroRelation) {
    TBaseXiBrv* b = Base();
    TXiRelationElevePilierDeCompetence* t = b->XiRelationElevePilierDeCompetence();
    EnTransaction([&] {
        TypeRelationElevePilierDeCompetence v{};
        t->LireArticle(ANumeroRelation, v);
        SupprimerParLeurService<IServiceRelationEleveElementPilier>(
            *this, b->XiRelationEleveElementPilier()->NumerosResultatsDeLaValidation(ANumeroRelation));
        SupprimerParLeurService<IServiceRelationEleveCompetence>(
            *this, b->XiRelationEleveCompetence()->NumerosResultatsDeLaValidation(ANumeroRelation));
        SupprimerParLeurService<IServiceRelationEleveSousItem>(
            *this, b->XiRelationEleveSousItem()->NumerosResultatsDeLaValidation(ANumeroRelation));
        TXiInfosBrevetEleve* infos = b->XiInfosBrevetEleve();
        for (uint32_t i : infos->NumerosInfosDeLaValidation(ANumeroRelation))
            Fournisseur<IServiceInfosBrevetEleve>()->ModifierRelationElevePilier(i, 0);
        if (t->NumerosValidationsDEleveEtPalier(v.NumeroEleve, v.NumeroPalier).size() == 1)
            if (const uint32_t i = infos->ChercherInfos(v.NumeroEleve, v.NumeroPalier))
                Fournisseur<IServiceInfosBrevetEleve>()->Supprimer(i);
        t->Supprimer(ANumeroRelation);
    });
}

ComPtr<IResultat> TServiceRelationElevePilierDeCompetence::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                                            TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationElevePilierDeCompetence(), true, ATableauRelations, AOption,
                                  true, [&](uint32_t n) { Supprimer(n); });
}
