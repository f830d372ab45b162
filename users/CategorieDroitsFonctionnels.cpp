#include "users/CategorieDroitsFonctionnels.h"

#include "users/CatalogueDroitsFonctionnels.h"

#include <algorithm>
#include <cstring>

namespace {

const String CodeGlobal = u"GlobalCategorie";

// Element lists of the catalogue's notation: "19-21,39,45".
TypeDroitsGroupeUtilisateurs LireElements(const char*& p) {
    TypeDroitsGroupeUtilisateurs s;
    auto nombre = [&] {
        int n = 0;
        while (*p >= '0' && *p <= '9') n = n * 10 + (*p++ - '0');
        return n;
    };
    for (;;) {
        const int debut = nombre();
        int fin = debut;
        if (*p == '-') {
            ++p;
            fin = nombre();
        }
        for (int d = debut; d <= fin && d <= 255; ++d) s.Include(uint8_t(d));
        if (*p != ',') break;
        ++p;
    }
    return s;
}

TypeDroitsGroupeUtilisateurs& Ensemble(TypeDroitsFonctionnelsTlx& R, char ALettre) {
    return ALettre == 'E' ? R.FDFElementaires : R.FDFTransversaux;
}
const TypeDroitsGroupeUtilisateurs& Ensemble(const TypeDroitsFonctionnelsTlx& R, char ALettre) {
    return ALettre == 'E' ? R.FDFElementaires : R.FDFTransversaux;
}

uint32_t NombreSemaines(const TypeDroitsFonctionnelsTlx& R, int AIndex) {
    switch (AIndex) {
    case 0: return R.FNbSemainesAvant;
    case 1: return R.FNbSemainesApres;
    case 2: return R.FNbSemainesAvantModif;
    default: return R.FNbSemainesApresModif;
    }
}

// One term of a read rule; p stops at the next '&', '|', ' ' or the end.
TypeValeurDroit LireTerme(const char*& p, const TypeDroitsFonctionnelsTlx& R) {
    if (*p == '#') {
        const int index = p[1] - '0';
        p += 2;
        return int64_t(NombreSemaines(R, index));
    }
    char mode = 'a';
    if (*p == '!' || *p == '?') mode = *p++;
    const char lettre = *p++;
    const TypeDroitsGroupeUtilisateurs liste = LireElements(p);
    const TypeDroitsGroupeUtilisateurs presents = liste * Ensemble(R, lettre);
    if (mode == '!') return presents.Empty();
    if (mode == '?') return !presents.Empty();
    return presents == liste;
}

TypeValeurDroit Lire(const char* ARegle, const TypeDroitsFonctionnelsTlx& R) {
    const char* p = ARegle;
    TypeValeurDroit valeur = LireTerme(p, R);
    while (*p == '&' || *p == '|') {
        const char op = *p++;
        const bool terme = ValeurDroitEnBooleen(LireTerme(p, R));
        valeur = op == '&' ? (ValeurDroitEnBooleen(valeur) && terme) : (ValeurDroitEnBooleen(valeur) || terme);
    }
    return valeur;
}

TCategorieDroitsFonctionnels::TDroitFonctionnel* Chercher(
    const std::vector<std::unique_ptr<TCategorieDroitsFonctionnels::TDroitFonctionnel>>& AListe, const String& ACode) {
    for (const auto& d : AListe)
        if (SameText(d->FNomDroit, ACode)) return d.get();
    return nullptr;
}

} // namespace

bool ValeurDroitEnBooleen(const TypeValeurDroit& AValeur) {
    if (const bool* b = std::get_if<bool>(&AValeur)) return *b;
    return std::get<int64_t>(AValeur) != 0;
}

int64_t ValeurDroitEnEntier(const TypeValeurDroit& AValeur) {
    if (const int64_t* n = std::get_if<int64_t>(&AValeur)) return *n;
    return std::get<bool>(AValeur) ? 1 : 0;
}

TCategorieDroitsFonctionnels::TCategorieDroitsFonctionnels(const String& ANomGroupeSelectionne,
                                                           const TypeDroitsFonctionnelsTlx& AValDefautDroits,
                                                           TypeCategoriesAutorisations ACategorieAutorisation,
                                                           const TypeDescriptionCategorieDroits* ADescription)
    : FNomGroupeSelectionne(ANomGroupeSelectionne), FCategorieAutorisation(ACategorieAutorisation),
      FValDefautDroits(AValDefautDroits), FDescription(ADescription) {}

