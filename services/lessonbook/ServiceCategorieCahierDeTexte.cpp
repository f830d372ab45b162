#include "services/lessonbook/ServiceCategorieCahierDeTexte.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"

TLX_CLASS_IMPL(TServiceCategorieCahierDeTexte)

void TServiceCategorieCahierDeTexte::DeclarerProxies() {
    TXiCategorieCahierDeTexte* t = Base()->XiCategorieCahierDeTexte();
    EnregistrerService(IServiceCategorieCahierDeTexte::Declaration(), 10,
                       ParametresArticlesParNom(IServiceCategorieCahierDeTexte::Declaration(),
                                                {{u"ANumeroCategorieCahierDeTexte", t},
                                                 {u"ATableauCategoriesCahierDeTexte", t},
                                                 {u"ANumeroCree", t}},
                                                {{u"ACategorieCahierDeTexte", t}}));
}

void TServiceCategorieCahierDeTexte::CreerSurModele(TypeCategorieCahierDeTexte& ACategorieCahierDeTexte,
                                                    uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiCategorieCahierDeTexte()->CreerArticle(ACategorieCahierDeTexte);
}

void TServiceCategorieCahierDeTexte::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TXiCategorieCahierDeTexte* t = Base()->XiCategorieCahierDeTexte();
    TypeCategorieCahierDeTexte c{};
    t->RemplirArticleDefaut(c);
    c.OrigineCreation = OCCCDT_Utilisateur;
    c.Libelle = ALibelle;
    ANumeroCree = t->CreerArticle(c);
}

void TServiceCategorieCahierDeTexte::Modifier(uint32_t ANumeroCategorieCahierDeTexte,
                                              TypeCategorieCahierDeTexte& ACategorieCahierDeTexte) {
    TXiCategorieCahierDeTexte* t = Base()->XiCategorieCahierDeTexte();
    VerifierModificationAutorisee(t, ANumeroCategorieCahierDeTexte);
    TypeCategorieCahierDeTexte stocke{};
    t->LireArticle(ANumeroCategorieCahierDeTexte, stocke);
    ACategorieCahierDeTexte.Ident = stocke.Ident;
    t->ModifierArticle(ANumeroCategorieCahierDeTexte, ACategorieCahierDeTexte);
}

void TServiceCategorieCahierDeTexte::ModifierLibelle(uint32_t ANumeroCategorieCahierDeTexte, const String& ALibelle) {
    TXiCategorieCahierDeTexte* t = Base()->XiCategorieCahierDeTexte();
    VerifierModificationAutorisee(t, ANumeroCategorieCahierDeTexte);
    ModifierLigneLue<TypeCategorieCahierDeTexte>(t, ANumeroCategorieCahierDeTexte,
                                                 [&](TypeCategorieCahierDeTexte& c) { c.Libelle = ALibelle; });
}

void TServiceCategorieCahierDeTexte::Supprimer(uint32_t ANumeroCategorieCahierDeTexte) {
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        VerifierSuppressionAutorisee(b->XiCategorieCahierDeTexte(), ANumeroCategorieCahierDeTexte);
        const std::vector<uint32_t> contenus = b->XiContenuDeCours()->ContenusDeCategorie(ANumeroCategorieCahierDeTexte);
        if (!contenus.empty()) {
            ComPtr<IServiceContenuDeCours> service = Fournisseur<IServiceContenuDeCours>();
            for (uint32_t c : contenus) service->ModifierCategorie(c, 0);
        }
        b->XiCategorieCahierDeTexte()->Supprimer(ANumeroCategorieCahierDeTexte);
    });
}

ComPtr<IResultat>
TServiceCategorieCahierDeTexte::SupprimerTableau(std::span<const uint32_t> ATableauCategoriesCahierDeTexte,
                                                 TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiCategorieCahierDeTexte(), true, ATableauCategoriesCahierDeTexte, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
