#include "tables/timetable/Type_IncompatibiliteMatiereClasse.h"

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
