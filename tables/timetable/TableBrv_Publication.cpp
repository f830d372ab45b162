#include "tables/timetable/TableBrv_Publication.h"

#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_ModificationRessource.h"

TLX_CLASS_IMPL(TXiPublication_Base)
TLX_CLASS_IMPL(TXiPublication)

TXiPublication_Base::TXiPublication_Base(TXiCalendrier* ACalendriers, TXiClasse* AClasses, TXiEleve* AEleves,
                                         TXiGroupe* AGroupes, TXiPartieDeClasse* AParties,
                                         TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                                         TXiResponsable* AResponsables, TXiSalle* ASalles)
    : FCalendriers(ACalendriers), FClasses(AClasses), FEleves(AEleves), FGroupes(AGroupes),
      FParties(AParties), FPersonnels(APersonnels), FProfesseurs(AProfesseurs), FResponsables(AResponsables),
      FSalles(ASalles) {
    IndexGenreRessourceCalendrier = DeclarerIndex(
        true, {u"GenrePublication", u"GenreRessourceEx", u"NumeroRessource", u"NumeroCalendrier"});
    IndexRessourceGenre = DeclarerIndex(false, {u"NumeroRessource", u"GenreRessourceEx"});
    IndexCalendrier = DeclarerIndex(false, {u"NumeroCalendrier"});
}

void TXiPublication_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FCalendriers) DeclarerReferencement(u"NumeroCalendrier", FCalendriers, true);
    // A genre without a table (InvalideEx) designates nothing: its rows are refused.
    DeclarerReferencementParGenreRessourceEx(*this, u"NumeroRessource", u"GenreRessourceEx", false);
}

std::vector<uint32_t> TXiPublication::PublicationsDeRessource(uint32_t ARessource,
                                                              TypeGenreRessourceEx AGenre) {
    TypePublication cle{};
    cle.NumeroRessource = ARessource;
    cle.GenreRessourceEx = AGenre;
    return IndexRessourceGenre->NumerosCorrespondants(cle, 2);
}

bool TXiPublication::DesigneUneTable(const void* ARecord) const {
    const TypeGenreRessourceEx genre = static_cast<const TypePublication*>(ARecord)->GenreRessourceEx;
    if (genre == InvalideEx) return false;
    const TAssocParGenreValeurEtTable* assoc = AssocGenre();
    return !assoc || assoc->TableDuGenre(TypeInfo<TypeGenreRessourceEx>(), genre) != nullptr;
}

uint32_t TXiPublication::Inserer(const void* ARecord) {
    return DesigneUneTable(ARecord) ? TXiPublication_Base::Inserer(ARecord) : 0;
}

bool TXiPublication::Remplacer(uint32_t ANumero, const void* ARecord) {
    return DesigneUneTable(ARecord) && TXiPublication_Base::Remplacer(ANumero, ARecord);
}
