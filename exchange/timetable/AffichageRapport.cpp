#include "exchange/timetable/AffichageRapport.h"

void TAffichageRapport::Inserer(const TypeAffichageRapport& ALigne) {
    FLignes.push_back(ALigne);
    FPositions.push_back(FOrdre.emplace(ALigne.ValeurTriChaine, FLignes.size() - 1));
    if (ALigne.EstCree) ++FNombreCrees;
    FVisiblesAJour = false;
}

void TAffichageRapport::AjouterLigne(const TypeAffichageRapport& ALigne) {
    Inserer(ALigne);
    if (ALigne.Niveau > 1) FAvecNiveaux = true;
}

TypeAffichageRapport* TAffichageRapport::TrouverLigne(const String& AValeurTri, int32_t ANiveau) {
    auto [debut, fin] = FOrdre.equal_range(AValeurTri);
    for (auto i = debut; i != fin; ++i)
        if (FLignes[i->second].Niveau == ANiveau) return &FLignes[i->second];
    return nullptr;
}

void TAffichageRapport::AjouterOuCompterParent(const TypeAffichageRapport& ALigne) {
    if (TypeAffichageRapport* parent = TrouverLigne(ALigne.ValeurTriChaine, ALigne.Niveau))
        ++parent->NombreFils;
    else
        Inserer(ALigne);
}

const std::vector<size_t>& TAffichageRapport::Visibles() const {
    if (!FVisiblesAJour) {
        FVisibles.clear();
        for (const auto& [tri, indice] : FOrdre)
            if (FLignes[indice].Visible) FVisibles.push_back(indice);
        FVisiblesAJour = true;
    }
    return FVisibles;
}

const TypeAffichageRapport* TAffichageRapport::LigneVisible(int32_t APosition) const {
    const std::vector<size_t>& visibles = Visibles();
    if (APosition < 1 || size_t(APosition) > visibles.size()) return nullptr;
    return &FLignes[visibles[size_t(APosition) - 1]];
}

int32_t TAffichageRapport::NombreVisibles() const {
    return int32_t(Visibles().size());
}

void TAffichageRapport::DeployerDepuis(TOrdre::iterator APosition, bool ADeployer) {
    TypeAffichageRapport& ligne = FLignes[APosition->second];
    ligne.EstDeployee = ADeployer;
    for (auto i = std::next(APosition); i != FOrdre.end() && FLignes[i->second].Niveau > ligne.Niveau; ++i)
        FLignes[i->second].Visible = ADeployer;
    FVisiblesAJour = false;
}

void TAffichageRapport::DeployerLigne(const TypeAffichageRapport& ALigne, bool ADeployer) {
    // The row is one of this table's (its address), else the first of its sort text and level.
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (&FLignes[i] == &ALigne) return DeployerDepuis(FPositions[i], ADeployer);
    auto [debut, fin] = FOrdre.equal_range(ALigne.ValeurTriChaine);
    for (auto i = debut; i != fin; ++i)
        if (FLignes[i->second].Niveau == ALigne.Niveau) return DeployerDepuis(i, ADeployer);
}

void TAffichageRapport::BasculerLigne(int32_t APosition) {
    const std::vector<size_t>& visibles = Visibles();
    if (APosition < 1 || size_t(APosition) > visibles.size()) return;
    const size_t indice = visibles[size_t(APosition) - 1];
    if (FLignes[indice].Niveau > 0) DeployerDepuis(FPositions[indice], !FLignes[indice].EstDeployee);
}

void TAffichageRapport::DeployerTout(bool ADeployer) {
    for (auto i = FOrdre.begin(); i != FOrdre.end(); ++i) DeployerDepuis(i, ADeployer);
}
