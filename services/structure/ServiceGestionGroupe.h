#pragma once
// The components of groups (whole classes and class parts) added and removed with what follows:
// the group's substitute courses take or lose the component, the group's level, marking kind,
// contract and imported-group link stay consistent. The local-only checks tell beforehand, with
// the base left as it was, whether an addition would be accepted and how the parts of two groups
// in a class stand to each other.

#include "declarations/ServicesEnProcessus.h"
#include "declarations/classes/ServicesClasses.h"
#include "services/ServiceBrivel.h"

struct IServiceSubstitut;
struct TypeCours;

class TServiceGestionGroupe : public TServiceBrivel,
                              public virtual IServiceGestionGroupe,
                              public virtual IServiceIntegriteGestionGroupe {
    TLX_CLASS(TServiceGestionGroupe, TServiceBrivel)
    TLX_INTERFACES(IServiceGestionGroupe, IServiceIntegriteGestionGroupe)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void AjouterUneComposanteAuGroupe(uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
                                      TypeGenreRessource AGenreComposante, bool AAutoriserSuppressionSubstituts,
                                      bool AMiseAJourServices) override;
    void SupprimerUneComposanteDuGroupe(uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
                                        TypeGenreRessource AGenreComposante, bool AConserverGroupeVideDansCours,
                                        bool AMiseAJourServices) override;

    uint8_t TesterAjoutComposante(TypeGenreRessource AGenreComposante, uint32_t ANumeroComposante, uint32_t ANumeroGroupe,
                                  TypeListeGenreRessourceEtNumero& ARessourcesLiees) override;
    uint16_t TesterPartiesDeGroupes(uint32_t ANumeroGroupe1, uint32_t ANumeroGroupe2, uint32_t ANumeroClasse) override;

    // The bits of the result of the parts' check from the causes of the link check: causes 0 to
    // 9 keep their own bit (6, the substitutes in common, too), causes 10 to 15 give bit 12.
    static uint16_t ResultatDesCausesDeLien(uint16_t ACauses);

private:
    void AjouterComposante(uint32_t AGroupe, uint32_t AComposante, TypeGenreRessource AGenre,
                           bool ASuppressionSubstituts, bool AMiseAJourServices, bool ATest,
                           TypeListeGenreRessourceEtNumero& ALiees);
    void VerifierCoursDuGroupe(uint32_t AGroupe, uint32_t AComposante, TypeGenreRessource AGenre,
                               bool ASuppressionSubstituts, bool ATest);
    // The group marked changed over the year, for both kinds of change.
    void MarquerGroupeModifie(uint32_t AGroupe);
    // The links of the group's courses to the administration's services dropped when the group no
    // longer matches its imported group.
    void VerifierCorrespondanceGEP(uint32_t AGroupe);
    // The component added to one substitute course of the group, over the group's weeks in it.
    void AjouterComposanteAuSubstitut(IServiceSubstitut* ASubstituts, uint32_t AGroupe, uint32_t ACours,
                                      const TypeCours& ALeCours, uint32_t AComposante, TypeGenreRessource AGenre,
                                      const TypeDomaine& ASemaines, bool ASuppressionSubstituts);
    // A class part's class, or the class itself.
    uint32_t ClasseDeLaComposante(uint32_t AComposante, TypeGenreRessource AGenre) const;
    // The group's teaching services given (or taken from) the class of a component added (removed).
    void EtendreServicesALaClasse(uint32_t AGroupe, uint32_t AClasse);
    void RetirerServicesDeLaClasse(uint32_t AGroupe, uint32_t AClasse);
};
