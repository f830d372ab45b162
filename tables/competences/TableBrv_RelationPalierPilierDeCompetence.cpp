#include "tables/competences/TableBrv_RelationPalierPilierDeCompetence.h"

#include "tables/competences/TableBrv_Palier.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"

#include <algorithm>

TLX_CLASS_IMPL(TXiRelationPalierPilierDeCompetence_Base)
TLX_CLASS_IMPL(TXiRelationPalierPilierDeCompetence)

using TypeRelationPalierPilier = TypeRelationPalierPilierDeCompetence;

TXiRelationPalierPilierDeCompetence_Base::TXiRelationPalierPilierDeCompetence_Base(
    TXiPalier* APaliers, TXiPilierDeCompetence* APiliers)
    : FPaliers(APaliers), FPiliers(APiliers) {
    IndexPalierPilier = DeclarerIndex(true, {u"NumeroPalier", u"NumeroPilierDeCompetence"});
    IndexPilierPalier = DeclarerIndex(false, {u"NumeroPilierDeCompetence", u"NumeroPalier"});
    IndexPalierOrdre = DeclarerIndex(true, {u"NumeroPalier", u"OrdreDansPalier"});
    IndexIdLPC = DeclarerIndexFiltre({u"IdLPC"});
}

void TXiRelationPalierPilierDeCompetence_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FPaliers) DeclarerReferencement(u"NumeroPalier", FPaliers, false);
    if (FPiliers) DeclarerReferencement(u"NumeroPilierDeCompetence", FPiliers, false);
}

uint32_t TXiRelationPalierPilierDeCompetence::ChercherRelation(uint32_t APalier, uint32_t APilier) {
    TypeRelationPalierPilier cle{};
    cle.NumeroPalier = APalier;
    cle.NumeroPilierDeCompetence = APilier;
    return IndexPalierPilier->Chercher(cle);
}

uint32_t TXiRelationPalierPilierDeCompetence::ChercherParOrdreDansPalier(uint32_t APalier, int32_t AOrdre) {
    TypeRelationPalierPilier cle{};
    cle.NumeroPalier = APalier;
    cle.OrdreDansPalier = AOrdre;
    return IndexPalierOrdre->Chercher(cle);
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::NumerosRelationsDuPalier(uint32_t APalier) {
    return NumerosParChamp(IndexPalierOrdre, &TypeRelationPalierPilier::NumeroPalier, APalier);
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::NumerosRelationsDuPilier(uint32_t APilier) {
    return NumerosParChamp(IndexPilierPalier, &TypeRelationPalierPilier::NumeroPilierDeCompetence, APilier);
}

int32_t TXiRelationPalierPilierDeCompetence::OrdreSuivantDansPalier(uint32_t APalier) {
    const std::vector<uint32_t> relations = NumerosRelationsDuPalier(APalier);
    if (relations.empty()) return 1;
    return GetArticleExistant(relations.back())->Contenu().OrdreDansPalier + 1;
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::NumerosRelationsDuSocle() {
    std::vector<uint32_t> numeros;
    if (!FPaliers || !FPiliers) return numeros;
    const uint32_t p3 = FPaliers->PalierP3();
    for (uint32_t pilier : FPiliers->PiliersDuSocle())
        if (const uint32_t r = ChercherRelation(p3, pilier); r != 0) numeros.push_back(r);
    std::sort(numeros.begin(), numeros.end());
    return numeros;
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::NumerosRelationsLycee() {
    std::vector<uint32_t> numeros;
    if (!FPaliers || !FPiliers) return numeros;
    const uint32_t p4 = FPaliers->PalierP4();
    const uint32_t p5 = FPaliers->PalierP5();
    const uint32_t lve = FPiliers->PilierLVEA2();
    for (const uint32_t r : {ChercherRelation(p4, FPiliers->PilierINFCOM()), ChercherRelation(p4, lve),
                             ChercherRelation(p5, lve)})
        if (r != 0) numeros.push_back(r);
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    return numeros;
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::NumerosRelationsVerrouilleesDuReferentiel() {
    std::vector<uint32_t> numeros;
    for (auto p = GetEnumerator(); p.Suivant();)
        if (p.Article().LectureSeule && p.Article().DepuisXML) numeros.push_back(p.Numero());
    return numeros;
}
