#include "storedtables/tables/NetTableBrv_Brevet.h"

#include "data/persistence/NetBase.h"
#include "storedtables/conversion/ConvertisseursHistorique.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_RelationElevePilierDeCompetence.h"
#include "tables/people/TableBrv_Eleve.h"

TLX_CLASS_IMPL(TNetAvisChefDEtablissement)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxAvisChefDEtablissement)
TLX_CLASS_IMPL(TNetInfosBrevetEleve)
TLX_CLASS_IMPL(TNetInfosBrevetEleveVRTAvant21_0_0)
TLX_CLASS_IMPL(TNetInfosBrevetEleveVRTAvantBrivel)
TLX_CLASS_IMPL(TNetInfosBrevetEleveVRTAvant12_0_0)
TLX_CLASS_IMPL(TConvertisseurTypeAvisBrevetBrivelAvant21)

namespace {

template <class T>
uint32_t LireBrevet(TNetXi* ANet, uint32_t AIdent, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return LireReference(ANet, TableDeBase<T>(ANet), AIdent, AObligatoire, AErreur);
}
template <class T>
uint32_t EcrireBrevet(TNetXi* ANet, uint32_t ANumero, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANet, TableDeBase<T>(ANet), ANumero, AObligatoire, AErreur);
}

} // namespace

// Head's opinions ----------------------------------------------------------------------------

void TNetAvisChefDEtablissement::StockeVersArticle(const TypeNetAvisChefDEtablissement& AStocke,
                                                   TypeAvisChefDEtablissement& AArticle, uint8_t,
                                                   ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.Ordre = AStocke.Ordre;
    AArticle.Actif = AStocke.Actif;
}

void TNetAvisChefDEtablissement::ArticleVersStocke(const TypeAvisChefDEtablissement& AArticle,
                                                   TypeNetAvisChefDEtablissement& AStocke, uint8_t, uint32_t,
                                                   ComPtr<IResultat>&) {
    AStocke.Ident = AArticle.Ident;
    AStocke.OrigineCreation = AArticle.OrigineCreation;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.Ordre = AArticle.Ordre;
    AStocke.Actif = AArticle.Actif;
}

void TGestionnaireArticlesInitiauxAvisChefDEtablissement::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiAvisChefDEtablissement>() : nullptr;
    if (!table) return;
    std::vector<uint32_t> numeros;
    try {
        numeros = table->TrouverOuCreerAvisPredefinis(ARechercheSeule);
    } catch (const Exception&) {
    }
    for (uint32_t numero : numeros) ArticleInitialTraite(ARechercheSeule, numero);
}

TNetXi* TInstanciateurAvisChefDEtablissement::Instancier(TNetBase* ANetBase) {
    TNetXi* net = InstancierNetXi(ANetBase, &TNetAvisChefDEtablissement::ClassInfo,
                                  ClassOf<TXiAvisChefDEtablissement>(), u"AVISCHEFDETABLISSEMENT", {21, 0, 0, 0});
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiAvisChefDEtablissement>(),
                                         new TGestionnaireArticlesInitiauxAvisChefDEtablissement(ANetBase->BaseXi()));
    return net;
}

// Pupils' certificate records ----------------------------------------------------------------

void TNetInfosBrevetEleve::StockeVersArticle(const TypeNetInfosBrevetEleve& AStocke, TypeInfosBrevetEleve& AArticle,
                                             uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve = LireBrevet<TXiEleve>(Net(), AStocke.IdentEleve, true, AErreur);
    AArticle.NumeroPalier = LireBrevet<TXiPalier>(Net(), AStocke.IdentPalier, true, AErreur);
    AArticle.NumeroRelationElevePilier =
        LireBrevet<TXiRelationElevePilierDeCompetence>(Net(), AStocke.IdentRelationElevePilier, false, AErreur);
    AArticle.EvaluationA2LangueRegionale = AStocke.EvaluationA2LangueRegionale;
    AArticle.NumeroAvisChefDEtablissement =
        LireBrevet<TXiAvisChefDEtablissement>(Net(), AStocke.IdentAvisChefDEtablissement, false, AErreur);
    AArticle.NumeroNiveauDAcquisitionSocle =
        LireBrevet<TXiNiveauDAcquisition>(Net(), AStocke.IdentNiveauDAcquisitionSocle, false, AErreur);
    AArticle.DateAttestationSocle = AStocke.DateAttestationSocle;
}

