#pragma once
// The teacher slots of next year's forecast: one slot of a subject alignment with the teacher
// wished, the teacher proposed, the discipline, the weekly hours and the state of the
// distribution of teachers over the slots. A row without subject alignment groups other rows
// (its sons, through the links of TableBrv_RelationProfesseurPrevisionnel.h).

#include "data/valuetypes/Duree.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiAlignementMatierePrevisionnel;
class TXiDiscipline;
class TXiProfesseur;

enum TypeEtatServiceRepart : uint8_t { NonAttribue, Attribue, VerrouilleRepart, EnEchecRepart };
TLX_ENUM(TypeEtatServiceRepart, NonAttribue, Attribue, VerrouilleRepart, EnEchecRepart)

// Why the distribution of teachers failed for a slot.
enum TypeCauseEchecRepart : uint8_t {
    ceInconnu,
    cePasDeProfPourMatiere,
    cePasDeProfPourNiveau,
    cePasDeProfPourDiscipline,
    ceProfAutoIncompatible,
    ceProfsIncompatibles,
    ceMemeProfPourCoursComplexe,
    ceIncompatibiliteIndispProfs,
    ceHSMaxProfAtteint,
    ceMaxClasseAtteintPourNiveau
};
TLX_ENUM(TypeCauseEchecRepart, ceInconnu, cePasDeProfPourMatiere, cePasDeProfPourNiveau,
         cePasDeProfPourDiscipline, ceProfAutoIncompatible, ceProfsIncompatibles, ceMemeProfPourCoursComplexe,
         ceIncompatibiliteIndispProfs, ceHSMaxProfAtteint, ceMaxClasseAtteintPourNiveau)

struct TypeProfesseurPrevisionnel {
    uint32_t Ident;
    uint32_t NumeroAlignementMatiere; // 0 for a grouping row
    uint32_t NumeroProfSouhaite;      // 0 for none
    uint32_t NumeroProfPropose;       // 0 for none
    uint32_t NumeroDiscipline;        // 0 for none
    bool ProfDeLaDiscipline;
    TypeDuree Duree; // weekly
    TypeEtatServiceRepart EtatService;
    TypeCauseEchecRepart CauseEchec;
    bool EstRattache; // cleared with the distribution state
    bool Desactive;
};
TLX_RECORD(TypeProfesseurPrevisionnel, Ident, NumeroAlignementMatiere, NumeroProfSouhaite, NumeroProfPropose,
           NumeroDiscipline, ProfDeLaDiscipline, Duree, EtatService, CauseEchec, EstRattache, Desactive)

class TXiProfesseurPrevisionnel_Base : public TXiClientServeur<TypeProfesseurPrevisionnel> {
    TLX_CLASS(TXiProfesseurPrevisionnel_Base, TXiClientServeur<TypeProfesseurPrevisionnel>)
public:
    TXiProfesseurPrevisionnel_Base(TXiAlignementMatierePrevisionnel* AAlignementsMatiere,
                                   TXiDiscipline* ADisciplines, TXiProfesseur* AProfesseurs);

    void DeclarerReferencements() override;
    TXiAlignementMatierePrevisionnel* AlignementsMatiere() const { return FAlignementsMatiere; }

    TIndexComparaison<TypeProfesseurPrevisionnel>* IndexDesactiveAlignement;
    TIndexComparaison<TypeProfesseurPrevisionnel>* IndexAlignement;
    TIndexComparaison<TypeProfesseurPrevisionnel>* IndexSouhaiteProposeAlignement;
    TIndexComparaison<TypeProfesseurPrevisionnel>* IndexProposeSouhaiteAlignement;
    TIndexComparaison<TypeProfesseurPrevisionnel>* IndexDisciplineSouhaitePropose;
    TIndexComparaison<TypeProfesseurPrevisionnel>* IndexEtatRattache;

protected:
    TXiAlignementMatierePrevisionnel* FAlignementsMatiere;
    TXiDiscipline* FDisciplines;
    TXiProfesseur* FProfesseurs;
};

class TXiProfesseurPrevisionnel : public TXiProfesseurPrevisionnel_Base {
    TLX_CLASS(TXiProfesseurPrevisionnel, TXiProfesseurPrevisionnel_Base)
public:
    using TXiProfesseurPrevisionnel_Base::TXiProfesseurPrevisionnel_Base;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiProfesseurPrevisionnel(FAlignementsMatiere, FDisciplines, FProfesseurs);
    }

    std::vector<uint32_t> NumerosProfesseursDeLAlignement(uint32_t AAlignementMatiere) {
        return NumerosParChamp(IndexAlignement, &TypeProfesseurPrevisionnel::NumeroAlignementMatiere,
                               AAlignementMatiere);
    }
    std::vector<uint32_t> NumerosProfesseursPrevDeLaDiscipline(uint32_t ADiscipline) {
        return NumerosParChamp(IndexDisciplineSouhaitePropose, &TypeProfesseurPrevisionnel::NumeroDiscipline,
                               ADiscipline);
    }
    // 0 for a missing row.
    uint32_t NumeroAlignementMatiereDuProfesseurPrev(uint32_t AProfesseurPrev) const;
    // The subject of its subject alignment; 0 for a missing row, a grouping row or a missing
    // subject alignment.
    uint32_t NumeroMatiereDuProfesseurPrev(uint32_t AProfesseurPrev) const;
    static bool EstRegroupementDeProfesseurs(const TypeProfesseurPrevisionnel& ARecord) {
        return ARecord.NumeroAlignementMatiere == 0;
    }
    // Clears the distribution state, the failure cause and the attached flag; the rest stays.
    static void ReinitialiserRepartition(TypeProfesseurPrevisionnel& ARecord);
};
