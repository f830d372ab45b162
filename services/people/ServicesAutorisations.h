#pragma once
// The functional rights profiles of the staff and of the teachers. A staff profile is edited
// right by right, per connection mode, each right carrying the rights that depend on it; a
// teacher profile travels whole, with its label, its automatic disconnection and its published
// web tabs as setters. Deleting a profile first moves its people to the base's predefined
// profile. The predefined profiles keep their labels and cannot be deleted. Both interfaces are
// at the administration level: they decide what every other user may do.

#include "declarations/staff/ServicesPersonnels.h"
#include "services/people/ServicesPersonnes.h"

#include <functional>

class TServiceAutorisationPersonnel : public TServiceBrivel, public virtual IServiceAutorisationPersonnel {
    TLX_CLASS(TServiceAutorisationPersonnel, TServiceBrivel)
    TLX_INTERFACES(IServiceAutorisationPersonnel)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeAutorisationPersonnel& AAutorisationPersonnel, uint32_t& ANumeroCree) override;
    void Creer(const String& ALibelle, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroAutorisationPersonnel,
                  TypeAutorisationPersonnel& AAutorisationPersonnel) override;
    void ModifierLibelle(uint32_t ANumeroAutorisationPersonnel, const String& ALibelle) override;
    void ModifierSaisieAutorisee(uint32_t ANumeroAutorisationPersonnel,
                                 TypeModeConnectionPersonnel AModeConnection, bool ASaisieAutorisee) override;
    void ModifierAutEleve_ConsultationTrombinoscope(uint32_t ANumeroAutorisationPersonnel,
                                                    TypeModeConnectionPersonnel AModeConnection,
                                                    bool AAutoriserConsultationTrombinoscope) override;
    void ModifierAutAbsence_AutoriserSaisieAbsence(uint32_t ANumeroAutorisationPersonnel,
                                                   TypeModeConnectionPersonnel AModeConnection,
                                                   bool AAutoriserSaisieAbsence) override;
    void ModifierAutAbsence_ConsulterAbsence(uint32_t ANumeroAutorisationPersonnel,
                                             TypeModeConnectionPersonnel AModeConnection,
                                             bool AConsulterAbsence) override;
    void ModifierAutAbsence_ConsulterDispense(uint32_t ANumeroAutorisationPersonnel,
                                              TypeModeConnectionPersonnel AModeConnection,
                                              bool AConsulterDispense) override;
    void ModifierAutAbsence_AutoriserSaisie_Dispense(uint32_t ANumeroAutorisationPersonnel,
                                                     TypeModeConnectionPersonnel AModeConnection,
                                                     bool AAutoriserSaisieDispense) override;
    void ModifierAutAbsence_AutoriserSaisieDecompteRepasAPreparer(
        uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
        bool AAutoriserSaisieDecompteRepasAPreparer) override;
    void
    ModifierAutAbsence_AutoriserSaisieAbsencesDemiPension(uint32_t ANumeroAutorisationPersonnel,
                                                          TypeModeConnectionPersonnel AModeConnection,
                                                          bool AAutoriserSaisieAbsencesDemiPension) override;
    void ModifierAutAbsence_AutoriserSaisie_FeuilleAppel(uint32_t ANumeroAutorisationPersonnel,
                                                         TypeModeConnectionPersonnel AModeConnection,
                                                         bool AAutoriserSaisieFeuilleAppel) override;
    void ModifierAutAbsence_AutoriserSaisie_Suivi(uint32_t ANumeroAutorisationPersonnel,
                                                  TypeModeConnectionPersonnel AModeConnection,
                                                  bool AAutoriserSaisieSuivi) override;
    void ModifierAutAbsence_SaisieSimplifiee(uint32_t ANumeroAutorisationPersonnel,
                                             TypeModeConnectionPersonnel AModeConnection,
                                             bool ASaisieSimplifiee) override;
    void ModifierAutAbsence_ModifierMotifs(uint32_t ANumeroAutorisationPersonnel,
                                           TypeModeConnectionPersonnel AModeConnection,
                                           bool AModifierMotifs) override;
    void ModifierAutAbsence_ModifierAbsencesRepas(uint32_t ANumeroAutorisationPersonnel,
                                                  TypeModeConnectionPersonnel AModeConnection,
                                                  bool AModifierAbsencesRepas) override;
    void ModifierAutAbsence_ModifierAbsencesInternat(uint32_t ANumeroAutorisationPersonnel,
                                                     TypeModeConnectionPersonnel AModeConnection,
                                                     bool AModifierAbsencesInternat) override;
    void ModifierAutAbsence_AutoriserEnvoiCourrier(uint32_t ANumeroAutorisationPersonnel,
                                                   TypeModeConnectionPersonnel AModeConnection,
                                                   bool AAutoriserEnvoiCourrier) override;
    void ModifierAutAbsence_AutoriserEnvoiSMS(uint32_t ANumeroAutorisationPersonnel,
                                              TypeModeConnectionPersonnel AModeConnection,
                                              bool AAutoriserEnvoiSMS) override;
    void ModifierAutCompetence_AccesCompetences(uint32_t ANumeroAutorisationPersonnel,
                                                TypeModeConnectionPersonnel AModeConnection,
                                                bool AAccesCompetences) override;
    void ModifierAutCompetence_AccesPilier1(uint32_t ANumeroAutorisationPersonnel,
                                            TypeModeConnectionPersonnel AModeConnection,
                                            bool AAccesPilier1) override;
    void ModifierAutCompetence_AccesPilier2(uint32_t ANumeroAutorisationPersonnel,
                                            TypeModeConnectionPersonnel AModeConnection,
                                            bool AAccesPilier2) override;
    void ModifierAutCompetence_AccesPilier3(uint32_t ANumeroAutorisationPersonnel,
                                            TypeModeConnectionPersonnel AModeConnection,
                                            bool AAccesPilier3) override;
    void ModifierAutCompetence_AccesPilier4(uint32_t ANumeroAutorisationPersonnel,
                                            TypeModeConnectionPersonnel AModeConnection,
                                            bool AAccesPilier4) override;
    void ModifierAutCompetence_AccesPilier5(uint32_t ANumeroAutorisationPersonnel,
                                            TypeModeConnectionPersonnel AModeConnection,
                                            bool AAccesPilier5) override;
    void ModifierAutCompetence_AccesPilier6(uint32_t ANumeroAutorisationPersonnel,
                                            TypeModeConnectionPersonnel AModeConnection,
                                            bool AAccesPilier6) override;
    void ModifierAutCompetence_AccesPilier7(uint32_t ANumeroAutorisationPersonnel,
                                            TypeModeConnectionPersonnel AModeConnection,
                                            bool AAccesPilier7) override;
    void ModifierAutCompetence_AccesPilierPerso(uint32_t ANumeroAutorisationPersonnel,
                                                TypeModeConnectionPersonnel AModeConnection,
                                                bool AAccesPilierPerso) override;
    void ModifierAutCompetence_SaisirEvaluations(uint32_t ANumeroAutorisationPersonnel,
                                                 TypeModeConnectionPersonnel AModeConnection,
                                                 bool ASaisirEvaluations) override;
    void ModifierAutCompetence_ValiderItems(uint32_t ANumeroAutorisationPersonnel,
                                            TypeModeConnectionPersonnel AModeConnection,
                                            bool AValiderItems) override;
    void ModifierAutCompetence_ValiderCompetences(uint32_t ANumeroAutorisationPersonnel,
                                                  TypeModeConnectionPersonnel AModeConnection,
                                                  bool AValiderCompetences) override;
    void ModifierAutPunition_ConsulterRetenuesEtTIG(uint32_t ANumeroAutorisationPersonnel,
                                                    TypeModeConnectionPersonnel AModeConnection,
                                                    bool AConsulterRetenuesEtTIG) override;
    void ModifierAutVieEtablissement_ConsulterActualites(uint32_t ANumeroAutorisationPersonnel,
                                                         TypeModeConnectionPersonnel AModeConnection,
                                                         bool AConsulterActualites) override;
    void ModifierAutVieEtablissement_SaisirActualites(uint32_t ANumeroAutorisationPersonnel,
                                                      TypeModeConnectionPersonnel AModeConnection,
                                                      bool ASaisirActualites) override;
    void ModifierAutVieEtablissement_ConsulterMenus(uint32_t ANumeroAutorisationPersonnel,
                                                    TypeModeConnectionPersonnel AModeConnection,
                                                    bool AConsulterMenus) override;
    void ModifierAutVieEtablissement_ConsulterAgenda(uint32_t ANumeroAutorisationPersonnel,
                                                     TypeModeConnectionPersonnel AModeConnection,
                                                     bool AConsulterAgenda) override;
    void ModifierAutVieEtablissement_ModifierAgendas(uint32_t ANumeroAutorisationPersonnel,
                                                     TypeModeConnectionPersonnel AModeConnection,
                                                     bool AModifierAgendas) override;
    void ModifierAutVieEtablissement_UniquementMesEvenements(uint32_t ANumeroAutorisationPersonnel,
                                                             TypeModeConnectionPersonnel AModeConnection,
                                                             bool AUniquementMesEvenements) override;
    void ModifierAutInfos_ModifierFichePersonnel(uint32_t ANumeroAutorisationPersonnel,
                                                 TypeModeConnectionPersonnel AModeConnection,
                                                 bool AModifierFichePersonnel) override;
    void ModifierAutInfos_EstAutoriseAEnvoyerMailEtablissement(
        uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
        bool AEstAutoriseAEnvoyerMailEtablissement) override;
    void ModifierAutInfos_EstAutoriseATelechargerClient(uint32_t ANumeroAutorisationPersonnel,
                                                        TypeModeConnectionPersonnel AModeConnection,
                                                        bool AEstAutoriseATelechargerClient) override;
    void Supprimer(uint32_t ANumeroAutorisationPersonnel) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAutorisationsPersonnel,
                                       TypeOptionOperationTableau AOption) override;

