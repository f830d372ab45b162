#include "services/subjects/ServiceDisciplineGEP.h"

#include "declarations/mirrors/ServicesServicesGEP.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/references/TableBrv_Discipline.h"

TLX_CLASS_IMPL(TServiceDisciplineGEP)

void TServiceDisciplineGEP::DeclarerProxies() {
    TXiClientServeur_* t = Base()->XiDisciplineGEP();
    EnregistrerService(IServiceDisciplineGEP::Declaration(), 10,
                       {{u"CreerSurModele", u"ADisciplineGEP", t, true},
                        {u"CreerSurModele", u"ANumeroCree", t},
                        {u"Creer", u"ANumeroCree", t},
                        {u"ModifierLibelle", u"ANumeroDisciplineGEP", t},
                        {u"Supprimer", u"ANumeroDisciplineGEP", t},
                        {u"SupprimerTableau", u"ATableauDisciplinesGEP.Elements", t}});
}

void TServiceDisciplineGEP::CreerSurModele(TypeDisciplineGEP& ADisciplineGEP, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiDisciplineGEP()->CreerArticle(ADisciplineGEP);
}

void TServiceDisciplineGEP::Creer(const String& ANom, uint32_t& ANumeroCree) {
    TypeDisciplineGEP d{};
    Base()->XiDisciplineGEP()->RemplirArticleDefaut(d);
    d.Nom = ANom;
    CreerSurModele(d, ANumeroCree);
}

void TServiceDisciplineGEP::ModifierLibelle(uint32_t ANumeroDisciplineGEP, const String& ALibelle) {
    TXiDisciplineGEP* t = Base()->XiDisciplineGEP();
    TypeDisciplineGEP d;
    t->LireArticle(ANumeroDisciplineGEP, d);
    d.Libelle = ALibelle;
    t->ModifierArticle(ANumeroDisciplineGEP, d);
}

void TServiceDisciplineGEP::Supprimer(uint32_t ANumeroDisciplineGEP) {
    TBaseXiBrv* b = Base();
    TXiDisciplineGEP* t = b->XiDisciplineGEP();
    VerifierSuppressionAutorisee(t, ANumeroDisciplineGEP);
    EnTransaction([&] {
        const std::vector<uint32_t> disciplines = b->XiDiscipline()->NumerosParDisciplineGEP(ANumeroDisciplineGEP);
        AppelerSiReferencants<IServiceDiscipline>(*this, disciplines, [&](IServiceDiscipline* s) {
            s->ModifierDisciplineGEPTableau(disciplines, 0, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> profs = b->XiProfesseurGEP()->NumerosParDiscipline(ANumeroDisciplineGEP);
        AppelerSiReferencants<IServiceProfesseurGEP>(*this, profs, [&](IServiceProfesseurGEP* s) {
            for (uint32_t p : profs) s->ModifierDisciplineSconet(p, 0);
        });
        std::vector<uint32_t> services;
        b->XiServiceGEP()->NumerosParDiscipline(ANumeroDisciplineGEP, services);
        AppelerSiReferencants<IServiceServiceGEP>(*this, services, [&](IServiceServiceGEP* s) {
            s->ModifierDisciplineGEPTableau(services, 0, OOT_AnnulerSiErreur);
        });
        t->Supprimer(ANumeroDisciplineGEP);
    });
}

ComPtr<IResultat> TServiceDisciplineGEP::SupprimerTableau(std::span<const uint32_t> ATableauDisciplinesGEP,
                                                          TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiDisciplineGEP(), true, ATableauDisciplinesGEP, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
