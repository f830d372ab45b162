#pragma once
// The weightings (hour coefficients of courses, course links, subject/MEF links and forecast
// rows) and the disciplinary poles. Creation writes the row as given; a deletion first re-points
// or removes what names the row, each through its owner's service, in one transaction. The
// standard weighting and the empty pole are neither modified nor deleted, the initial weightings
// not deleted; a weighting's denominator is never set to 0 by a modification.

#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "services/ServiceBrivel.h"

class TServicePonderation : public TServiceBrivel, public virtual IServicePonderation {
    TLX_CLASS(TServicePonderation, TServiceBrivel)
    TLX_INTERFACES(IServicePonderation)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypePonderation& APonderation, uint32_t& ANumeroCree) override;
    void Creer(double ANumerateur, double ADenominateur, bool ADepuisSTSWEB, uint32_t& ANumeroCree) override;
    void ModifierNumerateur(uint32_t ANumeroPonderation, double ANumerateur) override;
    void ModifierDenominateur(uint32_t ANumeroPonderation, double ADenominateur) override;
    void ModifierDepuisSTSWEB(uint32_t ANumeroPonderation, bool ADepuisSTSWEB) override;
    ComPtr<IResultat> ModifierDepuisSTSWEBTableau(std::span<const uint32_t> ATableauPonderations, bool ADepuisSTSWEB,
                                                  TypeOptionOperationTableau AOption) override;
    void ModifierNumerateurDenominateur(uint32_t ANumeroPonderation, double ANumerateur,
                                        double ADenominateur) override;
    void Supprimer(uint32_t ANumeroPonderation) override;

    // "Modification impossible" for a denominator of 0.
    static void VerifierDenominateur(double ADenominateur);
};

class TServicePoleDisciplinaire : public TServiceBrivel, public virtual IServicePoleDisciplinaire {
    TLX_CLASS(TServicePoleDisciplinaire, TServiceBrivel)
    TLX_INTERFACES(IServicePoleDisciplinaire)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypePoleDisciplinaire& APoleDisciplinaire, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroPoleDisciplinaire, const String& ALibelle) override;
    void ModifierCoordinateur(uint32_t ANumeroPoleDisciplinaire, uint32_t ANumeroCoordinateur) override;
    ComPtr<IResultat> ModifierCoordinateurTableau(std::span<const uint32_t> ATableauPoleDisciplinaires,
                                                  uint32_t ANumeroCoordinateur,
                                                  TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroPoleDisciplinaire) override;
};
