#include "tables/web/TableBrv_InternetCategorie.h"

#include "foundation/text/ChainesRessources.h"
#include "tables/establishment/TableCP_FichierExterne.h"

#include <iterator>

TLX_CLASS_IMPL(TXiInternetCategorie_Base)
TLX_CLASS_IMPL(TXiInternetCategorie)

namespace {
TLX_RESOURCESTRING(TableBrv_InternetCategorie, RS_InternetCategorieSorties, u"Sorties")
TLX_RESOURCESTRING(TableBrv_InternetCategorie, RS_InternetCategorieSports, u"Sports")
TLX_RESOURCESTRING(TableBrv_InternetCategorie, RS_InternetCategorieArts, u"Arts")
TLX_RESOURCESTRING(TableBrv_InternetCategorie, RS_InternetCategorieDivers, u"Divers")

constexpr const char16_t* ImagesCategoriesPredefinies[] = {u"ActualiteSortie", u"ActualiteSport",
                                                           u"ActualiteArts", u"ActualiteDivers"};
} // namespace

TXiInternetCategorie_Base::TXiInternetCategorie_Base(TXiFichierExterne* AFichiers) : FFichiers(AFichiers) {
    IndexNom = DeclarerIndex(true, {u"Nom"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
    IndexFichierExterne = DeclarerIndex(false, {u"NumeroFichierExterne"});
}

void TXiInternetCategorie_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FFichiers) DeclarerReferencement(u"NumeroFichierExterne", FFichiers, true);
}

bool TXiInternetCategorie::EstCategorieUtilisateur(uint32_t ANumero) const {
    TArticle<TypeInternetCategorie>* article;
    return TryGetArticle(ANumero, article) && article->Contenu().OrigineCreation == OCIC_Utilisateur;
}

uint32_t TXiInternetCategorie::CategorieDeNom(const String& ANom) {
    TypeInternetCategorie cle{};
    cle.Nom = ANom;
    return IndexNom->Chercher(cle);
}

uint32_t TXiInternetCategorie::CategorieDOrigine(TypeOrigineCreationInternetCategorie AOrigine) {
    return AOrigine == OCIC_Utilisateur ? 0 : ChercherParOrigine(IndexOrigine, AOrigine);
}

std::vector<uint32_t> TXiInternetCategorie::TrouverOuCreerCategoriesPredefinies(bool ARechercheSeule) {
    std::vector<uint32_t> numeros;
    for (uint8_t o = OCIC_Pre_Sorties; o <= OCIC_Pre_Divers; ++o) {
        const auto origine = TypeOrigineCreationInternetCategorie(o);
        TypeInternetCategorie modele;
        RemplirArticleDefaut(modele);
        modele.Nom = NomCategoriePredefinie(origine);
        numeros.push_back(
            TrouverOuCreerParOrigine(*this, IndexOrigine, IndexNom, modele, origine, ARechercheSeule));
    }
    return numeros;
}

String TXiInternetCategorie::NomCategoriePredefinie(TypeOrigineCreationInternetCategorie AOrigine) {
    const TChaineRessource* noms[] = {&RS_InternetCategorieSorties, &RS_InternetCategorieSports,
                                      &RS_InternetCategorieArts, &RS_InternetCategorieDivers};
    const size_t o = size_t(AOrigine);
    return o == 0 || o > std::size(noms) ? String() : String(*noms[o - 1]);
}

String
TXiInternetCategorie::RessourceImageCategoriePredefinie(TypeOrigineCreationInternetCategorie AOrigine) {
    const size_t o = size_t(AOrigine);
    return o == 0 || o > std::size(ImagesCategoriesPredefinies) ? String()
                                                                : String(ImagesCategoriesPredefinies[o - 1]);
}