void TNetInfosBrevetEleve::ArticleVersStocke(const TypeInfosBrevetEleve& AArticle, TypeNetInfosBrevetEleve& AStocke,
                                             uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEleve = EcrireBrevet<TXiEleve>(Net(), AArticle.NumeroEleve, true, AErreur);
    AStocke.IdentPalier = EcrireBrevet<TXiPalier>(Net(), AArticle.NumeroPalier, true, AErreur);
    AStocke.IdentRelationElevePilier =
        EcrireBrevet<TXiRelationElevePilierDeCompetence>(Net(), AArticle.NumeroRelationElevePilier, false, AErreur);
    AStocke.EvaluationA2LangueRegionale = AArticle.EvaluationA2LangueRegionale;
    AStocke.IdentAvisChefDEtablissement =
        EcrireBrevet<TXiAvisChefDEtablissement>(Net(), AArticle.NumeroAvisChefDEtablissement, false, AErreur);
    AStocke.IdentNiveauDAcquisitionSocle =
        EcrireBrevet<TXiNiveauDAcquisition>(Net(), AArticle.NumeroNiveauDAcquisitionSocle, false, AErreur);
    AStocke.DateAttestationSocle = AArticle.DateAttestationSocle;
}

namespace {

// What the three older layouts share: the pupil (a pupil gone to the past years drops the
// record without another message; one merely missing leaves it without pupil and without
// error), the validation, the stage P3 whatever was stored, no opinion until the converter
// gives one, and the old opinion noted for it. False when the record is dropped.
template <class S>
bool InfosBrevetAncienneVersArticle(TNetXi* ANet, const S& AStocke, TypeInfosBrevetEleve& AArticle,
                                    ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    ComPtr<IResultat> erreurEleve;
    AArticle.NumeroEleve = LireBrevet<TXiEleve>(ANet, AStocke.IdentEleve, true, erreurEleve);
    AArticle.NumeroRelationElevePilier =
        LireBrevet<TXiRelationElevePilierDeCompetence>(ANet, AStocke.IdentRelationElevePilier, false, AErreur);
    AArticle.EvaluationA2LangueRegionale = AStocke.EvaluationA2LangueRegionale;
    AArticle.NumeroAvisChefDEtablissement = 0;
    auto* paliers = TableDeBase<TXiPalier>(ANet);
    AArticle.NumeroPalier = paliers ? paliers->PalierP3() : 0;
    TDictionnaireConvertisseurs* dictionnaire = ANet->DictionnaireConvertisseurs();
    if (AArticle.NumeroEleve == 0) {
        AErreur = nullptr;
        auto* separateur = dictionnaire ? dynamic_cast<TConvertisseurEleveHistorique*>(
                                              dictionnaire->Get(convertisseurs_historique::SSeparationEleve))
                                        : nullptr;
        if (separateur && separateur->TranslaterAvecIndicateur(AStocke.IdentEleve).Indicateur) {
            AbandonnerLectureArticle(AErreur);
            return false;
        }
    }
    if (auto* avis = dictionnaire ? dynamic_cast<TConvertisseurTypeAvisBrevetBrivelAvant21*>(
                                        dictionnaire->Get(TConvertisseurTypeAvisBrevetBrivelAvant21::Nom))
                                  : nullptr)
        avis->Noter(AStocke.Ident, AStocke.AvisBrevet);
    return true;
}

} // namespace

void TNetInfosBrevetEleveVRTAvant21_0_0::StockeVersArticle(const TypeNetInfosBrevetEleveVRTAvant21_0_0& AStocke,
                                                           TypeInfosBrevetEleve& AArticle, uint8_t,
                                                           ComPtr<IResultat>& AErreur) {
    if (!InfosBrevetAncienneVersArticle(Net(), AStocke, AArticle, AErreur)) return;
    AArticle.NumeroNiveauDAcquisitionSocle =
        LireBrevet<TXiNiveauDAcquisition>(Net(), AStocke.IdentNiveauDAcquisitionSocle, false, AErreur);
    AArticle.DateAttestationSocle = AStocke.DateAttestationSocle;
}

void TNetInfosBrevetEleveVRTAvantBrivel::TraitementComplementaire(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    if (auto* niveaux = TableDeBase<TXiNiveauDAcquisition>(Net())) {
        try {
            niveaux->TrouverOuCreerNiveauxPredefinis(false);
        } catch (const Exception&) {
        }
    }
}

void TNetInfosBrevetEleveVRTAvantBrivel::StockeVersArticle(const TypeNetInfosBrevetEleveVRTAvantBrivel& AStocke,
                                                           TypeInfosBrevetEleve& AArticle, uint8_t,
                                                           ComPtr<IResultat>& AErreur) {
    if (!InfosBrevetAncienneVersArticle(Net(), AStocke, AArticle, AErreur)) return;
    AArticle.NumeroNiveauDAcquisitionSocle =
        TConvertisseurTypeEvaluationCompetenceAvantBrivel::NumeroNiveauDAcquisitionDeTypeEvaluation(
            BaseXiBrv(), AStocke.AttestationSocleCommun);
    AArticle.DateAttestationSocle = AStocke.DateAttestationSocle;
}

