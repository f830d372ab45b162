#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"

#include "foundation/rtl/Encoding.h"
#include "foundation/text/Encodages.h"
#include "tables/pattern/RechercheTolerante.h"

TLX_CLASS_IMPL(TXiPilierDeCompetence_Base)
TLX_CLASS_IMPL(TXiPilierDeCompetence)

TXiPilierDeCompetence_Base::TXiPilierDeCompetence_Base() {
    IndexCode = DeclarerIndex(true, {u"Code"});
    IndexCodeLibelle = DeclarerIndex(false, {u"Code", u"Libelle"});
    IndexOrdre = DeclarerIndex(true, {u"Ordre"});
}

uint32_t TXiPilierDeCompetence::ChercherParCode(const String& ACode, bool AApproche) {
    TypePilierDeCompetence cle{};
    if (!AApproche) {
        cle.Code = ACode;
        return IndexCode->Chercher(cle);
    }
    // The walk starts at the code as the ASCII code page writes it, untrimmed (a character it
    // cannot write becomes "?"); only the pillar found there is compared.
    cle.Code = FiltrerParEncodage(ACode, *TEncoding::ASCII());
    return ChercherPremierTolerant(
        IndexCode, &cle,
        [](const void* R) -> const String& { return static_cast<const TypePilierDeCompetence*>(R)->Code; },
        ACode);
}

uint32_t TXiPilierDeCompetence::ChercherParOrdre(int32_t AOrdre) {
    TypePilierDeCompetence cle{};
    cle.Ordre = AOrdre;
    return IndexOrdre->Chercher(cle);
}

std::vector<uint32_t> TXiPilierDeCompetence::NumerosParOrdre() {
    std::vector<uint32_t> numeros;
    numeros.reserve(NombreArticles());
    auto parcours = IndexOrdre->GetEnumerator();
    while (parcours.Suivant()) numeros.push_back(parcours.Numero());
    return numeros;
}

namespace {

const struct {
    const char16_t* Code;
    TypeOrigineCreationPilier Origine;
} CodesPiliersReference[] = {
    {u"LVE-A2", OCPIL_LVE_A2}, {u"LANGFRANC", OCPIL_LANGFRANC}, {u"MATH", OCPIL_MATH},
    {u"INFCOM", OCPIL_INFCOM}, {u"B2I Collège", OCPIL_INFCOM},  {u"B2I Lycée", OCPIL_INFCOM},
    {u"HUMAN", OCPIL_HUMAN},   {u"CIVIQ", OCPIL_CIVIQ},         {u"AUTOINI", OCPIL_AUTOINI},
    {u"CSCT", OCPIL_CSCT},
};

} // namespace

bool TXiPilierDeCompetence::EstPilierPersonnalise(uint32_t APilier) const {
    return OrigineDeCode(GetArticleExistant(APilier)->Contenu().Code) == OCPIL_Utilisateur;
}

TypeOrigineCreationPilier TXiPilierDeCompetence::OrigineDeCode(StringView ACode) {
    for (const auto& c : CodesPiliersReference)
        if (ACode == StringView(c.Code)) return c.Origine;
    return OCPIL_Utilisateur;
}

std::vector<uint32_t> TXiPilierDeCompetence::PiliersDuSocle() {
    const uint32_t piliers[] = {PilierLANGFRANC(), PilierLVEA2(), PilierMATH(),   PilierINFCOM(),
                                PilierHUMAN(),     PilierCIVIQ(), PilierAUTOINI()};
    std::vector<uint32_t> numeros;
    for (uint32_t p : piliers)
        if (p != 0) numeros.push_back(p);
    return numeros;
}

std::vector<uint32_t> TXiPilierDeCompetence::PiliersINFCOM() {
    const uint32_t infcom = PilierINFCOM();
    return infcom != 0 ? std::vector<uint32_t>{infcom} : std::vector<uint32_t>{};
}
