#include "tables/timetable/TableBrv_PrioriteRessourceGroupeDeSalles.h"

#include "tables/timetable/TableBrv_Salle.h"

TLX_CLASS_IMPL(TXiPrioriteRessourceGroupeDeSalles_Base)
TLX_CLASS_IMPL(TXiPrioriteRessourceGroupeDeSalles)

TXiPrioriteRessourceGroupeDeSalles_Base::TXiPrioriteRessourceGroupeDeSalles_Base(TXiClasse* AClasses,
                                                                                 TXiGroupe* AGroupes,
                                                                                 TXiPartieDeClasse* AParties,
                                                                                 TXiProfesseur* AProfesseurs,
                                                                                 TXiSalle* ASalles)
    : FClasses(AClasses), FGroupes(AGroupes), FParties(AParties), FProfesseurs(AProfesseurs), FSalles(ASalles) {
    IndexGroupeRessource = DeclarerIndex(true, {u"NumeroGroupeDeSalles", u"GenreRessource", u"NumeroRessource"});
    IndexGroupePriorite = DeclarerIndex(false, {u"NumeroGroupeDeSalles", u"GenreRessource", u"PrioriteRessource"});
    IndexRessource = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource"});
}

void TXiPrioriteRessourceGroupeDeSalles_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FSalles) DeclarerReferencement(u"NumeroGroupeDeSalles", FSalles, false);
    DeclarerReferencementParGenre<TypeGenreRessource>(u"NumeroRessource", u"GenreRessource", false);
}

void TXiPrioriteRessourceGroupeDeSalles_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (const uint32_t vide = FSalles ? FSalles->NumeroSalleVide() : 0)
        DeclarerValeurInterdite(u"NumeroGroupeDeSalles", vide);
}

void TXiPrioriteRessourceGroupeDeSalles::RemplirArticleDefaut(TypePrioriteRessourceGroupeDeSalles& ARecord) {
    TXiPrioriteRessourceGroupeDeSalles_Base::RemplirArticleDefaut(ARecord);
    ARecord.GenreRessource = Classe;
}

std::vector<uint32_t> TXiPrioriteRessourceGroupeDeSalles::PrioritesDeRessource(uint32_t ARessource,
                                                                               TypeGenreRessource AGenre) {
    TypePrioriteRessourceGroupeDeSalles cle{};
    cle.GenreRessource = AGenre;
    cle.NumeroRessource = ARessource;
    return IndexRessource->NumerosCorrespondants(cle, 2);
}
