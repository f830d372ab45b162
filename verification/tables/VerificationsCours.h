#pragma once
// The rules of the course table, in the order the course verifier runs them. Each keeps a course
// consistent with its family (father and children, by the family relations), its resources, its
// weeks, the grid and the substitution records. What a rule finds is kept only until its
// Corriger runs.

#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "verification/rules/VerificationArticleBrv.h"

#include <map>
#include <set>
#include <utility>

struct TypeCours;
class TXiCours;

// What the course rules share.
class TOutilsVerificationCours : public TClasseNonInstanciable {
    TLX_CLASS(TOutilsVerificationCours, TClasseNonInstanciable)
public:
    // The place of a course that is not placed: the places of the week.
    static uint32_t NonPlace(TBaseXiBrv* ABase);
    static uint32_t PlacesParJour(TBaseXiBrv* ABase);
    static bool EstPlace(const TypeCours& ACours);
    static bool EstSubstitution(const TypeCours& ACours);
    // The causes of a cancellation whose bits the mask sets (bit n for the cause of ordinal n).
    static TypeCausesAnnulationCours Causes(uint16_t AMasque);
    // The weeks 1 to 52 only.
    static TypeDomaine Semaines(const TypeDomaine& ADomaine) {
        return ADomaine * TypeDomaine::DepuisBits(MasqueBitsDomaine);
    }
    // Makes the record not placed (APoser, NONPLACE, no weeks, SemaineQ unless a child or of
    // SemaineAB); a father's children are made so too and written with the table's modification.
    static void DeplacerEnNonPlace(TBaseXiBrv* ABase, uint32_t ANumero, TypeCours& ACours);
    static const TypeCours& Lire(TBaseXiBrv* ABase, uint32_t ANumero);
    // The rule's own text as the error.
    static void Erreur(const String& ATexte, ComPtr<IErreur>& AResultat);
};

// A course rule that deletes the course: through the course service, which takes its links and
// dependants with it (the table's own deletion refuses a course that links still name).
class TVerificationCoursSuppression : public TVerificationArticleBrvCorrectionSuppression {
    TLX_CLASS(TVerificationCoursSuppression, TVerificationArticleBrvCorrectionSuppression)
public:
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                  ComPtr<IErreur>& AResultat) override;
    static void SupprimerCours(TBaseXiBrv* ABase, uint32_t ANumero, ComPtr<IErreur>& AResultat);
};

class TVerificateurReferencementCorrigeableDeCours : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurReferencementCorrigeableDeCours, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};

class TVerificateurParenteEtCoursPereDeCours
    : public TVerificationArticleBrvCorrectionModificationAvecNumero {
    TLX_CLASS(TVerificateurParenteEtCoursPereDeCours, TVerificationArticleBrvCorrectionModificationAvecNumero)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
    bool CorrigerArticleNumero(void* ARecord, uint32_t ANumeroArticle) override;
};

class TVerificateurDureeNulleDeCours : public TVerificationCoursSuppression {
    TLX_CLASS(TVerificateurDureeNulleDeCours, TVerificationCoursSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
};

class TVerificateurNumeroCalendrierDeCours : public TVerificationArticleBrvCorrectionModificationAvecNumero {
    TLX_CLASS(TVerificateurNumeroCalendrierDeCours, TVerificationArticleBrvCorrectionModificationAvecNumero)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
    bool CorrigerArticleNumero(void* ARecord, uint32_t ANumeroArticle) override;
};

class TVerificateurEtatDeCoursFils : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurEtatDeCoursFils, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};

class TVerificateurCoursPereSansFils : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurCoursPereSansFils, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};

class TVerificateurRessourcesDeCoursFils : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurRessourcesDeCoursFils, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                  ComPtr<IErreur>& AResultat) override;
    // (genre, number) of the resources found in the child and not in its father.
    std::set<std::pair<uint8_t, uint32_t>> FGenreNumeroErreurs;
};

class TVerificateurDomainePotentielDeCours : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurDomainePotentielDeCours, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};

