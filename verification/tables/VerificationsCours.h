#pragma once
// The rules of the course table, in the order the course verifier runs them. Each keeps a course
// consistent with its family (father and children, by the family relations), its resources, its
// weeks, the grid and the substitution records. What a rule finds is kept only until its
// Corriger runs.

#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"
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
    // The weeks 1 to 52 only.
    static TypeDomaine Semaines(const TypeDomaine& ADomaine) { return ADomaine * TypeDomaine::DepuisBits(MasqueBitsDomaine); }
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
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    static void SupprimerCours(TBaseXiBrv* ABase, uint32_t ANumero, ComPtr<IErreur>& AResultat);
};

#define TLX_REGLE_COURS(Classe, Variante)                                                                     \
    class Classe : public Variante {                                                                          \
        TLX_CLASS(Classe, Variante)                                                                           \
    public:                                                                                                   \
        void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,                           \
                    ComPtr<IErreur>& AResultat) override;

TLX_REGLE_COURS(TVerificateurReferencementCorrigeableDeCours, TVerificationArticleBrvCorrectionModification)
    void CorrigerArticle(void* ARecord) override;
};
TLX_REGLE_COURS(TVerificateurParenteEtCoursPereDeCours, TVerificationArticleBrvCorrectionModificationAvecNumero)
    bool CorrigerArticleNumero(void* ARecord, uint32_t ANumeroArticle) override;
};
TLX_REGLE_COURS(TVerificateurDureeNulleDeCours, TVerificationCoursSuppression)
};
TLX_REGLE_COURS(TVerificateurNumeroCalendrierDeCours, TVerificationArticleBrvCorrectionModificationAvecNumero)
    bool CorrigerArticleNumero(void* ARecord, uint32_t ANumeroArticle) override;
};
TLX_REGLE_COURS(TVerificateurEtatDeCoursFils, TVerificationArticleBrvCorrectionModification)
    void CorrigerArticle(void* ARecord) override;
};
TLX_REGLE_COURS(TVerificateurCoursPereSansFils, TVerificationArticleBrvCorrectionModification)
    void CorrigerArticle(void* ARecord) override;
};
TLX_REGLE_COURS(TVerificateurRessourcesDeCoursFils, TVerificationArticleBrv)
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    // (genre, number) of the resources found in the child and not in its father.
    std::set<std::pair<uint8_t, uint32_t>> FGenreNumeroErreurs;
};
TLX_REGLE_COURS(TVerificateurDomainePotentielDeCours, TVerificationArticleBrvCorrectionModification)
    void CorrigerArticle(void* ARecord) override;
};
TLX_REGLE_COURS(TVerificateurDomaineCoursDeCours, TVerificationArticleBrvCorrectionModification)
    void CorrigerArticle(void* ARecord) override;
    // The weeks a placed course should have.
    TypeDomaine DomaineAttendu(const TypeCours& ACours) const;
};
TLX_REGLE_COURS(TVerificateurNonPlaceDeCours, TVerificationArticleBrvCorrectionModification)
    void CorrigerArticle(void* ARecord) override;
};
TLX_REGLE_COURS(TVerificateurPeriodeEtDomaineDeCoursPlace, TVerificationArticleBrvCorrectionModificationAvecNumero)
    bool CorrigerArticleNumero(void* ARecord, uint32_t ANumeroArticle) override;
};
TLX_REGLE_COURS(TVerificateurCoursSansRessource, TVerificationCoursSuppression)
};
TLX_REGLE_COURS(TVerificateurConseilDeCours, TVerificationCoursSuppression)
};
TLX_REGLE_COURS(TVerificateurCoursFilsNonPlace, TVerificationCoursSuppression)
};
TLX_REGLE_COURS(TVerificateurDepassementGrilleDeCours, TVerificationArticleBrvCorrectionModificationAvecNumero)
    bool CorrigerArticleNumero(void* ARecord, uint32_t ANumeroArticle) override;
};
TLX_REGLE_COURS(TVerificateurChampsDeCoursFilsOuSimple, TVerificationArticleBrvCorrectionModification)
    void CorrigerArticle(void* ARecord) override;
};
TLX_REGLE_COURS(TVerificateurCoenseignementDeCours, TVerificationArticleBrvCorrectionModification)
    void CorrigerArticle(void* ARecord) override;
};
TLX_REGLE_COURS(TVerificateurModeRepartitionReelDeCours, TVerificationArticleBrvCorrectionModification)
    void CorrigerArticle(void* ARecord) override;
};
TLX_REGLE_COURS(TVerificateurNomDeGroupePreciseDeCours, TVerificationArticleBrv)
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    TypeEnsembleCardinal FRelationsDupliquees;
};
TLX_REGLE_COURS(TVerificateurPrecisionDeGroupeUnSeulProfesseur, TVerificationArticleBrv)
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    uint32_t FNumeroRelation = 0;
};
TLX_REGLE_COURS(TVerificateurCoursPlaceDansGrille, TVerificationArticleBrv)
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
TLX_REGLE_COURS(TVerificateurCoursNormalDeCoursSubstitut, TVerificationCoursSuppression)
};
TLX_REGLE_COURS(TVerificateurEtatDeCoursSubstitut, TVerificationCoursSuppression)
};
TLX_REGLE_COURS(TVerificateurIdentifiantCoursFils, TVerificationArticleBrv)
    void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
};
TLX_REGLE_COURS(TVerificateurDureeDeCoursTropGrande, TVerificationArticleBrvCorrectionModification)
    void CorrigerArticle(void* ARecord) override;
};
TLX_REGLE_COURS(TVerificateurVerrouJauneSurCoursPlace, TVerificationArticleBrvCorrectionModification)
    void CorrigerArticle(void* ARecord) override;
};

#undef TLX_REGLE_COURS

// The year's two fortnights must not share weeks.
class TVerificateurDomaineFrequence : public TVerificationTable {
    TLX_CLASS(TVerificateurDomaineFrequence, TVerificationTable)
public:
    void Tester(TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    void Corriger(TOptionsVerificationArticle& AOptions, ComPtr<IErreur>& AResultat) override;
    TypeDomaine FDomaineCommun;
};
