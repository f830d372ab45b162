#pragma once
// The homework templates teachers pick from: their own, or of nobody in particular. The
// predefined ones can be neither renamed nor deleted. A teacher's connection writes only its own
// templates and those of nobody: another teacher's are refused.

#include "declarations/lessonbook/ServiceModeleTravailAFaire.h"
#include "services/ServiceBrivel.h"

class TServiceModeleTravailAFaire : public TServiceBrivel, public virtual IServiceModeleTravailAFaire {
    TLX_CLASS(TServiceModeleTravailAFaire, TServiceBrivel)
    TLX_INTERFACES(IServiceModeleTravailAFaire)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeModeleTravailAFaire& AModeleTravailAFaire, uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroProfesseur, const String& ALibelle, TypeGenreTravailAFaire AGenreTAF,
               uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroModeleTravailAFaire, const String& ALibelle) override;
    void Supprimer(uint32_t ANumeroModeleTravailAFaire) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauModelesTravailAFaire,
                                       TypeOptionOperationTableau AOption) override;

private:
    // "Vous n'avez pas les droits suffisants…" for a teacher's connection naming another teacher.
    void VerifierProfesseurDeLaConnexion(uint32_t AProfesseur) const;
    void VerifierProprietaire(uint32_t AModele) const;
};
