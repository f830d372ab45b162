#pragma once
// The pedagogical inspectors (IPR) of the education authority, `TServiceInspecteurPedagogique`:
// their identity, civility, address, logins and the disciplines they inspect; deleted with
// everything that names them in one transaction. Inside the server, the integrity interface tells whether an inspector may go.
//
// A teacher or staff connection never changes an inspector's logins.

#include "declarations/ServicesEnProcessus.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "services/people/ServicesPersonnes.h"

#include <functional>

class TXiInspecteurPedagogique;

class TServiceInspecteurPedagogique : public TServiceBrivel,
                                      public virtual IServiceInspecteurPedagogique,
                                      public virtual IServiceIntegriteInspecteurPedagogique {
    TLX_CLASS(TServiceInspecteurPedagogique, TServiceBrivel)
    TLX_INTERFACES(IServiceInspecteurPedagogique, IServiceIntegriteInspecteurPedagogique)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeInspecteurPedagogique& AInspecteurPedagogique, uint32_t& ANumeroCree) override;
    void CreerSurModeleAvecCoordonnees(TypeInspecteurPedagogique& AInspecteurPedagogique,
                                       TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override;
    void Creer(const String& ANom, const String& APrenom, uint32_t& ANumeroCree) override;
    void ModifierCivilite(uint32_t ANumeroInspecteurPedagogique, uint32_t ANumeroCivilite) override;
    ComPtr<IResultat> ModifierCiviliteTableau(std::span<const uint32_t> ATableauInspecteurPedagogique,
                                              uint32_t ANumeroCivilite,
                                              TypeOptionOperationTableau AOption) override;
    void ModifierTableauDiscipline(uint32_t ANumeroInspecteurPedagogique,
                                   std::span<const uint32_t> ATableauDiscipline) override;
    ComPtr<IResultat>
    ModifierTableauDisciplineTableau(std::span<const uint32_t> ATableauInspecteurPedagogique,
                                     std::span<const uint32_t> ATableauDiscipline,
                                     TypeOptionOperationTableau AOption) override;
    void ModifierNom(uint32_t ANumeroInspecteurPedagogique, const String& ANom) override;
    void ModifierPrenom(uint32_t ANumeroInspecteurPedagogique, const String& APrenom) override;
    void ModifierCoordonnees(uint32_t ANumeroInspecteurPedagogique, TypeCoordonnees& ACoordonnees) override;
    void ModifierAuthentifiant(uint32_t ANumeroInspecteurPedagogique, TypeAuthentifiant& AAuthentifiant,
                               bool AActualiserDate) override;
    void ModifierAuthentifiantCAS(uint32_t ANumeroInspecteurPedagogique, TypeAuthentifiant& AAuthentifiantCAS,
                                  bool AActualiserDate) override;
    void ModifierLoginENT(uint32_t ANumeroInspecteurPedagogique, const String& ALoginENT) override;
    void ModifierLoginCAS(uint32_t ANumeroInspecteurPedagogique, const String& ALoginCAS) override;
    void AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroInspecteurPedagogique,
                                             TypeGenreAuthentifiant AGenreAuthentifiant) override;
    ComPtr<IResultat> ModifierLoginSelonModeTableau(std::span<const uint32_t> ATableauInspecteurPedagogique,
                                                    TypeModeCalculLogin AMode,
                                                    TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ModifierLoginENTTableau(std::span<const uint32_t> ATableauInspecteurs,
                                              TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat>
    AffecterMotDePasseAleatoireTableau(std::span<const uint32_t> ATableauInspecteurPedagogique,
                                       TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroInspecteurPedagogique) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauInspecteurPedagogique,
                                       TypeOptionOperationTableau AOption) override;

    bool EstSupprimable(uint32_t ANumeroInspecteurPedagogique, bool& AEstReferenceParProfesseur,
                        bool& AEstArticleParDefaut) override;

private:
    TXiInspecteurPedagogique* Table() const;
    TypeInspecteurPedagogique Lire(uint32_t ANumero) const;
    void ModifierChamp(uint32_t ANumero, bool AVerifier,
                       const std::function<void(TypeInspecteurPedagogique&)>& AChangement);
    ComPtr<IResultat> Tableau(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                              const std::function<void(uint32_t)>& AOperation, bool ASuppression = false);
    void CreerAuthentifiantInitial(TypeInspecteurPedagogique& AInspecteur, TypeGenreAuthentifiant AGenre);
    // The inspector's record of the genre, refused with "Modification impossible" when none.
    uint32_t AuthentifiantExistant(uint32_t ANumero, TypeGenreAuthentifiant AGenre) const;
    // A teacher's or staff member's connection is refused: the row is none of theirs.
    void VerifierSesAuthentifiants(uint32_t ANumero) const;
};
