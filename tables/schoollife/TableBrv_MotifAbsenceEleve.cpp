#include "tables/schoollife/TableBrv_MotifAbsenceEleve.h"

TLX_CLASS_IMPL(TXiMotifAbsenceEleve_Base)
TLX_CLASS_IMPL(TXiMotifAbsenceEleve)

TXiMotifAbsenceEleve_Base::TXiMotifAbsenceEleve_Base(TXiClientServeur_* ALettresTypes,
                                                     TXiClientServeur_* ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
    IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
    IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiMotifAbsenceEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FLettresTypes) DeclarerReferencement(u"NumeroLettreType", FLettresTypes, true);
    if (FSMSTypes) DeclarerReferencement(u"NumeroSMSType", FSMSTypes, true);
}

void TXiMotifAbsenceEleve::RemplirArticleDefaut(TypeMotifAbsenceEleve& ARecord) {
    TXiMotifAbsenceEleve_Base::RemplirArticleDefaut(ARecord);
    ARecord.Couleur = 0x0000FFFF; // yellow
}

bool TXiMotifAbsenceEleve::EstMotifDispense(uint32_t ANumero) const {
    TArticle<TypeMotifAbsenceEleve>* article;
    return ANumero != 0 && TryGetArticle(ANumero, article) && article->Contenu().Dispense;
}

TypeOrigineCreationMotifAbsenceEleve
TXiMotifAbsenceEleve::OrigineDeLibelleMotifAbsence(const String& ALibelle) {
    // "CONVOCATION ADMINISTRATIV" and "SORTIE SCOLAIRE OU PEDAGO" are the labels as the
    // examples were first written, cut short: a complete label is a user's own.
    static const struct {
        const char16_t* Libelle;
        TypeOrigineCreationMotifAbsenceEleve Origine;
    } Exemples[] = {
        {u"INFIRMERIE", OCMAE_Expl_Infirmerie},
        {u"MALADIE AVEC CERTIFICAT", OCMAE_Expl_MaladieAvecCertificat},
        {u"MALADIE SANS CERTIFICAT", OCMAE_Expl_MaladieSansCertificat},
        {u"RDV MEDICAL EXTERIEUR", OCMAE_Expl_RDVMedicalExterieur},
        {u"VISITE MEDICALE", OCMAE_Expl_VisiteMedicale},
        {u"CONVOCATION ADMINISTRATIV", OCMAE_Expl_ConvocationAdministrative},
        {u"DIVERS", OCMAE_Expl_Divers},
        {u"EXCLUSION TEMPORAIRE", OCMAE_Expl_ExclusionTemporaire},
        {u"PROBLEME DE TRANSPORT", OCMAE_Expl_ProblemeDeTransport},
        {u"RAISON FAMILIALE", OCMAE_Expl_RaisonFamilliale},
        {u"RDV ASSISTANTE SOCIALE", OCMAE_Expl_RDVAssistanteSociale},
        {u"RDV COP", OCMAE_Expl_RDVCOP},
        {u"REUNION (AUTRE)", OCMAE_Expl_ReunionAutre},
        {u"REUNION DELEGUES", OCMAE_Expl_ReunionDelegues},
        {u"REUNION FSE", OCMAE_Expl_ReunionFSE},
        {u"SANS EXCUSES", OCMAE_Expl_SansExcuses},
        {u"SORTIE SCOLAIRE OU PEDAGO", OCMAE_Expl_SortieScolaire},
        {u"STAGE EN ENTREPRISE", OCMAE_Expl_StageEntreprise},
    };
    for (const auto& e : Exemples)
        if (AnsiSameText(ALibelle, e.Libelle)) return e.Origine;
    return OCMAE_Utilisateur;
}
