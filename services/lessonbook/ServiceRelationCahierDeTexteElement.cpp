#include "services/lessonbook/ServiceRelationCahierDeTexteElement.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/homework/TableBrv_RelationDossierProgressionElement.h"

TLX_CLASS_IMPL(TServiceRelationCahierDeTexteElement)

void TServiceRelationCahierDeTexteElement::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationCahierDeTexteElement* t = b->XiRelationCahierDeTexteElement();
    const TDeclarationService& d = IServiceRelationCahierDeTexteElement::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d,
                                 {{u"ANumeroRelationCahierDeTexteElement", t},
                                  {u"ATableauRelationsCahierDeTexteElement", t},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroCahierDeTexte", b->XiCahierDeTexte()},
                                  {u"ANumeroRelationDossierProgressionElement", b->XiRelationDossierProgressionElement()}},
                                 {{u"ARelationCahierDeTexteElement", t}});
    std::vector<TXiClientServeur_*> elements;
    if (const auto* tables = b->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreElementCDT>())) elements = *tables;
    for (const char16_t* m : {u"Creer", u"CreerDeProgression"})
        articles.push_back({m, u"ANumeroElementCDT", nullptr, false, u"AGenreElementCDT", elements});
    EnregistrerService(d, 10, articles);
}

uint32_t TServiceRelationCahierDeTexteElement::CreerLien(uint32_t ACahier, TypeGenreElementCDT AGenre,
                                                         uint32_t AElement, const int32_t* AOrdre,
                                                         uint32_t ARelationDossier) {
    VerifierEnumeration(AGenre, tGECDT_TravailAFaire);
    TXiRelationCahierDeTexteElement* t = Base()->XiRelationCahierDeTexteElement();
    TypeRelationCahierDeTexteElement l{};
    t->RemplirArticleDefaut(l);
    l.NumeroCahierDeTexte = ACahier;
    l.GenreElementCDT = AGenre;
    l.NumeroElementCDT = AElement;
    if (AOrdre) l.Ordre = *AOrdre;
    l.NumeroRelationDossierProgressionElement = ARelationDossier;
    return t->CreerArticle(l);
}

void TServiceRelationCahierDeTexteElement::CreerSurModele(TypeRelationCahierDeTexteElement& ARelationCahierDeTexteElement,
                                                          uint32_t& ANumeroCree) {
    VerifierEnumeration(ARelationCahierDeTexteElement.GenreElementCDT, tGECDT_TravailAFaire);
    ANumeroCree = Base()->XiRelationCahierDeTexteElement()->CreerArticle(ARelationCahierDeTexteElement);
}

void TServiceRelationCahierDeTexteElement::Creer(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenreElementCDT,
                                                 uint32_t ANumeroElementCDT, uint32_t& ANumeroCree) {
    VerifierEnumeration(AGenreElementCDT, tGECDT_TravailAFaire);
    // The last of its genre: the first element of a genre gets 0.
    const int32_t ordre = Base()->XiRelationCahierDeTexteElement()->DernierOrdre(ANumeroCahierDeTexte, AGenreElementCDT) + 1;
    ANumeroCree = CreerLien(ANumeroCahierDeTexte, AGenreElementCDT, ANumeroElementCDT, &ordre, 0);
}

void TServiceRelationCahierDeTexteElement::CreerDeProgression(uint32_t ANumeroCahierDeTexte,
                                                              TypeGenreElementCDT AGenreElementCDT,
                                                              uint32_t ANumeroElementCDT,
                                                              uint32_t ANumeroRelationDossierProgressionElement,
                                                              uint32_t& ANumeroCree) {
    ANumeroCree = CreerLien(ANumeroCahierDeTexte, AGenreElementCDT, ANumeroElementCDT, nullptr,
                            ANumeroRelationDossierProgressionElement);
}

void TServiceRelationCahierDeTexteElement::ModifierOrdre(uint32_t ANumeroRelationCahierDeTexteElement, int32_t AOrdre) {
    TXiRelationCahierDeTexteElement* t = Base()->XiRelationCahierDeTexteElement();
    VerifierModificationAutorisee(t, ANumeroRelationCahierDeTexteElement);
    ModifierLigneLue<TypeRelationCahierDeTexteElement>(t, ANumeroRelationCahierDeTexteElement,
                                                       [&](TypeRelationCahierDeTexteElement& l) { l.Ordre = AOrdre; });
}

void TServiceRelationCahierDeTexteElement::ModifierRelationDossierProgressionElement(
    uint32_t ANumeroRelationCahierDeTexteElement, uint32_t ANumeroRelationDossierProgressionElement) {
    TXiRelationCahierDeTexteElement* t = Base()->XiRelationCahierDeTexteElement();
    VerifierModificationAutorisee(t, ANumeroRelationCahierDeTexteElement);
    ModifierLigneLue<TypeRelationCahierDeTexteElement>(
        t, ANumeroRelationCahierDeTexteElement, [&](TypeRelationCahierDeTexteElement& l) {
            l.NumeroRelationDossierProgressionElement = ANumeroRelationDossierProgressionElement;
        });
}

void TServiceRelationCahierDeTexteElement::Supprimer(uint32_t ANumeroRelationCahierDeTexteElement) {
    TXiRelationCahierDeTexteElement* t = Base()->XiRelationCahierDeTexteElement();
    VerifierSuppressionAutorisee(t, ANumeroRelationCahierDeTexteElement);
    t->Supprimer(ANumeroRelationCahierDeTexteElement);
}

ComPtr<IResultat> TServiceRelationCahierDeTexteElement::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsCahierDeTexteElement, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiRelationCahierDeTexteElement(), true, ATableauRelationsCahierDeTexteElement,
                            AOption, CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
