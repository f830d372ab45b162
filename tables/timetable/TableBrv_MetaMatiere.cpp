#include "tables/timetable/TableBrv_MetaMatiere.h"

#include "tables/pattern/RechercheTolerante.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"

TLX_CLASS_IMPL(TXiMetaMatiere_Base)
TLX_CLASS_IMPL(TXiMetaMatiere)

TXiMetaMatiere_Base::TXiMetaMatiere_Base(TXiPilierDeCompetence* APiliers) : FPiliers(APiliers) {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrdreLibelle = DeclarerIndex(false, {u"Ordre", u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
    IndexPilier = DeclarerIndex(false, {u"NumeroPilierDeCompetence"});
}

void TXiMetaMatiere_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FPiliers) DeclarerReferencement(u"NumeroPilierDeCompetence", FPiliers, true);
}

uint32_t TXiMetaMatiere_Base::ChercherParLibelle(const String& ALibelle) {
    TypeMetaMatiere cle{};
    cle.Libelle = ALibelle;
    return IndexLibelle->Chercher(cle);
}

uint32_t TXiMetaMatiere_Base::ChercherParLibelleSansCasseNiAccents(const String& ALibelle, bool AApproche) {
    if (!AApproche) return ChercherParLibelle(ALibelle);
    // The key drops its accents: kept in it (as a code page that has them writes the label),
    // an accented label would start the walk after the row written without them, and a search
    // that ignores accents would not find it.
    return ChercherParNomTolerant<TypeMetaMatiere, &TypeMetaMatiere::Libelle>(IndexLibelle, ALibelle);
}

uint32_t TXiMetaMatiere_Base::ChercherParOrigine(uint32_t AOrigine) {
    if (!EstOrigineMetaMatierePredefinie(AOrigine)) return 0;
    return ::ChercherParOrigine(IndexOrigine, TypeOrigineCreationMetaMatiere(AOrigine));
}

std::vector<uint32_t> TXiMetaMatiere_Base::NumerosMetaMatieresDuPilier(uint32_t APilier) {
    TypeMetaMatiere cle{};
    cle.NumeroPilierDeCompetence = APilier;
    return IndexPilier->NumerosCorrespondants(cle);
}

bool TXiMetaMatiere_Base::EstGroupeDeLibelle(uint32_t AMetaMatiere, const char16_t* ALibelle) {
    return AMetaMatiere != 0 && ChercherParLibelle(ALibelle) == AMetaMatiere;
}

bool TXiMetaMatiere_Base::EstLV1(uint32_t AMetaMatiere) { return EstGroupeDeLibelle(AMetaMatiere, u"LV1"); }
bool TXiMetaMatiere_Base::EstLV2(uint32_t AMetaMatiere) { return EstGroupeDeLibelle(AMetaMatiere, u"LV2"); }
bool TXiMetaMatiere_Base::EstLV3(uint32_t AMetaMatiere) { return EstGroupeDeLibelle(AMetaMatiere, u"LV3"); }

bool TXiMetaMatiere_Base::EstLangueVivante(uint32_t AMetaMatiere) {
    return EstLV1(AMetaMatiere) || EstLV2(AMetaMatiere) || EstLV3(AMetaMatiere);
}

bool TXiMetaMatiere_Base::EstHistoireDesArts(uint32_t AMetaMatiere) const {
    TArticle<TypeMetaMatiere>* article;
    return TryGetArticle(AMetaMatiere, article) && article->Contenu().OrigineCreation == OCMM_Pre_HistoireDesArts;
}

bool TXiMetaMatiere_Base::EstGroupeUtilisateur(uint32_t AMetaMatiere) const {
    TArticle<TypeMetaMatiere>* article;
    return TryGetArticle(AMetaMatiere, article) && article->Contenu().OrigineCreation == OCMM_Utilisateur;
}

void TXiMetaMatiere::RemplirArticleDefaut(TypeMetaMatiere& ARecord) {
    TXiMetaMatiere_Base::RemplirArticleDefaut(ARecord);
    ARecord.OrigineCreation = OCMM_Utilisateur;
    ARecord.Ordre = OrdreNonPlace;
    ARecord.EstAffichee = true;
    ARecord.CouleurMeta = CouleurParDefaut;
}
