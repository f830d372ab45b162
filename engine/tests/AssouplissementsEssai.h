#pragma once
// Test relaxations and a test violation manager, for the tests of relaxing until the concrete
// relaxations and the manager come:
//
//     TAssouplissementEssai         a true relaxation that counts its default-threshold calls
//     TServiceAssouplissementsEssai the service's operations, written straight into the
//                                   base's calculator parameters (installed while it lives)
//     TGestionViolationsEssai       the manager's answers, set by the test (installed while
//                                   it lives); it notes the identities it was asked about
//     TRegistreViolationsVideEssai  every diagnostic recorded as the plain potential violation
//                                   while it lives; the catalogue declared again after
//
//     TServiceAssouplissementsEssai service;
//     TGestionViolationsEssai gestion;
//     gestion.Active = true;
//     auto jeu = JeuAssouplissementsEssai(base, {DiagPicOccupation});

#include "data/settings/ParametresBrv_Calculateur.h"
#include "engine/constraints/Assouplissement.h"
#include "engine/violations/CatalogueViolations.h"
#include "engine/violations/ClassesViolation.h"
#include "engine/violations/ViolationsPourAssouplissement.h"
#include "queries/schema/BaseXiBrv.h"

#include <memory>
#include <vector>

class TAssouplissementEssai : public TAssouplissement {
public:
    using TAssouplissement::TAssouplissement;
    void MettreSeuilParDefaut(bool AForcer) override {
        ++NombreSeuilsParDefaut;
        DernierForcer = AForcer;
    }
    int32_t NombreSeuilsParDefaut = 0;
    bool DernierForcer = false;
};

class TServiceAssouplissementsEssai : public IServiceAssouplissements {
public:
    TServiceAssouplissementsEssai() { G_ServiceAssouplissements = this; }
    ~TServiceAssouplissementsEssai() override { G_ServiceAssouplissements = nullptr; }

    void ModifierAssouplissement_SetActif(TBaseXiBrv* ABase, TypeGenreAssouplissement AGenre, bool AActif) override {
        Modifier(ABase, AGenre, [&](TypeAssouplissement& A) { A.Actif = AActif; });
    }
    void ModifierAssouplissement_SetNbViolations(TBaseXiBrv* ABase, TypeGenreAssouplissement AGenre,
                                                 uint8_t ANbViolations) override {
        Modifier(ABase, AGenre, [&](TypeAssouplissement& A) { A.NbViolations = ANbViolations; });
    }
    void ModifierAssouplissement_SetSeuil1(TBaseXiBrv* ABase, TypeGenreAssouplissement AGenre, int8_t AVal) override {
        Modifier(ABase, AGenre, [&](TypeAssouplissement& A) { A.Seuil1 = AVal; });
    }
    void ModifierAssouplissement_SetSeuils(TBaseXiBrv* ABase, TypeGenreAssouplissement AGenre, int8_t AVal1,
                                           int8_t AVal2) override {
        Modifier(ABase, AGenre, [&](TypeAssouplissement& A) {
            A.Seuil1 = AVal1;
            A.Seuil2 = AVal2;
        });
    }
    int32_t NombreAppels = 0;

private:
    template <class F>
    void Modifier(TBaseXiBrv* ABase, TypeGenreAssouplissement AGenre, F AModifier) {
        ++NombreAppels;
        TypeTableauAssouplissements tous = ABase->ParametresCalculateur()->Valeurs().Assouplissements;
        AModifier(tous[AGenre]);
        ABase->ParametresCalculateur()->ChargerAssouplissements(tous);
    }
};

// One state of the base's relaxation of a kind, written as it stands.
inline void EcrireAssouplissementEssai(TBaseXiBrv* ABase, TypeGenreAssouplissement AGenre, bool AActif,
                                       uint8_t ANbViolations) {
    TypeTableauAssouplissements tous = ABase->ParametresCalculateur()->Valeurs().Assouplissements;
    tous[AGenre] = TypeAssouplissement{AActif, ANbViolations, 0, 0};
    ABase->ParametresCalculateur()->ChargerAssouplissements(tous);
}

