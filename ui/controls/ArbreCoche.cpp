#include "ui/controls/ArbreCoche.h"

TVqSkinDataNoeud::TVqSkinDataNoeud(TVqSkinDataNoeud* APere, TypeControlNoeud ATypeControl, int32_t AIdent,
                                   TOrdresNodeTreeControl* AOrdresNoeud, int32_t AElementOrdonne)
    : FPere(APere), FOrdresNoeud(AOrdresNoeud), FElementOrdonne(AElementOrdonne), FTypeControl(ATypeControl), FIdent(AIdent) {}

TVqSkinDataNoeud* TVqSkinDataNoeud::IemeFils(int32_t I) const {
    return I >= 0 && I < NombreFils() ? FListeFils[size_t(I)] : nullptr;
}

int32_t TVqSkinDataNoeud::GetOrdre() const { return FOrdresNoeud ? FOrdresNoeud->GetOrdre(FElementOrdonne) : -1; }

int32_t TVqSkinDataNoeud::Niveau() const {
    int32_t n = 1;
    for (const TVqSkinDataNoeud* p = FPere; p; p = p->FPere) ++n;
    return n;
}

TModeleArbreCoche::TModeleArbreCoche() = default;
TModeleArbreCoche::~TModeleArbreCoche() = default;

void TModeleArbreCoche::Trier(std::vector<TVqSkinDataNoeud*>& ANoeuds) {
    // Nodes without a rank compare equal to every other, so that they keep their place: a
    // stable exchange of ranked neighbours only.
    for (bool change = true; change;) {
        change = false;
        for (size_t i = 1; i < ANoeuds.size(); ++i) {
            const int32_t a = ANoeuds[i - 1]->GetOrdre(), b = ANoeuds[i]->GetOrdre();
            if (a >= 0 && b >= 0 && a > b) {
                std::swap(ANoeuds[i - 1], ANoeuds[i]);
                change = true;
            }
        }
    }
}

TVqSkinDataNoeud* TModeleArbreCoche::AjouterNoeud(TVqSkinDataNoeud* APere, TypeControlNoeud AType, bool ACoche,
                                                  std::u16string ATexte, int32_t AIdent, TOrdresNodeTreeControl* AOrdres,
                                                  int32_t AElement, bool AReductionPossible) {
    auto noeud = std::make_unique<TVqSkinDataNoeud>(APere, AType, AIdent, AOrdres, AElement);
    TVqSkinDataNoeud* n = noeud.get();
    n->FCheck = ACoche;
    n->FReductionPossible = AReductionPossible && AvecChoixReduction;
    n->Texte = std::move(ATexte);
    FNoeuds.push_back(std::move(noeud));
    if (APere) {
        APere->FListeFils.push_back(n);
        APere->FAffiches.push_back(n);
        Trier(APere->FAffiches);
    } else {
        FRacinesAjout.push_back(n);
        FRacines.push_back(n);
        Trier(FRacines);
    }
    if (APere)
        n->FValide = APere->FValide && (APere->FCheck || APere->FTypeControl == cLibelle || AType == cCaseCocherPropager);
    ValiditeMontante(APere);
    return n;
}

void TModeleArbreCoche::Vider() {
    FRacines.clear();
    FRacinesAjout.clear();
    FNoeuds.clear();
}

std::vector<TVqSkinDataNoeud*> TModeleArbreCoche::EnOrdre() const {
    std::vector<TVqSkinDataNoeud*> liste;
    auto parcourir = [&](auto& self, const std::vector<TVqSkinDataNoeud*>& ANoeuds) -> void {
        for (TVqSkinDataNoeud* n : ANoeuds) {
            liste.push_back(n);
            self(self, n->FAffiches);
        }
    };
    parcourir(parcourir, FRacines);
    return liste;
}

std::vector<TVqSkinDataNoeud*> TModeleArbreCoche::Visibles() const {
    std::vector<TVqSkinDataNoeud*> liste;
    auto parcourir = [&](auto& self, const std::vector<TVqSkinDataNoeud*>& ANoeuds) -> void {
        for (TVqSkinDataNoeud* n : ANoeuds) {
            liste.push_back(n);
            if (n->FDeploye) self(self, n->FAffiches);
        }
    };
    parcourir(parcourir, FRacines);
    return liste;
}

TVqSkinDataNoeud* TModeleArbreCoche::GetNoeud(int32_t AIdent) const {
    for (TVqSkinDataNoeud* n : EnOrdre())
        if (n->FIdent == AIdent) return n;
    return nullptr;
}