void TNetInfosBrevetEleveVRTAvantBrivel::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    TNetInfosBrevetEleveVRTAvantBrivel_Base::TraiterPostLecture(AResultat);
    CreerInfosBrevetManquantes(BaseXiBrv());
}

void TNetInfosBrevetEleveVRTAvant12_0_0::StockeVersArticle(const TypeNetInfosBrevetEleveVRTAvant12_0_0& AStocke,
                                                           TypeInfosBrevetEleve& AArticle, uint8_t,
                                                           ComPtr<IResultat>& AErreur) {
    if (!InfosBrevetAncienneVersArticle(Net(), AStocke, AArticle, AErreur)) return;
    AArticle.NumeroNiveauDAcquisitionSocle = 0;
}

void TNetInfosBrevetEleveVRTAvant12_0_0::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    TNetInfosBrevetEleveVRTAvant12_0_0_Base::TraiterPostLecture(AResultat);
    CreerInfosBrevetManquantes(BaseXiBrv());
}

void CreerInfosBrevetManquantes(TBaseXi* ABaseXi) {
    auto* relations = ABaseXi ? ABaseXi->GetTableDeClasse<TXiRelationElevePilierDeCompetence>() : nullptr;
    auto* infos = ABaseXi ? ABaseXi->GetTableDeClasse<TXiInfosBrevetEleve>() : nullptr;
    if (!relations || !infos) return;
    std::vector<uint32_t> numeros;
    relations->TousLesNumeros(numeros);
    for (uint32_t numero : numeros) {
        TypeRelationElevePilierDeCompetence relation;
        if (!relations->TryLireArticle(numero, relation)) continue;
        if (infos->ChercherInfos(relation.NumeroEleve, relation.NumeroPalier) != 0) continue;
        const size_t nombre = relations
                                  ->NumerosValidationsDEleveParPilierEtPalier(
                                      relation.NumeroEleve, relation.NumeroPilierDeCompetence, relation.NumeroPalier)
                                  .size();
        try {
            TypeInfosBrevetEleve ligne;
            infos->RemplirArticleDefaut(ligne);
            ligne.NumeroEleve = relation.NumeroEleve;
            ligne.NumeroPalier = relation.NumeroPalier;
            ligne.NumeroRelationElevePilier = nombre == 1 ? numero : 0;
            infos->CreerArticle(ligne);
        } catch (const Exception&) {
        }
    }
}

void TConvertisseurTypeAvisBrevetBrivelAvant21::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    auto* infos = FBaseXi ? FBaseXi->GetTableDeClasse<TXiInfosBrevetEleve>() : nullptr;
    auto* avis = FBaseXi ? FBaseXi->GetTableDeClasse<TXiAvisChefDEtablissement>() : nullptr;
    if (!infos || !avis) return;
    for (const auto& [ident, ancien] : FAvis) {
        const uint32_t numero = infos->NumeroDeIdent(ident);
        if (numero == 0) continue;
        const TypeOrigineCreationAvisChefDEtablissement origine = ancien == Avis_Favorable ? OCACDE_Favorable
                                                                  : ancien == Avis_Doit_Faire_Ses_Preuves
                                                                      ? OCACDE_DoitFaireSesPreuves
                                                                      : OCACDE_NonRempli;
        try {
            TypeInfosBrevetEleve ligne;
            if (!infos->TryLireArticle(numero, ligne)) continue;
            ligne.NumeroAvisChefDEtablissement =
                avis->ChercherParLibelle(TXiAvisChefDEtablissement::LibelleDOrigine(origine));
            infos->ModifierArticle(numero, ligne);
        } catch (const Exception&) {
        }
    }
}

TNetXi* TInstanciateurInfosBrevetEleve::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetInfosBrevetEleve::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetInfosBrevetEleveVRTAvant12_0_0::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetInfosBrevetEleveVRTAvantBrivel::ClassInfo;
    else if (base.Avant({21}))
        classe = &TNetInfosBrevetEleveVRTAvant21_0_0::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiInfosBrevetEleve>(), u"INFOSBREVETELEVE",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {9, 0, 1, 0}));
    if (net && base.Avant({21}))
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
            dictionnaire->AjouterConvertisseur(TConvertisseurTypeAvisBrevetBrivelAvant21::Nom,
                                               new TConvertisseurTypeAvisBrevetBrivelAvant21(ANetBase->BaseXi()));
    return net;
}
