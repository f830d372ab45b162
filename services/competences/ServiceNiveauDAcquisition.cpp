#include "services/competences/ServiceNiveauDAcquisition.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/competences/EvaluationsCompetences.h"
#include "services/competences/RangsCompetences.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/competences/TableBrv_RelationEleveElementPilier.h"
#include "tables/competences/TableBrv_RelationEvaluationEleve.h"

TLX_CLASS_IMPL(TServiceNiveauDAcquisition)

void TServiceNiveauDAcquisition::DeclarerProxies() {
    TXiNiveauDAcquisition* t = Base()->XiNiveauDAcquisition();
    const TDeclarationService& d = IServiceNiveauDAcquisition::Declaration();
    EnregistrerService(
        d, 10,
        ParametresArticlesParNom(
            d, {{u"ANumeroNiveauDAcquisition", t}, {u"ATableauNiveauxDAcquisition", t}, {u"ANumeroCree", t}},
            {{u"ANiveauDAcquisition", t}}));
}

void TServiceNiveauDAcquisition::CreerSurModele(TypeNiveauDAcquisition& ANiveauDAcquisition,
                                                uint32_t& ANumeroCree) {
    VerifierEnumeration(ANiveauDAcquisition.OrigineCreation, OCNDA_NonEvalue);
    ANumeroCree = Base()->XiNiveauDAcquisition()->CreerArticle(ANiveauDAcquisition);
}

void TServiceNiveauDAcquisition::Creer(const String& ALibelle, int32_t AOrdre, uint32_t& ANumeroCree) {
    TXiNiveauDAcquisition* t = Base()->XiNiveauDAcquisition();
    TypeNiveauDAcquisition r{};
    t->RemplirArticleDefaut(r);
    r.Libelle = ALibelle;
    r.Ordre = AOrdre;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceNiveauDAcquisition::Modifier(uint32_t ANumeroNiveauDAcquisition,
                                          TypeNiveauDAcquisition& ANiveauDAcquisition) {
    VerifierEnumeration(ANiveauDAcquisition.OrigineCreation, OCNDA_NonEvalue);
    TXiNiveauDAcquisition* t = Base()->XiNiveauDAcquisition();
    TypeNiveauDAcquisition existant{};
    t->LireArticle(ANumeroNiveauDAcquisition, existant);
    TypeNiveauDAcquisition copie = ANiveauDAcquisition;
    copie.Ident = existant.Ident;
    t->ModifierArticle(ANumeroNiveauDAcquisition, copie);
}

template <class F>
void TServiceNiveauDAcquisition::ModifierChamp(uint32_t ANumero, F&& AChangement) {
    TXiNiveauDAcquisition* t = Base()->XiNiveauDAcquisition();
    VerifierModificationAutorisee(t, ANumero);
    ModifierLigneLue<TypeNiveauDAcquisition>(t, ANumero, AChangement);
}

void TServiceNiveauDAcquisition::ModifierLibelle(uint32_t ANumeroNiveauDAcquisition, const String& ALibelle) {
    ModifierChamp(ANumeroNiveauDAcquisition, [&](TypeNiveauDAcquisition& r) { r.Libelle = ALibelle; });
}

void TServiceNiveauDAcquisition::ModifierAbreviation(uint32_t ANumeroNiveauDAcquisition,
                                                     const String& AAbreviation) {
    ModifierChamp(ANumeroNiveauDAcquisition,
                  [&](TypeNiveauDAcquisition& r) { r.Abreviation = AAbreviation; });
}

void TServiceNiveauDAcquisition::ModifierOrdre(uint32_t ANumeroNiveauDAcquisition, int32_t AOrdre) {
    ModifierChamp(ANumeroNiveauDAcquisition, [&](TypeNiveauDAcquisition& r) { r.Ordre = AOrdre; });
}

void TServiceNiveauDAcquisition::ModifierCouleur(uint32_t ANumeroNiveauDAcquisition, TColor ACouleur) {
    ModifierChamp(ANumeroNiveauDAcquisition, [&](TypeNiveauDAcquisition& r) { r.Couleur = ACouleur; });
}

void TServiceNiveauDAcquisition::ModifierActifPour(uint32_t ANumeroNiveauDAcquisition,
                                                   const TypeChoixValidationCompetence& AActifPour) {
    ModifierChamp(ANumeroNiveauDAcquisition, [&](TypeNiveauDAcquisition& r) { r.ActifPour = AActifPour; });
}

void TServiceNiveauDAcquisition::ModifierModifiable(uint32_t ANumeroNiveauDAcquisition, bool AModifiable) {
    ModifierChamp(ANumeroNiveauDAcquisition, [&](TypeNiveauDAcquisition& r) { r.Modifiable = AModifiable; });
}

void TServiceNiveauDAcquisition::Supprimer(uint32_t ANumeroNiveauDAcquisition) {
    TBaseXiBrv* b = Base();
    const uint32_t n = ANumeroNiveauDAcquisition;
    VerifierSuppressionAutorisee(b->XiNiveauDAcquisition(), n);
    EnTransaction([&] {
        // The array results are not looked at: a row that cannot change is skipped.
        if (const std::vector<uint32_t> infos = b->XiInfosBrevetEleve()->NumerosInfosDuNiveau(n);
            !infos.empty())
            Fournisseur<IServiceInfosBrevetEleve>()->ModifierNiveauDAcquisitionSocleTableau(
                infos, 0, OOT_ContinuerSiErreur);
        if (const std::vector<uint32_t> items = b->XiRelationEleveCompetence()->NumerosResultatsDuNiveau(n);
            !items.empty())
            Fournisseur<IServiceRelationEleveCompetence>()->SupprimerTableau(items, OOT_ContinuerSiErreur);
        TEvaluationsCompetences::SupprimerValidationsElements(
            *this, b->XiRelationEleveElementPilier()->NumerosResultatsDuNiveau(n), OOT_ContinuerSiErreur);
        if (const std::vector<uint32_t> piliers =
                b->XiRelationElevePilierDeCompetence()->NumerosValidationsDuNiveau(n);
            !piliers.empty())
            Fournisseur<IServiceRelationElevePilierDeCompetence>()->ModifierNiveauDAcquisitionTableau(
                piliers, 0, OOT_ContinuerSiErreur);
        if (const std::vector<uint32_t> sousItems = b->XiRelationEleveSousItem()->NumerosResultatsDuNiveau(n);
            !sousItems.empty())
            Fournisseur<IServiceRelationEleveSousItem>()->SupprimerTableau(sousItems, OOT_ContinuerSiErreur);
        TEvaluationsCompetences::SupprimerResultatsEvaluation(
            *this, b->XiRelationEvaluationEleve()->NumerosResultatsDuNiveau(n), OOT_ContinuerSiErreur);
        b->XiNiveauDAcquisition()->Supprimer(n);
    });
}

ComPtr<IResultat>
TServiceNiveauDAcquisition::SupprimerTableau(std::span<const uint32_t> ATableauNiveauxDAcquisition,
                                             TypeOptionOperationTableau AOption) {
    return TRangsCompetences::SupprimerTableau(*this, Base()->XiNiveauDAcquisition(),
                                               ATableauNiveauxDAcquisition, AOption,
                                               [&](uint32_t n) { Supprimer(n); });
}
