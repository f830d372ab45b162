#include "services/competences/ServiceSousItem.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/competences/EvaluationsCompetences.h"
#include "services/competences/RangsCompetences.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"

#include <limits>

TLX_CLASS_IMPL(TServiceSousItem)

void TServiceSousItem::DeclarerProxies() {
    TXiSousItem* t = Base()->XiSousItem();
    const TDeclarationService& d = IServiceSousItem::Declaration();
    EnregistrerService(d, 10,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroSousItem", t},
                                                 {u"ANumeroSousItemA", t},
                                                 {u"ANumeroSousItemB", t},
                                                 {u"ANumeroCree", t}},
                                                {{u"ASousItem", t}}));
}

void TServiceSousItem::CreerSurModele(TypeSousItem& ASousItem, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiSousItem()->CreerArticle(ASousItem);
}

void TServiceSousItem::Modifier(uint32_t ANumeroSousItem, TypeSousItem& ASousItem) {
    TXiSousItem* t = Base()->XiSousItem();
    TypeSousItem existant{};
    t->LireArticle(ANumeroSousItem, existant);
    TypeSousItem copie = ASousItem;
    copie.Ident = existant.Ident;
    t->ModifierArticle(ANumeroSousItem, copie);
}

template <class F>
void TServiceSousItem::ModifierChamp(uint32_t ANumero, F&& AChangement) {
    TXiSousItem* t = Base()->XiSousItem();
    VerifierModificationAutorisee(t, ANumero);
    ModifierLigneLue<TypeSousItem>(t, ANumero, AChangement);
}

void TServiceSousItem::ModifierLibelle(uint32_t ANumeroSousItem, const String& ALibelle) {
    ModifierChamp(ANumeroSousItem, [&](TypeSousItem& r) { r.Libelle = ALibelle; });
}

void TServiceSousItem::ModifierCode(uint32_t ANumeroSousItem, const String& ACode) {
    ModifierChamp(ANumeroSousItem, [&](TypeSousItem& r) { r.Code = ACode; });
}

void TServiceSousItem::EchangerOrdre(uint32_t ANumeroSousItemA, uint32_t ANumeroSousItemB) {
    TRangsCompetences::Echanger(*this, Base()->XiSousItem(), ANumeroSousItemA, ANumeroSousItemB,
                                &TypeSousItem::Ordre, std::numeric_limits<int32_t>::min());
}

void TServiceSousItem::Supprimer(uint32_t ANumeroSousItem) {
    TBaseXiBrv* b = Base();
    TXiSousItem* t = b->XiSousItem();
    VerifierSuppressionAutorisee(t, ANumeroSousItem);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceRelationEleveSousItem>(
            *this, b->XiRelationEleveSousItem()->NumerosResultatsDuSousItem(ANumeroSousItem));
        TEvaluationsCompetences::SupprimerLiensEvaluation(
            *this, b->XiRelationEvaluationSousItem()->NumerosRelationsDuSousItem(ANumeroSousItem));
        TEvaluationsCompetences::SupprimerLiensNiveauDuSousItem(*this, ANumeroSousItem);
        TypeSousItem r{};
        t->LireArticle(ANumeroSousItem, r);
        t->Supprimer(ANumeroSousItem);
        TRangsCompetences::Renumeroter(t, t->NumerosSousItemsDeLaCompetence(r.NumeroCompetence),
                                       &TypeSousItem::Ordre);
    });
}
