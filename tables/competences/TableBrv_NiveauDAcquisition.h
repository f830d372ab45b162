#pragma once
// The acquisition levels that evaluations and validations give ("Acquis", "Non acquis"...),
// each usable for some of three uses: an evaluation's results, the results on an item, the
// validation of a pillar. Eight are predefined, each at most once; a level may be modified
// only while its Modifiable flag says so (four predefined ones are fixed).

#include "foundation/rtl/Set.h"
#include "foundation/text/TypesAffichage.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

enum TypeOrigineCreationNiveauDAcquisition : uint8_t {
    OCNDA_Utilisateur,
    OCNDA_Expert,
    OCNDA_Acquis,
    OCNDA_PresqueAcquis,
    OCNDA_EnCoursAcquisition,
    OCNDA_DebutAcquisition,
    OCNDA_NonAcquis,
    OCNDA_Absent,
    OCNDA_NonEvalue
};
TLX_ENUM(TypeOrigineCreationNiveauDAcquisition, OCNDA_Utilisateur, OCNDA_Expert, OCNDA_Acquis,
         OCNDA_PresqueAcquis, OCNDA_EnCoursAcquisition, OCNDA_DebutAcquisition, OCNDA_NonAcquis, OCNDA_Absent,
         OCNDA_NonEvalue)

// The uses of a level: an evaluation's result, a result on an item (competence, element or
// sub-item), the validation of a pillar and the common-core level of the brevet.
enum TypeGenreValidationCompetence : uint8_t { tGVC_Evaluation, tGVC_Item, tGVC_Competence };
TLX_ENUM(TypeGenreValidationCompetence, tGVC_Evaluation, tGVC_Item, tGVC_Competence)
using TypeChoixValidationCompetence = TSet<TypeGenreValidationCompetence>;

struct TypeNiveauDAcquisition {
    uint32_t Ident;
    TypeOrigineCreationNiveauDAcquisition OrigineCreation;
    int32_t Ordre; // display order, unique
    String Abreviation;
    String Libelle; // unique
    TColor Couleur;
    TypeChoixValidationCompetence ActifPour;
    bool Modifiable;
};
TLX_RECORD(TypeNiveauDAcquisition, Ident, OrigineCreation, Ordre, Abreviation, Libelle, Couleur, ActifPour,
           Modifiable)

class TXiNiveauDAcquisition_Base : public TXiClientServeur<TypeNiveauDAcquisition> {
    TLX_CLASS(TXiNiveauDAcquisition_Base, TXiClientServeur<TypeNiveauDAcquisition>)
public:
    TXiNiveauDAcquisition_Base();

    TIndexComparaison<TypeNiveauDAcquisition>* IndexOrdre;   // unique
    TIndexComparaison<TypeNiveauDAcquisition>* IndexLibelle; // unique
    TIndexComparaison<TypeNiveauDAcquisition>* IndexOrigine; // the predefined levels, unique
};

class TXiNiveauDAcquisition : public TXiNiveauDAcquisition_Base {
    TLX_CLASS(TXiNiveauDAcquisition, TXiNiveauDAcquisition_Base)
public:
    TXiClientServeur_* CreerTableVide() const override { return new TXiNiveauDAcquisition; }
    // Modifiable, usable for nothing, a level of the user's.
    void RemplirArticleDefaut(TypeNiveauDAcquisition& ARecord) override;
    TypeModeIndexation FiltreIndex(const TypeNiveauDAcquisition& ARecord) override {
        return ModeIndexOrigineCreation(ARecord.OrigineCreation);
    }
    // An existing level whose Modifiable flag is set.
    bool EstModifiable(uint32_t ANumero) override;

    // The eight predefined levels: by origin, else by label (which then takes the origin),
    // else (unless only looking) created with the order of their origin, or, when another
    // level holds that order, after the last one. Their numbers in the order of the origins (0 for
    // one that could not be made: a refusal costs only that level).
    std::vector<uint32_t> TrouverOuCreerNiveauxPredefinis(bool ARechercheSeule);

    // 0 for OCNDA_Utilisateur or a missing level.
    uint32_t NiveauDOrigine(TypeOrigineCreationNiveauDAcquisition AOrigine);
    uint32_t NiveauAcquis() { return NiveauDOrigine(OCNDA_Acquis); }
    uint32_t NiveauAbsent() { return NiveauDOrigine(OCNDA_Absent); }
    uint32_t NiveauNonEvalue() { return NiveauDOrigine(OCNDA_NonEvalue); }
    // Empty for a missing level.
    TypeChoixValidationCompetence ActifPourDuNiveau(uint32_t ANiveau) const;
    bool EstActifPourEvaluation(uint32_t ANiveau) const {
        return ActifPourDuNiveau(ANiveau).Contains(tGVC_Evaluation);
    }
    bool EstActifPourItem(uint32_t ANiveau) const { return ActifPourDuNiveau(ANiveau).Contains(tGVC_Item); }
    bool EstActifPourCompetence(uint32_t ANiveau) const {
        return ActifPourDuNiveau(ANiveau).Contains(tGVC_Competence);
    }
    // An existing "Expert" or "Acquis" level.
    bool EstNiveauAcquis(uint32_t ANiveau) const;
};
