#include "tables/homework/TableBrv_ModeleTravailAFaire.h"

#include "foundation/text/ChainesRessources.h"
#include "tables/people/TableBrv_Professeur.h"

#include <iterator>

TLX_CLASS_IMPL(TXiModeleTravailAFaire_Base)
TLX_CLASS_IMPL(TXiModeleTravailAFaire)

namespace {
// The labels of the predefined templates, fixed whatever the language: older layouts are
// recognised by them.
constexpr const char16_t* LibellesModelesTAFPredefinis[] = {u"Leçon du jour", u"Révisions", u"Chapitre",
                                                            u"Exercices n°", u"Rédaction"};
constexpr TypeGenreTravailAFaire GenresModelesTAFPredefinis[] = {G1_AApprendre, G1_AApprendre, G1_AApprendre,
                                                                 G2_AFaire, G2_AFaire};
} // namespace

TXiModeleTravailAFaire_Base::TXiModeleTravailAFaire_Base(TXiProfesseur* AProfesseurs)
    : FProfesseurs(AProfesseurs) {
    IndexProfesseurLibelle = DeclarerIndex(true, {u"NumeroProfesseur", u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

void TXiModeleTravailAFaire_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FProfesseurs) DeclarerReferencement(u"NumeroProfesseur", FProfesseurs, true);
}

bool TXiModeleTravailAFaire::EstModeleUtilisateur(uint32_t ANumero) const {
    TArticle<TypeModeleTravailAFaire>* article;
    return TryGetArticle(ANumero, article) && article->Contenu().OrigineCreation == OCMTAF_Utilisateur;
}

uint32_t TXiModeleTravailAFaire::ModeleDe(uint32_t AProfesseur, const String& ALibelle) {
    TypeModeleTravailAFaire cle{};
    cle.NumeroProfesseur = AProfesseur;
    cle.Libelle = ALibelle;
    return IndexProfesseurLibelle->Chercher(cle);
}

uint32_t TXiModeleTravailAFaire::ModeleDOrigine(TypeOrigineCreationModeleTravailAFaire AOrigine) {
    return AOrigine == OCMTAF_Utilisateur ? 0 : ChercherParOrigine(IndexOrigine, AOrigine);
}

std::vector<uint32_t> TXiModeleTravailAFaire::TrouverOuCreerModelesPredefinis(bool ARechercheSeule) {
    std::vector<uint32_t> numeros;
    for (uint8_t o = OCMTAF_Pre_LeconDuJour; o <= OCMTAF_Pre_Redaction; ++o) {
        const auto origine = TypeOrigineCreationModeleTravailAFaire(o);
        TypeModeleTravailAFaire modele;
        RemplirArticleDefaut(modele);
        modele.Libelle = LibelleModelePredefini(origine);
        modele.GenreTAF = GenreModelePredefini(origine);
        numeros.push_back(TrouverOuCreerParOrigine(*this, IndexOrigine, IndexProfesseurLibelle, modele,
                                                   origine, ARechercheSeule));
    }
    return numeros;
}

String TXiModeleTravailAFaire::LibelleModelePredefini(TypeOrigineCreationModeleTravailAFaire AOrigine) {
    const size_t o = size_t(AOrigine);
    return o == 0 || o > std::size(LibellesModelesTAFPredefinis)
               ? String()
               : String(LibellesModelesTAFPredefinis[o - 1]);
}

TypeGenreTravailAFaire
TXiModeleTravailAFaire::GenreModelePredefini(TypeOrigineCreationModeleTravailAFaire AOrigine) {
    const size_t o = size_t(AOrigine);
    return o == 0 || o > std::size(GenresModelesTAFPredefinis) ? G0_Tous : GenresModelesTAFPredefinis[o - 1];
}

TypeOrigineCreationModeleTravailAFaire
TXiModeleTravailAFaire::OrigineCreationDeLibelle(const String& ALibelle) {
    for (size_t i = 0; i < std::size(LibellesModelesTAFPredefinis); ++i)
        if (AnsiSameText(ALibelle, LibellesModelesTAFPredefinis[i]))
            return TypeOrigineCreationModeleTravailAFaire(i + 1);
    return OCMTAF_Utilisateur;
}
