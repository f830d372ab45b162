#include "transport/AdmissionNonAuthentifiees.h"

void TAdmissionNonAuthentifiees::Ajouter(int32_t AIdent, uint32_t AAdresse, int64_t AMaintenant, bool ATrame,
                                         bool AHote) {
    Retirer(AIdent);
    Vieillir(AMaintenant);
    TEtat etat;
    etat.Adresse = AAdresse;
    etat.Trame = ATrame;
    etat.Hote = AHote;
    etat.Protegee = FDelaiProtection > 0;
    etat.Arrivee = AMaintenant;
    if (etat.Protegee) FProtegees.emplace_back(AMaintenant, AIdent);
    FEtats.emplace(AIdent, etat);
    FOrdre.insert(Cle(AIdent, etat));
    FParAdresse[AAdresse].insert(Cle(AIdent, etat));
}

void TAdmissionNonAuthentifiees::Retirer(int32_t AIdent) {
    const auto it = FEtats.find(AIdent);
    if (it == FEtats.end()) return;
    const TCle cle = Cle(AIdent, it->second);
    FOrdre.erase(cle);
    if (const auto adresse = FParAdresse.find(it->second.Adresse); adresse != FParAdresse.end()) {
        adresse->second.erase(cle);
        if (adresse->second.empty()) FParAdresse.erase(adresse);
    }
    // Its entry among the protected ones, if any, is skipped when its time comes.
    FEtats.erase(it);
}

void TAdmissionNonAuthentifiees::Vider() {
    FEtats.clear();
    FOrdre.clear();
    FParAdresse.clear();
    FProtegees.clear();
}

TypeProgresLogin TAdmissionNonAuthentifiees::Progres(int32_t AIdent) const {
    const auto it = FEtats.find(AIdent);
    return it != FEtats.end() ? it->second.Progres() : PL_Aucun;
}

size_t TAdmissionNonAuthentifiees::NombreDe(uint32_t AAdresse) const {
    const auto it = FParAdresse.find(AAdresse);
    return it != FParAdresse.end() ? it->second.size() : 0;
}

void TAdmissionNonAuthentifiees::Reclasser(int32_t AIdent, const TEtat& AEtat, const TCle& AAvant) {
    const TCle apres = Cle(AIdent, AEtat);
    if (apres == AAvant) return;
    FOrdre.erase(AAvant);
    FOrdre.insert(apres);
    TOrdre& adresse = FParAdresse[AEtat.Adresse];
    adresse.erase(AAvant);
    adresse.insert(apres);
}

void TAdmissionNonAuthentifiees::Vieillir(int64_t AMaintenant) {
    while (!FProtegees.empty() && AMaintenant - FProtegees.front().first >= FDelaiProtection) {
        const auto [arrivee, ident] = FProtegees.front();
        FProtegees.pop_front();
        const auto it = FEtats.find(ident);
        if (it == FEtats.end() || !it->second.Protegee || it->second.Arrivee != arrivee) continue;
        const TCle avant = Cle(ident, it->second);
        it->second.Protegee = false;
        Reclasser(ident, it->second, avant);
    }
}

TAdmissionNonAuthentifiees::TPlace TAdmissionNonAuthentifiees::PlacePour(uint32_t AAdresse, size_t APlafond,
                                                                         size_t APartAdresse,
                                                                         int64_t AMaintenant) {
    Vieillir(AMaintenant);
    TPlace place;
    const TOrdre* ordre = nullptr;
    if (APartAdresse != 0)
        if (const auto it = FParAdresse.find(AAdresse);
            it != FParAdresse.end() && it->second.size() >= APartAdresse) {
            ordre = &it->second;
            place.ParAdresse = true;
        }
    if (!ordre && APlafond != 0 && FEtats.size() >= APlafond) ordre = &FOrdre;
    if (!ordre) return place;
    place.Plein = true;
    if (!ordre->empty()) {
        place.Ident = std::get<2>(*ordre->begin());
        place.Progres = Progres(place.Ident);
    }
    return place;
}
