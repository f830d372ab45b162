#include "services/courses/ServicePreselectionSemaine.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_PreselectionSemaine.h"

TLX_CLASS_IMPL(TServicePreselectionSemaine)

void TServicePreselectionSemaine::DeclarerProxies() {
    TXiPreselectionSemaine* t = Base()->XiPreselectionSemaine();
    EnregistrerService(IServicePreselectionSemaine::Declaration(), 10,
                       {{u"Creer", u"ANumeroCree", t},
                        {u"ModifierLibelle", u"ANumeroPreselectionSemaine", t},
                        {u"ModifierDomaine", u"ANumeroPreselectionSemaine", t},
                        {u"Supprimer", u"ANumeroPreselectionSemaine", t},
                        {u"SupprimerTableau", u"ATableauArticles.Elements", t}});
}

void TServicePreselectionSemaine::Creer(const String& ALibelle, const TypeDomaine& ADomaine, uint32_t& ANumeroCree) {
    TXiPreselectionSemaine* t = Base()->XiPreselectionSemaine();
    TypePreselectionSemaine p{};
    t->RemplirArticleDefaut(p);
    p.Libelle = ALibelle;
    p.Domaine = ADomaine;
    ANumeroCree = t->CreerArticle(p);
}

void TServicePreselectionSemaine::Modifier(uint32_t ANumero,
                                           const std::function<void(TypePreselectionSemaine&)>& AChangement) {
    TXiPreselectionSemaine* t = Base()->XiPreselectionSemaine();
    VerifierModificationAutorisee(t, ANumero);
    TypePreselectionSemaine p;
    t->LireArticle(ANumero, p);
    AChangement(p);
    t->ModifierArticle(ANumero, p);
}

void TServicePreselectionSemaine::ModifierLibelle(uint32_t ANumeroPreselectionSemaine, const String& ALibelle) {
    Modifier(ANumeroPreselectionSemaine, [&](TypePreselectionSemaine& p) { p.Libelle = ALibelle; });
}

void TServicePreselectionSemaine::ModifierDomaine(uint32_t ANumeroPreselectionSemaine, const TypeDomaine& ADomaine) {
    Modifier(ANumeroPreselectionSemaine, [&](TypePreselectionSemaine& p) { p.Domaine = ADomaine; });
}

void TServicePreselectionSemaine::Supprimer(uint32_t ANumeroPreselectionSemaine) {
    TXiPreselectionSemaine* t = Base()->XiPreselectionSemaine();
    VerifierSuppressionAutorisee(t, ANumeroPreselectionSemaine);
    t->Supprimer(ANumeroPreselectionSemaine);
}

ComPtr<IResultat> TServicePreselectionSemaine::SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                                                TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiPreselectionSemaine(), true, ATableauArticles, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
