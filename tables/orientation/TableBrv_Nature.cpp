#include "tables/orientation/TableBrv_Nature.h"

#include "foundation/text/ChainesRessources.h"

TLX_CLASS_IMPL(TXiNature_Base)
TLX_CLASS_IMPL(TXiNature)

namespace {
TLX_RESOURCESTRING(TableBrv_Nature, RS_NatureApprentissage, u"Apprentissage")
TLX_RESOURCESTRING(TableBrv_Nature, RS_NaturePassage, u"Passage")
TLX_RESOURCESTRING(TableBrv_Nature, RS_NatureRedoublement, u"Redoublement")
TLX_RESOURCESTRING(TableBrv_Nature, RS_NatureReOrientation, u"Réorientation")
TLX_RESOURCESTRING(TableBrv_Nature, RS_NatureVieActive, u"Vie active")

// The labels by which natures of older layouts are recognised: fixed, whatever the language.
constexpr const char16_t* LibellesReconnusNatures[] = {u"Apprentissage", u"Passage", u"Redoublement",
                                                       u"Réorientation", u"Vie active"};
} // namespace

TXiNature_Base::TXiNature_Base() {
    IndexLibelle = DeclarerIndex(true, {u"Libelle"});
    IndexOrdre = DeclarerIndex(false, {u"Ordre", u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

bool TXiNature::EstNatureUtilisateur(uint32_t ANumero) const {
    TArticle<TypeNature>* article;
    return TryGetArticle(ANumero, article) &&
           article->Contenu().OrigineCreation == TypeOrigineCreationNature::OCN_Utilisateur;
}

uint32_t TXiNature::NatureDeLibelle(const String& ALibelle) {
    TypeNature cle{};
    cle.Libelle = ALibelle;
    return IndexLibelle->Chercher(cle);
}

uint32_t TXiNature::NatureDOrigine(TypeOrigineCreationNature AOrigine) {
    return AOrigine == TypeOrigineCreationNature::OCN_Utilisateur
               ? 0
               : ChercherParOrigine(IndexOrigine, AOrigine);
}

std::vector<uint32_t> TXiNature::TrouverOuCreerNaturesPredefinies(bool ARechercheSeule) {
    std::vector<uint32_t> numeros;
    for (uint8_t o = 1; o <= uint8_t(TypeOrigineCreationNature::OCN_Pre_VieActive); ++o) {
        const auto origine = TypeOrigineCreationNature(o);
        TypeNature modele;
        RemplirArticleDefaut(modele);
        modele.Libelle = LibelleNaturePredefinie(origine);
        modele.Ordre = NombreArticles() + 1;
        // A nature the table refuses is missing; the others are still found or made.
        uint32_t numero = 0;
        try {
            numero = TrouverOuCreerParOrigine(*this, IndexOrigine, IndexLibelle, modele, origine, ARechercheSeule);
        } catch (const Exception&) {
        }
        numeros.push_back(numero);
    }
    return numeros;
}

String TXiNature::LibelleNaturePredefinie(TypeOrigineCreationNature AOrigine) {
    const TChaineRessource* libelles[] = {&RS_NatureApprentissage, &RS_NaturePassage, &RS_NatureRedoublement,
                                          &RS_NatureReOrientation, &RS_NatureVieActive};
    const size_t o = size_t(AOrigine);
    return o == 0 || o > std::size(libelles) ? String() : String(*libelles[o - 1]);
}

TypeOrigineCreationNature TXiNature::OrigineDeLibelleNature(const String& ALibelle) {
    const String libelle = Trim(ALibelle);
    for (size_t i = 0; i < std::size(LibellesReconnusNatures); ++i)
        if (AnsiSameText(libelle, LibellesReconnusNatures[i])) return TypeOrigineCreationNature(i + 1);
    return TypeOrigineCreationNature::OCN_Utilisateur;
}