bool TModeleArbreCoche::GetCoche(int32_t AIdent) const {
    const TVqSkinDataNoeud* n = GetNoeud(AIdent);
    return n && n->FCheck;
}

bool TModeleArbreCoche::GetValide(int32_t AIdent) const {
    const TVqSkinDataNoeud* n = GetNoeud(AIdent);
    return n && n->FValide;
}

void TModeleArbreCoche::SetCoche(int32_t AIdent, bool AEtat) {
    TVqSkinDataNoeud* n = GetNoeud(AIdent);
    if (!n) return;
    ChangerCoche(n, AEtat, TOrigineCoche::Utilisateur);
    RafraichirValidite(n);
}

void TModeleArbreCoche::Basculer(TVqSkinDataNoeud* ANoeud) {
    if (!ANoeud || !ANoeud->FValide || ANoeud->FTypeControl == cLibelle) return;
    ChangerCoche(ANoeud, !ANoeud->FCheck, TOrigineCoche::Utilisateur);
    RafraichirValidite(ANoeud);
}

const std::vector<TVqSkinDataNoeud*>& TModeleArbreCoche::Freres(const TVqSkinDataNoeud* ANoeud) const {
    return ANoeud->FPere ? ANoeud->FPere->FAffiches : FRacines;
}

void TModeleArbreCoche::ChangerCoche(TVqSkinDataNoeud* ANoeud, bool AEtat, TOrigineCoche AOrigine) {
    TVqSkinDataNoeud* pere = ANoeud->FPere;
    const std::vector<TVqSkinDataNoeud*>& fils = pere ? pere->FListeFils : FRacinesAjout;
    switch (ANoeud->FTypeControl) {
    case cCaseCocherLier: {
        if (AEtat) {
            ANoeud->FCheck = true;
            break;
        }
        if (fils.size() < 2) break; // the only one stays checked
        const bool autreCoche =
            std::any_of(fils.begin(), fils.end(), [ANoeud](const TVqSkinDataNoeud* f) { return f != ANoeud && f->FCheck; });
        ANoeud->FCheck = false;
        if (!autreCoche) {
            TVqSkinDataNoeud* autre = *std::find_if(fils.begin(), fils.end(), [ANoeud](const TVqSkinDataNoeud* f) { return f != ANoeud; });
            autre->FCheck = true;
            RafraichirValidite(autre);
        }
        break;
    }
    case cCaseCocherPropager: {
        if (!ANoeud->FValide) return;
        if (AvecChoixReduction && AEtat) ANoeud->FDeploye = true;
        if (AOrigine != TOrigineCoche::VersLeHaut)
            for (TVqSkinDataNoeud* f : ANoeud->FListeFils) ChangerCoche(f, AEtat, TOrigineCoche::VersLeBas);
        ANoeud->FCheck = AEtat;
        if (AOrigine != TOrigineCoche::VersLeBas && pere) {
            const bool cible = AEtat || std::any_of(pere->FListeFils.begin(), pere->FListeFils.end(),
                                                    [](const TVqSkinDataNoeud* f) { return f->FCheck; });
            if (cible != pere->FCheck) {
                ChangerCoche(pere, cible, TOrigineCoche::VersLeHaut);
                RafraichirValidite(pere);
            }
        } else if (AOrigine == TOrigineCoche::VersLeHaut && !pere)
            RafraichirValidite(ANoeud);
        break;
    }
    case cCaseCocher: ANoeud->FCheck = AEtat; break;
    case cRadioBouton:
        if (!AEtat || ANoeud->FCheck) break;
        for (TVqSkinDataNoeud* f : fils)
            if (f != ANoeud && f->FTypeControl == cRadioBouton && f->FCheck) {
                f->FCheck = false;
                RafraichirValidite(f);
            }
        ANoeud->FCheck = true;
        break;
    case cLibelle: break;
    }
}

namespace {
// A node's validity from its parent alone.
bool ValiditeParLePere(const TVqSkinDataNoeud* ANoeud) {
    const TVqSkinDataNoeud* p = ANoeud->Pere();
    return !p || (p->Valide() && (p->Check() || p->NodeTypeControl() == cLibelle || ANoeud->NodeTypeControl() == cCaseCocherPropager));
}
} // namespace

