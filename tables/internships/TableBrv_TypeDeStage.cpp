#include "tables/internships/TableBrv_TypeDeStage.h"

#include "foundation/text/ChainesRessources.h"

TLX_CLASS_IMPL(TXiTypeDeStage_Base)
TLX_CLASS_IMPL(TXiTypeDeStage)

namespace {
TLX_RESOURCESTRING(TableBrv_TypeDeStage, RS_TypeStageDomaineProfessionnel, u"Domaine professionnel")
TLX_RESOURCESTRING(TableBrv_TypeDeStage, RS_TypeStageOuvrier, u"Ouvrier")
TLX_RESOURCESTRING(TableBrv_TypeDeStage, RS_TypeStageEnEntreprise, u"En entreprise")
} // namespace

TXiTypeDeStage_Base::TXiTypeDeStage_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

void TXiTypeDeStage::Vider() {
    TXiTypeDeStage_Base::Vider();
    FProteges.Clear();
    FNumeroParDefaut = 0;
}

bool TXiTypeDeStage::ProtegerTypeDeStage(uint32_t ANumero) {
    return FProteges.Add(ANumero);
}

std::vector<uint32_t> TXiTypeDeStage::TrouverOuCreerTypesPredefinis(bool ARechercheSeule) {
    std::vector<uint32_t> numeros;
    for (uint8_t o = OCTDS_Pre_DomaineProfessionnel; o <= OCTDS_Pre_EnEntreprise; ++o) {
        const auto origine = TypeOrigineCreationTypeDeStage(o);
        TypeTypeDeStage modele;
        RemplirArticleDefaut(modele);
        modele.Libelle = LibelleTypeDeStagePredefini(origine);
        uint32_t numero = 0;
        try {
            numero = TrouverOuCreerParOrigine(*this, IndexOrigine, IndexLibelle, modele, origine, ARechercheSeule);
        } catch (const Exception&) {
            // That kind stays as it is (missing, or without its origin); the others are settled.
            numero = TrouverOuCreerParOrigine(*this, IndexOrigine, IndexLibelle, modele, origine, true);
        }
        // Also when only looking: the protections and the default kind are the table's memory of
        // what it holds, set again at each opening.
        if (numero != 0) ProtegerTypeDeStage(numero);
        if (origine == OCTDS_Pre_EnEntreprise) FNumeroParDefaut = numero;
        numeros.push_back(numero);
    }
    return numeros;
}

String TXiTypeDeStage::LibelleTypeDeStagePredefini(TypeOrigineCreationTypeDeStage AOrigine) {
    switch (AOrigine) {
    case OCTDS_Pre_DomaineProfessionnel:
        return RS_TypeStageDomaineProfessionnel;
    case OCTDS_Pre_Ouvrier:
        return RS_TypeStageOuvrier;
    case OCTDS_Pre_EnEntreprise:
        return RS_TypeStageEnEntreprise;
    case OCTDS_Utilisateur:
        break;
    }
    return String();
}

TypeOrigineCreationTypeDeStage TXiTypeDeStage::OrigineDeLibelleTypeDeStage(const String& ALibelle) {
    static const struct {
        const char16_t* Libelle;
        TypeOrigineCreationTypeDeStage Origine;
    } Predefinis[] = {
        {u"Domaine professionnel", OCTDS_Pre_DomaineProfessionnel},
        {u"Ouvrier", OCTDS_Pre_Ouvrier},
        {u"En entreprise", OCTDS_Pre_EnEntreprise},
    };
    const String libelle = Trim(ALibelle);
    for (const auto& p : Predefinis)
        if (AnsiSameText(libelle, p.Libelle)) return p.Origine;
    return OCTDS_Utilisateur;
}
