#include "tables/remaining/TableBrv_Correspondance.h"

TLX_CLASS_IMPL(TXiCorrespondance_Base)
TLX_CLASS_IMPL(TXiCorrespondance)

TXiCorrespondance_Base::TXiCorrespondance_Base(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiMatiere* AMatieres,
                                               TXiProfesseur* AProfesseurs)
    : FClasses(AClasses), FGroupes(AGroupes), FMatieres(AMatieres), FProfesseurs(AProfesseurs) {
    IndexLibellesGenre = DeclarerIndex(true, {u"Libelle1Tlx", u"Libelle2Tlx", u"Genre"});
    IndexGenreIdent = DeclarerIndex(false, {u"Genre", u"IdentVRT"});
}

void TXiCorrespondance_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // By persistent identifier, in the table the base associates with the kind.
    DeclarerReferencementParGenre(u"IdentVRT", u"Genre", false, true, TypeInfo<TypeCorrespondanceRessourceTlx>());
}

std::vector<uint32_t> TXiCorrespondance::CorrespondancesDeLaRessource(TypeCorrespondanceRessourceTlx AGenre,
                                                                      uint32_t AIdent) {
    TypeCorrespondance cle{};
    cle.Genre = AGenre;
    cle.IdentVRT = AIdent;
    return IndexGenreIdent->NumerosCorrespondants(cle, 2);
}
