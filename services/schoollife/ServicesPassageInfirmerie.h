#pragma once
// The infirmary register: pupils' visits to the infirmary and the symptoms observed and acts given
// at each. A visit is entered field by field or in the grid, where a click on a place creates a
// visit over the rest of the pupil's course, stretches or joins the visits of the same course
// around it, or cuts or removes the visit it falls in. A deleted visit takes its links.

#include "declarations/studentlife/ServicesSante.h"
#include "declarations/studentlife/ServicesVieScolaire.h"
#include "services/ServiceBrivel.h"

class TServicePassageInfirmerie : public TServiceBrivel, public virtual IServicePassageInfirmerie {
    TLX_CLASS(TServicePassageInfirmerie, TServiceBrivel)
    TLX_INTERFACES(IServicePassageInfirmerie)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypePassageInfirmerie& APassageInfirmerie, uint32_t& ANumeroCree) override;
    void GererSaisiePourLesEleves(std::span<const uint32_t> ATableauEleves, uint32_t APlace,
                                  uint32_t APlaceFinTheorique) override;
    void ModifierSurModele(uint32_t ANumeroPassageInfirmerie, TypePassageInfirmerie& APassageInfirmerie) override;
    void ModifierHeureDepart(uint32_t ANumeroPassageInfirmerie, const TDateTime& AHeureDepart) override;
    void ModifierHeureRetour(uint32_t ANumeroPassageInfirmerie, const TDateTime& AHeureRetour) override;
    void ModifierAccompagnateur(uint32_t ANumeroPassageInfirmerie, uint32_t ANumeroAccompagnateur) override;
    void ModifierCommentaire(uint32_t ANumeroPassageInfirmerie, const String& ACommentaire) override;
    void ModifierHorsCours(uint32_t ANumeroPassageInfirmerie, bool AHorsCours) override;
    void AjouterSymptomesMedicaux(uint32_t ANumeroPassageInfirmerie, std::span<const uint32_t> ANumerosSymptomes) override;
    void SupprimerSymptomesMedicaux(uint32_t ANumeroPassageInfirmerie,
                                    std::span<const uint32_t> ANumerosSymptomes) override;
    void AjouterActesMedicaux(uint32_t ANumeroPassageInfirmerie, std::span<const uint32_t> ANumerosActes) override;
    void SupprimerActesMedicaux(uint32_t ANumeroPassageInfirmerie, std::span<const uint32_t> ANumerosActes) override;
    void ModifierTypeIntervention(uint32_t ANumeroPassageInfirmerie,
                                  TypeTypeInterventionInfirmerie ATypeIntervention) override;
    void ModifierIssueIntervention(uint32_t ANumeroPassageInfirmerie,
                                   TypeIssueInterventionInfirmerie AIssueIntervention) override;
    void Supprimer(uint32_t ANumeroPassageInfirmerie) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauPassagesInfirmerie,
                                       TypeOptionOperationTableau AOption) override;
    void ModifierConfidentialiteCommentaireInfirmerie(uint32_t ANumeroPassageInfirmerie, bool AConfidentiel) override;
    void ModifierPublicationWeb(uint32_t ANumeroPassageInfirmerie, bool APublicationWeb) override;

private:
    // A click on a place none of the pupils has a visit at: the pupil's visits of the same course
    // just before and after joined over it, else one visit over the rest of his course.
    void SaisirPassageDeLEleve(uint32_t AEleve, uint32_t APlace, TDateTime ADebut, TDateTime AFin);
    // A click on the pupil's visit V at a place starting at ADebut.
    void BasculerPassage(uint32_t AVisite, TDateTime ADebut);
    // A visit merged into another: its symptoms and acts given to AGardee (those it has already
    // kept once), then the visit deleted with its own links.
    void FusionnerPassageDans(uint32_t AGardee, uint32_t AFusionnee);
};

class TServiceRelationSymptomeMedicalPassageInfirmerie : public TServiceBrivel,
                                                         public virtual IServiceRelationSymptomeMedicalPassageInfirmerie {
    TLX_CLASS(TServiceRelationSymptomeMedicalPassageInfirmerie, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationSymptomeMedicalPassageInfirmerie)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSymptomeMedicalPassageInfirmerie(uint32_t ANumeroPassageInfirmerie, uint32_t ANumeroSymptomeMedical,
                                               uint32_t& ANumeroCree) override;
    void SupprimerSymptomeMedicalPassageInfirmerie(uint32_t ANumeroRelationSymptomeMedicalPassageInfirmerie) override;
    ComPtr<IResultat> SupprimerTableauPassageSymptomes(std::span<const uint32_t> ATableauRelations,
                                                       TypeOptionOperationTableau AOption) override;
};

class TServiceRelationActeMedicalPassageInfirmerie : public TServiceBrivel,
                                                     public virtual IServiceRelationActeMedicalPassageInfirmerie {
    TLX_CLASS(TServiceRelationActeMedicalPassageInfirmerie, TServiceBrivel)
    TLX_INTERFACES(IServiceRelationActeMedicalPassageInfirmerie)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerActeMedicalPassageInfirmerie(uint32_t ANumeroPassageInfirmerie, uint32_t ANumeroActeMedical,
                                           uint32_t& ANumeroCree) override;
    void SupprimerActeMedicalPassageInfirmerie(uint32_t ANumeroRelationActeMedicalPassageInfirmerie) override;
    ComPtr<IResultat> SupprimerTableauPassageActes(std::span<const uint32_t> ATableauRelations,
                                                   TypeOptionOperationTableau AOption) override;
};
