#include "tables/schoollife/TableBrv_SymptomeMedical.h"

#include "foundation/text/ChainesRessources.h"

TLX_CLASS_IMPL(TXiSymptomeMedical_Base)
TLX_CLASS_IMPL(TXiSymptomeMedical)

namespace {

TLX_RESOURCESTRING(TableBrv_SymptomeMedical, RS_SymptomeBrulure, u"Brûlure")
TLX_RESOURCESTRING(TableBrv_SymptomeMedical, RS_SymptomeCoupure, u"Coupure")
TLX_RESOURCESTRING(TableBrv_SymptomeMedical, RS_SymptomeFievre, u"Fièvre")
TLX_RESOURCESTRING(TableBrv_SymptomeMedical, RS_SymptomeFoulure, u"Foulure")
TLX_RESOURCESTRING(TableBrv_SymptomeMedical, RS_SymptomeMauxDeTete, u"Maux de tête")
TLX_RESOURCESTRING(TableBrv_SymptomeMedical, RS_SymptomeMauxDeVentre, u"Maux de ventre")
TLX_RESOURCESTRING(TableBrv_SymptomeMedical, RS_SymptomeMembreCasse, u"Membre cassé")

const TChaineRessource* const LibellesSymptomesPredefinis[] = {
    &RS_SymptomeBrulure,    &RS_SymptomeCoupure,     &RS_SymptomeFievre,     &RS_SymptomeFoulure,
    &RS_SymptomeMauxDeTete, &RS_SymptomeMauxDeVentre, &RS_SymptomeMembreCasse,
};

} // namespace

TXiSymptomeMedical_Base::TXiSymptomeMedical_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

bool TXiSymptomeMedical::EstSymptomeUtilisateur(uint32_t ANumero) const {
    TArticle<TypeSymptomeMedical>* article;
    return TryGetArticle(ANumero, article) && article->Contenu().OrigineCreation == OCSM_Utilisateur;
}

TypeOrigineCreationSymptomeMedical TXiSymptomeMedical::OrigineCreationDeLibelle(const String& ALibelle) {
    static constexpr const char16_t* Libelles[] = {u"Brûlure",      u"Coupure",        u"Fièvre",      u"Foulure",
                                                   u"Maux de tête", u"Maux de ventre", u"Membre cassé"};
    for (size_t i = 0; i < std::size(Libelles); ++i)
        if (AnsiSameText(ALibelle, Libelles[i])) return TypeOrigineCreationSymptomeMedical(OCSM_Pre_Brulure + i);
    return OCSM_Utilisateur;
}

uint32_t TXiSymptomeMedical::SymptomeDeLibelle(const String& ALibelle) {
    TypeSymptomeMedical cle{};
    cle.Libelle = ALibelle;
    return IndexLibelle->Chercher(cle);
}

std::vector<uint32_t> TXiSymptomeMedical::TrouverOuCreerSymptomesPredefinis(bool ARechercheSeule) {
    std::vector<uint32_t> numeros;
    for (size_t i = 0; i < std::size(LibellesSymptomesPredefinis); ++i) {
        const auto origine = TypeOrigineCreationSymptomeMedical(OCSM_Pre_Brulure + i);
        TypeSymptomeMedical modele;
        RemplirArticleDefaut(modele);
        modele.Libelle = LoadResString(*LibellesSymptomesPredefinis[i]);
        // Only looking, a symptom is found by its origin alone.
        numeros.push_back(TrouverOuCreerParOrigine(*this, IndexOrigine, ARechercheSeule ? nullptr : IndexLibelle,
                                                   modele, origine, ARechercheSeule));
    }
    return numeros;
}
