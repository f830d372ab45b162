#include "queries/competences/RequetesCompetence.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "foundation/rtl/Format.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/eleves/RequetesGroupe.h"
#include "tables/competences/TableBrv_Competence.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_RelationClassePilierDeCompetence.h"
#include "tables/competences/TableBrv_RelationEvaluationEleve.h"
#include "tables/competences/TableBrv_RelationEvaluationSousItem.h"
#include "tables/competences/TableBrv_RelationPalierPilierDeCompetence.h"
#include "tables/competences/TableBrv_SousItem.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/references/TableBrv_Niveau.h"

TLX_CLASS_IMPL(TRequetesCompetence)
TLX_CLASS_IMPL(TRequetesSousItem)

std::vector<uint32_t> TRequetesCompetence::RelationsPalierPilierDuNiveau(uint32_t ANiveau) {
    TypeNiveau niveau;
    if (!FNiveaux->TryLireArticle(ANiveau, niveau)) return {};
    switch (niveau.OrigineCreation) {
    case OCN_Pre_6EME:
    case OCN_Pre_5EME:
    case OCN_Pre_4EME:
    case OCN_Pre_3EME:
        return FPaliersPiliers->NumerosRelationsDuSocle();
    case OCN_Pre_2ND:
    case OCN_Pre_1ERE:
    case OCN_Pre_TERMINALE:
        return FPaliersPiliers->NumerosRelationsLycee();
    default:
        return {};
    }
}

TypeEnsembleCardinal TRequetesCompetence::RelationsPalierPilierDeLaClasse(uint32_t AClasse) {
    TypeEnsembleCardinal r;
    if (AClasse == 0) return r;
    TypeRelationClassePilierDeCompetence lien;
    for (uint32_t n : FClassesPiliers->NumerosRelationsDeLaClasse(AClasse))
        if (FClassesPiliers->TryLireArticle(n, lien))
            if (const uint32_t p = FPaliersPiliers->ChercherRelation(lien.NumeroPalier, lien.NumeroPilierDeCompetence))
                r.Add(p);
    return r;
}

std::vector<uint32_t> TRequetesCompetence::RelationsClassePilierDuGroupe(uint32_t AGroupe, uint32_t APilier) {
    std::vector<uint32_t> r;
    for (uint32_t classe : FGroupes->ClassesDuGroupe(AGroupe))
        for (uint32_t n : FClassesPiliers->NumerosRelationsDeClasseEtPilier(classe, APilier)) r.push_back(n);
    return r;
}

std::vector<uint32_t> TRequetesCompetence::EvaluationsSansSousItem(TypeGenreEvaluation AGenre,
                                                                   const std::vector<uint32_t>& AEvaluations) {
    std::vector<uint32_t> r;
    for (uint32_t e : AEvaluations)
        if (FEvaluationsSousItems->NumerosRelationsDeLEvaluation(AGenre, e).empty()) r.push_back(e);
    return r;
}

std::vector<uint32_t> TRequetesCompetence::ElevesDeLaClassePourLePilier(uint32_t AClasse, uint32_t APilier,
                                                                        uint32_t APalier) {
    if (FClassesPiliers->ChercherRelation(AClasse, APilier, APalier) == 0) return {};
    TParametresAnnee* annee = FEleves->Annee();
    return FEleves->ElevesDeLaClasse(AClasse, false, annee->PremiereDate(), annee->DerniereDate()).GetItems();
}

bool TRequetesCompetence::EleveDUneAutreClasseDuPilier(uint32_t AEleve, uint32_t AClasse, uint32_t APilier,
                                                       uint32_t APalier) {
    TParametresAnnee* annee = FEleves->Annee();
    for (uint32_t classe : FEleves->ClassesDeLEleve(AEleve, annee->PremiereDate(), annee->DerniereDate()))
        if (classe != AClasse && FClassesPiliers->ChercherRelation(classe, APilier, APalier) != 0) return true;
    return false;
}

TypeEnsembleCardinal TRequetesCompetence::ClassesDesElevesDeLEvaluation(uint32_t ARelation, uint32_t APilier,
                                                                        uint32_t APalier) {
    TypeEnsembleCardinal r;
    for (uint32_t eleve : FEvaluationsEleves->EnsembleElevesDeLaRelation(ARelation)) {
        const uint32_t classe = FEleves->DerniereClasseDeLEleveSurLAnnee(eleve);
        if (classe != 0 && FClassesPiliers->ChercherRelation(classe, APilier, APalier) != 0) r.Add(classe);
    }
    return r;
}

std::vector<uint32_t> TRequetesCompetence::LiensDuPilier(uint32_t APilier, uint32_t APalier) {
    const std::vector<uint32_t> competences = FCompetences->NumerosCompetencesDePilierEtPalier(APilier, APalier);
    std::vector<uint32_t> sousItems;
    for (uint32_t c : competences)
        for (uint32_t s : FSousItems->NumerosSousItemsDeLaCompetence(c)) sousItems.push_back(s);
    std::vector<uint32_t> liens =
        FEvaluationsSousItems->NumerosRelationsDesSousItemsDeGenre(tGE_EvaluationHistorique, sousItems);
    for (uint32_t n : FEvaluationsSousItems->NumerosRelationsDesCompetencesDeGenre(tGE_EvaluationHistorique,
                                                                                   competences))
        liens.push_back(n);
    return liens;
}

TypeEnsembleCardinal TRequetesCompetence::EvaluationsElevesDeLaClassePourLePilier(uint32_t AClasse,
                                                                                  uint32_t APilier,
                                                                                  uint32_t APalier) {
    TypeEnsembleCardinal r;
    const std::vector<uint32_t> eleves = ElevesDeLaClassePourLePilier(AClasse, APilier, APalier);
    if (eleves.empty()) return r;
    for (uint32_t lien : LiensDuPilier(APilier, APalier))
        for (uint32_t eleve : eleves)
            if (const uint32_t n = FEvaluationsEleves->ChercherResultat(lien, eleve)) r.Add(n);
    return r;
}

TypeEnsembleCardinal TRequetesCompetence::LiensEvaluationDeLaClassePourLePilier(uint32_t AClasse, uint32_t APilier,
                                                                                uint32_t APalier) {
    TypeEnsembleCardinal r;
    const std::vector<uint32_t> eleves = ElevesDeLaClassePourLePilier(AClasse, APilier, APalier);
    if (eleves.empty()) return r;
    for (uint32_t lien : LiensDuPilier(APilier, APalier))
        for (uint32_t eleve : eleves)
            if (FEvaluationsEleves->ChercherResultat(lien, eleve) != 0) {
                r.Add(lien);
                break;
            }
    return r;
}

std::vector<uint32_t> TRequetesCompetence::SousItemsDeLaRelationPalierPilier(uint32_t ARelation) {
    TypeRelationPalierPilierDeCompetence lien;
    if (!FPaliersPiliers->TryLireArticle(ARelation, lien)) return {};
    return FSousItems->NumerosSousItemsDePilierEtPalier(lien.NumeroPilierDeCompetence, lien.NumeroPalier);
}

String TRequetesSousItem::CodeNouveauSousItem(uint32_t APilier) const {
    TypePilierDeCompetence pilier;
    const String code = FPiliers->TryLireArticle(APilier, pilier) ? pilier.Code : String();
    return Format(u"%s.%d", code, int32_t(FSousItems->CompteurIdent() + 1));
}