TCategorieDroitsFonctionnels::~TCategorieDroitsFonctionnels() = default;

const char* TCategorieDroitsFonctionnels::NomClasse() const {
    return FDescription ? FDescription->NomClasse : "TCategorieDroitsFonctionnels";
}

void TCategorieDroitsFonctionnels::AjouterDroit(const String& ANomDroit, const String& ALibelle,
                                                const String& ANomAssocie, TypeDroitFonct ATypeDroit,
                                                const String& ANomPere, bool AVisibilite, int32_t ANiveau) {
    AjouterDroitAvecDescendance(ANomDroit, ALibelle, ANomAssocie, ATypeDroit, ANomPere, AVisibilite, ANiveau, {});
}

void TCategorieDroitsFonctionnels::AjouterDroitAvecDescendance(const String& ANomDroit, const String& ALibelle,
                                                               const String& ANomAssocie, TypeDroitFonct ATypeDroit,
                                                               const String& ANomPere, bool AVisibilite,
                                                               int32_t ANiveau, const TypeListeString& ADescendance) {
    TDroitFonctionnel* d = ChercherDroit(ANomDroit);
    if (!d) {
        FListeDroitsFonctionnels.push_back(std::make_unique<TDroitFonctionnel>());
        d = FListeDroitsFonctionnels.back().get();
    }
    d->FNomDroit = ANomDroit;
    d->FLibelle = ALibelle;
    d->FNiveau = ANiveau;
    d->FVisibilite = AVisibilite;
    d->FActivation = true;
    d->FValeur = false;
    d->FNomPere = ANomPere;
    d->FTypeDroit = ATypeDroit;
    d->FNomAssocie = ANomAssocie;
    d->FDescendance.Assign(ADescendance);
}

TCategorieDroitsFonctionnels::TDroitFonctionnel* TCategorieDroitsFonctionnels::ChercherDroit(
    const String& ANomDroit) const {
    return Chercher(FListeDroitsFonctionnels, ANomDroit);
}

void TCategorieDroitsFonctionnels::Init(const TypeDroitsFonctionnelsTlx& ADroitsFonctionnel) {
    if (!FDescription) return;
    for (const TypeDescriptionDroit& d : FDescription->Droits) {
        TypeListeString enfants;
        for (const TypeDescriptionDroit& e : FDescription->Droits)
            if (std::strcmp(e.Pere, d.Code) == 0) enfants.Append(FromAscii(e.Code));
        bool visible = true;
        if (std::strcmp(d.Visible, "-") == 0)
            visible = false;
        else if (*d.Visible)
            visible = ValeurDroitEnBooleen(Lire(d.Visible, ADroitsFonctionnel));
        AjouterDroitAvecDescendance(FromAscii(d.Code), String(d.Libelle), String(), d.Type, FromAscii(d.Pere),
                                    visible, d.Niveau, enfants);
    }
}

void TCategorieDroitsFonctionnels::ActualiserValeurDroits(const TypeDroitsFonctionnelsTlx& ADroitsFonctionnel) {
    if (!FDescription) return;
    for (const TypeDescriptionDroit& d : FDescription->Droits)
        if (TDroitFonctionnel* droit = ChercherDroit(FromAscii(d.Code)))
            droit->FValeur = Lire(d.Lecture, ADroitsFonctionnel);
}

void TCategorieDroitsFonctionnels::ActualiserActivations() {
    for (const auto& droit : FListeDroitsFonctionnels) {
        const TDroitFonctionnel* courant = droit.get();
        // Walks up the tree; a cycle cannot be declared by the catalogue but would stop here.
        for (size_t pas = 0; courant && !courant->FNomPere.empty() && pas <= FListeDroitsFonctionnels.size(); ++pas) {
            const TDroitFonctionnel* pere = ChercherDroit(courant->FNomPere);
            const bool actif = pere && ValeurDroitEnBooleen(pere->FValeur);
            droit->FActivation = actif;
            if (!actif) break;
            courant = pere;
        }
    }
}

void TCategorieDroitsFonctionnels::ActualiserDroitDeLaCategorie(const TypeDroitsFonctionnelsTlx& ADroitsFonctionnel) {
    ActualiserValeurDroits(ADroitsFonctionnel);
    ActualiserActivations();
}

