#include "services/letters/ServiceCorrespondance.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"

TLX_CLASS_IMPL(TServiceCorrespondance)

void TServiceCorrespondance::DeclarerProxies() {
    TXiCorrespondance* t = Base()->XiCorrespondance();
    const TDeclarationService& d = IServiceCorrespondance::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroCorrespondance", t},
                                                 {u"ATableauCorrespondances", t},
                                                 {u"ANumeroCree", t}},
                                                {}));
}

void TServiceCorrespondance::Creer(uint32_t AIdentVRT, const String& ALibelle1Tlx, const String& ALibelle2Tlx,
                                   TypeCorrespondanceRessourceTlx AGenre, uint32_t& ANumeroCree) {
    VerifierEnumeration(AGenre, GroupeTlx);
    TXiCorrespondance* t = Base()->XiCorrespondance();
    TypeCorrespondance c{};
    t->RemplirArticleDefaut(c);
    c.IdentVRT = AIdentVRT;
    c.Libelle1Tlx = ALibelle1Tlx;
    c.Libelle2Tlx = ALibelle2Tlx;
    c.Genre = AGenre;
    ANumeroCree = t->CreerArticle(c);
}

void TServiceCorrespondance::Supprimer(uint32_t ANumeroCorrespondance) {
    TXiCorrespondance* t = Base()->XiCorrespondance();
    t->VerifierArticle(ANumeroCorrespondance, false);
    t->Supprimer(ANumeroCorrespondance);
}

ComPtr<IResultat> TServiceCorrespondance::SupprimerTableau(std::span<const uint32_t> ANumeros,
                                                           TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiCorrespondance(), true, ANumeros, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}

void TServiceCorrespondance::SupprimerCorrespondancesDeLaRessource(const TServicesBase& AService,
                                                                   TXiCorrespondance* ATable,
                                                                   TypeCorrespondanceRessourceTlx AGenre,
                                                                   uint32_t AIdent,
                                                                   TypeOptionOperationTableau AOption) {
    if (!ATable) return;
    const std::vector<uint32_t> liste = ATable->CorrespondancesDeLaRessource(AGenre, AIdent);
    if (liste.empty()) return;
    ComPtr<IServiceCorrespondance> s;
    GetServiceCorrespondance(AService.GetListeProxiesServices(), s);
    s->SupprimerTableau(liste, AOption);
}
