#include "tables/schoollife/TableBrv_MotifRetard.h"

TLX_CLASS_IMPL(TXiMotifRetard_Base)
TLX_CLASS_IMPL(TXiMotifRetard)

namespace {

TypeModeIndexation FiltreAucunMotifRetard(void*, const void*) {
    return modeNonIndexe;
}

} // namespace

TXiMotifRetard_Base::TXiMotifRetard_Base(TXiClientServeur_* ALettresTypes, TXiClientServeur_* ASMSTypes)
    : FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"}, {&FiltreAucunMotifRetard, this});
    IndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
    IndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiMotifRetard_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FLettresTypes) DeclarerReferencement(u"NumeroLettreType", FLettresTypes, true);
    if (FSMSTypes) DeclarerReferencement(u"NumeroSMSType", FSMSTypes, true);
}

void TXiMotifRetard::RemplirArticleDefaut(TypeMotifRetard& ARecord) {
    TXiMotifRetard_Base::RemplirArticleDefaut(ARecord);
    ARecord.Couleur = 0x0000FFFF; // yellow
}

bool TXiMotifRetard::EstMotifRetardDispense(uint32_t ANumero) const {
    TArticle<TypeMotifRetard>* article;
    return ANumero != 0 && TryGetArticle(ANumero, article) && article->Contenu().Dispense;
}

TypeOrigineCreationMotifRetard TXiMotifRetard::OrigineDeLibelleMotifRetard(const String& ALibelle) {
    // The labels as the examples were written: "RAISONS FAMILIALES" plural, "REUNION DELEGUE"
    // singular.
    static const struct {
        const char16_t* Libelle;
        TypeOrigineCreationMotifRetard Origine;
    } Exemples[] = {
        {u"CONVOCATION ADMINISTRATIVE", OCMR_Expl_ConvocationAdministrative},
        {u"DIVERS", OCMR_Expl_Divers},
        {u"PROBLEME DE REVEIL", OCMR_Expl_ProblemeDeReveil},
        {u"PROBLEME DE TRANSPORT", OCMR_Expl_ProblemeDeTransport},
        {u"RAISONS FAMILIALES", OCMR_Expl_RaisonFamilliale},
        {u"RDV ASSISTANTE SOCIALE", OCMR_Expl_RDVAssistanteSociale},
        {u"RDV COP", OCMR_Expl_RDVCOP},
        {u"RDV MEDECIN SCOLAIRE", OCMR_Expl_RDVMedecinScolaire},
        {u"RDV MEDICAL EXTERIEUR", OCMR_Expl_RDVMedicalExterieur},
        {u"REUNION (AUTRE)", OCMR_Expl_ReunionAutre},
        {u"REUNION DELEGUE", OCMR_Expl_ReunionDelegues},
        {u"REUNION FSE", OCMR_Expl_ReunionFSE},
        {u"SANS EXCUSES", OCMR_Expl_SansExcuses},
    };
    for (const auto& e : Exemples)
        if (AnsiSameText(ALibelle, e.Libelle)) return e.Origine;
    return OCMR_Utilisateur;
}
