#include "services/courses/ServiceAlignementMatierePrevisionnel.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TServiceAlignementMatierePrevisionnel)

void TServiceAlignementMatierePrevisionnel::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiAlignementMatierePrevisionnel* t = b->XiAlignementMatierePrevisionnel();
    EnregistrerService(IServiceAlignementMatierePrevisionnel::Declaration(), 10,
                       {{u"CreerSurModele", u"AAlignementMatierePrevisionnel", t, true},
                        {u"ModifierSurModele", u"AAlignementMatierePrevisionnel", t, true},
                        {u"CreerSurModele", u"ANumeroCree", t},
                        {u"Creer", u"ANumeroCree", t},
                        {u"ModifierSurModele", u"ANumeroAlignementMatierePrevisionnel", t},
                        {u"Supprimer", u"ANumeroAlignementMatierePrevisionnel", t},
                        {u"SupprimerTableau", u"ATableauAlignementsMatierePrevisionnel.Elements", t},
                        {u"Creer", u"ANumeroMatiere", b->XiMatiere()},
                        {u"Creer", u"ANumeroAlignementPrevisionnel", b->XiAlignementPrevisionnel()}});
}

void TServiceAlignementMatierePrevisionnel::CreerSurModele(
    TypeAlignementMatierePrevisionnel& AAlignementMatierePrevisionnel, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiAlignementMatierePrevisionnel()->CreerArticle(AAlignementMatierePrevisionnel);
}

void TServiceAlignementMatierePrevisionnel::Creer(uint32_t ANumeroMatiere, uint32_t ANumeroAlignementPrevisionnel,
                                                  uint32_t& ANumeroCree) {
    TXiAlignementMatierePrevisionnel* t = Base()->XiAlignementMatierePrevisionnel();
    TypeAlignementMatierePrevisionnel a{};
    t->RemplirArticleDefaut(a);
    a.NumeroMatiere = ANumeroMatiere;
    a.NumeroAlignementPrev = ANumeroAlignementPrevisionnel;
    ANumeroCree = t->CreerArticle(a);
}

void TServiceAlignementMatierePrevisionnel::ModifierSurModele(
    uint32_t ANumeroAlignementMatierePrevisionnel, TypeAlignementMatierePrevisionnel& AAlignementMatierePrevisionnel) {
    TXiAlignementMatierePrevisionnel* t = Base()->XiAlignementMatierePrevisionnel();
    t->VerifierReferences(&AAlignementMatierePrevisionnel);
    TypeAlignementMatierePrevisionnel a;
    t->LireArticle(ANumeroAlignementMatierePrevisionnel, a);
    AAlignementMatierePrevisionnel.Ident = a.Ident;
    t->ModifierArticle(ANumeroAlignementMatierePrevisionnel, AAlignementMatierePrevisionnel);
}

void TServiceAlignementMatierePrevisionnel::Supprimer(uint32_t ANumeroAlignementMatierePrevisionnel) {
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        TXiAlignementMatierePrevisionnel* t = b->XiAlignementMatierePrevisionnel();
        t->VerifierArticle(ANumeroAlignementMatierePrevisionnel, false);
        // The services and teachers go through their own service, and only when there are some.
        const std::vector<uint32_t> services =
            b->XiServicePrevisionnel()->NumerosServicesPrevDeLAlignementMatiere(ANumeroAlignementMatierePrevisionnel);
        if (!services.empty()) {
            ComPtr<IServiceServicePrevisionnel> s;
            GetServiceServicePrevisionnel(GetListeProxiesServices(), s);
            s->ModifierAlignementMatierePrevisionnelTableau(services, 0, OOT_AnnulerSiErreur);
        }
        const std::vector<uint32_t> professeurs =
            b->XiProfesseurPrevisionnel()->NumerosProfesseursDeLAlignement(ANumeroAlignementMatierePrevisionnel);
        if (!professeurs.empty()) {
            ComPtr<IServiceProfesseurPrevisionnel> p;
            GetServiceProfesseurPrevisionnel(GetListeProxiesServices(), p);
            p->SupprimerTableau(professeurs, OOT_AnnulerSiErreur);
        }
        t->Supprimer(ANumeroAlignementMatierePrevisionnel);
    });
}

ComPtr<IResultat> TServiceAlignementMatierePrevisionnel::SupprimerTableau(
    std::span<const uint32_t> ATableauAlignementsMatierePrevisionnel, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiAlignementMatierePrevisionnel(), true, ATableauAlignementsMatierePrevisionnel,
                            AOption, CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); }, false);
    });
    return r;
}
