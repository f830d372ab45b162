#pragma once
// The reference lists pupil files and resource absences point to: mutual insurers, reasons for
// not paying them, reasons of resource absence, reasons for leaving, boarding regimes, exit
// regimes, previous schools and towns. A deletion first detaches (or, for a resource-absence
// reason, deletes) what names the row, each through its owner's service, in one transaction:
// an owner's refusal rolls the whole deletion back. The predefined absence reasons cannot be
// deleted and the default exit regime neither changed nor deleted ("article par défaut"); an exit
// regime's pupils move to the default one.

#include "declarations/ServicesEnProcessus.h"
#include "declarations/calendar/ServicesAbsencesRessources.h"
#include "declarations/family/ServicesFamille.h"
#include "declarations/references/ServicesReferences.h"
#include "declarations/studentlife/ServicesVieScolaire.h"
#include "services/ServiceBrivel.h"

class TServiceMutuelle : public TServiceBrivel, public virtual IServiceMutuelle {
    TLX_CLASS(TServiceMutuelle, TServiceBrivel)
    TLX_INTERFACES(IServiceMutuelle)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(const String& ANom, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroMutuelle, const String& ANom) override;
    // Its pupils are left without insurer.
    void Supprimer(uint32_t ANumeroMutuelle) override;
    // With OOT_AnnulerSiErreur all in one transaction: one failure deletes none.
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMutuelles,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRaisonNonCotisationMutuelle : public TServiceBrivel,
                                            public virtual IServiceRaisonNonCotisationMutuelle {
    TLX_CLASS(TServiceRaisonNonCotisationMutuelle, TServiceBrivel)
    TLX_INTERFACES(IServiceRaisonNonCotisationMutuelle)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroRaisonNonCotisationMutuelle, const String& ALibelle) override;
    void Supprimer(uint32_t ANumeroRaisonNonCotisationMutuelle) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRaisonsNonCotisationMutuelle,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceMotifAbsenceRessource : public TServiceBrivel, public virtual IServiceMotifAbsenceRessource {
    TLX_CLASS(TServiceMotifAbsenceRessource, TServiceBrivel)
    TLX_INTERFACES(IServiceMotifAbsenceRessource)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeMotifAbsenceRessource& AMotifAbsence, uint32_t& ANumeroCree) override;
    void Creer(TColor ACouleurMotif, const TypeTableauStatutsMotifs& AStatutMotif, const String& ALibelle,
               uint32_t& ANumeroCree) override;
    void ModifierCouleurMotif(uint32_t ANumeroMotifAbsenceRessource, TColor ACouleurMotif) override;
    // The one entry of that kind of resource.
    void ModifierStatutMotifDeGenre(uint32_t ANumeroMotifAbsenceRessource, TypeGenreRessource AGenre,
                                    TypeStatutMotif AStatutMotif) override;
    void ModifierStatutDEP(uint32_t ANumeroMotifAbsenceRessource, TypeStatutDEP AStatutDEP) override;
    void ModifierLibelle(uint32_t ANumeroMotifAbsenceRessource, const String& ALibelle) override;
    // The absences with that reason are deleted first (those their service refuses stay).
    void Supprimer(uint32_t ANumeroMotifAbsenceRessource) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMotifs,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceMotifDeSortie : public TServiceBrivel, public virtual IServiceMotifDeSortie {
    TLX_CLASS(TServiceMotifDeSortie, TServiceBrivel)
    TLX_INTERFACES(IServiceMotifDeSortie)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeMotifDeSortie& AMotifDeSortie, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelleLong, uint32_t& ANumeroCree) override;
    void ModifierLibelleLong(uint32_t ANumeroMotifDeSortie, const String& ALibelleLong) override;
    void ModifierLibelleCourt(uint32_t ANumeroMotifDeSortie, const String& ALibelleCourt) override;
    void ModifierCodeSconet(uint32_t ANumeroMotifDeSortie, const String& ACodeSconet) override;
    void Supprimer(uint32_t ANumeroMotifDeSortie) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMotifs,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRegimeEleve : public TServiceBrivel, public virtual IServiceRegimeEleve {
    TLX_CLASS(TServiceRegimeEleve, TServiceBrivel)
    TLX_INTERFACES(IServiceRegimeEleve)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRegimeEleve& ARegimeEleve, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelleLong, const TypeRepasEleve& AGenreRegime, bool AInternat,
               uint32_t& ANumeroCree) override;
    void ModifierLibelleLong(uint32_t ANumeroRegimeEleve, const String& ALibelleLong) override;
    void ModifierLibelleCourt(uint32_t ANumeroRegimeEleve, const String& ALibelleCourt) override;
    void ModifierGenre(uint32_t ANumeroRegimeEleve, const TypeRepasEleve& AGenre) override;
    void ModifierCodeSconet(uint32_t ANumeroRegimeEleve, const String& ACodeSconet) override;
    void ModifierInternat(uint32_t ANumeroRegimeEleve, bool AInternat) override;
    void Supprimer(uint32_t ANumeroRegimeEleve) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRegimesEleve,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRegimeSortie : public TServiceBrivel, public virtual IServiceRegimeSortie {
    TLX_CLASS(TServiceRegimeSortie, TServiceBrivel)
    TLX_INTERFACES(IServiceRegimeSortie)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(const String& ACode, const String& ADescription, uint32_t& ANumeroCree) override;
    void ModifierCode(uint32_t ANumeroRegimeSortie, const String& ACode) override;
    void ModifierDescription(uint32_t ANumeroRegimeSortie, const String& ADescription) override;
    // Its pupils and imported pupils move to the default exit regime.
    void Supprimer(uint32_t ANumeroRegimeSortie) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRegimesSortie,
                                       TypeOptionOperationTableau AOption) override;
};

