#include "services/progressions/ServiceProgression.h"

#include "declarations/lessonbook/ServicesProgressions.h"
#include "queries/notes/RequetesServiceNotation.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/progressions/DroitProgression.h"
#include "storedtables/conversion/ProgressionsParDefaut.h"
#include "tables/homework/TableBrv_DossierProgression.h"
#include "tables/homework/TableBrv_Progression.h"
#include "tables/homework/TableBrv_RelationDossierProgression.h"
#include "tables/homework/TableBrv_RelationProgressionProfesseur.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Service.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceProgression)

namespace service_progression {
// The default progressions of older bases, made through the service when the base's list holds it.
bool CreerProgressionParDefautParLeService(TBaseXiBrv& ABase, uint32_t AService, uint32_t& ACreee) {
    ComPtr<IServiceProgression> service;
    // The service runs in transactions of the base: without their manager the tables make it.
    if (!ABase.ListeServices() || !ABase.GestionnaireTransactions()) return false;
    ComPtr<IInterface> trouve;
    ABase.ListeServices()->GetService(IServiceProgression::IID, trouve);
    if (!trouve || !(service = Supports<IServiceProgression>(trouve))) return false;
    service->CreerParDefautDeService(AService, ACreee);
    return true;
}

[[maybe_unused]] const bool kCreationParDefautInstallee =
    (InstallerCreationProgressionParDefaut(&CreerProgressionParDefautParLeService), true);
} // namespace service_progression

void TServiceProgression::DeclarerProxies() {
    const TDeclarationService& d = IServiceProgression::Declaration();
    TBaseXiBrv* b = Base();
    TXiProgression* t = b->XiProgression();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroProfesseur", b->XiProfesseur()},
                                                 {u"ANumeroNiveau", b->XiNiveau()},
                                                 {u"ANumeroMatiere", b->XiMatiere()},
                                                 {u"ANumeroService", b->XiService()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroProgression", t},
                                                 {u"ANumeroProgressionSrce", t},
                                                 {u"ANumeroProgressionDest", t},
                                                 {u"ATableauProgressions", t}},
                                                {{u"AProgression", t}}));
}

void TServiceProgression::CreerSurModele(TypeProgression& AProgression, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiProgression()->CreerArticle(AProgression);
}

void TServiceProgression::Creer(const String& ATitre, uint32_t ANumeroNiveau, uint32_t ANumeroMatiere,
                                const String& AReferenceBO, bool AArborescenceParDefaut, uint32_t& ANumeroCree) {
    TXiProgression* t = Base()->XiProgression();
    EnTransaction([&] {
        TypeProgression p{};
        t->RemplirArticleDefaut(p);
        p.Titre = ATitre;
        p.NumeroNiveau = ANumeroNiveau;
        p.NumeroMatiere = ANumeroMatiere;
        p.ReferenceBO = AReferenceBO;
        ANumeroCree = t->CreerArticle(p);
        if (AArborescenceParDefaut) Fournisseur<IServiceDossierProgression>()->CreerParDefaut(ANumeroCree);
    });
}

void TServiceProgression::CreerDeProfesseur(uint32_t ANumeroProfesseur, const String& ATitre, uint32_t ANumeroNiveau,
                                            uint32_t ANumeroMatiere, const String& AReferenceBO,
                                            bool AArborescenceParDefaut, uint32_t& ANumeroCree) {
    Base()->XiProfesseur()->VerifierArticle(ANumeroProfesseur, false);
    TDroitProgression::VerifierProfesseur(Base(), ANumeroProfesseur);
    EnTransaction([&] {
        Creer(ATitre, ANumeroNiveau, ANumeroMatiere, AReferenceBO, AArborescenceParDefaut, ANumeroCree);
        uint32_t lien = 0;
        Fournisseur<IServiceRelationProgressionProfesseur>()->Creer(ANumeroCree, ANumeroProfesseur, lien);
    });
}

void TServiceProgression::CreerParDefautDeService(uint32_t ANumeroService, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    TXiService* services = b->XiService();
    services->VerifierArticle(ANumeroService, false);
    // A reserved teacher, whom no progression may name, leaves the service without one.
    const uint32_t reserve = b->XiProfesseur()->NumeroProfesseurReserve();
    std::vector<uint32_t> professeurs;
    for (uint32_t p : services->ProfesseursDuService(ANumeroService)) {
        if (reserve != 0 && p == reserve) return;
        if (p != 0) professeurs.push_back(p);
    }
    if (professeurs.empty()) return;
    const uint32_t niveau = b->RequetesServiceNotation()->NiveauDuService(ANumeroService);
    const uint32_t matiere = services->NumeroMatiereDuService(ANumeroService);
    if (niveau == 0 || matiere == 0) return;
    std::sort(professeurs.begin(), professeurs.end());
    TXiRelationProgressionProfesseur* liens = b->XiRelationProgressionProfesseur();
    for (uint32_t progression :
         liens->ProgressionsDuProfesseurPourNiveauEtMatiere(professeurs.front(), niveau, matiere)) {
        std::vector<uint32_t> siens = liens->ProfesseursDeLaProgression(progression);
        std::sort(siens.begin(), siens.end());
        if (siens == professeurs) return;
    }
    const TDroitProgression::TCreationParDefaut parDefaut;
    EnTransaction([&] {
        const String titre = b->XiNiveau()->LibelleNiveau(niveau, false) + u" - " + b->XiMatiere()->GetLibelle(matiere);
        uint32_t cree = 0;
        CreerDeProfesseur(professeurs.front(), titre, niveau, matiere, String(), false, cree);
        ComPtr<IServiceRelationProgressionProfesseur> relations = Fournisseur<IServiceRelationProgressionProfesseur>();
        for (size_t k = 1; k < professeurs.size(); ++k) {
            uint32_t lien = 0;
            relations->Creer(cree, professeurs[k], lien);
        }
        ANumeroCree = cree;
    });
}

