#include "services/web/ServiceInternetReponseQuest.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/people/TableBrv_Eleve.h"

TLX_CLASS_IMPL(TServiceInternetReponseQuest)

void TServiceInternetReponseQuest::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiInternetReponseQuest* t = b->XiInternetReponseQuest();
    const TDeclarationService& d = IServiceInternetReponseQuest::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroInternetReponseQuest", t},
                                                 {u"ATableauReponses", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroInternetInfosDiverses", b->XiInternetInfosDiverses()},
                                                 {u"ANumeroEleve", b->XiEleve()}},
                                                {{u"AInternetReponseQuest", t}}));
}

void TServiceInternetReponseQuest::CreerSurModele(TypeInternetReponseQuest& AInternetReponseQuest,
                                                  uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiInternetReponseQuest()->CreerArticle(AInternetReponseQuest);
}

void TServiceInternetReponseQuest::Creer(uint32_t ANumeroInternetInfosDiverses, uint32_t ANumeroEleve,
                                         const TDateTime& ADateReponse, const TypeDomaineHebdomadaire& AReponseEnumere,
                                         const String& ATexteReponse, bool AReponseSurInternet,
                                         uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiInternetInfosDiverses()->VerifierArticle(ANumeroInternetInfosDiverses, false);
    b->XiEleve()->VerifierArticle(ANumeroEleve, false);
    TypeInternetReponseQuest r{};
    b->XiInternetReponseQuest()->RemplirArticleDefaut(r);
    r.NumeroInternetInfosDiverses = ANumeroInternetInfosDiverses;
    r.NumeroEleve = ANumeroEleve;
    r.DateReponse = ADateReponse;
    r.ReponseEnumere = AReponseEnumere;
    r.TexteReponse = ATexteReponse;
    r.ReponseSurInternet = AReponseSurInternet;
    CreerSurModele(r, ANumeroCree);
}

template <class F>
void TServiceInternetReponseQuest::Changer(uint32_t ANumero, F&& AChangement) {
    ModifierLigneLue<TypeInternetReponseQuest>(Base()->XiInternetReponseQuest(), ANumero, AChangement);
}

void TServiceInternetReponseQuest::ModifierTexteReponse(uint32_t ANumeroInternetReponseQuest,
                                                        const String& ATexteReponse) {
    Changer(ANumeroInternetReponseQuest, [&](TypeInternetReponseQuest& r) { r.TexteReponse = ATexteReponse; });
}

void TServiceInternetReponseQuest::ModifierReponseSurInternet(uint32_t ANumeroInternetReponseQuest,
                                                              bool AReponseSurInternet) {
    Changer(ANumeroInternetReponseQuest,
            [&](TypeInternetReponseQuest& r) { r.ReponseSurInternet = AReponseSurInternet; });
}

void TServiceInternetReponseQuest::ModifierReponseEnumere(uint32_t ANumeroInternetReponseQuest,
                                                          const TypeDomaineHebdomadaire& AReponseEnumere) {
    Changer(ANumeroInternetReponseQuest, [&](TypeInternetReponseQuest& r) { r.ReponseEnumere = AReponseEnumere; });
}

void TServiceInternetReponseQuest::ModifierDateReponse(uint32_t ANumeroInternetReponseQuest,
                                                       const TDateTime& ADateReponse) {
    Changer(ANumeroInternetReponseQuest, [&](TypeInternetReponseQuest& r) { r.DateReponse = ADateReponse; });
}

void TServiceInternetReponseQuest::Supprimer(uint32_t ANumeroInternetReponseQuest) {
    TXiInternetReponseQuest* t = Base()->XiInternetReponseQuest();
    t->VerifierArticle(ANumeroInternetReponseQuest, false);
    t->Supprimer(ANumeroInternetReponseQuest);
}

ComPtr<IResultat> TServiceInternetReponseQuest::SupprimerTableau(std::span<const uint32_t> ATableauReponses,
                                                                 TypeOptionOperationTableau AOption) {
    VerifierOptionTableau(AOption);
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiInternetReponseQuest(), true, ATableauReponses, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
