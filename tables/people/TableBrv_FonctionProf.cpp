#include "tables/people/TableBrv_FonctionProf.h"

#include "data/xi/EnsembleNumerosArticles.h"

TLX_CLASS_IMPL(TXiFonctionProf_Base)
TLX_CLASS_IMPL(TXiFonctionProf)

TXiFonctionProf_Base::TXiFonctionProf_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

TXiFonctionProf::TXiFonctionProf() : FPredefinies(new TEnsembleNumerosArticles(this)) {}

void TXiFonctionProf::AjouterFonctionPredefinie(uint32_t ANumero) {
    OuvrirNiveauSiDemande();
    FPredefinies->Add(ANumero);
}

bool TXiFonctionProf::EstFonctionPredefinie(uint32_t ANumero) const {
    return FPredefinies->Contains(ANumero);
}

uint32_t TXiFonctionProf::ChercherParLibelle(const String& ALibelle) {
    TypeFonctionProf cle{};
    cle.Libelle = ALibelle;
    return IndexLibelle->Chercher(cle);
}

void TXiFonctionProf::TrouverOuCreerPredefinies(bool ARechercheSeule) {
    const std::pair<TypeOrigineCreationFonctionProf, const char16_t*> predefinies[] = {
        {OCFP_Pre_Enseignement, u"ENSEIGNT"},  {OCFP_Pre_Direction, u"DIRECTION"},
        {OCFP_Pre_Surveillant, u"SURVEILL."},  {OCFP_Pre_Education, u"EDUCATION"},
        {OCFP_Pre_Documentation, u"DOCUMENT"}, {OCFP_Pre_AssistEtr, u"ASSIST ETR"}};
    for (const auto& [origine, libelle] : predefinies) {
        TypeFonctionProf modele;
        RemplirArticleDefaut(modele);
        modele.Libelle = libelle;
        if (const uint32_t numero =
                TrouverOuCreerParOrigine(*this, IndexOrigine, IndexLibelle, modele, origine, ARechercheSeule))
            AjouterFonctionPredefinie(numero);
    }
}