class TGestionViolationsEssai : public IViolationsPourAssouplissement {
public:
    TGestionViolationsEssai() { G_ViolationsPourAssouplissement = this; }
    ~TGestionViolationsEssai() override { G_ViolationsPourAssouplissement = nullptr; }

    bool GestionActive() const override { return Active; }
    bool RetenirViolationsPotentielles() const override { return Retenir; }
    bool AvecViolationsForcees() const override { return AvecForcees; }
    const TypeViolationForcee* ChercherViolationForcee(const TypeIdentiteViolation& AIdentite) override {
        Courante = nullptr;
        for (const TypeViolationForcee& f : Forcees)
            if (ComparerIdentitesViolations(&f.FIdentite, &AIdentite) == 0) Courante = &f;
        return Courante;
    }
    const TypeViolationForcee* ViolationForceeCourante() const override { return Courante; }
    int32_t NombreDeViolationsForceesFixees(TypeGenreRessource, uint32_t, TypeDiagnostic,
                                            const TypeDomaine&) override {
        return NombreForcees;
    }
    int32_t NombreDeViolationsSemblables(const TypeIdentiteViolation&, const TypeDomaine&, uint32_t ASaufCours) override {
        CoursLaisse = ASaufCours;
        return NombreSemblables;
    }
    bool ViolationSemblableMemesJours(const TypeIdentiteViolation&, const TypeDomaine&, uint32_t) override {
        return SemblableMemesJours;
    }
    TypeDiagnostics DiagnosticsViolesPourRessource(TypeGenreRessource, uint32_t, const TypeDomaine&,
                                                   uint32_t) override {
        return DiagnosticsVioles;
    }
    // With Lister, Semblables is the list of every resource and diagnostic.
    bool ListerViolationsSemblables(TypeGenreRessource, uint32_t, TypeDiagnostic, uint32_t,
                                    std::vector<TypeViolationSemblable>& AResultat) override {
        if (!Lister) return false;
        ++Listes;
        AResultat.insert(AResultat.end(), Semblables.begin(), Semblables.end());
        return true;
    }

    bool Active = false;
    bool Retenir = false;
    bool AvecForcees = false;
    std::vector<TypeViolationForcee> Forcees;
    const TypeViolationForcee* Courante = nullptr;
    int32_t NombreForcees = 0;
    int32_t NombreSemblables = 0;
    bool SemblableMemesJours = false;
    TypeDiagnostics DiagnosticsVioles;
    uint32_t CoursLaisse = 0;
    bool Lister = false;
    std::vector<TypeViolationSemblable> Semblables;
    int32_t Listes = 0;
};

// One true test relaxation per diagnostic (every resource kind, every week), kind i for the
// i-th diagnostic, then a pseudo-relaxation per pseudo diagnostic.
inline std::unique_ptr<TJeuDAssouplissements>
JeuAssouplissementsEssai(TBaseXiBrv* ABase, std::vector<TypeDiagnostic> ADiagnostics,
                         std::vector<TypeDiagnostic> APseudos = {}) {
    const TypeGenresRessource tous{Professeur, Groupe, Classe, PartieDivision, Salle};
    std::vector<std::unique_ptr<TAssouplissement>> liste;
    for (size_t i = 0; i < ADiagnostics.size(); ++i)
        liste.push_back(std::make_unique<TAssouplissementEssai>(ABase, TypeGenreAssouplissement(i), ADiagnostics[i],
                                                                tous, CDomainePlein));
    for (TypeDiagnostic d : APseudos)
        liste.push_back(std::make_unique<TPseudoAssouplissement>(ABase, d, tous, CDomainePlein));
    return std::make_unique<TJeuDAssouplissements>(std::move(liste));
}

class TRegistreViolationsVideEssai {
public:
    TRegistreViolationsVideEssai() { InitialiserClassesViolation(); }
    ~TRegistreViolationsVideEssai() { InitialiserCatalogueViolations(); }
    TRegistreViolationsVideEssai(const TRegistreViolationsVideEssai&) = delete;
    TRegistreViolationsVideEssai& operator=(const TRegistreViolationsVideEssai&) = delete;
};