class TVerificateurDomaineCoursDeCours : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurDomaineCoursDeCours, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
    // The weeks a placed course should have.
    TypeDomaine DomaineAttendu(const TypeCours& ACours) const;
};

class TVerificateurNonPlaceDeCours : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurNonPlaceDeCours, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};

class TVerificateurPeriodeEtDomaineDeCoursPlace
    : public TVerificationArticleBrvCorrectionModificationAvecNumero {
    TLX_CLASS(TVerificateurPeriodeEtDomaineDeCoursPlace,
              TVerificationArticleBrvCorrectionModificationAvecNumero)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
    bool CorrigerArticleNumero(void* ARecord, uint32_t ANumeroArticle) override;
};

class TVerificateurCoursSansRessource : public TVerificationCoursSuppression {
    TLX_CLASS(TVerificateurCoursSansRessource, TVerificationCoursSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
};

class TVerificateurConseilDeCours : public TVerificationCoursSuppression {
    TLX_CLASS(TVerificateurConseilDeCours, TVerificationCoursSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
};

class TVerificateurCoursFilsNonPlace : public TVerificationCoursSuppression {
    TLX_CLASS(TVerificateurCoursFilsNonPlace, TVerificationCoursSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
};

class TVerificateurDepassementGrilleDeCours : public TVerificationArticleBrvCorrectionModificationAvecNumero {
    TLX_CLASS(TVerificateurDepassementGrilleDeCours, TVerificationArticleBrvCorrectionModificationAvecNumero)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
    bool CorrigerArticleNumero(void* ARecord, uint32_t ANumeroArticle) override;
};

class TVerificateurChampsDeCoursFilsOuSimple : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurChampsDeCoursFilsOuSimple, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};

class TVerificateurCoenseignementDeCours : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurCoenseignementDeCours, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};

class TVerificateurModeRepartitionReelDeCours : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurModeRepartitionReelDeCours, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};

class TVerificateurNomDeGroupePreciseDeCours : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurNomDeGroupePreciseDeCours, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                  ComPtr<IErreur>& AResultat) override;
    TypeEnsembleCardinal FRelationsDupliquees;
};

class TVerificateurPrecisionDeGroupeUnSeulProfesseur : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurPrecisionDeGroupeUnSeulProfesseur, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                  ComPtr<IErreur>& AResultat) override;
    uint32_t FNumeroRelation = 0;
};

class TVerificateurCoursPlaceDansGrille : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurCoursPlaceDansGrille, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                  ComPtr<IErreur>& AResultat) override;
};

class TVerificateurCoursNormalDeCoursSubstitut : public TVerificationCoursSuppression {
    TLX_CLASS(TVerificateurCoursNormalDeCoursSubstitut, TVerificationCoursSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
};

class TVerificateurEtatDeCoursSubstitut : public TVerificationCoursSuppression {
    TLX_CLASS(TVerificateurEtatDeCoursSubstitut, TVerificationCoursSuppression)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
};

class TVerificateurIdentifiantCoursFils : public TVerificationArticleBrv {
    TLX_CLASS(TVerificateurIdentifiantCoursFils, TVerificationArticleBrv)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                  ComPtr<IErreur>& AResultat) override;
};

class TVerificateurDureeDeCoursTropGrande : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurDureeDeCoursTropGrande, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};

class TVerificateurVerrouJauneSurCoursPlace : public TVerificationArticleBrvCorrectionModification {
    TLX_CLASS(TVerificateurVerrouJauneSurCoursPlace, TVerificationArticleBrvCorrectionModification)
public:
    void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                ComPtr<IErreur>& AResultat) override;
    void CorrigerArticle(void* ARecord) override;
};

// The year's two fortnights must not share weeks.
class TVerificateurDomaineFrequence : public TVerificationTable {
    TLX_CLASS(TVerificateurDomaineFrequence, TVerificationTable)
public:
    void Tester(TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    TypeDomaine FDomaineCommun;
};
