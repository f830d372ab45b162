#include "ui/bureau/TableSelection.h"

#include <algorithm>

namespace {

template <class T>
int Comparer(const T& A, const T& B) {
    return A < B ? -1 : (B < A ? 1 : 0);
}

// The names level by level up to the smaller depth: a missing name first, then the names.
int ComparerNoms(const TypeInfosCategoriePourFicSelec& A, const TypeInfosCategoriePourFicSelec& B) {
    const uint32_t fin = std::min(A.Niveau, B.Niveau);
    for (uint32_t i = 0; i <= fin; ++i) {
        const auto a = A.NomCategorieParNiveau.find(i);
        const auto b = B.NomCategorieParNiveau.find(i);
        const bool aExiste = a != A.NomCategorieParNiveau.end(), bExiste = b != B.NomCategorieParNiveau.end();
        if (int c = Comparer(aExiste, bExiste)) return c;
        if (aExiste)
            if (int c = AnsiCompareStr(a->second, b->second)) return c;
    }
    return 0;
}

// What the display and the calendar orders share after their first fields.
int ComparerSuite(const TypeSelection& A, const TypeSelection& B) {
    const auto& a = A.InfosCategorie;
    const auto& b = B.InfosCategorie;
    if (int c = ComparerNoms(a, b)) return c;
    if (int c = Comparer(a.Niveau, b.Niveau)) return c;
    if (int c = Comparer(b.EstCategorie, a.EstCategorie)) return c; // descending
    if (int c = Comparer(A.ValeurTriRessource, B.ValeurTriRessource)) return c;
    if (int c = Comparer(A.ValeurTriPartition, B.ValeurTriPartition)) return c;
    if (int c = Comparer(A.ValeurTriPartie, B.ValeurTriPartie)) return c;
    if (int c = Comparer(A.GenrePointeur, B.GenrePointeur)) return c;
    if (int c = Comparer(A.NumeroPointeur, B.NumeroPointeur)) return c;
    return Comparer(A.InfoComplementaire1, B.InfoComplementaire1);
}

// The header's names agree with the line's at every level the header defines, up to its own.
bool SousLEntete(const TypeInfosCategoriePourFicSelec& AEntete, const TypeInfosCategoriePourFicSelec& ALigne) {
    for (uint32_t i = 0; i <= AEntete.Niveau; ++i) {
        const auto e = AEntete.NomCategorieParNiveau.find(i);
        if (e == AEntete.NomCategorieParNiveau.end()) continue;
        const auto l = ALigne.NomCategorieParNiveau.find(i);
        if (l == ALigne.NomCategorieParNiveau.end() || l->second != e->second) return false;
    }
    return true;
}

bool MemesNoms(const TypeInfosCategoriePourFicSelec& A, const TypeInfosCategoriePourFicSelec& B) {
    for (uint32_t i = 0; i <= A.Niveau; ++i) {
        const auto a = A.NomCategorieParNiveau.find(i);
        const auto b = B.NomCategorieParNiveau.find(i);
        const bool aExiste = a != A.NomCategorieParNiveau.end(), bExiste = b != B.NomCategorieParNiveau.end();
        if (aExiste != bExiste || (aExiste && a->second != b->second)) return false;
    }
    return true;
}

} // namespace

int ComparerOrdreAffichage(const TypeSelection& A, const TypeSelection& B) {
    if (int c = Comparer(B.EstExtrait, A.EstExtrait)) return c; // the shown lines first
    if (int c = Comparer(A.InfosCategorie.ValeurCategorieSpeciale, B.InfosCategorie.ValeurCategorieSpeciale)) return c;
    if (int c = ComparerSuite(A, B)) return c;
    return Comparer(A.RangCalendrier, B.RangCalendrier);
}

String TypeSelection::NomCategorieAffichage() const {
    const auto n = InfosCategorie.NomCategorieParNiveau.find(InfosCategorie.Niveau);
    return n == InfosCategorie.NomCategorieParNiveau.end() ? String() : n->second;
}

