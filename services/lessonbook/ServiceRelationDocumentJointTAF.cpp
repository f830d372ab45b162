#include "services/lessonbook/ServiceRelationDocumentJointTAF.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/homework/TableBrv_DocumentJoint.h"

TLX_CLASS_IMPL(TServiceRelationDocumentJointTAF)

void TServiceRelationDocumentJointTAF::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationDocumentJointTAF* t = b->XiRelationDocumentJointTAF();
    const TDeclarationService& d = IServiceRelationDocumentJointTAF::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d,
                                 {{u"ANumeroRelationDocumentJointTAF", t},
                                  {u"ATableauRelationsDocumentJointTAF", t},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroDocumentJoint", b->XiDocumentJoint()}},
                                 {{u"ARelationDocumentJointTAF", t}});
    std::vector<TXiClientServeur_*> elements;
    if (const auto* tables = b->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreElementCDT>())) elements = *tables;
    articles.push_back({u"Creer", u"ANumeroElementCDT", nullptr, false, u"AGenreElementCDT", elements});
    EnregistrerService(d, 10, articles);
}

void TServiceRelationDocumentJointTAF::Creer(uint32_t ANumeroDocumentJoint, TypeGenreElementCDT AGenreElementCDT,
                                             uint32_t ANumeroElementCDT, uint32_t& ANumeroCree) {
    VerifierEnumeration(AGenreElementCDT, tGECDT_TravailAFaire);
    TXiRelationDocumentJointTAF* t = Base()->XiRelationDocumentJointTAF();
    TypeRelationDocumentJointTAF l{};
    t->RemplirArticleDefaut(l);
    l.NumeroDocumentJoint = ANumeroDocumentJoint;
    l.GenreElementCDT = AGenreElementCDT;
    l.NumeroElementCDT = ANumeroElementCDT;
    ANumeroCree = t->CreerArticle(l);
}

void TServiceRelationDocumentJointTAF::Modifier(uint32_t ANumeroRelationDocumentJointTAF,
                                                TypeRelationDocumentJointTAF& ARelationDocumentJointTAF) {
    VerifierEnumeration(ARelationDocumentJointTAF.GenreElementCDT, tGECDT_TravailAFaire);
    TXiRelationDocumentJointTAF* t = Base()->XiRelationDocumentJointTAF();
    TypeRelationDocumentJointTAF stocke{};
    t->LireArticle(ANumeroRelationDocumentJointTAF, stocke);
    ARelationDocumentJointTAF.Ident = stocke.Ident;
    t->ModifierArticle(ANumeroRelationDocumentJointTAF, ARelationDocumentJointTAF);
}

void TServiceRelationDocumentJointTAF::Supprimer(uint32_t ANumeroRelationDocumentJointTAF, bool ASuppressionElementCDT) {
    if (ANumeroRelationDocumentJointTAF == 0) return;
    EnTransaction([&] {
        TBaseXiBrv* b = Base();
        TXiRelationDocumentJointTAF* t = b->XiRelationDocumentJointTAF();
        TypeRelationDocumentJointTAF l{};
        t->LireArticle(ANumeroRelationDocumentJointTAF, l);
        t->Supprimer(ANumeroRelationDocumentJointTAF);
        if (!ASuppressionElementCDT || !t->RelationsDeLElement(l.NumeroElementCDT, l.GenreElementCDT).empty()) return;
        if (l.GenreElementCDT == tGECDT_ContenuDeCours) {
            TypeContenuDeCours c{};
            if (b->XiContenuDeCours()->TryLireArticle(l.NumeroElementCDT, c) && c.NumeroCategorie == 0 &&
                c.Titre.empty() && c.Libelle.empty())
                Fournisseur<IServiceContenuDeCours>()->Supprimer(l.NumeroElementCDT, false);
        } else {
            TypeTravailAFaire w{};
            if (b->XiTravailAFaire()->TryLireArticle(l.NumeroElementCDT, w) && w.Titre.empty() && w.Libelle.empty())
                Fournisseur<IServiceTravailAFaire>()->Supprimer(l.NumeroElementCDT, false);
        }
    });
}

ComPtr<IResultat>
TServiceRelationDocumentJointTAF::SupprimerTableau(std::span<const uint32_t> ATableauRelationsDocumentJointTAF,
                                                   bool ASuppressionElementCDT, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiRelationDocumentJointTAF(), true, ATableauRelationsDocumentJointTAF, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n, ASuppressionElementCDT); });
    });
    return r;
}
