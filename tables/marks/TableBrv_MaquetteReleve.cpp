#include "tables/marks/TableBrv_MaquetteReleve.h"

#include "tables/establishment/TableBrv_Entete.h"

TLX_CLASS_IMPL(TXiMaquetteReleve_Base)
TLX_CLASS_IMPL(TXiMaquetteReleve)

TXiMaquetteReleve_Base::TXiMaquetteReleve_Base(TXiEntete* AEntetes) : FEntetes(AEntetes) {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
    IndexEntete = DeclarerIndex(false, {u"NumeroEntete"});
}

void TXiMaquetteReleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEntetes) DeclarerReferencement(u"NumeroEntete", FEntetes, false);
}

void TXiMaquetteReleve::RemplirArticleDefaut(TypeMaquetteReleve& ARecord) {
    TXiMaquetteReleve_Base::RemplirArticleDefaut(ARecord);
    ARecord.OrigineCreation = TypeOrigineCreationMaquetteReleve::OCMR_Utilisateur;
    ARecord.TitreReleve = u"Relevé du <<Période>>";
    ARecord.TitreDevoirBareme = u"/<<BarèmeGénéral>>";
    ARecord.AfficherEnteteEtablissement = true;
    ARecord.AfficherNaissance = true;
    ARecord.AfficherEffectif = true;
    ARecord.AfficherCommentaire = true;
    ARecord.AfficherCoefficients = true;
    ARecord.AfficherAbsence = true;
    ARecord.AfficherRetard = true;
    ARecord.OrientationPortrait = true;
    ARecord.NomEntete = u"VELTRANE";
    ARecord.AfficherDestinataire = AD_AfficherAdresse;
    ARecord.NomSignataire = u"Le Chef d'établissement";
    ARecord.NomCoSignataire = u"Le Chef d'Etablissement-Adjoint";
    for (TypeEsthetiqueReleve& bloc : ARecord.EsthetiqueReleve) bloc = {false, CouleurFondBlanc};
    if (FEntetes) ARecord.NumeroEntete = FEntetes->NumeroEntetePrincipal();
}

bool TXiMaquetteReleve::EstMaquetteUtilisateur(uint32_t ANumero) const {
    TArticle<TypeMaquetteReleve>* article;
    return TryGetArticle(ANumero, article) &&
           article->Contenu().OrigineCreation == TypeOrigineCreationMaquetteReleve::OCMR_Utilisateur;
}

void TXiMaquetteReleve::Vider() {
    TXiMaquetteReleve_Base::Vider();
    FNumeroMaquetteStandard = 0;
}

uint32_t TXiMaquetteReleve::TrouverOuCreerMaquetteStandard(bool ARechercheSeule) {
    TypeMaquetteReleve modele;
    RemplirArticleDefaut(modele);
    modele.Libelle = u"Standard";
    FNumeroMaquetteStandard =
        TrouverOuCreerParOrigine(*this, IndexOrigine, IndexLibelle, modele,
                                 TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard, ARechercheSeule);
    return FNumeroMaquetteStandard;
}

bool TXiMaquetteReleve::EstNomStandard(StringView ANom) {
    return SameText(Trim(ANom), u"Standard");
}
