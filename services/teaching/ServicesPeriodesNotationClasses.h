#pragma once
// The marking-period links of classes (coefficient, rounding, closings, report-card layout,
// publication and council dates), of pupils (mention and comment) and of levels (a special
// period applying to the classes of the level). A class's new link takes its dates from the
// period: the school-life closing date of an official period from the year settings, the
// publication dates from the period's start and end. Operations writing several rows hold one
// transaction, so that a call reaches the clients as one commit.

#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "declarations/subjects/ServicesPeriodesNotationLiens.h"
#include "services/ServiceBrivel.h"

class TServiceRelationPeriodeNotationClasse : public TServiceBrivel,
                                              public virtual IServiceRelationPeriodeNotationClasse {
    TLX_CLASS(TServiceRelationPeriodeNotationClasse, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationPeriodeNotationClasse)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationPeriodeNotationClasse& ARelationPeriodeNotationClasse,
                        uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroClasse, uint32_t& ANumeroCree) override;
    void ModifierCoefficient(uint32_t ANumeroRelationPeriodeNotationClasse, uint16_t ACoefficient) override;
    void ModifierArrondi(uint32_t ANumeroRelationPeriodeNotationClasse, Type_Arrondi::TypeArrondi AArrondi) override;
    void ModifierNoteCloture(uint32_t ANumeroRelationPeriodeNotationClasse, bool ACloturer) override;
    ComPtr<IResultat> ModifierNoteClotureDuTableau(std::span<const uint32_t> ATableauRelations, bool ACloturer,
                                                   TypeOptionOperationTableau AOption) override;
    void ModifierApprCloture(uint32_t ANumeroRelationPeriodeNotationClasse, bool ACloturer) override;
    ComPtr<IResultat> ModifierApprClotureDuTableau(std::span<const uint32_t> ATableauRelations, bool ACloturer,
                                                   TypeOptionOperationTableau AOption) override;
    void ModifierB2ICloture(uint32_t ANumeroRelationPeriodeNotationClasse, bool ACloturer) override;
    ComPtr<IResultat> ModifierB2IClotureDuTableau(std::span<const uint32_t> ATableauRelations, bool ACloturer,
                                                  TypeOptionOperationTableau AOption) override;
    void ModifierBulletin(uint32_t ANumeroRelationPeriodeNotationClasse, uint32_t ANumeroBulletin) override;
    ComPtr<IResultat> ModifierBulletinDuTableau(std::span<const uint32_t> ATableauRelations, uint32_t ANumeroBulletin,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierDateClotureVS(uint32_t ANumeroRelationPeriodeNotationClasse, const TDateTime& ADateClotureVS) override;
    ComPtr<IResultat> ModifierDateClotureVSDuTableau(std::span<const uint32_t> ATableauRelations,
                                                     const TDateTime& ADateClotureVS,
                                                     TypeOptionOperationTableau AOption) override;
    ComPtr<IResultat> ModifierDateClotureVSDuTableauParLaDateConseil(std::span<const uint32_t> ATableauRelations,
                                                                     TypeOptionOperationTableau AOption) override;
    void ModifierDateBulletin(uint32_t ANumeroRelationPeriodeNotationClasse,
                              const TDateTime& ADatePublicationBulletin) override;
    void ModifierTableauDatePublicationBulletin(std::span<const uint32_t> ATableauRelations,
                                                const TDateTime& ADatePublicationBulletin,
                                                TypeOptionOperationTableau AOption) override;
    void ModifierPublierBulletin(uint32_t ANumeroRelationPeriodeNotationClasse, bool ABulletinPublie) override;
    void ModifierTableauPublierBulletin(std::span<const uint32_t> ATableauRelations, bool ABulletinPublie,
                                        TypeOptionOperationTableau AOption) override;
    void ModifierDateReleve(uint32_t ANumeroRelationPeriodeNotationClasse, const TDateTime& ADatePublicationReleve) override;
    void ModifierTableauDatePublicationReleve(std::span<const uint32_t> ATableauRelations,
                                              const TDateTime& ADatePublicationReleve,
                                              TypeOptionOperationTableau AOption) override;
    void ModifierPublierReleve(uint32_t ANumeroRelationPeriodeNotationClasse, bool ARelevePublie) override;
    void ModifierTableauPublierReleve(std::span<const uint32_t> ATableauRelations, bool ARelevePublie,
                                      TypeOptionOperationTableau AOption) override;
    void ModifierDateConseilClasse(uint32_t ANumeroClasse, const TDateTime& ADateConseil, uint32_t ANumeroPeriodeNotation,
                                   bool ADateClotureVS) override;
    void Supprimer(uint32_t ANumeroRelationPeriodeNotationClasse) override;

private:
    // The standard setter: the link checked, read, changed by AChangement and written back.
    void ModifierLien(uint32_t ANumero, const std::function<void(TypeRelationPeriodeNotationClasse&)>& AChangement);
    // The standard array form in one transaction.
    ComPtr<IResultat> PourChaqueLien(std::span<const uint32_t> ALiens, TypeOptionOperationTableau AOption,
                                     const std::function<void(uint32_t)>& AOperation);
    // A plain loop in one transaction: the first failing link raises and ends it.
    void PourChaqueLienSansResultat(std::span<const uint32_t> ALiens, const std::function<void(uint32_t)>& AOperation);
};

class TServiceRelationPeriodeNotationEleve : public TServiceBrivel,
                                             public virtual IServiceRelationPeriodeNotationEleve {
    TLX_CLASS(TServiceRelationPeriodeNotationEleve, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationPeriodeNotationEleve)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationPeriodeNotationEleve& ARelationPeriodeNotationEleve,
                        uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroEleve, uint32_t ANumeroPeriodeNotation, uint32_t ANumeroMention,
               uint32_t& ANumeroCree) override;
    void ModifierPeriodeNotation(uint32_t ANumeroRelationPeriodeNotationEleve, uint32_t ANumeroPeriodeNotation) override;
    void ModifierMention(uint32_t ANumeroRelationPeriodeNotationEleve, uint32_t ANumeroMention) override;
    void ModifierCommentaire(uint32_t ANumeroRelationPeriodeNotationEleve, const String& ACommentaire) override;
    void Supprimer(uint32_t ANumeroRelationPeriodeNotationEleve) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                       TypeOptionOperationTableau AOption) override;

private:
    void ModifierLien(uint32_t ANumero, const std::function<void(TypeRelationPeriodeNotationEleve&)>& AChangement);
};

class TServiceRelationNiveauPeriodeNotation : public TServiceBrivel,
                                              public virtual IServiceRelationNiveauPeriodeNotation {
    TLX_CLASS(TServiceRelationNiveauPeriodeNotation, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationNiveauPeriodeNotation)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeRelationNiveauPeriodeNotation& ARelationNiveauPeriodeNotation,
                        uint32_t& ANumeroCree) override;
    void Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroNiveau, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationNiveauPeriodeNotation) override;
};
