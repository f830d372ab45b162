#pragma once
// The stored placement violations of the timetable and their courses:
//
//   "VIOLATION"  Ident | FDomaineViole 8 bytes | FQuantiteHebdo 52 x 21 raw bytes |
//     FNbComplicesHebdo 52 x i32 | FDebutDP u32 | FDureeDP u32 | identity: FGenreRessource u8,
//     FIdentRessource u32, FPremierJour u8, FDernierJour u8, FPlage u8, FDiagnostic u8,
//     FIdentContrainteMatiere u32 (1333 bytes). The resource is read against the table of its
//     kind; a group names no table (its value is kept and reported unless 0); the subject
//     constraint only counts for the diagnostics of subject constraints on a class or class
//     part. After reading a base of this product before 16: the calculator's violations are
//     switched on when any was read, and the whole-week group violation without resource nor
//     diagnostic those bases kept is deleted.
//   "RELATIONVIOLATIONCOURS"  Ident | FIdentCours | FIdentViolation |
//     FDomaineVioleSiCoursAbsent 8 bytes | FIdentCompliceEsclave u32 | FDomaineContribue 8 bytes |
//     FQuantiteContribuee 21 raw bytes (53 bytes). The fathers of the course and of the
//     accomplice are not stored: reading takes them from the courses (a course that is no
//     child is its own father).

#include "storedtables/pattern/NetXiBrv.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_Violation.h"

struct TypeNetIdentiteViolation {
    TypeGenreRessource FGenreRessource;
    uint32_t FIdentRessource;
    TypeJourViole FPremierJour;
    TypeJourViole FDernierJour;
    TypePlageViolation FPlage;
    TypeDiagnostic FDiagnostic;
    uint32_t FIdentContrainteMatiere;
};
TLX_RECORD(TypeNetIdentiteViolation, FGenreRessource, FIdentRessource, FPremierJour, FDernierJour, FPlage, FDiagnostic,
           FIdentContrainteMatiere)

struct TypeNetViolation {
    uint32_t Ident;
    TypeDomaine FDomaineViole;
    TypeQuantiteViolationHebdo FQuantiteHebdo;
    TypeValeursHebdomadaires FNbComplicesHebdo;
    uint32_t FDebutDP;
    uint32_t FDureeDP;
    TypeNetIdentiteViolation FNetIdentite;
};
TLX_RECORD(TypeNetViolation, Ident, FDomaineViole, FQuantiteHebdo, FNbComplicesHebdo, FDebutDP, FDureeDP, FNetIdentite)

using TNetViolation1600_Base = TNetXiBrvType<TypeViolation, TypeNetViolation>;
class TNetViolation1600 : public TNetViolation1600_Base {
    TLX_CLASS(TNetViolation1600, TNetViolation1600_Base)
public:
    using TNetViolation1600_Base::TNetViolation1600_Base;
    void StockeVersArticle(const TypeNetViolation& AStocke, TypeViolation& AArticle, uint8_t AAction,
                           ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeViolation& AArticle, TypeNetViolation& AStocke, uint8_t AIndicateur,
                           uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

// The same layout; after the table is read, the clean-up of those older bases.
class TNetViolationAvant1600 : public TNetViolation1600 {
    TLX_CLASS(TNetViolationAvant1600, TNetViolation1600)
public:
    using TNetViolation1600::TNetViolation1600;
    void TraiterPostLecture(ComPtr<IResultat>& AResultat) override;
};

class TInstanciateurViolation {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};

struct TypeNetContributionViolation {
    uint32_t FIdentCompliceEsclave;
    TypeDomaine FDomaineContribue;
    TypeQuantiteViolation FQuantiteContribuee;
};
TLX_RECORD(TypeNetContributionViolation, FIdentCompliceEsclave, FDomaineContribue, FQuantiteContribuee)

struct TypeNetRelationViolationCours {
    uint32_t Ident;
    uint32_t FIdentCours;
    uint32_t FIdentViolation;
    TypeDomaine FDomaineVioleSiCoursAbsent;
    TypeNetContributionViolation FNetContribution;
};
TLX_RECORD(TypeNetRelationViolationCours, Ident, FIdentCours, FIdentViolation, FDomaineVioleSiCoursAbsent,
           FNetContribution)

using TNetRelationViolationCours_Base = TNetXiBrvType<TypeRelationViolationCours, TypeNetRelationViolationCours>;
class TNetRelationViolationCours : public TNetRelationViolationCours_Base {
    TLX_CLASS(TNetRelationViolationCours, TNetRelationViolationCours_Base)
public:
    using TNetRelationViolationCours_Base::TNetRelationViolationCours_Base;
    void StockeVersArticle(const TypeNetRelationViolationCours& AStocke, TypeRelationViolationCours& AArticle,
                           uint8_t AAction, ComPtr<IResultat>& AErreur) override;
    void ArticleVersStocke(const TypeRelationViolationCours& AArticle, TypeNetRelationViolationCours& AStocke,
                           uint8_t AIndicateur, uint32_t ANumero, ComPtr<IResultat>& AErreur) override;
};

class TInstanciateurRelationViolationCours {
public:
    static TNetXi* Instancier(TNetBase* ANetBase);
};