private:
    TXiAutorisationPersonnel* Table() const;
    // Strict read, AModifier on the mode's rubric, write; no check of the predefined profile.
    void ModifierRubrique(uint32_t ANumero, TypeModeConnectionPersonnel AMode,
                          const std::function<void(TypeRubriqueAutorisation&)>& AModifier);
};

class TServiceAutorisationProfesseur : public TServiceBrivel, public virtual IServiceAutorisationProfesseur {
    TLX_CLASS(TServiceAutorisationProfesseur, TServiceBrivel)
    TLX_INTERFACES(IServiceAutorisationProfesseur)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void CreerSurModele(TypeAutorisationProfesseur& AAutorisationProfesseur, uint32_t& ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroAutorisationProfesseur,
                           TypeAutorisationProfesseur& AAutorisationProfesseur) override;
    void ModifierLibelle(uint32_t ANumeroAutorisationProfesseur, const String& ALibelle) override;
    void ModifierOptionsDeconnexionAutomatique(uint32_t ANumeroAutorisationProfesseur, bool AActive,
                                               uint32_t ADelai) override;
    void ModifierOngletPublie(uint32_t ANumeroAutorisationProfesseur, TypeGenreOngletInternet AOnglet,
                              bool AActive) override;
    void Supprimer(uint32_t ANumeroAutorisationProfesseur) override;
    ComPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAutorisationsProfesseur,
                                       TypeOptionOperationTableau AOption) override;

private:
    TXiAutorisationProfesseur* Table() const;
    void ModifierProfil(uint32_t ANumero, const std::function<void(TypeAutorisationProfesseur&)>& AModifier);
};
