#include "tables/schoollife/TableBrv_NatureSanction.h"

#include "foundation/text/ChainesRessources.h"

TLX_CLASS_IMPL(TXiNatureSanction_Base)
TLX_CLASS_IMPL(TXiNatureSanction)

namespace {

TLX_RESOURCESTRING(TableBrv_NatureSanction, RS_Avertissement, u"Avertissement")
TLX_RESOURCESTRING(TableBrv_NatureSanction, RS_Blame, u"Blâme")
TLX_RESOURCESTRING(TableBrv_NatureSanction, RS_ExclusionTemporaire, u"Exclusion temporaire")
TLX_RESOURCESTRING(TableBrv_NatureSanction, RS_ExclusionDefinitive, u"Exclusion définitive")
TLX_RESOURCESTRING(TableBrv_NatureSanction, RS_ExclusionInternat, u"Exclusion Internat")
TLX_RESOURCESTRING(TableBrv_NatureSanction, RS_ExclusionDemiPension, u"Exclusion DP")

} // namespace

TXiNatureSanction_Base::TXiNatureSanction_Base(TXiClientServeur_* ALettresTypes, TXiClientServeur_* ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexGenreLibelle = DeclarerIndex(true, {u"GenreSanction", u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
    IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
    IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiNatureSanction_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FLettresTypes) DeclarerReferencement(u"NumeroLettreType", FLettresTypes, true);
    if (FSMSTypes) DeclarerReferencement(u"NumeroSMSType", FSMSTypes, true);
}

bool TXiNatureSanction::EstNatureSanctionUtilisateur(uint32_t ANumero) const {
    TArticle<TypeNatureSanction>* article;
    return TryGetArticle(ANumero, article) &&
           article->Contenu().OrigineCreation == TypeOrigineCreationNatureSanction::OCNS_Utilisateur;
}

TypeGenreSanction TXiNatureSanction::GenreDeNatureSanction(uint32_t ANumero) const {
    TArticle<TypeNatureSanction>* article;
    return TryGetArticle(ANumero, article) ? article->Contenu().GenreSanction : GS_Autre_Sanction;
}

bool TXiNatureSanction::NatureSanctionEstDeGenre(uint32_t ANumero, TypeGenreSanction AGenre) const {
    TArticle<TypeNatureSanction>* article;
    return TryGetArticle(ANumero, article) && article->Contenu().GenreSanction == AGenre;
}

TypeOrigineCreationNatureSanction TXiNatureSanction::OrigineDeLibelleNatureSanction(const String& ALibelle) {
    // No label leads to the exclusion from the class or to the responsibility measure.
    const struct {
        const TChaineRessource* Libelle;
        TypeOrigineCreationNatureSanction Origine;
    } Predefinies[] = {
        {&RS_Avertissement, TypeOrigineCreationNatureSanction::OCNS_Pre_Avertissement},
        {&RS_Blame, TypeOrigineCreationNatureSanction::OCNS_Pre_Blame},
        {&RS_ExclusionTemporaire,
         TypeOrigineCreationNatureSanction::OCNS_Pre_ExclusionTemporaireEtablissement},
        {&RS_ExclusionDefinitive, TypeOrigineCreationNatureSanction::OCNS_Pre_ExclusionDefinitive},
        {&RS_ExclusionInternat, TypeOrigineCreationNatureSanction::OCNS_Pre_ExclusionInternat},
        {&RS_ExclusionDemiPension, TypeOrigineCreationNatureSanction::OCNS_Pre_ExclusionDP},
    };
    for (const auto& p : Predefinies)
        if (AnsiSameText(ALibelle, LoadResString(*p.Libelle))) return p.Origine;
    return TypeOrigineCreationNatureSanction::OCNS_Utilisateur;
}