String TCategorieDroitsFonctionnels::GetLibelleCategorie() const {
    if (FDescription) return String(FDescription->Titre);
    return TListeCategorieAutorisation::GetLibelle(FCategorieAutorisation);
}

bool TCategorieDroitsFonctionnels::MettreAJourDroit(const String& ANomDroit, const TypeValeurDroit& AValeur,
                                                    TypeDroitsFonctionnelsTlx& ADroitsFonctionnel) const {
    if (ANomDroit.empty()) return false;
    if (!FDescription) return true;
    for (const TypeDescriptionDroit& d : FDescription->Droits) {
        if (FromAscii(d.Code) != ANomDroit) continue;
        const bool vrai = d.Type == tdf_IntegerPUD || ValeurDroitEnBooleen(AValeur);
        AppliquerEcriture(vrai ? d.EcritVrai : d.EcritFaux, AValeur, ADroitsFonctionnel);
        break;
    }
    return true;
}

void TCategorieDroitsFonctionnels::AppliquerEcriture(const char* AOperations, const TypeValeurDroit& AValeur,
                                                     TypeDroitsFonctionnelsTlx& R) const {
    const char* p = AOperations;
    while (*p) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        if (*p == 'W') {
            MettreAJourNombreSemaines(p[1] - '0', AValeur, R);
            p += 2;
            continue;
        }
        if (*p == 'G') {
            MettreAJourGestionParSemaineGlobale(ValeurDroitEnBooleen(AValeur), R);
            ++p;
            continue;
        }
        const bool ajouter = *p++ == '+';
        const bool defauts = *p == 'd';
        if (defauts) ++p;
        const char lettre = *p++;
        TypeDroitsGroupeUtilisateurs elements = LireElements(p);
        bool appliquer = true;
        if (*p == '@') {
            ++p;
            const char* debut = p;
            while (*p && *p != ' ') ++p;
            const std::string condition(debut, p);
            appliquer = ValeurDroitEnBooleen(Lire(condition.c_str(), R));
        }
        if (!appliquer) continue;
        if (defauts) elements *= Ensemble(FValDefautDroits, lettre);
        if (ajouter)
            Ensemble(R, lettre) += elements;
        else
            Ensemble(R, lettre) -= elements;
    }
}

void TCategorieDroitsFonctionnels::MettreAJourNombreSemaines(int ASelecteur, const TypeValeurDroit& AValeur,
                                                             TypeDroitsFonctionnelsTlx& R) const {
    const TypeDroitsFonctionnelsTlx& def = FValDefautDroits;
    auto& T = R.FDFTransversaux;
    switch (ASelecteur) {
    case 0:
        if (!ValeurDroitEnBooleen(AValeur)) {
            T.Include(82).Include(94);
            const bool avecDef = def.FDFTransversaux.Contains(94);
            R.FNbSemainesAvant = avecDef ? def.FNbSemainesAvant : 52;
            R.FNbSemainesApres = avecDef ? def.FNbSemainesApres : 52;
        } else {
            T.Exclude(94);
            if (def.FDFTransversaux.Contains(94)) {
                R.FNbSemainesAvant = 0;
                R.FNbSemainesApres = 1;
            } else {
                R.FNbSemainesAvant = def.FNbSemainesAvant;
                R.FNbSemainesApres = def.FNbSemainesApres;
            }
            if (!T.Contains(180)) {
                R.FNbSemainesAvant = std::max(R.FNbSemainesAvant, R.FNbSemainesAvantModif);
                R.FNbSemainesApres = std::max(R.FNbSemainesApres, R.FNbSemainesApresModif);
            }
        }
        return;
    case 3:
        if (!ValeurDroitEnBooleen(AValeur)) {
            T.Include(180);
            const bool avecDef = def.FDFTransversaux.Contains(180);
            R.FNbSemainesAvantModif = avecDef ? def.FNbSemainesAvantModif : 52;
            R.FNbSemainesApresModif = avecDef ? def.FNbSemainesApresModif : 52;
        } else {
            T.Exclude(180);
            if (def.FDFTransversaux.Contains(180)) {
                R.FNbSemainesAvantModif = 0;
                R.FNbSemainesApresModif = 1;
            } else {
                R.FNbSemainesAvantModif = def.FNbSemainesAvantModif;
                R.FNbSemainesApresModif = def.FNbSemainesApresModif;
            }
            if (!T.Contains(94)) {
                R.FNbSemainesAvantModif = std::min(R.FNbSemainesAvantModif, R.FNbSemainesAvant);
                R.FNbSemainesApresModif = std::min(R.FNbSemainesApresModif, R.FNbSemainesApres);
            }
        }
        return;
    default: break;
    }
    const int64_t v = ValeurDroitEnEntier(AValeur);
    if (v < 0 || v > 52) return;
    const uint32_t n = uint32_t(v);
    const bool avant = ASelecteur == 1 || ASelecteur == 4;
    uint32_t& consultable = avant ? R.FNbSemainesAvant : R.FNbSemainesApres;
    uint32_t& modifiable = avant ? R.FNbSemainesAvantModif : R.FNbSemainesApresModif;
    if (ASelecteur == 1 || ASelecteur == 2) {
        consultable = n;
        if (n < modifiable || T.Contains(180)) modifiable = n;
    } else if (ASelecteur == 4 || ASelecteur == 5) {
        modifiable = n;
        if (n > consultable) {
            if (!T.Contains(94) && !T.Contains(180))
                consultable = n;
            else
                modifiable = consultable;
        }
    }
}

