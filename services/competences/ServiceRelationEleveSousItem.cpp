#include "services/competences/ServiceRelationEleveSousItem.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/competences/ArticlesCompetences.h"
#include "services/teaching/LiensModifies.h"
#include "tables/competences/TableBrv_RelationEleveSousItem.h"

TLX_CLASS_IMPL(TServiceRelationEleveSousItem)

void TServiceRelationEleveSousItem::DeclarerProxies() {
    const TDeclarationService& d = IServiceRelationEleveSousItem::Declaration();
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiRelationEleveSousItem();
    auto articles = TArticlesCompetences::ParNom(
        d, {{u"ANumeroRelationEleveSousItem", t},
            {u"ATableauRelationsEleveSousItem", t},
            {u"ANumeroCree", t},
            {u"ANumeroEleve", b->XiEleve()},
            {u"ANumeroSousItem", b->XiSousItem()},
            {u"ANumeroRelationElevePilier", b->XiRelationElevePilierDeCompetence()},
            {u"ANumeroNiveauDAcquisition", b->XiNiveauDAcquisition()}});
    TArticlesCompetences::AjouterParGenre(articles, d, b, TypeInfo<TypeGenreIndividu>(), u"ANumeroIndividu",
                                          u"AGenreIndividu");
    EnregistrerService(d, 10, articles);
}

void TServiceRelationEleveSousItem::Creer(uint32_t ANumeroEleve, uint32_t ANumeroSousItem,
                                          uint32_t ANumeroRelationElevePilier, uint32_t ANumeroNiveauDAcquisition,
                                          const TDateTime& ADate, TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu,
                                          uint32_t& ANumeroCree) {
    VerifierEnumeration(AGenreIndividu, tGI_PersonnelHistorique);
    EnTransaction([&] {
        TXiRelationEleveSousItem* t = Base()->XiRelationEleveSousItem();
        TypeRelationEleveSousItem r{};
        t->RemplirArticleDefaut(r);
        r.NumeroEleve = ANumeroEleve;
        r.NumeroSousItem = ANumeroSousItem;
        r.NumeroRelationElevePilier = ANumeroRelationElevePilier;
        r.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
        r.Date = ADate;
        r.DateVerrou = Date();
        r.GenreIndividu = AGenreIndividu;
        r.NumeroIndividu = ANumeroIndividu;
        ANumeroCree = t->CreerArticle(r);
    });
}

void TServiceRelationEleveSousItem::Modifier(uint32_t ANumeroRelation,
                                             const std::function<void(TypeRelationEleveSousItem&)>& AChangement) {
    TXiRelationEleveSousItem* t = Base()->XiRelationEleveSousItem();
    VerifierModificationAutorisee(t, ANumeroRelation);
    EnTransaction([&] { ModifierLigneLue<TypeRelationEleveSousItem>(t, ANumeroRelation, AChangement); });
}

ComPtr<IResultat> TServiceRelationEleveSousItem::Tableau(bool ASuppression, std::span<const uint32_t> ANumeros,
                                                         TypeOptionOperationTableau AOption,
                                                         const std::function<void(uint32_t)>& AOperation) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationEleveSousItem(), ASuppression, ANumeros, AOption, true,
                                  AOperation);
}

void TServiceRelationEleveSousItem::ModifierNiveauDAcquisition(uint32_t ANumeroRelation,
                                                               uint32_t ANumeroNiveauDAcquisition) {
    Modifier(ANumeroRelation, [&](TypeRelationEleveSousItem& r) {
        r.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
        r.DateVerrou = Date();
    });
}

ComPtr<IResultat> TServiceRelationEleveSousItem::ModifierNiveauDAcquisitionTableau(
    std::span<const uint32_t> ATableau, uint32_t ANumeroNiveauDAcquisition, TypeOptionOperationTableau AOption) {
    return Tableau(false, ATableau, AOption, [&](uint32_t n) { ModifierNiveauDAcquisition(n, ANumeroNiveauDAcquisition); });
}

void TServiceRelationEleveSousItem::ModifierDate(uint32_t ANumeroRelation, const TDateTime& ADate) {
    Modifier(ANumeroRelation, [&](TypeRelationEleveSousItem& r) { r.Date = ADate; });
}

ComPtr<IResultat> TServiceRelationEleveSousItem::ModifierDateTableau(std::span<const uint32_t> ATableau, const TDateTime& ADate,
                                                                     TypeOptionOperationTableau AOption) {
    return Tableau(false, ATableau, AOption, [&](uint32_t n) { ModifierDate(n, ADate); });
}

void TServiceRelationEleveSousItem::ModifierIndividu(uint32_t ANumeroRelation, TypeGenreIndividu AGenreIndividu,
                                                     uint32_t ANumeroIndividu) {
    VerifierEnumeration(AGenreIndividu, tGI_PersonnelHistorique);
    Modifier(ANumeroRelation, [&](TypeRelationEleveSousItem& r) {
        r.GenreIndividu = AGenreIndividu;
        r.NumeroIndividu = ANumeroIndividu;
    });
}

ComPtr<IResultat> TServiceRelationEleveSousItem::ModifierIndividuTableau(std::span<const uint32_t> ATableau,
                                                                         TypeGenreIndividu AGenreIndividu,
                                                                         uint32_t ANumeroIndividu,
                                                                         TypeOptionOperationTableau AOption) {
    return Tableau(false, ATableau, AOption,
                   [&](uint32_t n) { ModifierIndividu(n, AGenreIndividu, ANumeroIndividu); });
}

void TServiceRelationEleveSousItem::CreerListe(const TTypeRelationEleveSousItemDynArray& ATableau) {
    EnTransaction([&] {
        for (TypeRelationEleveSousItem r : ATableau) {
            VerifierEnumeration(r.GenreIndividu, tGI_PersonnelHistorique);
            r.DateVerrou = Date();
            Base()->XiRelationEleveSousItem()->CreerArticle(r);
        }
    });
}

void TServiceRelationEleveSousItem::Supprimer(uint32_t ANumeroRelation) {
    TXiRelationEleveSousItem* t = Base()->XiRelationEleveSousItem();
    VerifierSuppressionAutorisee(t, ANumeroRelation);
    EnTransaction([&] { t->Supprimer(ANumeroRelation); });
}

ComPtr<IResultat> TServiceRelationEleveSousItem::SupprimerTableau(std::span<const uint32_t> ATableau,
                                                                  TypeOptionOperationTableau AOption) {
    return Tableau(true, ATableau, AOption, [&](uint32_t n) { Supprimer(n); });
}
