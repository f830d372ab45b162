#include "services/marks/ServiceInfosBrevetEleve.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/competences/TableBrv_AvisChefDEtablissement.h"
#include "tables/competences/TableBrv_InfosBrevetEleve.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "tables/people/TableBrv_Eleve.h"

TLX_CLASS_IMPL(TServiceInfosBrevetEleve)

void TServiceInfosBrevetEleve::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiInfosBrevetEleve* t = b->XiInfosBrevetEleve();
    const TDeclarationService& d = IServiceInfosBrevetEleve::Declaration();
    EnregistrerService(
        d, 10,
        ParametresArticlesParNom(d,
                                 {{u"ANumeroInfosBrevetEleve", t},
                                  {u"ATableauInfosBrevet", t},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroEleve", b->XiEleve()},
                                  {u"ANumeroPalier", b->XiPalier()},
                                  {u"ANumeroRelationElevePilier", b->XiRelationElevePilierDeCompetence()},
                                  {u"ANumeroAvisChefDEtablissement", b->XiAvisChefDEtablissement()},
                                  {u"ANumeroNiveauDAcquisitionSocle", b->XiNiveauDAcquisition()}},
                                 {{u"AInfosBrevetEleve", t}}));
}

template <class F>
void TServiceInfosBrevetEleve::ModifierAutorise(uint32_t ANumero, F&& AChangement) {
    TXiInfosBrevetEleve* t = Base()->XiInfosBrevetEleve();
    VerifierModificationAutorisee(t, ANumero);
    ModifierLigneLue<TypeInfosBrevetEleve>(t, ANumero, AChangement);
}

void TServiceInfosBrevetEleve::CreerSurModele(TypeInfosBrevetEleve& AInfosBrevetEleve,
                                              uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiInfosBrevetEleve()->CreerArticle(AInfosBrevetEleve);
}

void TServiceInfosBrevetEleve::Creer(uint32_t ANumeroEleve, uint32_t ANumeroPalier,
                                     uint32_t ANumeroRelationElevePilier, uint32_t& ANumeroCree) {
    TypeInfosBrevetEleve i{};
    Base()->XiInfosBrevetEleve()->RemplirArticleDefaut(i);
    i.NumeroEleve = ANumeroEleve;
    i.NumeroPalier = ANumeroPalier;
    i.NumeroRelationElevePilier = ANumeroRelationElevePilier;
    CreerSurModele(i, ANumeroCree);
}

void TServiceInfosBrevetEleve::ModifierRelationElevePilier(uint32_t ANumeroInfosBrevetEleve,
                                                           uint32_t ANumeroRelationElevePilier) {
    VerifierReferenceOuZero(Base()->XiRelationElevePilierDeCompetence(), ANumeroRelationElevePilier);
    ModifierLigneLue<TypeInfosBrevetEleve>(
        Base()->XiInfosBrevetEleve(), ANumeroInfosBrevetEleve,
        [&](TypeInfosBrevetEleve& i) { i.NumeroRelationElevePilier = ANumeroRelationElevePilier; });
}

void TServiceInfosBrevetEleve::ModifierEvaluationA2LangueRegionale(uint32_t ANumeroInfosBrevetEleve,
                                                                   uint32_t AEvaluationA2LangueRegionale) {
    ModifierAutorise(ANumeroInfosBrevetEleve, [&](TypeInfosBrevetEleve& i) {
        i.EvaluationA2LangueRegionale = AEvaluationA2LangueRegionale;
    });
}

void TServiceInfosBrevetEleve::ModifierAvisChefDEtablissement(uint32_t ANumeroInfosBrevetEleve,
                                                              uint32_t ANumeroAvisChefDEtablissement) {
    ModifierAutorise(ANumeroInfosBrevetEleve, [&](TypeInfosBrevetEleve& i) {
        i.NumeroAvisChefDEtablissement = ANumeroAvisChefDEtablissement;
    });
}

void TServiceInfosBrevetEleve::ModifierNiveauDAcquisitionSocle(uint32_t ANumeroInfosBrevetEleve,
                                                               uint32_t ANumeroNiveauDAcquisitionSocle) {
    ModifierAutorise(ANumeroInfosBrevetEleve, [&](TypeInfosBrevetEleve& i) {
        i.NumeroNiveauDAcquisitionSocle = ANumeroNiveauDAcquisitionSocle;
    });
}

ComPtr<IResultat> TServiceInfosBrevetEleve::ModifierNiveauDAcquisitionSocleTableau(
    std::span<const uint32_t> ATableauInfosBrevet, uint32_t ANumeroNiveauDAcquisitionSocle,
    TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(
        *this, Base()->XiInfosBrevetEleve(), false, ATableauInfosBrevet, AOption, true,
        [&](uint32_t n) { ModifierNiveauDAcquisitionSocle(n, ANumeroNiveauDAcquisitionSocle); });
}

void TServiceInfosBrevetEleve::ModifierDateAttestationSocle(uint32_t ANumeroInfosBrevetEleve,
                                                            const TDateTime& ADateAttestationSocle) {
    ModifierAutorise(ANumeroInfosBrevetEleve,
                     [&](TypeInfosBrevetEleve& i) { i.DateAttestationSocle = ADateAttestationSocle; });
}

ComPtr<IResultat>
TServiceInfosBrevetEleve::ModifierDateAttestationSocleTableau(std::span<const uint32_t> ATableauInfosBrevet,
                                                              const TDateTime& ADateAttestationSocle,
                                                              TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(
        *this, Base()->XiInfosBrevetEleve(), false, ATableauInfosBrevet, AOption, true,
        [&](uint32_t n) { ModifierDateAttestationSocle(n, ADateAttestationSocle); });
}

void TServiceInfosBrevetEleve::Supprimer(uint32_t ANumeroInfosBrevetEleve) {
    TXiInfosBrevetEleve* t = Base()->XiInfosBrevetEleve();
    VerifierSuppressionAutorisee(t, ANumeroInfosBrevetEleve);
    t->Supprimer(ANumeroInfosBrevetEleve);
}