void TCategorieDroitsFonctionnels::MettreAJourGestionParSemaineGlobale(bool AValeur,
                                                                       TypeDroitsFonctionnelsTlx& R) const {
    static constexpr TypeDroitsGroupeUtilisateurs TransversauxAvecUnlimite =
        EnsembleDroits("82..116, 166, 167, 170, 177..180, 182..187");
    static constexpr TypeDroitsGroupeUtilisateurs TransversauxSansUnlimite =
        EnsembleDroits("82..116, 166, 167, 170, 177..179, 182..187");
    static constexpr TypeDroitsGroupeUtilisateurs Elementaires = EnsembleDroits("116..127");
    if (AValeur) {
        R.FDFTransversaux += TransversauxAvecUnlimite * FValDefautDroits.FDFTransversaux;
        R.FDFElementaires += Elementaires * FValDefautDroits.FDFElementaires;
        R.FNbSemainesAvant = FValDefautDroits.FNbSemainesAvant;
        R.FNbSemainesApres = FValDefautDroits.FNbSemainesApres;
    } else {
        R.FDFTransversaux -= TransversauxSansUnlimite;
        R.FDFTransversaux.Include(180);
        R.FDFElementaires -= Elementaires;
        R.FNbSemainesAvant = 0;
        R.FNbSemainesApres = 0;
    }
}

bool TCategorieDroitsFonctionnels::MettreAJourDroitGlobal(const TypeValeurDroit&, TypeDroitsFonctionnelsTlx&) const {
    return false;
}

bool TCategorieDroitsFonctionnels::EstToujoursGrise(const String&, const TypeDroitsFonctionnelsTlx&) const {
    return false;
}

bool TCategorieDroitsFonctionnels::AvecGestionGlobale(bool& AValGestionGlobale) const {
    const TDroitFonctionnel* g = ChercherDroit(CodeGlobal);
    if (!g) return false;
    AValGestionGlobale = ValeurDroitEnBooleen(g->FValeur);
    return true;
}

bool TCategorieDroitsFonctionnels::GetValeurDroit(const String& ANomDroit, TypeValeurDroit& AValeur) const {
    AValeur = false;
    const TDroitFonctionnel* d = ChercherDroit(ANomDroit.empty() ? CodeGlobal : ANomDroit);
    if (!d) return false;
    AValeur = d->FValeur;
    return true;
}

String TCategorieDroitsFonctionnels::GetNomDroitFromIndex(int32_t AIndex) const {
    if (AIndex < 0 || AIndex >= NombreDroitsTotal()) return String();
    return FListeDroitsFonctionnels[size_t(AIndex)]->FNomDroit;
}

String TCategorieDroitsFonctionnels::GetLibelleDuDroit(const String& ANomDroit) const {
    const TDroitFonctionnel* d = ChercherDroit(ANomDroit);
    return d ? d->FLibelle : String();
}

bool TCategorieDroitsFonctionnels::GetVisibiliteDuDroit(const String& ANomDroit) const {
    const TDroitFonctionnel* d = ChercherDroit(ANomDroit);
    return d && d->FVisibilite;
}

