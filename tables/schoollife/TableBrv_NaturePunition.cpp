#include "tables/schoollife/TableBrv_NaturePunition.h"

TLX_CLASS_IMPL(TXiNaturePunition_Base)
TLX_CLASS_IMPL(TXiNaturePunition)

TXiNaturePunition_Base::TXiNaturePunition_Base(TXiClientServeur_* ALettresTypes, TXiClientServeur_* ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexGenreLibelle = DeclarerIndex(true, {u"GenrePunition", u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
    IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
    IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiNaturePunition_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FLettresTypes) DeclarerReferencement(u"NumeroLettreType", FLettresTypes, true);
    if (FSMSTypes) DeclarerReferencement(u"NumeroSMSType", FSMSTypes, true);
}

void TXiNaturePunition::RemplirArticleDefaut(TypeNaturePunition& ARecord) {
    TXiNaturePunition_Base::RemplirArticleDefaut(ARecord);
    ARecord.GenrePunition = GP_Autre;
}

bool TXiNaturePunition::EstNatureUtilisateur(uint32_t ANumero) const {
    TArticle<TypeNaturePunition>* article;
    return TryGetArticle(ANumero, article) && article->Contenu().OrigineCreation == OCNP_Utilisateur;
}

uint32_t TXiNaturePunition::NatureDOrigine(TypeOrigineCreationNaturePunition AOrigine) {
    return AOrigine == OCNP_Utilisateur ? 0 : ChercherParOrigine(IndexOrigine, AOrigine);
}

TypeGenrePunition TXiNaturePunition::GenreDeNature(uint32_t ANumero) const {
    TArticle<TypeNaturePunition>* article;
    return TryGetArticle(ANumero, article) ? article->Contenu().GenrePunition : GP_Autre;
}

TypeOrigineCreationNaturePunition TXiNaturePunition::OrigineDeLibelleNaturePunition(const String& ALibelle) {
    // "Devoir supplémentaires" as the predefined nature was first written.
    static const struct {
        const char16_t* Libelle;
        TypeOrigineCreationNaturePunition Origine;
    } Predefinies[] = {
        {u"Exclusion de cours", OCNP_Pre_ExclusionCours},
        {u"Retenue", OCNP_Pre_Retenue},
        {u"TIG", OCNP_Pre_TIG},
        {u"Devoir supplémentaires", OCNP_Pre_DevoirsSupp},
    };
    for (const auto& p : Predefinies)
        if (AnsiSameText(ALibelle, p.Libelle)) return p.Origine;
    return OCNP_Utilisateur;
}
