#include "services/teaching/ServiceServiceGEP.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/mirrors/TableBrv_RelationCoursServiceGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"

TLX_CLASS_IMPL(TServiceServiceGEP)

void TServiceServiceGEP::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiServiceGEP();
    EnregistrerService(IServiceServiceGEP::Declaration(), 10,
                       ParametresArticlesParNom(IServiceServiceGEP::Declaration(),
                                                {{u"ANumeroCree", t},
                                                 {u"ANumeroServiceGEP", t},
                                                 {u"ATableauServicesGEP", t},
                                                 {u"ANumeroMatiere", b->XiMatiereGEP()},
                                                 {u"ANumeroProfesseur", b->XiProfesseurGEP()},
                                                 {u"ANumeroDiscipline", b->XiDisciplineGEP()},
                                                 {u"ANumeroEtablissement", b->XiEtablissementBase()}},
                                                {{u"AServiceGEP", t}}));
}

void TServiceServiceGEP::ModifierChamp(uint32_t ANumeroServiceGEP,
                                       const std::function<void(TypeServiceGEP&)>& AChangement) {
    ModifierLigneLue<TypeServiceGEP>(Base()->XiServiceGEP(), ANumeroServiceGEP, AChangement);
}

ComPtr<IResultat> TServiceServiceGEP::Tableau(std::span<const uint32_t> ANumeros, bool ASuppression,
                                              TypeOptionOperationTableau AOption,
                                              const std::function<void(uint32_t)>& AOperation) {
    return ExecuterTableauDeLiens(*this, Base()->XiServiceGEP(), ASuppression, ANumeros, AOption, false,
                                  AOperation);
}

void TServiceServiceGEP::CreerSurModele(TypeServiceGEP& AServiceGEP, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiServiceGEP()->CreerArticle(AServiceGEP);
}

void TServiceServiceGEP::ModifierMatiereGEP(uint32_t ANumeroServiceGEP, uint32_t ANumeroMatiere) {
    Base()->XiMatiereGEP()->VerifierArticle(ANumeroMatiere, false);
    ModifierChamp(ANumeroServiceGEP, [&](TypeServiceGEP& s) { s.NumeroMatiere = ANumeroMatiere; });
}
ComPtr<IResultat> TServiceServiceGEP::ModifierMatiereGEPTableau(std::span<const uint32_t> ATableauServicesGEP,
                                                                uint32_t ANumeroMatiere,
                                                                TypeOptionOperationTableau AOption) {
    return Tableau(ATableauServicesGEP, false, AOption,
                   [&](uint32_t n) { ModifierMatiereGEP(n, ANumeroMatiere); });
}

void TServiceServiceGEP::ModifierProfesseurGEP(uint32_t ANumeroServiceGEP, uint32_t ANumeroProfesseur) {
    Base()->XiProfesseurGEP()->VerifierArticle(ANumeroProfesseur, true);
    ModifierChamp(ANumeroServiceGEP, [&](TypeServiceGEP& s) { s.NumeroProfesseur = ANumeroProfesseur; });
}
ComPtr<IResultat>
TServiceServiceGEP::ModifierProfesseurGEPTableau(std::span<const uint32_t> ATableauServicesGEP,
                                                 uint32_t ANumeroProfesseur,
                                                 TypeOptionOperationTableau AOption) {
    return Tableau(ATableauServicesGEP, false, AOption,
                   [&](uint32_t n) { ModifierProfesseurGEP(n, ANumeroProfesseur); });
}

void TServiceServiceGEP::ModifierDisciplineGEP(uint32_t ANumeroServiceGEP, uint32_t ANumeroDiscipline) {
    Base()->XiDisciplineGEP()->VerifierArticle(ANumeroDiscipline, true);
    ModifierChamp(ANumeroServiceGEP, [&](TypeServiceGEP& s) { s.NumeroDiscipline = ANumeroDiscipline; });
}
ComPtr<IResultat>
TServiceServiceGEP::ModifierDisciplineGEPTableau(std::span<const uint32_t> ATableauServicesGEP,
                                                 uint32_t ANumeroDiscipline,
                                                 TypeOptionOperationTableau AOption) {
    return Tableau(ATableauServicesGEP, false, AOption,
                   [&](uint32_t n) { ModifierDisciplineGEP(n, ANumeroDiscipline); });
}

void TServiceServiceGEP::ModifierTraite(uint32_t ANumeroServiceGEP, bool ATraite) {
    ModifierChamp(ANumeroServiceGEP, [&](TypeServiceGEP& s) { s.Traite = ATraite; });
}

void TServiceServiceGEP::ModifierEtablissement(uint32_t ANumeroServiceGEP, uint32_t ANumeroEtablissement) {
    Base()->XiEtablissementBase()->VerifierArticle(ANumeroEtablissement, false);
    ModifierChamp(ANumeroServiceGEP,
                  [&](TypeServiceGEP& s) { s.NumeroEtablissement = ANumeroEtablissement; });
}

void TServiceServiceGEP::Supprimer(uint32_t ANumeroServiceGEP) {
    TBaseXiBrv* b = Base();
    b->XiServiceGEP()->VerifierArticle(ANumeroServiceGEP, false);
    EnTransaction([&] {
        // The courses keep no link to it; they stay.
        std::vector<uint32_t> liens;
        b->XiRelationCoursServiceGEP()->NumerosParServiceGEP(ANumeroServiceGEP, liens);
        SupprimerParLeurService<IServiceRelationCoursServiceGEP>(*this, liens);
        b->XiServiceGEP()->Supprimer(ANumeroServiceGEP);
    });
}
ComPtr<IResultat> TServiceServiceGEP::SupprimerTableau(std::span<const uint32_t> ATableauServicesGEP,
                                                       TypeOptionOperationTableau AOption) {
    return Tableau(ATableauServicesGEP, true, AOption, [&](uint32_t n) { Supprimer(n); });
}
