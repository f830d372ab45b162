#include "services/web/ServiceInternetListeReponse.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"

TLX_CLASS_IMPL(TServiceInternetListeReponse)

void TServiceInternetListeReponse::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiInternetListeReponse* t = b->XiInternetListeReponse();
    const TDeclarationService& d = IServiceInternetListeReponse::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroInternetListeReponse", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroEnumere", b->XiInternetEnumere()}},
                                                {{u"AInternetListeReponse", t}}));
}

void TServiceInternetListeReponse::CreerSurModele(TypeInternetListeReponse& AInternetListeReponse,
                                                  uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiInternetListeReponse()->CreerArticle(AInternetListeReponse);
}

void TServiceInternetListeReponse::Creer(uint32_t ANumeroEnumere, uint32_t ARangAffiche, const String& ATexte,
                                         uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiInternetEnumere()->VerifierArticle(ANumeroEnumere, false);
    TypeInternetListeReponse r{};
    b->XiInternetListeReponse()->RemplirArticleDefaut(r);
    r.NumeroEnumere = ANumeroEnumere;
    r.RangAffiche = ARangAffiche;
    r.Texte = ATexte;
    CreerSurModele(r, ANumeroCree);
}

void TServiceInternetListeReponse::ModifierInternetEnumere(uint32_t ANumeroInternetListeReponse,
                                                           uint32_t ANumeroEnumere) {
    Base()->XiInternetEnumere()->VerifierArticle(ANumeroEnumere, false);
    ModifierLigneLue<TypeInternetListeReponse>(Base()->XiInternetListeReponse(), ANumeroInternetListeReponse,
                                               [&](TypeInternetListeReponse& r) { r.NumeroEnumere = ANumeroEnumere; });
}

void TServiceInternetListeReponse::ModifierRangAffiche(uint32_t ANumeroInternetListeReponse, uint32_t ARangAffiche) {
    ModifierLigneLue<TypeInternetListeReponse>(Base()->XiInternetListeReponse(), ANumeroInternetListeReponse,
                                               [&](TypeInternetListeReponse& r) { r.RangAffiche = ARangAffiche; });
}

void TServiceInternetListeReponse::ModifierTexte(uint32_t ANumeroInternetListeReponse, const String& ATexte) {
    ModifierLigneLue<TypeInternetListeReponse>(Base()->XiInternetListeReponse(), ANumeroInternetListeReponse,
                                               [&](TypeInternetListeReponse& r) { r.Texte = ATexte; });
}

void TServiceInternetListeReponse::Supprimer(uint32_t ANumeroInternetListeReponse) {
    TXiInternetListeReponse* t = Base()->XiInternetListeReponse();
    t->VerifierArticle(ANumeroInternetListeReponse, false);
    t->Supprimer(ANumeroInternetListeReponse);
}