const std::vector<uint32_t>& TXiSelection::Ordre() const {
    if (FOrdre.size() != FLignes.size()) {
        FOrdre.resize(FLignes.size());
        for (uint32_t i = 0; i < FLignes.size(); ++i) FOrdre[i] = i + 1;
        std::sort(FOrdre.begin(), FOrdre.end(), [this](uint32_t A, uint32_t B) {
            return ComparerOrdreAffichage(FLignes[A - 1], FLignes[B - 1]) < 0;
        });
    }
    return FOrdre;
}

int32_t TXiSelection::NombreLignesAffichees() const {
    return int32_t(std::count_if(FLignes.begin(), FLignes.end(), [](const TypeSelection& L) { return L.EstExtrait; }));
}

bool TXiSelection::AccederALigne(int32_t ARow) {
    const auto& ordre = Ordre();
    if (ARow < 1 || size_t(ARow) > ordre.size()) {
        FCourant = 0;
        return false;
    }
    FCourant = ordre[size_t(ARow - 1)];
    FContenu = FLignes[FCourant - 1];
    return true;
}

int32_t TXiSelection::LigneDeLArticleCourant() const {
    if (FCourant == 0) return 0;
    const auto& ordre = Ordre();
    const auto i = std::find(ordre.begin(), ordre.end(), FCourant);
    return i == ordre.end() ? 0 : int32_t(i - ordre.begin()) + 1;
}

void TXiSelection::EcrireCourant() {
    if (FCourant == 0) return;
    FLignes[FCourant - 1] = FContenu;
    FOrdre.clear();
}

const TypeSelection& TXiSelection::LigneAuRang(int32_t ARow) const {
    return FLignes[Ordre().at(size_t(ARow - 1)) - 1];
}

uint32_t TXiSelection::CreerLigne(const TypeSelection& ALigne) {
    const auto& ordre = Ordre();
    const auto i = std::lower_bound(ordre.begin(), ordre.end(), ALigne, [this](uint32_t N, const TypeSelection& L) {
        return ComparerOrdreAffichage(FLignes[N - 1], L) < 0;
    });
    if (i != ordre.end() && ComparerOrdreAffichage(FLignes[*i - 1], ALigne) == 0) return 0;
    const auto position = i - ordre.begin();
    FLignes.push_back(ALigne);
    FOrdre.insert(FOrdre.begin() + position, uint32_t(FLignes.size()));
    return uint32_t(FLignes.size());
}

void TXiSelection::AjouterEnteteCategorie(const TypeSelection& ALigne, const TypeInfosCategoriePourFicSelec& AChemin,
                                          bool AAffichee, int32_t AValeurSpeciale, uint32_t ANiveau) {
    TypeSelection entete;
    entete.EstExtrait = AAffichee;
    entete.InfosCategorie.NomCategorieParNiveau = AChemin.NomCategorieParNiveau;
    entete.InfosCategorie.EstCategorie = true;
    entete.InfosCategorie.EstDeployee = false;
    entete.InfosCategorie.ValeurCategorieSpeciale = AValeurSpeciale;
    entete.InfosCategorie.Niveau = ANiveau;
    entete.RangCalendrier = ALigne.RangCalendrier;
    CreerLigne(entete);
}

TypeDynArrayOfTypeInfosCategoriesPourFicSelec
TXiSelection::CategoriesDeLaLigne(const TypeSelection& ALigne, const std::vector<String>& ANoms,
                                  int32_t AValeurSpeciale, uint32_t& ANombre) {
    TypeDynArrayOfTypeInfosCategoriesPourFicSelec chemins;
    ANombre = 0;
    if (ANoms.empty()) {
        chemins.emplace_back();
        return chemins;
    }
    for (const String& nom : ANoms) {
        TypeInfosCategoriePourFicSelec chemin;
        chemin.NomCategorieParNiveau[0] = nom;
        AjouterEnteteCategorie(ALigne, chemin, true, AValeurSpeciale, 0);
        chemins.push_back(std::move(chemin));
    }
    ANombre = 1;
    return chemins;
}

