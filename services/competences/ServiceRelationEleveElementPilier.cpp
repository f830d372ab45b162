#include "services/competences/ServiceRelationEleveElementPilier.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/competences/ArticlesCompetences.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/competences/TableBrv_RelationEleveElementPilier.h"

TLX_CLASS_IMPL(TServiceRelationEleveElementPilier)

void TServiceRelationEleveElementPilier::DeclarerProxies() {
    const TDeclarationService& d = IServiceRelationEleveElementPilier::Declaration();
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiRelationEleveElementPilier();
    EnregistrerService(d, 10,
                       TArticlesCompetences::ParNom(
                           d, {{u"ANumeroRelationEleveElementPilier", t},
                               {u"ATableauRelations", t},
                               {u"ANumeroCree", t},
                               {u"ANumeroEleve", b->XiEleve()},
                               {u"ANumeroElementPilier", b->XiElementPilierDeCompetence()},
                               {u"ANumeroRelationElevePilier", b->XiRelationElevePilierDeCompetence()},
                               {u"ANumeroNiveauDAcquisition", b->XiNiveauDAcquisition()}}));
}

void TServiceRelationEleveElementPilier::Creer(uint32_t ANumeroEleve, uint32_t ANumeroElementPilier,
                                               uint32_t ANumeroRelationElevePilier, uint32_t ANumeroNiveauDAcquisition,
                                               const TDateTime& ADate, uint32_t& ANumeroCree) {
    EnTransaction([&] {
        TXiRelationEleveElementPilier* t = Base()->XiRelationEleveElementPilier();
        TypeRelationEleveElementPilier r{};
        t->RemplirArticleDefaut(r);
        r.NumeroEleve = ANumeroEleve;
        r.NumeroElementPilier = ANumeroElementPilier;
        r.NumeroRelationElevePilier = ANumeroRelationElevePilier;
        r.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
        r.Date = ADate;
        ANumeroCree = t->CreerArticle(r);
    });
}

void TServiceRelationEleveElementPilier::Modifier(
    uint32_t ANumeroRelation, const std::function<void(TypeRelationEleveElementPilier&)>& AChangement) {
    TXiRelationEleveElementPilier* t = Base()->XiRelationEleveElementPilier();
    VerifierModificationAutorisee(t, ANumeroRelation);
    EnTransaction([&] { ModifierLigneLue<TypeRelationEleveElementPilier>(t, ANumeroRelation, AChangement); });
}

ComPtr<IResultat> TServiceRelationEleveElementPilier::Tableau(bool ASuppression, std::span<const uint32_t> ANumeros,
                                                              TypeOptionOperationTableau AOption,
                                                              const std::function<void(uint32_t)>& AOperation) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationEleveElementPilier(), ASuppression, ANumeros, AOption, true,
                                  AOperation);
}

void TServiceRelationEleveElementPilier::ModifierNiveauDAcquisition(uint32_t ANumeroRelation,
                                                                    uint32_t ANumeroNiveauDAcquisition) {
    Modifier(ANumeroRelation,
             [&](TypeRelationEleveElementPilier& r) { r.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition; });
}

ComPtr<IResultat> TServiceRelationEleveElementPilier::ModifierNiveauDAcquisitionTableau(
    std::span<const uint32_t> ATableauRelations, uint32_t ANumeroNiveauDAcquisition, TypeOptionOperationTableau AOption) {
    return Tableau(false, ATableauRelations, AOption,
                   [&](uint32_t n) { ModifierNiveauDAcquisition(n, ANumeroNiveauDAcquisition); });
}

void TServiceRelationEleveElementPilier::ModifierDate(uint32_t ANumeroRelation, const TDateTime& ADate) {
    Modifier(ANumeroRelation, [&](TypeRelationEleveElementPilier& r) { r.Date = ADate; });
}

ComPtr<IResultat> TServiceRelationEleveElementPilier::ModifierDateTableau(std::span<const uint32_t> ATableauRelations,
                                                                          const TDateTime& ADate,
                                                                          TypeOptionOperationTableau AOption) {
    return Tableau(false, ATableauRelations, AOption, [&](uint32_t n) { ModifierDate(n, ADate); });
}

void TServiceRelationEleveElementPilier::ModifierObservation(uint32_t ANumeroRelation, const String& AObservation) {
    Modifier(ANumeroRelation, [&](TypeRelationEleveElementPilier& r) { r.Observation = AObservation; });
}

ComPtr<IResultat> TServiceRelationEleveElementPilier::ModifierObservationTableau(
    std::span<const uint32_t> ATableauRelations, const String& AObservation, TypeOptionOperationTableau AOption) {
    return Tableau(false, ATableauRelations, AOption, [&](uint32_t n) { ModifierObservation(n, AObservation); });
}

void TServiceRelationEleveElementPilier::CreerListe(const TTypeRelationEleveElementPilierDynArray& ATableauRelations) {
    EnTransaction([&] {
        for (TypeRelationEleveElementPilier r : ATableauRelations) Base()->XiRelationEleveElementPilier()->CreerArticle(r);
    });
}

void TServiceRelationEleveElementPilier::Supprimer(uint32_t ANumeroRelation) {
    TXiRelationEleveElementPilier* t = Base()->XiRelationEleveElementPilier();
    VerifierSuppressionAutorisee(t, ANumeroRelation);
    EnTransaction([&] { t->Supprimer(ANumeroRelation); });
}

ComPtr<IResultat> TServiceRelationEleveElementPilier::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                                       TypeOptionOperationTableau AOption) {
    return Tableau(true, ATableauRelations, AOption, [&](uint32_t n) { Supprimer(n); });
}
