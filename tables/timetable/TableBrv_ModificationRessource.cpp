#include "tables/timetable/TableBrv_ModificationRessource.h"

TLX_CLASS_IMPL(TXiModificationRessource_Base)
TLX_CLASS_IMPL(TXiModificationRessource)

TypeGenreRessourceEx GenreRessourceExDeGenreRessource(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case Professeur: return ProfesseurEx;
    case Groupe: return GroupeEx;
    case Classe: return ClasseEx;
    case PartieDivision: return PartieEx;
    case Salle: return SalleEx;
    }
    return InvalideEx;
}

void DeclarerReferencementParGenreRessourceEx(TXiClientServeur_& ATable, StringView ANomChamp,
                                              StringView ANomChampGenre, bool ANullAutorise) {
    ATable.DeclarerReferencementParGenre(ANomChamp, ANomChampGenre, ANullAutorise, false,
                                         TypeInfo<TypeGenreRessourceEx>());
}

TXiModificationRessource_Base::TXiModificationRessource_Base(TXiClasse* AClasses, TXiEleve* AEleves,
                                                             TXiGroupe* AGroupes, TXiPartieDeClasse* AParties,
                                                             TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                                                             TXiResponsable* AResponsables, TXiSalle* ASalles)
    : FClasses(AClasses), FEleves(AEleves), FGroupes(AGroupes), FParties(AParties), FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs), FResponsables(AResponsables), FSalles(ASalles) {
    IndexRessourceGenre = DeclarerIndex(true, {u"GenreRessourceEx", u"NumeroRessource", u"GenreModification"});
}

void TXiModificationRessource_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencementParGenreRessourceEx(*this, u"NumeroRessource", u"GenreRessourceEx", false);
}

uint32_t TXiModificationRessource_Base::ChercherModification(TypeGenreRessourceEx AGenre, uint32_t ARessource,
                                                            TypeGenreModificationRessource AModification) {
    TypeModificationRessource cle{};
    cle.GenreRessourceEx = AGenre;
    cle.NumeroRessource = ARessource;
    cle.GenreModification = AModification;
    return IndexRessourceGenre->Chercher(cle);
}

std::vector<uint32_t> TXiModificationRessource_Base::NumerosModificationsDeLaRessource(uint32_t ARessource,
                                                                                      TypeGenreRessourceEx AGenre) {
    TypeModificationRessource cle{};
    cle.GenreRessourceEx = AGenre;
    cle.NumeroRessource = ARessource;
    return IndexRessourceGenre->NumerosCorrespondants(cle, 2);
}
