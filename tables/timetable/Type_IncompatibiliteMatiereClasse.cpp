#include "tables/timetable/Type_IncompatibiliteMatiereClasse.h"

#include "foundation/text/ChainesRessources.h"

TLX_RESOURCESTRING(Type_IncompatibiliteMatiereClasse, RS_SuccessionDemiJourneeCourt, u"1/2 jou.")
TLX_RESOURCESTRING(Type_IncompatibiliteMatiereClasse, RS_SuccessionJourneeCourt, u"1 jou.")
TLX_RESOURCESTRING(Type_IncompatibiliteMatiereClasse, RS_SuccessionAucune, u"Aucun")
TLX_RESOURCESTRING(Type_IncompatibiliteMatiereClasse, RS_SuccessionDemiJourneeLong, u"demi-journée successive")
TLX_RESOURCESTRING(Type_IncompatibiliteMatiereClasse, RS_SuccessionJourneeLong, u"journée successive")

const TLibellesSuccessionImposee LibellesCourtsSuccessionImposee{
    {nullptr, &RS_SuccessionDemiJourneeCourt, &RS_SuccessionJourneeCourt}};
const TLibellesSuccessionImposee LibellesLongsSuccessionImposee{
    {&RS_SuccessionAucune, &RS_SuccessionDemiJourneeLong, &RS_SuccessionJourneeLong}};

String TLibellesSuccessionImposee::operator[](TypeGenreSuccessionImposee AGenre) const {
    const TChaineRessource* libelle = size_t(AGenre) < std::size(Libelles) ? Libelles[AGenre] : nullptr;
    return libelle ? String(*libelle) : String();
}

bool IncompatibilitesCumulables(TypeIncompatibiliteMatiereClasse A, TypeIncompatibiliteMatiereClasse B) {
    if (A == B) return false;
    if (A == OrdreHebdo || A == SuccessionImposee || B == OrdreHebdo || B == SuccessionImposee) {
        switch (A) {
        case DeuxJours:
        case OrdreHebdo:
            return B == SuccessionImposee;
        case SuccessionImposee:
            return B == OrdreHebdo || B == DeuxJours;
        default:
            return false;
        }
    }
    switch (A) {
    case MemeDemiJournee:
        return B != MaxHJournee;
    case MemeJournee:
    case DeuxJours:
        return true;
    case SuccessionInterdite:
        return B != MaxHDemiJournee && B != MaxHJournee;
    case MaxHDemiJournee:
        return B != SuccessionInterdite && B != MaxHJournee;
    case MaxHJournee:
        return B != MemeDemiJournee && B != SuccessionInterdite && B != MaxHDemiJournee;
    default:
        return false;
    }
}