bool TXiSelection::AjouterLigne(const TypeSelection& ALigne, const TCategorieSupplementaireDynArrayPourFicSelec& AExtras,
                                const TFournisseurCategories& ACategories, std::vector<uint32_t>* ANumeros) {
    const TCategoriesRessource categories = ACategories ? ACategories(ALigne) : TCategoriesRessource{};
    uint32_t depart = 0;
    TypeDynArrayOfTypeInfosCategoriesPourFicSelec chemins =
        CategoriesDeLaLigne(ALigne, categories.Noms, categories.ValeurSpeciale, depart);
    bool cree = false;
    for (TypeInfosCategoriePourFicSelec& chemin : chemins) {
        uint32_t k = depart;
        for (const TypeCategorieSupplementairePourFicSelec& extra : AExtras) {
            chemin.NomCategorieParNiveau[k] = extra.Nom;
            AjouterEnteteCategorie(ALigne, chemin, extra.Visible || k == 0, categories.ValeurSpeciale, k);
            ++k;
        }
        chemin.Niveau = k;
        chemin.ValeurCategorieSpeciale = categories.ValeurSpeciale;
        TypeSelection ligne = ALigne;
        ligne.InfosCategorie = chemin;
        // A line under a category starts hidden.
        ligne.EstExtrait = chemin.NomCategorieParNiveau.empty();
        if (const uint32_t n = CreerLigne(ligne)) {
            cree = true;
            if (ANumeros) ANumeros->push_back(n);
        }
    }
    return cree;
}

void TXiSelection::DeployerCategorie(bool ADeployer, const TypeSelection& AEntete) {
    const uint32_t n = AEntete.InfosCategorie.Niveau;
    std::vector<uint32_t> touchees;
    for (uint32_t numero : Ordre()) {
        const TypeInfosCategoriePourFicSelec& c = FLignes[numero - 1].InfosCategorie;
        const bool niveau = ADeployer ? c.Niveau == n + 1 : c.Niveau >= n + 1;
        if (niveau && SousLEntete(AEntete.InfosCategorie, c)) touchees.push_back(numero);
    }
    for (uint32_t numero : touchees) {
        FLignes[numero - 1].EstExtrait = ADeployer;
        FLignes[numero - 1].InfosCategorie.EstDeployee = false;
    }
    if (!touchees.empty()) FOrdre.clear();
}

TypeDynArrayOfTypeInfosCategoriesPourFicSelec TXiSelection::CategoriesDeployees() const {
    TypeDynArrayOfTypeInfosCategoriesPourFicSelec chemins;
    for (uint32_t numero : Ordre()) {
        const TypeInfosCategoriePourFicSelec& c = FLignes[numero - 1].InfosCategorie;
        if (c.EstCategorie && c.EstDeployee) chemins.push_back(c);
    }
    return chemins;
}

void TXiSelection::RedeployerCategories(const TypeDynArrayOfTypeInfosCategoriesPourFicSelec& ASauvees) {
    size_t trouves = 0;
    // Expanding reorders the lines: the headers are gathered first.
    std::vector<uint32_t> entetes;
    for (uint32_t numero : Ordre())
        if (FLignes[numero - 1].InfosCategorie.EstCategorie) entetes.push_back(numero);
    for (uint32_t numero : entetes) {
        if (trouves >= ASauvees.size()) break;
        TypeSelection& entete = FLignes[numero - 1];
        const bool sauvee = std::any_of(ASauvees.begin(), ASauvees.end(), [&](const TypeInfosCategoriePourFicSelec& S) {
            return S.Niveau == entete.InfosCategorie.Niveau && S.EstCategorie && MemesNoms(S, entete.InfosCategorie);
        });
        if (!sauvee) continue;
        ++trouves;
        entete.InfosCategorie.EstDeployee = true;
        FOrdre.clear();
        DeployerCategorie(true, entete);
    }
}

int32_t TXiSelection::RangDeLaRessource(TypeGenreRessource AGenre, uint32_t ANumero) const {
    const auto& ordre = Ordre();
    for (size_t r = 0; r < ordre.size(); ++r) {
        const TypeSelection& l = FLignes[ordre[r] - 1];
        if (!l.InfosCategorie.EstCategorie && !l.EstPartition && l.GenrePointeur == AGenre && l.NumeroPointeur == ANumero)
            return int32_t(r) + 1;
    }
    return 0;
}
