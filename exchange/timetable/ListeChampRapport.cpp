#include "exchange/timetable/ListeChampRapport.h"

void TListeChampRapport::Ajouter(const String& ANom, const String& ALib) {
    FChamps.push_back({ANom, ALib, {}, false});
}

void TListeChampRapport::Ajouter(const String& ANom, const String& AVal, bool AMod) {
    for (TypeChampRapport& c : FChamps) {
        if (c.Nom == ANom && c.Valeur == AVal && !c.Modifie) {
            c.Modifie = AMod;
            return;
        }
    }
    FChamps.push_back({ANom, {}, AVal, AMod});
}

void TListeChampRapport::AddRange(const TListeChampRapport& AListe) {
    const std::vector<TypeChampRapport> copie = AListe.FChamps; // the list may be this one
    FChamps.insert(FChamps.end(), copie.begin(), copie.end());
}