class TServiceProvenance : public TServiceBrivel, public virtual IServiceProvenance {
    TLX_CLASS(TServiceProvenance, TServiceBrivel)
    TLX_INTERFACES(IServiceProvenance)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeProvenance& AProvenance, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelleLong, uint32_t& ANumeroCree) override;
    void ModifierLibelleLong(uint32_t ANumeroProvenance, const String& ALibelleLong) override;
    void ModifierLibelleCourt(uint32_t ANumeroProvenance, const String& ALibelleCourt) override;
    void ModifierCodeSconet(uint32_t ANumeroProvenance, const String& ACodeSconet) override;
    void Supprimer(uint32_t ANumeroProvenance) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauProvenances,
                                       TypeOptionOperationTableau AOption) override;
};

// Towns; also the in-process count of what names a town (local-only: no peer calls it).
class TServiceVille : public TServiceBrivel,
                      public virtual IServiceVille,
                      public virtual IServiceIntegriteVille {
    TLX_CLASS(TServiceVille, TServiceBrivel)
    TLX_INTERFACES(IServiceVille, IServiceIntegriteVille)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    // An empty name: "Modification impossible", nothing made.
    void CreerSurModele(TypeVille& AVille, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t ANumeroDepartement, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroVille, const String& ALibelle) override;
    void ModifierDepartement(uint32_t ANumeroVille, uint32_t ANumeroDepartement) override;
    void ModifierCodeCommuneInsee(uint32_t ANumeroVille, const String& ACodeCommuneInsee) override;
    // Cleared from addresses, stored addresses, pupils', imported pupils' and teachers' towns of
    // birth before the row goes.
    void Supprimer(uint32_t ANumeroVille) override;

    bool CompterReferencesVille(uint32_t ANumeroVille, int32_t& ANombreElevesNes,
                                int32_t& ANombreElevesGEPNes, int32_t& ANombreCoordonneesMemoire,
                                int32_t& ANombreElevesDomicilies, int32_t& ANombreResponsablesDomicilies,
                                int32_t& ANombreProfesseurs, int32_t& ANombrePersonnels,
                                int32_t& ANombreInspecteurs, int32_t& ANombreEtablissements) override;
};