void TModeleArbreCoche::ValiditeDescendante(TVqSkinDataNoeud* ANoeud) {
    ANoeud->FValide = ValiditeParLePere(ANoeud);
    for (TVqSkinDataNoeud* f : ANoeud->FListeFils) ValiditeDescendante(f);
}


void TModeleArbreCoche::ValiditeMontante(TVqSkinDataNoeud* ANoeud) {
    // A propagating node with children is valid when one of them is, a child barred only by
    // this node being unticked counting as one: else an unticked node over plain children
    // could never be ticked again. Its parent's bar still holds.
    for (TVqSkinDataNoeud* n = ANoeud; n; n = n->FPere)
        if (n->FTypeControl == cCaseCocherPropager && !n->FListeFils.empty())
            n->FValide = ValiditeParLePere(n) &&
                         std::any_of(n->FListeFils.begin(), n->FListeFils.end(), [n](const TVqSkinDataNoeud* f) {
                             return f->FValide || (!n->FCheck && f->FTypeControl != cCaseCocherPropager);
                         });
}

void TModeleArbreCoche::RafraichirValidite(TVqSkinDataNoeud* ANoeud) {
    if (!ANoeud) return;
    ValiditeDescendante(ANoeud);
    ValiditeMontante(ANoeud);
}

bool TModeleArbreCoche::Deplacer(TVqSkinDataNoeud* ANoeud, TVqSkinDataNoeud* ACible, bool AAvant) {
    if (!ANoeud || !ACible || !ANoeud->FOrdresNoeud || ANoeud->FOrdresNoeud != ACible->FOrdresNoeud) return false;
    if (!ANoeud->FOrdresNoeud->Inserer(ANoeud->FElementOrdonne, ACible->FElementOrdonne, AAvant)) return false;
    Trier(ANoeud->FPere ? ANoeud->FPere->FAffiches : FRacines);
    return true;
}

TVqSkinDataNoeud* TModeleArbreCoche::CibleDeGlisse(TVqSkinDataNoeud* AGlisse, TVqSkinDataNoeud* ASous) const {
    if (!AGlisse || !ASous) return nullptr;
    // An ancestor of the dragged node, or the node itself, under the pointer.
    for (const TVqSkinDataNoeud* p = AGlisse; p; p = p->FPere)
        if (p == ASous) return nullptr;
    TVqSkinDataNoeud* cible = ASous;
    while (cible && cible->FPere != AGlisse->FPere) {
        if (cible->FPere == AGlisse) return nullptr; // a descendant
        cible = cible->FPere;
    }
    for (const TVqSkinDataNoeud* p = ASous; p; p = p->FPere)
        if (p == AGlisse) return nullptr;
    if (!cible || cible == AGlisse || !AGlisse->FOrdresNoeud || cible->FOrdresNoeud != AGlisse->FOrdresNoeud) return nullptr;
    if (AGlisse->GetOrdre() < 0 || cible->GetOrdre() < 0 || AGlisse->FElementOrdonne == cible->FElementOrdonne) return nullptr;
    return cible;
}

TVqSkinDataNoeud* TModeleArbreCoche::VoisinPourMonter(TVqSkinDataNoeud* ANoeud) const {
    if (!ANoeud || ANoeud->GetOrdre() < 0) return nullptr;
    const auto& freres = Freres(ANoeud);
    auto it = std::find(freres.begin(), freres.end(), ANoeud);
    while (it != freres.begin()) {
        --it;
        if ((*it)->GetOrdre() >= 0) return (*it)->FOrdresNoeud == ANoeud->FOrdresNoeud ? *it : nullptr;
    }
    return nullptr;
}

TVqSkinDataNoeud* TModeleArbreCoche::VoisinPourDescendre(TVqSkinDataNoeud* ANoeud) const {
    if (!ANoeud || ANoeud->GetOrdre() < 0) return nullptr;
    const auto& freres = Freres(ANoeud);
    for (auto it = std::find(freres.begin(), freres.end(), ANoeud) + 1; it < freres.end(); ++it)
        if ((*it)->FElementOrdonne != -1) return (*it)->FOrdresNoeud == ANoeud->FOrdresNoeud ? *it : nullptr;
    return nullptr;
}

bool TModeleArbreCoche::Monter(TVqSkinDataNoeud* ANoeud) { return Deplacer(ANoeud, VoisinPourMonter(ANoeud), true); }

bool TModeleArbreCoche::Descendre(TVqSkinDataNoeud* ANoeud) { return Deplacer(ANoeud, VoisinPourDescendre(ANoeud), false); }