void TServiceProgression::CreerParDefaut() {
    for (uint32_t service : Base()->XiService()->NumerosServicesDuGenre(GS_Matiere)) {
        uint32_t cree = 0;
        CreerParDefautDeService(service, cree);
    }
}

void TServiceProgression::CopierProgressionSrceSurDest(uint32_t ANumeroProgressionSrce,
                                                       uint32_t ANumeroProgressionDest) {
    TBaseXiBrv* b = Base();
    b->XiProgression()->VerifierArticle(ANumeroProgressionSrce, false);
    b->XiProgression()->VerifierArticle(ANumeroProgressionDest, false);
    TDroitProgression::VerifierProgression(b, ANumeroProgressionDest);
    std::vector<uint32_t> racines;
    for (uint32_t d : b->XiDossierProgression()->DossiersNumerotes(ANumeroProgressionSrce))
        if (b->XiRelationDossierProgression()->EstRacine(d)) racines.push_back(d);
    if (racines.empty()) return;
    EnTransaction([&] {
        ComPtr<IServiceDossierProgression> dossiers = Fournisseur<IServiceDossierProgression>();
        for (uint32_t d : racines) {
            uint32_t copie = 0;
            dossiers->CopierSurProgression(d, 0, ANumeroProgressionDest, copie);
        }
    });
}

void TServiceProgression::ModifierTitre(uint32_t ANumeroProgression, const String& ATitre) {
    VerifierModificationAutorisee(Base()->XiProgression(), ANumeroProgression);
    TDroitProgression::VerifierProgression(Base(), ANumeroProgression);
    ModifierLigneLue<TypeProgression>(Base()->XiProgression(), ANumeroProgression,
                                      [&](TypeProgression& p) { p.Titre = ATitre; });
}

void TServiceProgression::ModifierReferenceBO(uint32_t ANumeroProgression, const String& AReferenceBO) {
    VerifierModificationAutorisee(Base()->XiProgression(), ANumeroProgression);
    TDroitProgression::VerifierProgression(Base(), ANumeroProgression);
    ModifierLigneLue<TypeProgression>(Base()->XiProgression(), ANumeroProgression,
                                      [&](TypeProgression& p) { p.ReferenceBO = AReferenceBO; });
}

void TServiceProgression::Supprimer(uint32_t ANumeroProgression, bool ASuppressionFichierExterne) {
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiProgression(), ANumeroProgression);
    TDroitProgression::VerifierProgression(b, ANumeroProgression);
    EnTransaction([&] {
        ComPtr<IServiceDossierProgression> dossiers;
        auto supprimerDossiers = [&](const std::vector<uint32_t>& ADossiers) {
            if (ADossiers.empty()) return;
            if (!dossiers) dossiers = Fournisseur<IServiceDossierProgression>();
            dossiers->SupprimerTableau(ADossiers, ASuppressionFichierExterne, OOT_AnnulerSiErreur);
        };
        supprimerDossiers(b->XiDossierProgression()->DossiersNumerotes(ANumeroProgression));
        // Folders left without rank nor father (made so by a model) go too: none names a lost progression.
        std::vector<uint32_t> orphelins;
        for (uint32_t d : b->XiDossierProgression()->DossiersDeLaProgression(ANumeroProgression))
            if (b->XiRelationDossierProgression()->EstRacine(d)) orphelins.push_back(d);
        supprimerDossiers(orphelins);
        const std::vector<uint32_t> liens = b->XiRelationProgressionProfesseur()->RelationsDeLaProgression(ANumeroProgression);
        if (!liens.empty())
            Fournisseur<IServiceRelationProgressionProfesseur>()->SupprimerTableau(liens, OOT_AnnulerSiErreur);
        b->XiProgression()->Supprimer(ANumeroProgression);
    });
}

ComPtr<IResultat> TServiceProgression::SupprimerTableau(std::span<const uint32_t> ATableauProgressions,
                                                        bool ASuppressionFichierExterne,
                                                        TypeOptionOperationTableau AOption) {
    return ExecuterTableauParElement(Base()->XiProgression(), true, ATableauProgressions, AOption,
                                     CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n, ASuppressionFichierExterne); });
}
