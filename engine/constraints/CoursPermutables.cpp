#include "engine/constraints/CoursPermutables.h"

#include "engine/constraints/JeuContraintesCours.h"
#include "foundation/rtl/Exceptions.h"

uint32_t TXiCoursPermutable::Creer(const TypeCoursPermutable& AArticle) {
    FArticles.emplace_back(AArticle);
    const uint32_t numero = uint32_t(FArticles.size());
    FParCible.emplace(AArticle.NumeroCible, numero);
    Acceder(numero);
    return numero;
}

bool TXiCoursPermutable::Existe(uint32_t ANumero) const {
    return ANumero >= 1 && ANumero <= FArticles.size() && FArticles[ANumero - 1].has_value();
}

const TypeCoursPermutable& TXiCoursPermutable::Lire(uint32_t ANumero) const {
    if (!Existe(ANumero)) throw EListError(u"Article inexistant");
    return *FArticles[ANumero - 1];
}

void TXiCoursPermutable::Supprimer(uint32_t ANumero) {
    if (!Existe(ANumero)) return;
    auto [debut, fin] = FParCible.equal_range(FArticles[ANumero - 1]->NumeroCible);
    for (auto it = debut; it != fin; ++it)
        if (it->second == ANumero) {
            FParCible.erase(it);
            break;
        }
    FArticles[ANumero - 1].reset();
    if (FNumeroCourant == ANumero) {
        FNumeroCourant = 0;
        Courant = TypeCoursPermutable{};
    }
}

void TXiCoursPermutable::Vider() {
    FArticles.clear();
    FParCible.clear();
    FNumeroCourant = 0;
    Courant = TypeCoursPermutable{};
}

uint32_t TXiCoursPermutable::ChercherParCible(uint32_t ANumeroCible) {
    const auto it = FParCible.find(ANumeroCible);
    if (it == FParCible.end()) return 0;
    Acceder(it->second);
    return it->second;
}

const TypeCoursPermutable* TXiCoursPermutable::TrouverParCible(uint32_t ANumeroCible) const {
    const auto it = FParCible.find(ANumeroCible);
    return it == FParCible.end() ? nullptr : &*FArticles[it->second - 1];
}

bool TXiCoursPermutable::Acceder(uint32_t ANumero) {
    if (!Existe(ANumero)) return false;
    Courant = *FArticles[ANumero - 1];
    FNumeroCourant = ANumero;
    return true;
}

bool ChercherCoursPermutable(uint32_t ANumeroCours, TypeDiagnostics& ADiagnoOrigine, TypeDiagnostics& ADiagnoCible) {
    TXiCoursPermutable* table = G_JeuDeContraintesCours ? G_JeuDeContraintesCours->CoursPermutables() : nullptr;
    if (!table || table->ChercherParCible(ANumeroCours) == 0) return false;
    ADiagnoOrigine = table->Courant.DiagnoOrigine;
    ADiagnoCible = table->Courant.DiagnoCible;
    return !table->Courant.Superpose;
}

bool EstCoursPermutable(uint32_t ANumeroCours) {
    TypeDiagnostics origine, cible;
    return ChercherCoursPermutable(ANumeroCours, origine, cible);
}

bool EstCoursPermutable(const TXiCoursPermutable& ATable, uint32_t ANumeroCours) {
    const TypeCoursPermutable* p = ATable.TrouverParCible(ANumeroCours);
    return p && !p->Superpose;
}