bool TCategorieDroitsFonctionnels::GetActivationDuDroit(const String& ANomDroit) const {
    const TDroitFonctionnel* d = ChercherDroit(ANomDroit);
    return d && d->FActivation;
}

void TCategorieDroitsFonctionnels::SetActivationDuDroit(const String& ANomDroit, bool AValeur) {
    if (TDroitFonctionnel* d = ChercherDroit(ANomDroit)) d->FActivation = AValeur;
}

int32_t TCategorieDroitsFonctionnels::GetPlaceHorizontaleDuDroit(const String& ANomDroit) const {
    const TDroitFonctionnel* d = ChercherDroit(ANomDroit);
    if (!d || d->FNiveau < 1 || d->FNiveau > 4) return 0;
    return 5 + 20 * (d->FNiveau - 1);
}

TypeValeurDroit TCategorieDroitsFonctionnels::GetValeurDuDroit(const String& ANomDroit) const {
    const TDroitFonctionnel* d = ChercherDroit(ANomDroit);
    return d ? d->FValeur : TypeValeurDroit(false);
}

void TCategorieDroitsFonctionnels::SetValeurDuDroit(const String& ANomDroit, const TypeValeurDroit& AValeur) {
    if (TDroitFonctionnel* d = ChercherDroit(ANomDroit)) d->FValeur = AValeur;
}

TypeListeString TCategorieDroitsFonctionnels::GetDescendanceDuDroit(const String& ANomDroit) const {
    TypeListeString copie;
    if (const TDroitFonctionnel* d = ChercherDroit(ANomDroit)) copie.Assign(d->FDescendance);
    return copie;
}

TypeDroitFonct TCategorieDroitsFonctionnels::GetTypeDuDroit(const String& ANomDroit) const {
    const TDroitFonctionnel* d = ChercherDroit(ANomDroit);
    return d ? d->FTypeDroit : tdf_Boolean;
}

String TCategorieDroitsFonctionnels::GetNomDroitAssocie(const String& ANomDroit) const {
    const TDroitFonctionnel* d = ChercherDroit(ANomDroit);
    if (!d || d->FNomAssocie.empty() || SameText(d->FNomAssocie, d->FNomDroit) || !ChercherDroit(d->FNomAssocie))
        return String();
    return d->FNomAssocie;
}

int32_t TCategorieDroitsFonctionnels::CompterDroitsVisibles(TypeDroitFonct AType) const {
    return int32_t(std::count_if(FListeDroitsFonctionnels.begin(), FListeDroitsFonctionnels.end(),
                                 [&](const auto& d) { return d->FVisibilite && d->FTypeDroit == AType; }));
}

// ---------------------------------------------------------------------------------------

bool TCategorieDroitsFonctionnelsAvecGestionGlobale::EstToujoursGrise(const String&,
                                                                     const TypeDroitsFonctionnelsTlx&) const {
    bool valeur = false;
    return !AvecGestionGlobale(valeur) || !valeur;
}

void TCategorieDroitsFonctionnelsAvecGestionGlobale::Init(const TypeDroitsFonctionnelsTlx& ADroitsFonctionnel) {
    // The catalogue declares the switch first in every category that has one; a category
    // with nothing declared has no switch either.
    TCategorieDroitsFonctionnels::Init(ADroitsFonctionnel);
}

bool TCategorieDroitsFonctionnelsAvecGestionGlobale::MettreAJourDroitGlobal(
    const TypeValeurDroit& AValeur, TypeDroitsFonctionnelsTlx& ADroitsFonctionnel) const {
    return MettreAJourDroit(CodeGlobal, AValeur, ADroitsFonctionnel);
}

std::unique_ptr<TCategorieDroitsFonctionnels>
CreerCategorieDroitsFonctionnels(TypeCategoriesAutorisations ACategorie, const String& ANomGroupeSelectionne,
                                 const TypeDroitsFonctionnelsTlx& AValDefautDroits) {
    const TypeDescriptionCategorieDroits* d = DescriptionCategorieDroits(ACategorie);
    if (!d) return nullptr;
    if (d->AvecGestionGlobale)
        return std::make_unique<TCategorieDroitsFonctionnelsAvecGestionGlobale>(ANomGroupeSelectionne,
                                                                                AValDefautDroits, ACategorie, d);
    return std::make_unique<TCategorieDroitsFonctionnels>(ANomGroupeSelectionne, AValDefautDroits, ACategorie, d);
}
