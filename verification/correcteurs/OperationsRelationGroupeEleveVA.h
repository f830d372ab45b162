#pragma once
// What the conversion of the marks product's group memberships before 22 does to the timetable,
// over the base's services and the verifiers: the week locks through the configuration's
// settings service, the frequency domains through the frequencies' service, the overlaps of the
// groups' courses found by the course verifier's analysis (each group copied as a test class in
// a transaction rolled back) and cancelled through the substitutes' service, the cancellations
// under public holidays by the holiday verifier's single-rule operation, the pupils' assignments
// through the pupils' resources and, when one is refused, the courses in the pupil's way found
// with the overlap analyser on a test part of each of his classes (rolled back as well) and
// cancelled or deleted. A service the base does not serve raises ("Service non recensé").
//
// Registered at start-up as the converter's operations of every base that serves the pupils'
// resources; a base read without its services keeps the converter's stand-in over the tables.

#include "storedtables/conversion/ConvertisseurRelationGroupeEleveVRTAvant22.h"
#include "verification/tables/VerificateurSuperpositionVA.h"

class TAnalyseurSuperposition;

class TOperationsRelationGroupeEleveVA : public IOperationsRelationGroupeEleveVA {
public:
    // The limit of the groups' overlap analysis, the message list's own.
    static constexpr uint32_t cNombreMaxAnalyse = TMessagesRelationGroupeEleveVA::cNombreMaxMessages;

    explicit TOperationsRelationGroupeEleveVA(TBaseXiBrv* ABase) : FBase(ABase) {}

    TypeDomaine DomaineVerrouillageSemaines() override;
    void ModifierDomaineVerrouillageSemaines(const TypeDomaine& ADomaine) override;
    bool CorrigerDomainesFrequences() override;
    void NettoyerSuperpositionsCoursGroupes(ComPtr<IResultat>& AErreurMere,
                                            TMessagesRelationGroupeEleveVA& AMessages) override;
    void VerifierAnnulationsSousFerie(ComPtr<IResultat>& AErreurMere) override;
    void AffecterLEleveAuGroupeEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroGroupe, TDateTime ADebut,
                                             TDateTime AFin) override;
    void ReparerSuperpositionsEleve(uint32_t ANumeroEleve, uint32_t ANumeroGroupe, TDateTime ADebut,
                                    TDateTime AFin, ComPtr<IResultat>& ARapport,
                                    TMessagesRelationGroupeEleveVA& AMessages) override;
    void ActualiserGenreNotation(uint32_t ANumeroGroupe) override;

    // The maker the converter finds: these operations for a base serving the pupils' resources,
    // none (the converter's stand-in) otherwise.
    static std::unique_ptr<IOperationsRelationGroupeEleveVA> Fabriquer(TBaseXiBrv* ABase);

private:
    // The weeks in which courses keep the pupil, on a test part of the class, out of the group's
    // courses: normal courses to cancel in AAnnuler, substitutes to delete in ASupprimer.
    void EtudierClasse(uint32_t ANumeroEleve, uint32_t ANumeroGroupe, uint32_t AClasse, bool AGAEV,
                       const TIntervalDatetimeDynArray& APeriodes, TAnalyseurSuperposition& AAnalyseur,
                       TDicCoursDomaine& AAnnuler, TDicCoursDomaine& ASupprimer);
    // The class part on which the group's courses are tried for the pupil.
    uint32_t CreerPartieDEssai(uint32_t ANumeroEleve, uint32_t AClasse, bool AGAEV,
                               const TIntervalDatetimeDynArray& APeriodes);

    TBaseXiBrv* FBase;
};
