#include "engine/occupation/WinTauxOccupation.h"

#include <algorithm>

namespace {

bool AvantCle(TypeGenreRessource AGenre1, uint32_t ANumero1, TypeGenreRessource AGenre2, uint32_t ANumero2) {
    return AGenre1 != AGenre2 ? AGenre1 < AGenre2 : ANumero1 < ANumero2;
}

} // namespace

std::vector<TXiOccupationRessource::TypeCle>::const_iterator
TXiOccupationRessource::Trouver(TypeGenreRessource AGenre, uint32_t ANumero) const {
    return std::lower_bound(FIndex.begin(), FIndex.end(), std::pair{AGenre, ANumero},
                            [](const TypeCle& c, const std::pair<TypeGenreRessource, uint32_t>& k) {
                                return AvantCle(c.Genre, c.Numero, k.first, k.second);
                            });
}

bool TXiOccupationRessource::Chercher(TypeGenreRessource AGenre, uint32_t ANumero) {
    auto it = Trouver(AGenre, ANumero);
    if (it == FIndex.end() || it->Genre != AGenre || it->Numero != ANumero) return false;
    FCourant = it->Article;
    return true;
}

void TXiOccupationRessource::Creer(TypeGenreRessource AGenre, uint32_t ANumero) {
    auto it = Trouver(AGenre, ANumero);
    if (it != FIndex.end() && it->Genre == AGenre && it->Numero == ANumero) {
        FCourant = it->Article;
        return;
    }
    TypeOccupationRessource r;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ANumero;
    FArticles.push_back(r);
    FCourant = uint32_t(FArticles.size());
    FIndex.insert(FIndex.begin() + (it - FIndex.begin()), TypeCle{AGenre, ANumero, FCourant});
}

const TypeOccupationRessource* TXiOccupationRessource::Lire(TypeGenreRessource AGenre, uint32_t ANumero) const {
    auto it = Trouver(AGenre, ANumero);
    if (it == FIndex.end() || it->Genre != AGenre || it->Numero != ANumero) return nullptr;
    return &FArticles[it->Article - 1];
}

void TXiOccupationRessource::Restaurer() {
    if (FSauves.empty()) return;
    FCourant = FSauves.back();
    FSauves.pop_back();
}

void CreerTableOccupations() {}
void LibererTableOccupations() {}
TXiOccupationRessource* TableOccupations() { return nullptr; }
bool AccederOccupation(TypeGenreRessource, uint32_t) { return false; }
bool AccederOccupationCourante(TypeGenreRessource) { return false; }
TypeDuree OccupationDeRessource(TypeGenreRessource, uint32_t) { return TypeDuree(); }
void CalculerOccupationRessourceCourante(TypeGenreRessource) {}
bool MettreAJourRessourceSiNecessaire(TypeGenreRessource, uint32_t) { return false; }
void MettreAJourRessource(TypeGenreRessource, uint32_t) {}
bool RessourceAJourSiExiste(TypeGenreRessource, uint32_t) { return false; }
TypeDuree OccupationPondereeProfesseur(uint32_t) { return TypeDuree(); }
TypeDuree AHEProfesseur(uint32_t) { return TypeDuree(); }
TypeDuree DechargeProfesseur(uint32_t) { return TypeDuree(); }
uint32_t DemiJourneesAbsenceProfesseur(uint32_t) { return 0; }
TypeDuree BilanServiceProfesseur(uint32_t) { return TypeDuree(); }
